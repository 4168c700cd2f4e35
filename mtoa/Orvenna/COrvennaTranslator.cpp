#include "COrvennaTranslator.h"

#include "HolderExport.h"

#include "common/UtilityFunctions.h"

#include <maya/MBoundingBox.h>
#include <maya/MDGContext.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>
#include <maya/MTime.h>

namespace
{
const char* const kSkipFlags[] = {"skipJsonFile", "skipShaders", "skipAttributes", "skipLayers",
                                  "skipDisplacements"};
const char* const kFileParameters[] = {"Tindrals", "uvsArchive", "jsonFile", "secondaryJsonFile"};
const char* const kTextParameters[] = {"shadersNamespace", "shadersAttribute", "shadersAssignation",
                                       "attributes", "displacementsAssignation", "layersOverride"};
} // namespace

COrvennaTranslator::~COrvennaTranslator()
{
}

void* COrvennaTranslator::creator()
{
    return new COrvennaTranslator();
}

void COrvennaTranslator::NodeInitializer(CAbTranslator context)
{
    CExtensionAttrHelper helper(context.maya, AiNodeEntryLookUp("procedural"), "ai_");
    CShapeTranslator::MakeCommonAttributes(helper);

    CAttrData data;
    data.defaultValue.BOOL = false;
    data.name = "overrideGlobalShader";
    data.shortName = "ogs";
    helper.MakeInputBoolean(data);

    data.defaultValue.BOOL = true;
    data.name = "loadAtInit";
    data.shortName = "lai";
    data.channelBox = true;
    helper.MakeInputBoolean(data);
}

AtNode* COrvennaTranslator::CreateArnoldNodes()
{
    return AddArnoldNode("procedural", "");
}

void COrvennaTranslator::Export(AtNode* procedural)
{
    ExportProcedural(procedural, false);
}

void COrvennaTranslator::Update(AtNode* procedural)
{
    ExportProcedural(procedural, true);
}

void COrvennaTranslator::ExportMotion(AtNode* procedural, unsigned int step)
{
    // Deformation is read by the procedural around "-frame": only the
    // transform moves per step.
    if (IsMotionBlurEnabled(MTOA_MBLUR_ANY))
        ExportMatrix(procedural, step);
}

void COrvennaTranslator::ExportShadingGroup()
{
    SetShaderFromShadingGroup(GetArnoldRootNode());
}

void COrvennaTranslator::ExportProcedural(AtNode* procedural, bool update)
{
    if (!procedural)
        return;
    m_dagNode.setObject(m_dagPath);
    ExportMatrix(procedural, 0);
    ExportRenderFlags(procedural);
    if (update)
        return;

    if (m_dagNode.findPlug("overrideGlobalShader", true).asBool())
        SetShaderFromShadingGroup(procedural);

    const MString partialPath = m_dagPath.partialPathName();
    AiNodeSetStr(procedural, "name", partialPath.asChar());
    AiNodeSetStr(procedural, "dso", Orvenna::ProceduralLibraryName());
    AiNodeSetBool(procedural, "load_at_init", m_dagNode.findPlug("loadAtInit", true).asBool());

    Orvenna::DataStringInputs inputs;
    inputs.fileName = DataStringValue(
        "cacheFileName", Orvenna::ResolveFileName(m_dagNode.findPlug("cacheFileName", true).asString()));
    const MTime timeOffset = m_dagNode.findPlug("timeOffset", true).asMTime(MDGContext::fsNormal);
    const MTime time = m_dagNode.findPlug("time", true).asMTime(MDGContext::fsNormal);
    inputs.frame = time + timeOffset;

    ExportShadingNetworks();
    ExportUserParameters(procedural);

    inputs.objectPath = DataStringValue(
        "cacheGeomPath", Orvenna::ObjectPathFromGeomPath(m_dagNode.findPlug("cacheGeomPath", true).asString()));
    inputs.namePrefix = partialPath;
    AiNodeSetStr(procedural, "data", Orvenna::BuildDataString(inputs).asChar());

    ExportBounds(procedural);
}

MString COrvennaTranslator::DataStringValue(const char* attribute, const MString& value)
{
    if (std::string(value.asChar()).find_first_of(" \t") != std::string::npos)
        AiMsgWarning("[mtoa] [translator %s] %s of %s holds a blank: the procedural reads \"%s\" only up to it",
                     GetTranslatorName().asChar(), attribute, m_dagPath.partialPathName().asChar(), value.asChar());
    return value;
}

