#pragma once
// An array of double.

#include <maya/MTypes.h>
#include <maya/standin/ValueArray.h>

class MDoubleArray : public mayastandin::ValueArray<MDoubleArray, double>
{
public:
    using ValueArray::ValueArray;
    MDoubleArray() {}
};
