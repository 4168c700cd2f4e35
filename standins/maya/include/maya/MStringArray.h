#pragma once
// An array of MString.

#include <maya/MString.h>

#include <vector>

class MStringArray
{
public:
    MStringArray();
    MStringArray(const MStringArray& other);
    MStringArray(unsigned int initialSize, const MString& initialValue);
    MStringArray(const MString strings[], unsigned int count);
    ~MStringArray();

    MStringArray& operator=(const MStringArray& other);
    const MString& operator[](unsigned int index) const;
    MString& operator[](unsigned int index);

    MStatus set(const MString& element, unsigned int index);
    MStatus set(const char* element, unsigned int index);
    MStatus setLength(unsigned int length);
    unsigned int length() const;
    MStatus remove(unsigned int index);
    MStatus insert(const MString& element, unsigned int index);
    MStatus append(const MString& element);
    MStatus clear();
    int indexOf(const MString& element) const;

private:
    std::vector<MString> mItems;
};

std::ostream& operator<<(std::ostream& out, const MStringArray& array);
