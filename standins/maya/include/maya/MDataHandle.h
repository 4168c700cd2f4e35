#pragma once
// A handle on one attribute value in a node's data block. Writes through a
// handle change the stored value and dirty nothing.

#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTime.h>
#include <maya/MTypes.h>

class MFloatVector;
class MVector;
class MMatrix;
class MFloatMatrix;
class MPlug;

class MDataHandle
{
public:
    MDataHandle();
    MDataHandle(const MDataHandle& other);
    MDataHandle& operator=(const MDataHandle& other);
    ~MDataHandle();

    bool isNumeric() const;
    bool isGeneric(bool& isNumeric, bool& isNull) const;
    MFnNumericData::Type numericType() const;
    MFnData::Type type() const;
    MObject attribute();
    // The handle's own attribute; null for a handle that refers to nothing.
    MObject attribute() const;

    // Values: the references point into the data block; writing through the
    // reference of the attribute's own type stores the value.
    bool& asBool() const;
    char& asChar() const;
    unsigned char& asUChar() const;
    short& asShort() const;
    int& asInt() const;
    MInt64& asInt64() const;
    float& asFloat() const;
    double& asDouble() const;
    double asDistance() const;
    MTime asTime() const;
    short2& asShort2() const;
    int2& asInt2() const;
    float2& asFloat2() const;
    double2& asDouble2() const;
    short3& asShort3() const;
    int3& asInt3() const;
    float3& asFloat3() const;
    double3& asDouble3() const;
    MVector& asVector() const;
    MFloatVector& asFloatVector() const;
    MMatrix& asMatrix() const;
    MString& asString() const;
    MObject data() const;

    void set(bool value);
    void set(char value);
    void set(short value);
    void set(int value);
    void set(MInt64 value);
    void set(float value);
    void set(double value);
    void set(const MMatrix& value);
    void set(short v1, short v2);
    void set(int v1, int v2);
    void set(float v1, float v2);
    void set(double v1, double v2);
    void set(short v1, short v2, short v3);
    void set(int v1, int v2, int v3);
    void set(float v1, float v2, float v3);
    void set(double v1, double v2, double v3);
    void set(const MVector& value);
    void set(const MFloatVector& value);
    void set(const MString& value);
    void set(const MTime& value);
    MStatus set(const MObject& data);

    void setBool(bool value);
    void setChar(char value);
    void setShort(short value);
    void setInt(int value);
    void setInt64(MInt64 value);
    void setFloat(float value);
    void setDouble(double value);
    void setMTime(const MTime& value);
    void setString(const MString& value);
    void set2Float(float v1, float v2);
    void set2Double(double v1, double v2);
    void set3Float(float v1, float v2, float v3);
    void set3Double(double v1, double v2, double v3);
    void set3Int(int v1, int v2, int v3);

    // Marks the plug behind the handle clean.
    void setClean();
    MDataHandle child(const MPlug& plug);
    MDataHandle child(const MObject& attribute);

    // The stand-in's own: a handle on (node, attribute, index).
    MDataHandle(const MObject& node, const MObject& attribute, int index);
    friend class MArrayDataHandle;
    bool standinIsValid() const { return !mNode.isNull() && !mAttribute.isNull(); }

private:
    MObject mNode;
    MObject mAttribute;
    int mIndex;
};
