#pragma once
// Numeric attributes. k2/k3 kinds make a compound whose children are named
// after the parent with 0, 1, 2 appended (long and short names alike);
// createColor names them R, G, B and createPoint X, Y, Z.

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericData.h>

class MFnNumericAttribute : public MFnAttribute
{
public:
    MFnNumericAttribute();
    MFnNumericAttribute(MObject& object, MStatus* ReturnStatus = NULL);
    MFnNumericAttribute(const MObject& object, MStatus* ReturnStatus = NULL);
    ~MFnNumericAttribute() override;
    MFn::Type type() const override;

    MObject create(const MString& fullName, const MString& briefName, MFnNumericData::Type unitType,
                   double defaultValue = 0, MStatus* ReturnStatus = NULL);
    MObject createColor(const MString& fullName, const MString& briefName, MStatus* ReturnStatus = NULL);
    MObject createPoint(const MString& fullName, const MString& briefName, MStatus* ReturnStatus = NULL);
    MObject create(const MString& fullName, const MString& briefName, const MObject& child1,
                   const MObject& child2 = MObject::kNullObj, const MObject& child3 = MObject::kNullObj,
                   MStatus* ReturnStatus = NULL);

    MFnNumericData::Type unitType(MStatus* ReturnStatus = NULL) const;
    MObject child(unsigned int index, MStatus* ReturnStatus = NULL);

    bool hasMin(MStatus* ReturnStatus = NULL) const;
    bool hasMax(MStatus* ReturnStatus = NULL) const;
    bool hasSoftMin(MStatus* ReturnStatus = NULL) const;
    bool hasSoftMax(MStatus* ReturnStatus = NULL) const;
    MStatus getMin(double& min1) const;
    MStatus getMax(double& max1) const;
    MStatus setMin(double min1);
    MStatus setMin(int min1);
    MStatus setMin(double min1, double min2, double min3);
    MStatus setMax(double max1);
    MStatus setMax(int max1);
    MStatus setMax(double max1, double max2, double max3);
    MStatus setSoftMin(double min1);
    MStatus setSoftMax(double max1);

    MStatus getDefault(bool& def1);
    MStatus getDefault(int& def1);
    MStatus getDefault(float& def1);
    MStatus getDefault(double& def1);
    MStatus getDefault(float& def1, float& def2, float& def3);
    MStatus getDefault(double& def1, double& def2, double& def3);
    MStatus setDefault(bool def1);
    MStatus setDefault(char def1);
    MStatus setDefault(short def1);
    MStatus setDefault(int def1);
    MStatus setDefault(float def1);
    MStatus setDefault(double def1);
    MStatus setDefault(int def1, int def2);
    MStatus setDefault(float def1, float def2);
    MStatus setDefault(double def1, double def2);
    MStatus setDefault(int def1, int def2, int def3);
    MStatus setDefault(float def1, float def2, float def3);
    MStatus setDefault(double def1, double def2, double def3);
    MStatus setDefault(double def1, double def2, double def3, double def4);

protected:
    bool accepts(const MObject& object) const override;
};
