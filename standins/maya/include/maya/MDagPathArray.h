#pragma once
// An array of MDagPath.

#include <maya/MDagPath.h>

#include <vector>

class MDagPathArray
{
public:
    MDagPathArray();
    MDagPathArray(const MDagPathArray& other);
    ~MDagPathArray();
    MDagPathArray& operator=(const MDagPathArray& other);
    const MDagPath& operator[](unsigned int index) const;
    MDagPath& operator[](unsigned int index);
    MStatus set(const MDagPath& element, unsigned int index);
    MStatus setLength(unsigned int length);
    unsigned int length() const;
    MStatus remove(unsigned int index);
    MStatus insert(const MDagPath& element, unsigned int index);
    MStatus append(const MDagPath& element);
    void clear();

private:
    std::vector<MDagPath> mItems;
};
