#pragma once
// Attribute helpers: make Maya attributes from Arnold-style descriptions and
// add them to a Maya node type. CExtensionAttrHelper adds them to an existing
// node type as extension attributes (every node of the type, existing or
// created later, gets them).

#include "platform/Platform.h"

#include <ai.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

// Description of one attribute to make.
struct MTOA_API CAttrData
{
    CAttrData();

    AtParamValue defaultValue;
    MString name;
    MString shortName;
    MStringArray enums;
    int type;          // Arnold type of the parameter the attribute stands for
    bool isArray;
    bool keyable;
    bool channelBox;   // shown in the channel box although not keyable
    bool hasMin;
    bool hasMax;
    bool hasSoftMin;
    bool hasSoftMax;
    AtParamValue min;
    AtParamValue max;
    AtParamValue softMin;
    AtParamValue softMax;
    MString stringDefault;
};

class MTOA_API CBaseAttrHelper
{
public:
    explicit CBaseAttrHelper(const AtNodeEntry* arnoldNodeEntry = NULL, const char* prefix = "ai_");
    virtual ~CBaseAttrHelper();

    // Input attributes: readable, writable, storable, keyable as data says.
    void MakeInputBoolean(CAttrData& data);
    void MakeInputBoolean(MObject& attrib, CAttrData& data);
    void MakeInputInt(CAttrData& data);
    void MakeInputInt(MObject& attrib, CAttrData& data);
    void MakeInputFloat(CAttrData& data);
    void MakeInputFloat(MObject& attrib, CAttrData& data);
    void MakeInputString(CAttrData& data);
    void MakeInputString(MObject& attrib, CAttrData& data);

    const AtNodeEntry* GetArnoldNodeEntry() const { return m_nodeEntry; }
    const MString& GetPrefix() const { return m_prefix; }

protected:
    // Adds a made attribute where this helper puts them.
    virtual MStatus addAttribute(MObject& attrib) = 0;

    const AtNodeEntry* m_nodeEntry;
    MString m_prefix;
};

class MTOA_API CExtensionAttrHelper : public CBaseAttrHelper
{
public:
    // Building the helper adds the common attributes to the node type.
    CExtensionAttrHelper(const MString& nodeType, const AtNodeEntry* arnoldNodeEntry = NULL,
                         const char* prefix = "ai_");
    ~CExtensionAttrHelper() override;

    // "aiUserOptions" (string): options text for the exported Arnold node.
    void AddCommonAttributes();
    const MString& GetMayaNodeType() const { return m_nodeType; }

protected:
    MStatus addAttribute(MObject& attrib) override;

private:
    MString m_nodeType;
};
