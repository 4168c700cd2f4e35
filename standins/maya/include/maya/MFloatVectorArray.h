#pragma once
// An array of MFloatVector.

#include <maya/MFloatVector.h>
#include <maya/MStatus.h>

#include <vector>

class MFloatVectorArray
{
public:
    MFloatVectorArray() {}
    MFloatVectorArray(const MFloatVectorArray& other) : mItems(other.mItems) {}
    MFloatVectorArray(unsigned int initialSize, const MFloatVector& initialValue = MFloatVector()) : mItems(initialSize, initialValue) {}
    MFloatVectorArray(const MFloatVector src[], unsigned int count) : mItems(src, src + count) {}
    ~MFloatVectorArray() {}

    MFloatVectorArray& operator=(const MFloatVectorArray& other) { mItems = other.mItems; return *this; }
    const MFloatVector& operator[](unsigned int index) const { return mItems[index]; }
    MFloatVector& operator[](unsigned int index) { return mItems[index]; }

    MStatus set(const MFloatVector& element, unsigned int index)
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
    MStatus insert(const MFloatVector& element, unsigned int index)
    {
        if (index > mItems.size()) return MStatus::kFailure;
        mItems.insert(mItems.begin() + index, element);
        return MStatus::kSuccess;
    }
    MStatus append(const MFloatVector& element) { mItems.push_back(element); return MStatus::kSuccess; }
    MStatus append(float x, float y, float z) { mItems.push_back(MFloatVector(x, y, z)); return MStatus::kSuccess; }
    MStatus clear() { mItems.clear(); return MStatus::kSuccess; }
    MStatus copy(const MFloatVectorArray& source) { mItems = source.mItems; return MStatus::kSuccess; }

private:
    std::vector<MFloatVector> mItems;
};
