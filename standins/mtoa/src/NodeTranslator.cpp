#include "translators/NodeTranslator.h"

#include "MtoaSession.h"

#include <maya/MPlugArray.h>

#include <cstring>
#include <string>

CNodeTranslator::CNodeTranslator() : m_session(nullptr)
{
    std::memset(&m_lastValue, 0, sizeof(m_lastValue));
}

CNodeTranslator::~CNodeTranslator()
{
}

void CNodeTranslator::Init(mtoastandin::Session* session, const MObject& object, const MString& translatorName)
{
    m_session = session;
    m_object = object;
    m_translatorName = translatorName;
}

void CNodeTranslator::ExportMotion(AtNode*, unsigned int)
{
}

void CNodeTranslator::Update(AtNode* node)
{
    Export(node);
}

AtNode* CNodeTranslator::AddArnoldNode(const char* type, const char* tag)
{
    const std::string tagText = tag ? tag : "";
    for (const auto& made : m_nodes)
        if (tagText == made.first.asChar())
            return made.second;
    AtNode* node = AiNode(type);
    if (!node)
        return nullptr;
    std::string name = GetMayaNodeName().asChar();
    if (!tagText.empty())
        name += "." + tagText;
    AiNodeSetStr(node, "name", name.c_str());
    m_nodes.emplace_back(MString(tagText.c_str()), node);
    return node;
}

AtNode* CNodeTranslator::GetArnoldRootNode()
{
    return m_nodes.empty() ? nullptr : m_nodes.front().second;
}

AtNode* CNodeTranslator::GetArnoldNode(const char* tag)
{
    const std::string tagText = tag ? tag : "";
    for (const auto& made : m_nodes)
        if (tagText == made.first.asChar())
            return made.second;
    return nullptr;
}

MPlug CNodeTranslator::FindMayaPlug(const MString& attrName, MStatus* ReturnStatus) const
{
    MStatus status;
    MFnDependencyNode fnNode(m_object, &status);
    if (!status) {
        if (ReturnStatus)
            *ReturnStatus = status;
        return MPlug();
    }
    return fnNode.findPlug(attrName, true, ReturnStatus);
}

namespace
{
bool ParameterExists(AtNode* node, const char* name)
{
    return AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), name) != nullptr ||
           AiNodeLookUpUserParameter(node, name) != nullptr;
}

// Up to four float components from a compound plug's children.
unsigned int ReadComponents(const MPlug& plug, float* values, unsigned int wanted)
{
    const unsigned int count = plug.numChildren();
    unsigned int read = 0;
    for (; read < wanted && read < count; ++read)
        values[read] = plug.child(read).asFloat();
    return read;
}
} // namespace

