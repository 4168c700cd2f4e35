#include "walk/ArchiveRoads.h"

#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"
#include "writers/NodeParameters.h"

#include <string>

namespace
{

void CopyMatrix(AtNode* node, const AtArray* matrix)
{
    if (matrix)
        AiNodeSetArray(node, "matrix", AiArrayCopy(matrix));
}

// A "ginstance" over the cached shape, with its render flags and a copy of
// its motion arrays; its user parameters, shader and overrides stay behind.
AtNode* InstanceShape(AtNode* cached, const AtArray* matrix, const std::string& name)
{
    AtNode* instance = AiNode("ginstance");
    if (!instance)
        return nullptr;
    AiNodeSetBool(instance, "inherit_xform", false);
    AiNodeSetPtr(instance, "node", cached);
    CopyMatrix(instance, matrix);
    AiNodeSetStr(instance, "name", name.c_str());
    AiNodeSetByte(instance, "visibility", AiNodeGetByte(cached, "visibility"));
    AiNodeSetByte(instance, "sidedness", AiNodeGetByte(cached, "sidedness"));
    static const char* const flags[] = {"receive_shadows", "self_shadows", "invert_normals",
                                        "opaque",          "matte",        "use_light_group"};
    for (const char* flag : flags)
        AiNodeSetBool(instance, flag, AiNodeGetBool(cached, flag));
    static const char* const arrays[] = {"light_group", "shadow_group", "transform_time_samples",
                                         "deform_time_samples"};
    for (const char* array : arrays)
        CopyParameterValue(cached, instance, array, AI_TYPE_ARRAY);
    return instance;
}

void CopyParameter(const AtNode* from, AtNode* to, const AtParamEntry* param)
{
    const char* name = AiParamGetName(param);
    const int type = AiParamGetType(param);
    if (!name)
        return;
    const std::string text = name;
    // The copy gets its own name and matrix; UINT and MATRIX parameters keep
    // the new node's defaults, as the cached light's own values were never
    // meant to travel with it.
    if ((type == AI_TYPE_STRING && text == "name") || (type == AI_TYPE_ARRAY && text == "matrix") ||
        type == AI_TYPE_UINT || type == AI_TYPE_MATRIX)
        return;
    CopyParameterValue(from, to, name, type);
}

// A fresh light of the cached light's type with every parameter of its type
// copied; its user parameters stay behind.
AtNode* CopyLight(AtNode* cached, const AtArray* matrix, const std::string& name)
{
    const AtNodeEntry* entry = AiNodeGetNodeEntry(cached);
    AtNode* light = AiNode(AiNodeEntryGetName(entry));
    if (!light)
        return nullptr;
    AtParamIterator* it = AiNodeEntryGetParamIterator(entry);
    while (!AiParamIteratorFinished(it))
    {
        const AtParamEntry* param = AiParamIteratorGetNext(it);
        if (param)
            CopyParameter(cached, light, param);
    }
    AiParamIteratorDestroy(it);
    CopyMatrix(light, matrix);
    AiNodeSetStr(light, "name", name.c_str());
    return light;
}

} // namespace

void ReinstanceCachedNodes(const CachedNodeList& cached, ProcArgs& args)
{
    AiMsgDebug("Found cache of size %i", static_cast<int>(cached.size()));
    for (size_t i = 0; i < cached.size(); ++i)
    {
        AtNode* node = cached[i].first;
        if (!node)
            continue;
        const AtNodeEntry* entry = AiNodeGetNodeEntry(node);
        AiMsgDebug("Instancing obj %i", static_cast<int>(i));
        AiMsgDebug("Getting obj %i %s and type %s", static_cast<int>(i), AiNodeGetName(node),
                   AiNodeEntryGetName(entry));
        const std::string name = args.nameprefix + "/" + AiNodeGetName(node);
        // The list holds the node's own "matrix" array as it was stored; the
        // node's current one is the same array unless something replaced it,
        // in which case the stored pointer is gone.
        const AtArray* matrix = AiNodeGetArray(node, "matrix");
        AtNode* made = nullptr;
        switch (AiNodeEntryGetType(entry))
        {
        case AI_NODE_SHAPE:
            made = InstanceShape(node, matrix, name);
            break;
        case AI_NODE_LIGHT:
            made = CopyLight(node, matrix, name);
            break;
        default:
            break;
        }
        if (made && args.nodeCollector)
            args.nodeCollector->AddNode(made);
    }
}
