#pragma once
// An array of float.

#include <maya/MTypes.h>
#include <maya/standin/ValueArray.h>

class MFloatArray : public mayastandin::ValueArray<MFloatArray, float>
{
public:
    using ValueArray::ValueArray;
    MFloatArray() {}
};
