#pragma once
// Base of the function sets: a function set works on one attached object.

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

class MFnBase
{
public:
    MFnBase();
    virtual ~MFnBase();
    virtual MFn::Type type() const;
    bool hasObj(MFn::Type type) const;
    bool hasObj(const MObject& object) const;
    MObject object(MStatus* ReturnStatus = NULL) const;
    virtual MStatus setObject(MObject& object);
    virtual MStatus setObject(const MObject& object);

    MFnBase(const MFnBase&) = delete;
    MFnBase& operator=(const MFnBase&) = delete;

protected:
    // Whether this function set works on an object of that kind.
    virtual bool accepts(const MObject& object) const;
    MObject mObject;
};
