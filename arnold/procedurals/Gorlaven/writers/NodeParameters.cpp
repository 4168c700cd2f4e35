#include "writers/NodeParameters.h"

bool HasParameter(const AtNode* node, const char* name)
{
    return node && AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), name) != nullptr;
}

bool GetUserString(const AtNode* node, const char* name, std::string* value)
{
    const AtUserParamEntry* entry = node ? AiNodeLookUpUserParameter(node, name) : nullptr;
    if (!entry || AiUserParamGetType(entry) != AI_TYPE_STRING)
        return false;
    const char* text = AiNodeGetStr(node, name);
    *value = text ? text : "";
    return true;
}

bool GetUserTruth(const AtNode* node, const char* name, bool* truth)
{
    *truth = false;
    const AtUserParamEntry* entry = node ? AiNodeLookUpUserParameter(node, name) : nullptr;
    if (!entry)
        return false;
    switch (AiUserParamGetType(entry))
    {
    case AI_TYPE_BOOLEAN:
        *truth = AiNodeGetBool(node, name);
        break;
    case AI_TYPE_BYTE:
    case AI_TYPE_INT:
    case AI_TYPE_UINT:
        *truth = AiNodeGetInt(node, name) != 0;
        break;
    default:
        break;
    }
    return true;
}

void CopyParameterValue(const AtNode* from, AtNode* to, const char* name, int type)
{
    switch (type)
    {
    case AI_TYPE_BYTE:
        AiNodeSetByte(to, name, AiNodeGetByte(from, name));
        break;
    case AI_TYPE_INT:
    case AI_TYPE_ENUM:
        AiNodeSetInt(to, name, AiNodeGetInt(from, name));
        break;
    case AI_TYPE_UINT:
        AiNodeSetUInt(to, name, AiNodeGetUInt(from, name));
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
        AiNodeSetStr(to, name, AiNodeGetStr(from, name));
        break;
    case AI_TYPE_MATRIX:
    {
        AtMatrix m;
        AiNodeGetMatrix(from, name, m);
        AiNodeSetMatrix(to, name, m);
        break;
    }
    case AI_TYPE_POINTER:
    case AI_TYPE_NODE:
        AiNodeSetPtr(to, name, AiNodeGetPtr(from, name));
        break;
    case AI_TYPE_ARRAY:
        if (const AtArray* array = AiNodeGetArray(from, name))
            AiNodeSetArray(to, name, AiArrayCopy(array));
        break;
    default:
        break;
    }
}
