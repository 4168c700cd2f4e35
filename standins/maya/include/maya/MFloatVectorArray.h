#pragma once
// An array of MFloatVector.

#include <maya/MFloatVector.h>
#include <maya/standin/ValueArray.h>

class MFloatVectorArray : public mayastandin::ValueArray<MFloatVectorArray, MFloatVector>
{
public:
    using ValueArray::ValueArray;
    MFloatVectorArray() {}

    using ValueArray::append;
    MStatus append(float x, float y, float z) { return append(MFloatVector(x, y, z)); }
};
