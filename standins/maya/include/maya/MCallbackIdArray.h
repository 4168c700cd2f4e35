#pragma once
// An array of callback ids.

#include <maya/MStatus.h>
#include <maya/MTypes.h>

#include <vector>

class MCallbackIdArray
{
public:
    MCallbackIdArray() {}
    MCallbackIdArray(const MCallbackIdArray& other) : mItems(other.mItems) {}
    ~MCallbackIdArray() {}
    MCallbackIdArray& operator=(const MCallbackIdArray& other) { mItems = other.mItems; return *this; }
    MCallbackId operator[](unsigned int index) const { return mItems[index]; }
    MCallbackId& operator[](unsigned int index) { return mItems[index]; }
    MStatus setLength(unsigned int length) { mItems.resize(length); return MStatus::kSuccess; }
    unsigned int length() const { return static_cast<unsigned int>(mItems.size()); }
    MStatus append(MCallbackId element) { mItems.push_back(element); return MStatus::kSuccess; }
    MStatus remove(unsigned int index)
    {
        if (index >= mItems.size()) return MStatus::kFailure;
        mItems.erase(mItems.begin() + index);
        return MStatus::kSuccess;
    }
    MStatus clear() { mItems.clear(); return MStatus::kSuccess; }

private:
    std::vector<MCallbackId> mItems;
};
