#include "walk/ArchiveRoads.h"

#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"

#include <string>

namespace
{

// A copy of the array, or null for none (a null array is never set).
void CopyArray(const AtNode* from, AtNode* to, const char* param)
{
    const AtArray* array = AiNodeGetArray(from, param);
    if (array)
        AiNodeSetArray(to, param, AiArrayCopy(array));
}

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
        CopyArray(cached, instance, array);
    return instance;
}

void CopyParameter(const AtNode* from, AtNode* to, const AtParamEntry* param)
{
    const char* name = AiParamGetName(param);
    const std::string text = name ? name : "";
    switch (AiParamGetType(param))
    {
    case AI_TYPE_BYTE:
        AiNodeSetByte(to, name, AiNodeGetByte(from, name));
        break;
    case AI_TYPE_INT:
    case AI_TYPE_ENUM:
        AiNodeSetInt(to, name, AiNodeGetInt(from, name));
        break;
    case AI_TYPE_BOOLEAN:
        AiNodeSetBool(to, name, AiNodeGetBool(from, name));
        break;
    case AI_TYPE_FLOAT:
        AiNodeSetFlt(to, name, AiNodeGetFlt(from, name));
        break;
    case AI_TYPE_RGB:
    {
        const AtRGB c = AiNodeGetRGB(from, name);
        AiNodeSetRGB(to, name, c.r, c.g, c.b);
        break;
    }
    case AI_TYPE_RGBA:
    {
        const AtRGBA c = AiNodeGetRGBA(from, name);
        AiNodeSetRGBA(to, name, c.r, c.g, c.b, c.a);
        break;
    }
    case AI_TYPE_VECTOR:
    {
        const AtVector v = AiNodeGetVec(from, name);
        AiNodeSetVec(to, name, v.x, v.y, v.z);
        break;
    }
    case AI_TYPE_POINT:
    {
        const AtPoint p = AiNodeGetPnt(from, name);
        AiNodeSetPnt(to, name, p.x, p.y, p.z);
        break;
    }
    case AI_TYPE_POINT2:
    {
        const AtPoint2 p = AiNodeGetPnt2(from, name);
        AiNodeSetPnt2(to, name, p.x, p.y);
        break;
    }
    case AI_TYPE_STRING:
        if (text != "name")
            AiNodeSetStr(to, name, AiNodeGetStr(from, name));
        break;
    case AI_TYPE_POINTER:
    case AI_TYPE_NODE:
        AiNodeSetPtr(to, name, AiNodeGetPtr(from, name));
        break;
    case AI_TYPE_ARRAY:
        if (text != "matrix")
            CopyArray(from, to, name);
        break;
    default: // UINT and MATRIX keep the new node's defaults
        break;
    }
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
