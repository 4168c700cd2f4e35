#pragma once
// Attributes that carry no value, only connections.

#include <maya/MFnAttribute.h>

class MFnMessageAttribute : public MFnAttribute
{
public:
    MFnMessageAttribute();
    MFnMessageAttribute(MObject& object, MStatus* ReturnStatus = NULL);
    MFnMessageAttribute(const MObject& object, MStatus* ReturnStatus = NULL);
    ~MFnMessageAttribute() override;
    MFn::Type type() const override;

    MObject create(const MString& fullName, const MString& briefName, MStatus* ReturnStatus = NULL);

protected:
    bool accepts(const MObject& object) const override;
};
