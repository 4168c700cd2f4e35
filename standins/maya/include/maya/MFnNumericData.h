#pragma once
// Numeric data objects (the value of a compound numeric plug) and the
// numeric kinds of numeric attributes.

#include <maya/MFnData.h>

class MFnNumericData : public MFnData
{
public:
    enum Type {
        kInvalid = 0,
        kBoolean = 1,
        kByte = 2,
        kChar = 3,
        kShort = 4,
        k2Short = 5,
        k3Short = 6,
        kLong = 7,
        kInt = kLong,
        k2Long = 8,
        k2Int = k2Long,
        k3Long = 9,
        k3Int = k3Long,
        kInt64 = 10,
        kFloat = 11,
        k2Float = 12,
        k3Float = 13,
        kDouble = 14,
        k2Double = 15,
        k3Double = 16,
        k4Double = 17,
        kAddr = 18,
        kLast = 19
    };

    MFnNumericData();
    MFnNumericData(MObject& object, MStatus* ReturnStatus = NULL);
    MFnNumericData(const MObject& object, MStatus* ReturnStatus = NULL);
    ~MFnNumericData() override;
    MFn::Type type() const override;

    MObject create(Type dataType, MStatus* ReturnStatus = NULL);
    Type numericType(MStatus* ReturnStatus = NULL);

    MStatus getData(float& v1, float& v2, float& v3);
    MStatus getData(double& v1, double& v2, double& v3);
    MStatus getData(int& v1, int& v2, int& v3);
    MStatus getData(float& v1, float& v2);
    MStatus getData(double& v1, double& v2);
    MStatus getData(double& v1, double& v2, double& v3, double& v4);
    MStatus setData(float v1, float v2, float v3);
    MStatus setData(double v1, double v2, double v3);
    MStatus setData(int v1, int v2, int v3);
    MStatus setData(float v1, float v2);
    MStatus setData(double v1, double v2);
    MStatus setData(double v1, double v2, double v3, double v4);

protected:
    bool accepts(const MObject& object) const override;
};
