#pragma once
// An array of MFloatPoint.

#include <maya/MFloatPoint.h>
#include <maya/MStatus.h>

#include <vector>

class MFloatPointArray
{
public:
    MFloatPointArray() {}
    MFloatPointArray(const MFloatPointArray& other) : mItems(other.mItems) {}
    MFloatPointArray(unsigned int initialSize, const MFloatPoint& initialValue = MFloatPoint()) : mItems(initialSize, initialValue) {}
    MFloatPointArray(const MFloatPoint src[], unsigned int count) : mItems(src, src + count) {}
    ~MFloatPointArray() {}

    MFloatPointArray& operator=(const MFloatPointArray& other) { mItems = other.mItems; return *this; }
    const MFloatPoint& operator[](unsigned int index) const { return mItems[index]; }
    MFloatPoint& operator[](unsigned int index) { return mItems[index]; }

    MStatus set(const MFloatPoint& element, unsigned int index)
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
    MStatus insert(const MFloatPoint& element, unsigned int index)
    {
        if (index > mItems.size()) return MStatus::kFailure;
        mItems.insert(mItems.begin() + index, element);
        return MStatus::kSuccess;
    }
    MStatus append(const MFloatPoint& element) { mItems.push_back(element); return MStatus::kSuccess; }
    MStatus append(float x, float y, float z = 0.0f, float w = 1.0f) { mItems.push_back(MFloatPoint(x, y, z, w)); return MStatus::kSuccess; }
    MStatus clear() { mItems.clear(); return MStatus::kSuccess; }
    MStatus copy(const MFloatPointArray& source) { mItems = source.mItems; return MStatus::kSuccess; }

private:
    std::vector<MFloatPoint> mItems;
};
