#include "attributes/AttrHelper.h"

#include <maya/MFnNumericAttribute.h>
#include <maya/MFnStringData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MNodeClass.h>

#include <cstring>

CAttrData::CAttrData()
    : type(AI_TYPE_NONE), isArray(false), keyable(true), channelBox(false), hasMin(false), hasMax(false),
      hasSoftMin(false), hasSoftMax(false)
{
    std::memset(&defaultValue, 0, sizeof(defaultValue));
    std::memset(&min, 0, sizeof(min));
    std::memset(&max, 0, sizeof(max));
    std::memset(&softMin, 0, sizeof(softMin));
    std::memset(&softMax, 0, sizeof(softMax));
}

CBaseAttrHelper::CBaseAttrHelper(const AtNodeEntry* arnoldNodeEntry, const char* prefix)
    : m_nodeEntry(arnoldNodeEntry), m_prefix(prefix ? prefix : "")
{
}

CBaseAttrHelper::~CBaseAttrHelper()
{
}

namespace
{
// The settings every input attribute shares.
void SetInputFlags(MFnAttribute& attribute, const CAttrData& data)
{
    attribute.setReadable(true);
    attribute.setWritable(true);
    attribute.setStorable(true);
    attribute.setKeyable(data.keyable);
    if (data.channelBox)
        attribute.setChannelBox(true);
    if (data.isArray)
        attribute.setArray(true);
}
} // namespace

void CBaseAttrHelper::MakeInputBoolean(CAttrData& data)
{
    MObject attrib;
    MakeInputBoolean(attrib, data);
}

void CBaseAttrHelper::MakeInputBoolean(MObject& attrib, CAttrData& data)
{
    MFnNumericAttribute numeric;
    attrib = numeric.create(data.name, data.shortName, MFnNumericData::kBoolean, data.defaultValue.BOOL ? 1 : 0);
    SetInputFlags(numeric, data);
    addAttribute(attrib);
}

void CBaseAttrHelper::MakeInputInt(CAttrData& data)
{
    MObject attrib;
    MakeInputInt(attrib, data);
}

void CBaseAttrHelper::MakeInputInt(MObject& attrib, CAttrData& data)
{
    MFnNumericAttribute numeric;
    attrib = numeric.create(data.name, data.shortName, MFnNumericData::kInt, data.defaultValue.INT);
    if (data.hasMin)
        numeric.setMin(data.min.INT);
    if (data.hasMax)
        numeric.setMax(data.max.INT);
    SetInputFlags(numeric, data);
    addAttribute(attrib);
}

void CBaseAttrHelper::MakeInputFloat(CAttrData& data)
{
    MObject attrib;
    MakeInputFloat(attrib, data);
}

void CBaseAttrHelper::MakeInputFloat(MObject& attrib, CAttrData& data)
{
    MFnNumericAttribute numeric;
    attrib = numeric.create(data.name, data.shortName, MFnNumericData::kFloat, data.defaultValue.FLT);
    if (data.hasMin)
        numeric.setMin(static_cast<double>(data.min.FLT));
    if (data.hasMax)
        numeric.setMax(static_cast<double>(data.max.FLT));
    if (data.hasSoftMin)
        numeric.setSoftMin(static_cast<double>(data.softMin.FLT));
    if (data.hasSoftMax)
        numeric.setSoftMax(static_cast<double>(data.softMax.FLT));
    SetInputFlags(numeric, data);
    addAttribute(attrib);
}

void CBaseAttrHelper::MakeInputString(CAttrData& data)
{
    MObject attrib;
    MakeInputString(attrib, data);
}

void CBaseAttrHelper::MakeInputString(MObject& attrib, CAttrData& data)
{
    MFnTypedAttribute typed;
    MFnStringData stringData;
    MObject defaultString = stringData.create(data.stringDefault);
    attrib = typed.create(data.name, data.shortName, MFnData::kString, defaultString);
    SetInputFlags(typed, data);
    addAttribute(attrib);
}

CExtensionAttrHelper::CExtensionAttrHelper(const MString& nodeType, const AtNodeEntry* arnoldNodeEntry,
                                           const char* prefix)
    : CBaseAttrHelper(arnoldNodeEntry, prefix), m_nodeType(nodeType)
{
    AddCommonAttributes();
}

CExtensionAttrHelper::~CExtensionAttrHelper()
{
}

void CExtensionAttrHelper::AddCommonAttributes()
{
    CAttrData data;
    data.name = "aiUserOptions";
    data.shortName = "ai_user_options";
    data.keyable = false;
    MakeInputString(data);
}

MStatus CExtensionAttrHelper::addAttribute(MObject& attrib)
{
    MNodeClass nodeClass(m_nodeType);
    return nodeClass.addExtensionAttribute(attrib);
}
