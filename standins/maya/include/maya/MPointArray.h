#pragma once
// An array of MPoint.

#include <maya/MPoint.h>
#include <maya/standin/ValueArray.h>

class MPointArray : public mayastandin::ValueArray<MPointArray, MPoint>
{
public:
    using ValueArray::ValueArray;
    MPointArray() {}

    using ValueArray::append;
    MStatus append(double x, double y, double z = 0.0, double w = 1.0) { return append(MPoint(x, y, z, w)); }
    MStatus append(const MVector& v) { return append(MPoint(v)); }
};
