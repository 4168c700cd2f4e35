#pragma once
// Attributes holding a value with a unit; the stand-in models time.

#include <maya/MFnAttribute.h>
#include <maya/MTime.h>

class MFnUnitAttribute : public MFnAttribute
{
public:
    enum Type { kInvalid, kAngle, kDistance, kTime, kLast };

    MFnUnitAttribute();
    MFnUnitAttribute(MObject& object, MStatus* ReturnStatus = NULL);
    MFnUnitAttribute(const MObject& object, MStatus* ReturnStatus = NULL);
    ~MFnUnitAttribute() override;
    MFn::Type type() const override;

    MObject create(const MString& fullName, const MString& briefName, Type unitType,
                   double defaultValue = 0.0, MStatus* ReturnStatus = NULL);
    MObject create(const MString& fullName, const MString& briefName, const MTime& defaultValue,
                   MStatus* ReturnStatus = NULL);
    Type unitType(MStatus* ReturnStatus = NULL) const;
    MStatus getDefault(MTime& defaultValue) const;
    MStatus getDefault(double& defaultValue) const;
    MStatus setDefault(const MTime& defaultValue);
    MStatus setDefault(double defaultValue);

protected:
    bool accepts(const MObject& object) const override;
};
