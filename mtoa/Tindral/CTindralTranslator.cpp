#include "CTindralTranslator.h"

#include "UserAttributeType.h"

#include "attributes/AttrHelper.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>

#include <cstring>

namespace
{
// Attributes of every node, or given to "file" and "shader", or MtoA's own.
const char* const kExcluded[] = {"message", "caching", "isHistoricallyInteresting", "nodeState", "binMembership",
                                 "shader", "shaderFrom", "shaders", "outColor", "aiUserOptions"};

bool IsExcluded(const MString& name)
{
    for (const char* excluded : kExcluded)
        if (name == excluded)
            return true;
    return false;
}
} // namespace

void* CTindralTranslator::creator()
{
    return new CTindralTranslator();
}

void CTindralTranslator::NodeInitializer(CAbTranslator context)
{
    CExtensionAttrHelper helper(context.maya, AiNodeEntryLookUp("Tindral"), "ai_");
}

AtNode* CTindralTranslator::CreateArnoldNodes()
{
    return AddArnoldNode("Tindral", "");
}

void CTindralTranslator::Export(AtNode* node)
{
    // The path as Maya holds it: the shader node resolves nothing itself.
    ProcessParameter(node, "file", AI_TYPE_STRING, "shader");
    ProcessParameter(node, "shader", AI_TYPE_STRING, "shaderFrom");

    MStatus status;
    MFnDependencyNode fnNode(GetMayaObject(), &status);
    if (!status || fnNode.attributeCount() == 0)
        return;
    for (unsigned int i = 0; i < fnNode.attributeCount(); ++i) {
        MObject attribute = fnNode.attribute(i);
        MPlug plug(GetMayaObject(), attribute);
        if (!plug.parent().isNull())
            continue;
        MFnAttribute fnAttribute(attribute);
        const MString name = fnAttribute.name();
        if (IsExcluded(name))
            continue;
        ExportUserAttribute(node, attribute, plug, name);
    }
}

void CTindralTranslator::ExportUserAttribute(AtNode* node, const MObject& attribute, const MPlug& plug,
                                             const MString& name)
{
    const int type = TindralTranslator::ChooseArnoldType(attribute, plug);
    if (!AiNodeLookUpUserParameter(node, name.asChar()))
        AiNodeDeclare(node, name.asChar(), TindralTranslator::ConstantDeclaration(type));
    ProcessParameter(node, name.asChar(), type, name);
}
