/*
 * Copies the value of a user parameter on one Arnold node onto a parameter of another, with an
 * Alembic property header saying which parameter and of what type. The header is first reduced to
 * a kind, then the declared type of the user parameter is checked against that kind, and only a
 * matching pair reaches the typed getters and setters. A kind with no counterpart or an absent
 * user parameter ends the copy silently, a type mismatch with a warning; in these cases the target
 * keeps its value.
 */
#include "CopyUserParameter.h"

#include "NodeStrings.h"
#include "tindralutils.h"

#include <Alembic/Abc/All.h>
#include <ai.h>

namespace Abc = Alembic::Abc;

namespace
{

// The property kinds that a user parameter can be copied onto.
enum class CopyKind
{
    None,
    Float,
    Int,
    Byte,
    UInt,
    Bool,
    String,
    Point,
    Vector,
    Color
};

// Strict matching also compares the interpretation stored with a property. Points, vectors and
// colours are all three floats, and it is what tells them apart.
CopyKind KindOf(const Alembic::AbcCoreAbstract::PropertyHeader& header)
{
    if (Abc::IFloatProperty::matches(header, Abc::kStrictMatching))
        return CopyKind::Float;
    if (Abc::IInt32Property::matches(header, Abc::kStrictMatching))
        return CopyKind::Int;
    if (Abc::IUInt32Property::matches(header, Abc::kStrictMatching))
        return header.getMetaData().get("type") == "byte" ? CopyKind::Byte : CopyKind::UInt;
    if (Abc::IBoolProperty::matches(header, Abc::kStrictMatching))
        return CopyKind::Bool;
    if (Abc::IStringProperty::matches(header, Abc::kStrictMatching))
        return CopyKind::String;
    if (Abc::IP3fProperty::matches(header, Abc::kStrictMatching))
        return CopyKind::Point;
    if (Abc::IV3fProperty::matches(header, Abc::kStrictMatching))
        return CopyKind::Vector;
    if (Abc::IC3fProperty::matches(header, Abc::kStrictMatching))
        return CopyKind::Color;
    return CopyKind::None;
}

// Types must agree exactly, with no conversion between numbers: an int user parameter does not fit
// a float property. Points and vectors are the exception and may stand in for each other.
bool Fits(CopyKind kind, int userType)
{
    switch (kind)
    {
    case CopyKind::Float: return userType == AI_TYPE_FLOAT;
    case CopyKind::Int: return userType == AI_TYPE_INT;
    case CopyKind::Byte: return userType == AI_TYPE_BYTE;
    case CopyKind::UInt: return userType == AI_TYPE_UINT;
    case CopyKind::Bool: return userType == AI_TYPE_BOOLEAN;
    case CopyKind::String: return userType == AI_TYPE_STRING;
    case CopyKind::Point:
    case CopyKind::Vector: return userType == AI_TYPE_VECTOR || userType == AI_TYPE_POINT;
    case CopyKind::Color: return userType == AI_TYPE_RGB;
    case CopyKind::None: break;
    }
    return false;
}

} // namespace

void CopyUserParameter(AtNode* source, std::string userParameterName,
                       Alembic::AbcCoreAbstract::PropertyHeader header, AtNode* target,
                       std::map<std::string, std::string> remapping)
{
    const CopyKind kind = KindOf(header);
    if (kind == CopyKind::None)
        return;
    const AtUserParamEntry* user = AiNodeLookUpUserParameter(source, userParameterName.c_str());
    if (!user)
        return;
    const int userType = AiUserParamGetType(user);
    // Has to precede the switch, whose getters rely on the user parameter having the type that the
    // kind implies.
    if (!Fits(kind, userType))
    {
        AiMsgWarning("[Tindral] %s: user parameter %s of type %s does not fit the parameter %s of %s, skipped",
                     NodeName(source).c_str(), userParameterName.c_str(), AiParamGetTypeName(static_cast<AtByte>(userType)),
                     header.getName().c_str(), NodeName(target).c_str());
        return;
    }

    // Both pointers refer to strings held by the by-value arguments, so they stay valid until the
    // function returns.
    const char* user_name = userParameterName.c_str();
    const char* param = header.getName().c_str();
    switch (kind)
    {
    case CopyKind::Float:
        AiNodeSetFlt(target, param, AiNodeGetFlt(source, user_name));
        break;
    case CopyKind::Int:
        AiNodeSetInt(target, param, AiNodeGetInt(source, user_name));
        break;
    case CopyKind::Byte:
        AiNodeSetByte(target, param, AiNodeGetByte(source, user_name));
        break;
    case CopyKind::UInt:
        AiNodeSetUInt(target, param, AiNodeGetUInt(source, user_name));
        break;
    case CopyKind::Bool:
        AiNodeSetBool(target, param, AiNodeGetBool(source, user_name));
        break;
    case CopyKind::String:
        // Text is the only kind that passes through the remapping; the others are copied
        // unchanged.
        AiNodeSetStr(target, param, CleanParameterText(StringParameter(source, user_name), remapping).c_str());
        break;
    case CopyKind::Point:
    {
        // Point and vector user parameters share one layout; the value is read
        // with the getter of the declared type.
        const AtVector v = userType == AI_TYPE_POINT ? AiNodeGetPnt(source, user_name) : AiNodeGetVec(source, user_name);
        // The getter follows the type of the user parameter, the setter the kind of the property.
        // A vector user parameter on a point property is thus read as a vector and written as a
        // point.
        AiNodeSetPnt(target, param, v.x, v.y, v.z);
        break;
    }
    case CopyKind::Vector:
    {
        const AtVector v = userType == AI_TYPE_POINT ? AiNodeGetPnt(source, user_name) : AiNodeGetVec(source, user_name);
        AiNodeSetVec(target, param, v.x, v.y, v.z);
        break;
    }
    case CopyKind::Color:
    {
        const AtRGB c = AiNodeGetRGB(source, user_name);
        AiNodeSetRGB(target, param, c.r, c.g, c.b);
        break;
    }
    case CopyKind::None:
        break;
    }
}
