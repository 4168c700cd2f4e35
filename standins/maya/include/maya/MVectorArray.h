#pragma once
// An array of MVector.

#include <maya/MVector.h>
#include <maya/standin/ValueArray.h>

class MVectorArray : public mayastandin::ValueArray<MVectorArray, MVector>
{
public:
    using ValueArray::ValueArray;
    MVectorArray() {}

    using ValueArray::append;
    MStatus append(double x, double y, double z) { return append(MVector(x, y, z)); }
};