AtParamValue* CNodeTranslator::ProcessParameter(AtNode* arnoldNode, const char* arnoldParamName,
                                                int arnoldParamType, const MString& mayaAttrName)
{
    if (!arnoldNode || !arnoldParamName)
        return nullptr;
    MStatus status;
    MPlug plug = FindMayaPlug(mayaAttrName, &status);
    if (!status || plug.isNull()) {
        AiMsgWarning("[mtoa] [translator %s] Attribute %s.%s requested by translator does not exist",
                     GetTranslatorName().asChar(), GetMayaNodeName().asChar(), mayaAttrName.asChar());
        return nullptr;
    }
    if (!ParameterExists(arnoldNode, arnoldParamName)) {
        AiMsgWarning("[mtoa] [translator %s] Arnold parameter %s.%s does not exist", GetTranslatorName().asChar(),
                     AiNodeGetName(arnoldNode), arnoldParamName);
        return nullptr;
    }
    std::memset(&m_lastValue, 0, sizeof(m_lastValue));

    // A connected plug: NODE parameters take the connected node, the others
    // are linked to it.
    if (plug.isDestination()) {
        MPlugArray sources;
        plug.connectedTo(sources, true, false);
        AtNode* connected = sources.length() > 0 ? ExportNode(sources[0]) : nullptr;
        if (arnoldParamType == AI_TYPE_NODE) {
            AiNodeSetPtr(arnoldNode, arnoldParamName, connected);
            m_lastValue.PTR = connected;
            return &m_lastValue;
        }
        if (connected && AiNodeLink(connected, arnoldParamName, arnoldNode))
            return &m_lastValue;
    }

    float components[4] = {0.f, 0.f, 0.f, 1.f};
    switch (arnoldParamType) {
    case AI_TYPE_BOOLEAN:
        m_lastValue.BOOL = plug.asBool();
        AiNodeSetBool(arnoldNode, arnoldParamName, m_lastValue.BOOL);
        break;
    case AI_TYPE_BYTE:
        m_lastValue.BYTE = static_cast<AtByte>(plug.asInt() & 0xFF);
        AiNodeSetByte(arnoldNode, arnoldParamName, m_lastValue.BYTE);
        break;
    case AI_TYPE_INT:
    case AI_TYPE_ENUM:
        m_lastValue.INT = plug.asInt();
        AiNodeSetInt(arnoldNode, arnoldParamName, m_lastValue.INT);
        break;
    case AI_TYPE_UINT:
        m_lastValue.UINT = static_cast<unsigned int>(plug.asInt());
        AiNodeSetUInt(arnoldNode, arnoldParamName, m_lastValue.UINT);
        break;
    case AI_TYPE_FLOAT:
        m_lastValue.FLT = plug.asFloat();
        AiNodeSetFlt(arnoldNode, arnoldParamName, m_lastValue.FLT);
        break;
    case AI_TYPE_RGB:
        ReadComponents(plug, components, 3);
        AiNodeSetRGB(arnoldNode, arnoldParamName, components[0], components[1], components[2]);
        m_lastValue.RGB = AtRGB{components[0], components[1], components[2]};
        break;
    case AI_TYPE_RGBA:
        ReadComponents(plug, components, 4);
        AiNodeSetRGBA(arnoldNode, arnoldParamName, components[0], components[1], components[2], components[3]);
        break;
    case AI_TYPE_VECTOR:
        ReadComponents(plug, components, 3);
        AiNodeSetVec(arnoldNode, arnoldParamName, components[0], components[1], components[2]);
        break;
    case AI_TYPE_POINT:
        ReadComponents(plug, components, 3);
        AiNodeSetPnt(arnoldNode, arnoldParamName, components[0], components[1], components[2]);
        break;
    case AI_TYPE_POINT2:
        ReadComponents(plug, components, 2);
        AiNodeSetPnt2(arnoldNode, arnoldParamName, components[0], components[1]);
        break;
    case AI_TYPE_STRING: {
        const MString value = plug.asString();
        AiNodeSetStr(arnoldNode, arnoldParamName, value.asChar());
        m_lastValue.STR = AiNodeGetStr(arnoldNode, arnoldParamName);
        break;
    }
    case AI_TYPE_NODE:
        AiNodeSetPtr(arnoldNode, arnoldParamName, nullptr);
        break;
    default:
        AiMsgWarning("[mtoa] [translator %s] Unsupported parameter type %d for %s.%s",
                     GetTranslatorName().asChar(), arnoldParamType, AiNodeGetName(arnoldNode), arnoldParamName);
        return nullptr;
    }
    return &m_lastValue;
}

AtNode* CNodeTranslator::ExportNode(const MPlug& outputPlug, bool, CNodeTranslator** outTranslator)
{
    if (outTranslator)
        *outTranslator = nullptr;
    if (!m_session || outputPlug.isNull())
        return nullptr;
    return m_session->ExportNode(outputPlug.node(), outTranslator);
}

MString CNodeTranslator::GetTranslatorName() const
{
    return m_translatorName;
}

MString CNodeTranslator::GetMayaNodeName() const
{
    MFnDependencyNode fnNode(m_object);
    return fnNode.name();
}

MString CNodeTranslator::GetMayaNodeTypeName() const
{
    MFnDependencyNode fnNode(m_object);
    return fnNode.typeName();
}

MObject CNodeTranslator::GetMayaObject() const
{
    return m_object;
}

bool CNodeTranslator::IsMotionBlurEnabled(int type) const
{
    return m_session && m_session->IsMotionBlurEnabled(type);
}

unsigned int CNodeTranslator::GetMotionStep() const
{
    return m_session ? m_session->MotionStep() : 0;
}

unsigned int CNodeTranslator::GetNumMotionSteps() const
{
    return m_session ? m_session->NumMotionSteps() : 1;
}

bool CNodeTranslator::IsExported() const
{
    return !m_nodes.empty();
}
