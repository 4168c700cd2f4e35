#pragma once
// An array of MPoint.

#include <maya/MPoint.h>
#include <maya/MStatus.h>

#include <vector>

class MPointArray
{
public:
    MPointArray() {}
    MPointArray(const MPointArray& other) : mItems(other.mItems) {}
    MPointArray(unsigned int initialSize, const MPoint& initialValue = MPoint()) : mItems(initialSize, initialValue) {}
    MPointArray(const MPoint src[], unsigned int count) : mItems(src, src + count) {}
    ~MPointArray() {}

    MPointArray& operator=(const MPointArray& other) { mItems = other.mItems; return *this; }
    const MPoint& operator[](unsigned int index) const { return mItems[index]; }
    MPoint& operator[](unsigned int index) { return mItems[index]; }

    MStatus set(const MPoint& element, unsigned int index)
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
    MStatus insert(const MPoint& element, unsigned int index)
    {
        if (index > mItems.size()) return MStatus::kFailure;
        mItems.insert(mItems.begin() + index, element);
        return MStatus::kSuccess;
    }
    MStatus append(const MPoint& element) { mItems.push_back(element); return MStatus::kSuccess; }
    MStatus append(double x, double y, double z = 0.0, double w = 1.0) { mItems.push_back(MPoint(x, y, z, w)); return MStatus::kSuccess; }
    MStatus append(const MVector& v) { mItems.push_back(MPoint(v)); return MStatus::kSuccess; }
    MStatus clear() { mItems.clear(); return MStatus::kSuccess; }
    MStatus copy(const MPointArray& source) { mItems = source.mItems; return MStatus::kSuccess; }

private:
    std::vector<MPoint> mItems;
};
