#pragma once
// A node type as a class: its attributes, and extension attributes added
// to every node of the type.

#include <maya/MObject.h>
#include <maya/MObjectArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>
#include <maya/MTypeId.h>

class MNodeClass
{
public:
    MNodeClass(const MTypeId& typeId);
    MNodeClass(const MString& typeName);
    ~MNodeClass();

    MString typeName(MStatus* ReturnStatus = NULL) const;
    MTypeId typeId(MStatus* ReturnStatus = NULL) const;
    MString classification(MStatus* ReturnStatus = NULL) const;
    MStatus getAttributes(MObjectArray& attributes);
    MObject attribute(const MString& attrName, MStatus* ReturnStatus = NULL) const;
    unsigned int attributeCount(MStatus* ReturnStatus = NULL) const;
    MObject attribute(unsigned int index, MStatus* ReturnStatus = NULL) const;
    bool hasAttribute(const MString& attrName, MStatus* ReturnStatus = NULL) const;
    // Adds the attribute to the type; nodes of the type, existing and new,
    // get it. A long or short name the type has already fails with kFailure.
    MStatus addExtensionAttribute(const MObject& attr) const;
    MStatus removeExtensionAttribute(const MObject& attr) const;
    MStatus removeExtensionAttributeIfUnset(const MObject& attr) const;

private:
    MString mTypeName;
};
