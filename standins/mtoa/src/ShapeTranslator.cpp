#include "translators/shape/ShapeTranslator.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

#include <sstream>
#include <string>
#include <vector>

void CShapeTranslator::MakeCommonAttributes(CBaseAttrHelper& helper)
{
    struct BooleanAttribute
    {
        const char* name;
        const char* shortName;
        bool value;
    };
    static const BooleanAttribute booleans[] = {
        {"aiSelfShadows", "self_shadows", true},     {"aiOpaque", "opaque", true},
        {"aiMatte", "matte", false},                 {"aiVisibleInDiffuse", "visible_in_diffuse", true},
        {"aiVisibleInGlossy", "visible_in_glossy", true},
    };
    for (const BooleanAttribute& attribute : booleans) {
        CAttrData data;
        data.name = attribute.name;
        data.shortName = attribute.shortName;
        data.defaultValue.BOOL = attribute.value;
        helper.MakeInputBoolean(data);
    }
    const char* strings[][2] = {{"aiSssSetname", "ai_sss_setname"}, {"aiTraceSets", "ai_trace_sets"}};
    for (const auto& attribute : strings) {
        CAttrData data;
        data.name = attribute[0];
        data.shortName = attribute[1];
        data.keyable = false;
        helper.MakeInputString(data);
    }
}

void CShapeTranslator::ExportTraceSets(AtNode* node, const MPlug& traceSetsPlug)
{
    if (!node || traceSetsPlug.isNull())
        return;
    std::istringstream names(traceSetsPlug.asString().asChar());
    std::vector<std::string> sets;
    for (std::string name; names >> name;)
        sets.push_back(name);
    if (sets.empty())
        return;
    if (!AiNodeLookUpUserParameter(node, "trace_sets"))
        AiNodeDeclare(node, "trace_sets", "constant ARRAY STRING");
    AtArray* array = AiArrayAllocate(static_cast<AtUInt32>(sets.size()), 1, AI_TYPE_STRING);
    for (size_t i = 0; i < sets.size(); ++i)
        AiArraySetStr(array, static_cast<AtUInt32>(i), sets[i].c_str());
    AiNodeSetArray(node, "trace_sets", array);
}

MPlug CShapeTranslator::GetNodeShadingGroup(MObject dagNode, int instanceNum)
{
    MStatus status;
    MFnDependencyNode fnNode(dagNode, &status);
    if (!status)
        return MPlug();
    MPlug groups = fnNode.findPlug("instObjGroups", true, &status);
    if (!status || groups.isNull())
        return MPlug();
    MPlug element = groups.elementByLogicalIndex(static_cast<unsigned int>(instanceNum < 0 ? 0 : instanceNum));
    MPlugArray destinations;
    if (!element.connectedTo(destinations, false, true))
        return MPlug();
    for (unsigned int i = 0; i < destinations.length(); ++i) {
        MObject target = destinations[i].node();
        if (target.hasFn(MFn::kShadingEngine))
            return destinations[i];
    }
    return MPlug();
}
