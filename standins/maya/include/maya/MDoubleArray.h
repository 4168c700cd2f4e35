#pragma once
// An array of double.

#include <maya/MTypes.h>
#include <maya/MStatus.h>

#include <vector>

class MDoubleArray
{
public:
    MDoubleArray() {}
    MDoubleArray(const MDoubleArray& other) : mItems(other.mItems) {}
    MDoubleArray(unsigned int initialSize, double initialValue = 0) : mItems(initialSize, initialValue) {}
    MDoubleArray(const double src[], unsigned int count) : mItems(src, src + count) {}
    ~MDoubleArray() {}

    MDoubleArray& operator=(const MDoubleArray& other) { mItems = other.mItems; return *this; }
    const double& operator[](unsigned int index) const { return mItems[index]; }
    double& operator[](unsigned int index) { return mItems[index]; }

    MStatus set(const double& element, unsigned int index)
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
    MStatus insert(const double& element, unsigned int index)
    {
        if (index > mItems.size()) return MStatus::kFailure;
        mItems.insert(mItems.begin() + index, element);
        return MStatus::kSuccess;
    }
    MStatus append(const double& element) { mItems.push_back(element); return MStatus::kSuccess; }
    MStatus clear() { mItems.clear(); return MStatus::kSuccess; }
    MStatus copy(const MDoubleArray& source) { mItems = source.mItems; return MStatus::kSuccess; }

private:
    std::vector<double> mItems;
};
