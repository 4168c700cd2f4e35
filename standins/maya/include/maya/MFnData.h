#pragma once
// Base of the data function sets and the data kinds of typed attributes.

#include <maya/MFnBase.h>

class MFnData : public MFnBase
{
public:
    enum Type {
        kInvalid = 0,
        kNumeric = 1,
        kPlugin = 2,
        kPluginGeometry = 3,
        kString = 4,
        kMatrix = 5,
        kStringArray = 6,
        kDoubleArray = 7,
        kFloatArray = 8,
        kIntArray = 9,
        kPointArray = 10,
        kVectorArray = 11,
        kComponentList = 12,
        kMesh = 13,
        kLattice = 14,
        kNurbsCurve = 15,
        kNurbsSurface = 16,
        kSphere = 17,
        kDynArrayAttrs = 18,
        kDynSweptGeometry = 19,
        kSubdSurface = 20,
        kNObject = 21,
        kNId = 22,
        kAny = 23,
        kLast = 24
    };

    MFnData();
    MFnData(const MObject& object, MStatus* ReturnStatus = NULL);
    ~MFnData() override;
    MFn::Type type() const override;

protected:
    bool accepts(const MObject& object) const override;
};
