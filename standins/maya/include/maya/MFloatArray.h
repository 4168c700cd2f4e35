#pragma once
// An array of float.

#include <maya/MTypes.h>
#include <maya/MStatus.h>

#include <vector>

class MFloatArray
{
public:
    MFloatArray() {}
    MFloatArray(const MFloatArray& other) : mItems(other.mItems) {}
    MFloatArray(unsigned int initialSize, float initialValue = 0) : mItems(initialSize, initialValue) {}
    MFloatArray(const float src[], unsigned int count) : mItems(src, src + count) {}
    ~MFloatArray() {}

    MFloatArray& operator=(const MFloatArray& other) { mItems = other.mItems; return *this; }
    const float& operator[](unsigned int index) const { return mItems[index]; }
    float& operator[](unsigned int index) { return mItems[index]; }

    MStatus set(const float& element, unsigned int index)
    {
        if (index >= mItems.size()) return MStatus::kFailure;
        mItems[index] = element;
        return MStatus::kSuccess;
    }
    MStatus setLength(unsigned int length) { mItems.resize(length); return MStatus::kSuccess; }
    unsigned int length() const { return static_cast<unsigned int>(mItems.size()); }
    MStatus remove(unsigned int index)
    {
        if (index >= mItems.size()) return MStatus::kFailure;
        mItems.erase(mItems.begin() + index);
        return MStatus::kSuccess;
    }
    MStatus insert(const float& element, unsigned int index)
    {
        if (index > mItems.size()) return MStatus::kFailure;
        mItems.insert(mItems.begin() + index, element);
        return MStatus::kSuccess;
    }
    MStatus append(const float& element) { mItems.push_back(element); return MStatus::kSuccess; }
    MStatus clear() { mItems.clear(); return MStatus::kSuccess; }
    MStatus copy(const MFloatArray& source) { mItems = source.mItems; return MStatus::kSuccess; }

private:
    std::vector<float> mItems;
};
