#pragma once
// An array of MVector.

#include <maya/MVector.h>
#include <maya/MStatus.h>

#include <vector>

class MVectorArray
{
public:
    MVectorArray() {}
    MVectorArray(const MVectorArray& other) : mItems(other.mItems) {}
    MVectorArray(unsigned int initialSize, const MVector& initialValue = MVector()) : mItems(initialSize, initialValue) {}
    MVectorArray(const MVector src[], unsigned int count) : mItems(src, src + count) {}
    ~MVectorArray() {}

    MVectorArray& operator=(const MVectorArray& other) { mItems = other.mItems; return *this; }
    const MVector& operator[](unsigned int index) const { return mItems[index]; }
    MVector& operator[](unsigned int index) { return mItems[index]; }

    MStatus set(const MVector& element, unsigned int index)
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
    MStatus insert(const MVector& element, unsigned int index)
    {
        if (index > mItems.size()) return MStatus::kFailure;
        mItems.insert(mItems.begin() + index, element);
        return MStatus::kSuccess;
    }
    MStatus append(const MVector& element) { mItems.push_back(element); return MStatus::kSuccess; }
    MStatus append(double x, double y, double z) { mItems.push_back(MVector(x, y, z)); return MStatus::kSuccess; }
    MStatus clear() { mItems.clear(); return MStatus::kSuccess; }
    MStatus copy(const MVectorArray& source) { mItems = source.mItems; return MStatus::kSuccess; }

private:
    std::vector<MVector> mItems;
};