void COrvennaTranslator::ExportShadingNetworks()
{
    MStatus status;
    MPlug shaders = m_dagNode.findPlug("shaders", true, &status);
    if (!status || shaders.isNull())
        return;
    const unsigned int elements = shaders.numElements();
    for (unsigned int i = 0; i < elements; ++i) {
        MPlug element = shaders.elementByPhysicalIndex(i, &status);
        if (!status)
            continue;
        MPlugArray connected;
        if (!element.connectedTo(connected, true, false, &status) || !status)
            continue;
        for (unsigned int c = 0; c < connected.length(); ++c) {
            const MFn::Type type = connected[c].node().apiType();
            if (type == 320 || type == 321)
                ExportNode(connected[c], true);
        }
    }
}

void COrvennaTranslator::ExportUserParameters(AtNode* procedural)
{
    for (const char* name : kSkipFlags) {
        if (!m_dagNode.findPlug(name, true).asBool())
            continue;
        AiNodeDeclare(procedural, name, "constant BOOL");
        AiNodeSetBool(procedural, name, true);
    }
    for (const char* name : kFileParameters) {
        const MString raw = m_dagNode.findPlug(name, true).asString();
        if (raw.length() == 0)
            continue;
        AiNodeDeclare(procedural, name, "constant STRING");
        AiNodeSetStr(procedural, name, Orvenna::ResolveFileName(raw).asChar());
    }
    for (const char* name : kTextParameters) {
        const MString value = m_dagNode.findPlug(name, true).asString();
        if (value.length() == 0)
            continue;
        AiNodeDeclare(procedural, name, "constant STRING");
        AiNodeSetStr(procedural, name, value.asChar());
    }
}

void COrvennaTranslator::ExportRenderFlags(AtNode* procedural)
{
    AiNodeSetByte(procedural, "visibility", ComputeVisibility());
    // Every flag is written, whatever its value, so that an interactive
    // change back to the default reaches the procedural too.
    ProcessParameter(procedural, "self_shadows", AI_TYPE_BOOLEAN, "aiSelfShadows");
    ProcessParameter(procedural, "opaque", AI_TYPE_BOOLEAN, "aiOpaque");
    ProcessParameter(procedural, "matte", AI_TYPE_BOOLEAN, "aiMatte");
    ProcessParameter(procedural, "receive_shadows", AI_TYPE_BOOLEAN, "receiveShadows");

    MStatus status;
    MPlug sssSetName = FindMayaPlug("aiSssSetname", &status);
    if (status && !sssSetName.isNull()) {
        const MString setName = sssSetName.asString();
        if (setName.length() > 0) {
            AiNodeDeclareConstant(procedural, "sss_setname", AI_TYPE_STRING);
            AiNodeSetStr(procedural, "sss_setname", setName.asChar());
        }
    }
    ExportTraceSets(procedural, FindMayaPlug("aiTraceSets"));

    MFnDependencyNode fnNode(m_dagPath.node(), &status);
    if (status) {
        const uint32_t id = Orvenna::HolderId(fnNode.name());
        AiNodeSetInt(procedural, "id", static_cast<int>(id));
    }
}

void COrvennaTranslator::SetShaderFromShadingGroup(AtNode* procedural)
{
    if (!procedural)
        return;
    const unsigned int instance = m_dagPath.isInstanced() ? m_dagPath.instanceNumber() : 0;
    MPlug shadingGroup = GetNodeShadingGroup(m_dagPath.node(), static_cast<int>(instance));
    if (shadingGroup.isNull())
        return;
    AtNode* shader = ExportNode(shadingGroup);
    if (!shader) {
        MFnDependencyNode fnGroup(shadingGroup.node());
        AiMsgWarning("[mtoa] [translator %s] ShadingGroup %s has no surfaceShader input",
                     GetTranslatorName().asChar(), fnGroup.name().asChar());
    }
    AiNodeSetPtr(procedural, "shader", shader);
}

void COrvennaTranslator::ExportBounds(AtNode* procedural)
{
    const MBoundingBox box = m_dagNode.boundingBox();
    const MPoint low = box.min();
    const MPoint high = box.max();
    AiNodeSetPnt(procedural, "min", static_cast<float>(low.x), static_cast<float>(low.y), static_cast<float>(low.z));
    AiNodeSetPnt(procedural, "max", static_cast<float>(high.x), static_cast<float>(high.y),
                 static_cast<float>(high.z));
}
