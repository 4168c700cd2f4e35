#pragma once
// The stand-in's own: what Maya's arrays of plain values (MFloatArray,
// MDoubleArray, MPointArray, MFloatPointArray, MVectorArray,
// MFloatVectorArray) have in common, written once. Each of those classes
// derives from it and adds only its own overloads.

#include <maya/MStatus.h>

#include <vector>

namespace mayastandin
{

template <typename Derived, typename T>
class ValueArray
{
public:
    ValueArray() {}
    ValueArray(unsigned int initialSize, const T& initialValue = T()) : mItems(initialSize, initialValue) {}
    ValueArray(const T src[], unsigned int count) : mItems(src, src + count) {}

    const T& operator[](unsigned int index) const { return mItems[index]; }
    T& operator[](unsigned int index) { return mItems[index]; }

    MStatus set(const T& element, unsigned int index)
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
    MStatus insert(const T& element, unsigned int index)
    {
        if (index > mItems.size()) return MStatus::kFailure;
        mItems.insert(mItems.begin() + index, element);
        return MStatus::kSuccess;
    }
    MStatus append(const T& element) { mItems.push_back(element); return MStatus::kSuccess; }
    MStatus clear() { mItems.clear(); return MStatus::kSuccess; }
    MStatus copy(const Derived& source)
    {
        mItems = static_cast<const ValueArray&>(source).mItems;
        return MStatus::kSuccess;
    }

protected:
    std::vector<T> mItems;
};

} // namespace mayastandin
