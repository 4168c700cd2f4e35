#pragma once
// An array of int.

#include <maya/MStatus.h>

#include <vector>

class MIntArray
{
public:
    MIntArray();
    MIntArray(const MIntArray& other);
    MIntArray(unsigned int initialSize, int initialValue = 0);
    MIntArray(const int values[], unsigned int count);
    ~MIntArray();
    MIntArray& operator=(const MIntArray& other);
    int operator[](unsigned int index) const;
    int& operator[](unsigned int index);
    MStatus set(int element, unsigned int index);
    MStatus setLength(unsigned int length);
    unsigned int length() const;
    MStatus remove(unsigned int index);
    MStatus insert(int element, unsigned int index);
    MStatus append(int element);
    MStatus clear();

private:
    std::vector<int> mItems;
};
