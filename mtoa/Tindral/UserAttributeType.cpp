#include "UserAttributeType.h"

#include <ai.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnTypedAttribute.h>

namespace TindralTranslator
{
namespace
{
int NumericType(const MObject& attribute)
{
    MFnNumericAttribute numeric(attribute);
    switch (numeric.unitType()) {
    case MFnNumericData::kBoolean:
        return AI_TYPE_BOOLEAN;
    case MFnNumericData::kByte:
    case MFnNumericData::kChar:
        return AI_TYPE_BYTE;
    case MFnNumericData::kShort:
    case MFnNumericData::kLong:
        return AI_TYPE_INT;
    case MFnNumericData::kFloat:
    case MFnNumericData::kDouble:
        return AI_TYPE_FLOAT;
    case MFnNumericData::k2Float:
    case MFnNumericData::k2Double:
        return AI_TYPE_POINT2;
    case MFnNumericData::k3Float:
    case MFnNumericData::k3Double:
        return numeric.isUsedAsColor() ? AI_TYPE_RGB : AI_TYPE_VECTOR;
    case MFnNumericData::k4Double:
        return AI_TYPE_RGBA;
    default:
        AiMsgError("[mtoa.translator]  Unsupported user attribute type");
        return AI_TYPE_BYTE;
    }
}

int TypedType(const MObject& attribute)
{
    MFnTypedAttribute typed(attribute);
    switch (typed.attrType()) {
    case MFnData::kString:
    case MFnData::kStringArray:
        return AI_TYPE_STRING;
    case MFnData::kDoubleArray:
        return AI_TYPE_FLOAT;
    case MFnData::kIntArray:
        return AI_TYPE_INT;
    case MFnData::kPointArray:
    case MFnData::kVectorArray:
        return typed.isUsedAsColor() ? AI_TYPE_RGB : AI_TYPE_VECTOR;
    default:
        return AI_TYPE_BYTE;
    }
}
} // namespace

int ChooseArnoldType(const MObject& attribute, const MPlug& plug)
{
    if (plug.isDestination())
        return AI_TYPE_NODE;
    if (attribute.hasFn(MFn::kNumericAttribute))
        return NumericType(attribute);
    if (attribute.hasFn(MFn::kTypedAttribute))
        return TypedType(attribute);
    return AI_TYPE_BYTE;
}

const char* ConstantDeclaration(int arnoldType)
{
    switch (arnoldType) {
    case AI_TYPE_BYTE:
        return "constant BYTE";
    case AI_TYPE_INT:
        return "constant INT";
    case AI_TYPE_BOOLEAN:
        return "constant BOOL";
    case AI_TYPE_FLOAT:
        return "constant FLOAT";
    case AI_TYPE_RGB:
        return "constant RGB";
    case AI_TYPE_RGBA:
        return "constant RGBA";
    case AI_TYPE_VECTOR:
        return "constant VECTOR";
    case AI_TYPE_POINT2:
        return "constant POINT2";
    case AI_TYPE_STRING:
        return "constant STRING";
    case AI_TYPE_NODE:
        return "constant NODE";
    default:
        return "constant BYTE";
    }
}
} // namespace TindralTranslator
