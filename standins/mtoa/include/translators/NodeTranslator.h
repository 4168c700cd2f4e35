#pragma once
// The base of every translator: one Maya node exported as one or more Arnold
// nodes. MtoA creates a translator through its creator, calls
// CreateArnoldNodes once, then Export, then ExportMotion for each motion step
// when motion blur is on; a later change of the Maya node calls Update.

#include "platform/Platform.h"

#include <ai.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

#define MTOA_MBLUR_DEFORM 0x0001
#define MTOA_MBLUR_OBJECT 0x0002
#define MTOA_MBLUR_CAMERA 0x0004
#define MTOA_MBLUR_SHADER 0x0008
#define MTOA_MBLUR_LIGHT 0x0010
#define MTOA_MBLUR_ANY 0xFFFF

namespace mtoastandin { class Session; }

class MTOA_API CNodeTranslator
{
public:
    CNodeTranslator();
    virtual ~CNodeTranslator();

    virtual AtNode* CreateArnoldNodes() = 0;
    virtual void Export(AtNode* node) = 0;
    virtual void ExportMotion(AtNode* node, unsigned int step);
    // An interactive change: exports again unless a translator says otherwise.
    virtual void Update(AtNode* node);

    // The Arnold node of the type, named after the Maya node (with ".tag"
    // for a tagged node); the first one made is the root.
    AtNode* AddArnoldNode(const char* type, const char* tag = "");
    AtNode* GetArnoldRootNode();
    AtNode* GetArnoldNode(const char* tag = "");

    // Sets the Arnold parameter (built-in or user) from the Maya plug of that
    // name. A connected plug exports the connected node: NODE parameters get
    // it as their value, others are linked to it. Returns null and logs a
    // warning when the plug does not exist or the type cannot be read.
    AtParamValue* ProcessParameter(AtNode* arnoldNode, const char* arnoldParamName, int arnoldParamType,
                                   const MString& mayaAttrName);
    MPlug FindMayaPlug(const MString& attrName, MStatus* ReturnStatus = NULL) const;
    // Exports the Maya node behind outputPlug (once per session) and returns
    // its Arnold root node, or null when it has no translator or makes none.
    AtNode* ExportNode(const MPlug& outputPlug, bool track = true, CNodeTranslator** outTranslator = NULL);

    MString GetTranslatorName() const;
    MString GetMayaNodeName() const;
    MString GetMayaNodeTypeName() const;
    MObject GetMayaObject() const;
    bool IsMotionBlurEnabled(int type = MTOA_MBLUR_ANY) const;
    unsigned int GetMotionStep() const;
    unsigned int GetNumMotionSteps() const;
    bool IsExported() const;

    // Set by the session before CreateArnoldNodes.
    virtual void Init(mtoastandin::Session* session, const MObject& object, const MString& translatorName);

protected:
    mtoastandin::Session* m_session;
    MObject m_object;
    MString m_translatorName;
    std::vector<std::pair<MString, AtNode*> > m_nodes;
    AtParamValue m_lastValue;
};
