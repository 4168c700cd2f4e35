#pragma once
// An array of MFloatPoint.

#include <maya/MFloatPoint.h>
#include <maya/standin/ValueArray.h>

class MFloatPointArray : public mayastandin::ValueArray<MFloatPointArray, MFloatPoint>
{
public:
    using ValueArray::ValueArray;
    MFloatPointArray() {}

    using ValueArray::append;
    MStatus append(float x, float y, float z = 0.0f, float w = 1.0f) { return append(MFloatPoint(x, y, z, w)); }
};
