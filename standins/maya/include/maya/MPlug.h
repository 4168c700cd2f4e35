#pragma once
// A plug: one attribute (or array element, or compound child) of one node.
// Reading a dirty plug evaluates it (compute, or the connected source);
// setting a plug dirties what depends on it.

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTime.h>

class MPlugArray;
class MIntArray;

class MPlug
{
public:
    MPlug();
    MPlug(const MPlug& other);
    MPlug(const MObject& node, const MObject& attribute);
    ~MPlug();
    MPlug& operator=(const MPlug& other);
    MPlug& operator=(const MObject& attribute);

    MStatus setAttribute(MObject& attribute);
    MObject attribute(MStatus* ReturnStatus = NULL) const;
    MObject node(MStatus* ReturnStatus = NULL) const;
    // "node.longAttributeName", with "[index]" for elements and the
    // parent's element index for children of array elements.
    MString name(MStatus* ReturnStatus = NULL) const;
    MString partialName(bool includeNodeName = false, bool includeNonMandatoryIndices = false,
                        bool includeInstancedIndices = false, bool useAlias = false,
                        bool useFullAttributePath = false, bool useLongNames = false,
                        MStatus* ReturnStatus = NULL) const;
    MString info(MStatus* ReturnStatus = NULL) const;

    bool isNull(MStatus* ReturnStatus = NULL) const;
    bool isNetworked(MStatus* ReturnStatus = NULL) const;
    bool isArray(MStatus* ReturnStatus = NULL) const;
    bool isElement(MStatus* ReturnStatus = NULL) const;
    bool isCompound(MStatus* ReturnStatus = NULL) const;
    bool isChild(MStatus* ReturnStatus = NULL) const;
    bool isKeyable(MStatus* ReturnStatus = NULL) const;
    bool isLocked(MStatus* ReturnStatus = NULL) const;
    MStatus setLocked(bool locked);
    bool isDynamic(MStatus* ReturnStatus = NULL) const;
    bool isFromReferencedFile(MStatus* ReturnStatus = NULL) const;

    // Arrays.
    unsigned int logicalIndex(MStatus* ReturnStatus = NULL) const;
    unsigned int numElements(MStatus* ReturnStatus = NULL) const;
    unsigned int evaluateNumElements(MStatus* ReturnStatus = NULL) const;
    MPlug elementByLogicalIndex(unsigned int logicalIndex, MStatus* ReturnStatus = NULL) const;
    MPlug elementByPhysicalIndex(unsigned int physicalIndex, MStatus* ReturnStatus = NULL) const;
    MPlug operator[](unsigned int logicalIndex) const;
    unsigned int getExistingArrayAttributeIndices(MIntArray& indices, MStatus* ReturnStatus = NULL);
    MPlug array(MStatus* ReturnStatus = NULL) const;
    MStatus selectAncestorLogicalIndex(unsigned int index, const MObject& attribute = MObject::kNullObj);

    // Compounds.
    unsigned int numChildren(MStatus* ReturnStatus = NULL) const;
    MPlug child(unsigned int index, MStatus* ReturnStatus = NULL) const;
    MPlug child(const MObject& attribute, MStatus* ReturnStatus = NULL) const;
    MPlug parent(MStatus* ReturnStatus = NULL) const;

    // Connections.
    bool isConnected(MStatus* ReturnStatus = NULL) const;
    bool isSource(MStatus* ReturnStatus = NULL) const;
    bool isDestination(MStatus* ReturnStatus = NULL) const;
    bool connectedTo(MPlugArray& array, bool asDst, bool asSrc, MStatus* ReturnStatus = NULL) const;
    MPlug source(MStatus* ReturnStatus = NULL) const;
    bool destinations(MPlugArray& theDestinations, MStatus* ReturnStatus = NULL) const;
    unsigned int numConnectedElements(MStatus* ReturnStatus = NULL) const;
    unsigned int numConnectedChildren(MStatus* ReturnStatus = NULL) const;

    // Values.
    MStatus getValue(MObject& value, const MDGContext& ctx = MDGContext::fsNormal) const;
    MStatus getValue(double& value, const MDGContext& ctx = MDGContext::fsNormal) const;
    MStatus getValue(float& value, const MDGContext& ctx = MDGContext::fsNormal) const;
    MStatus getValue(int& value, const MDGContext& ctx = MDGContext::fsNormal) const;
    MStatus getValue(short& value, const MDGContext& ctx = MDGContext::fsNormal) const;
    MStatus getValue(bool& value, const MDGContext& ctx = MDGContext::fsNormal) const;
    MStatus getValue(char& value, const MDGContext& ctx = MDGContext::fsNormal) const;
    MStatus getValue(MString& value, const MDGContext& ctx = MDGContext::fsNormal) const;
    MStatus getValue(MTime& value, const MDGContext& ctx = MDGContext::fsNormal) const;

    MStatus setValue(MObject& value);
    MStatus setValue(const MObject& value);
    MStatus setValue(double value);
    MStatus setValue(float value);
    MStatus setValue(int value);
    MStatus setValue(short value);
    MStatus setValue(bool value);
    MStatus setValue(char value);
    MStatus setValue(const MString& value);
    MStatus setValue(const char* value);
    MStatus setValue(const MTime& value);

    bool asBool(const MDGContext& ctx = MDGContext::fsNormal, MStatus* ReturnStatus = NULL) const;
    int asInt(const MDGContext& ctx = MDGContext::fsNormal, MStatus* ReturnStatus = NULL) const;
    short asShort(const MDGContext& ctx = MDGContext::fsNormal, MStatus* ReturnStatus = NULL) const;
    char asChar(const MDGContext& ctx = MDGContext::fsNormal, MStatus* ReturnStatus = NULL) const;
    float asFloat(const MDGContext& ctx = MDGContext::fsNormal, MStatus* ReturnStatus = NULL) const;
    double asDouble(const MDGContext& ctx = MDGContext::fsNormal, MStatus* ReturnStatus = NULL) const;
    MString asString(const MDGContext& ctx = MDGContext::fsNormal, MStatus* ReturnStatus = NULL) const;
    MTime asMTime(const MDGContext& ctx = MDGContext::fsNormal, MStatus* ReturnStatus = NULL) const;
    MObject asMObject(const MDGContext& ctx = MDGContext::fsNormal, MStatus* ReturnStatus = NULL) const;

    MStatus setBool(bool value);
    MStatus setInt(int value);
    MStatus setShort(short value);
    MStatus setChar(char value);
    MStatus setFloat(float value);
    MStatus setDouble(double value);
    MStatus setString(const MString& value);
    MStatus setMTime(const MTime& value);
    MStatus setMObject(const MObject& value);

    bool operator==(const MPlug& other) const;
    bool operator==(const MObject& attribute) const;
    bool operator!=(const MPlug& other) const;
    bool operator!=(const MObject& attribute) const;
    // The plug's attribute.
    operator MObject() const;

    // The stand-in's own: the logical index of the nearest array ancestor
    // (the element itself, or the element a compound child belongs to), -1 if none.
    int standinIndex() const { return mIndex; }
    MPlug(const MObject& node, const MObject& attribute, int index);

private:
    MObject mNode;
    MObject mAttribute;
    int mIndex;
};
