#include "writers/CopyParameterValue.h"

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
