#include "tindralutils.h"

#include <pystring.h>

#include <cmath>
#include <exception>
#include <limits>

namespace common
{

const StringMap EmptyStringMap;

namespace
{

using namespace Alembic::Abc;

const ISampleSelector kFirstSample(static_cast<index_t>(0));

bool IsByteTyped(const PropertyHeader& header)
{
    return header.getMetaData().get("type") == "byte";
}

// The parameter's default when the node's type declares it with one of the
// accepted types; null otherwise.
const AtParamValue* DefaultOf(const AtParamEntry* entry, int type, int otherType = -1)
{
    const int declared = AiParamGetType(entry);
    if (declared != type && declared != otherType)
        return nullptr;
    return AiParamGetDefault(entry);
}

bool Differs(float value, float fallback)
{
    return !(value == fallback);
}

void LogReadFailure(const char* what, AtNode* node, const PropertyHeader& header, const std::exception& e)
{
    AiMsgWarning("[ABC] Cannot read %s %s for %s: %s", what, header.getName().c_str(), AiNodeGetName(node), e.what());
}

bool SetScalar(ICompoundProperty& parameters, const PropertyHeader& header, AtNode* node, const AtParamEntry* entry,
               const StringMap& remapping)
{
    const std::string& name = header.getName();
    const char* param = name.c_str();
    const char* nodeName = AiNodeGetName(node);

    // A parameter whose declared type does not fit the property cannot be
    // compared with its default; the value is then handed to the setter of the
    // property's kind and the renderer decides what it makes of it.
    if (IFloatProperty::matches(header))
    {
        const float value = IFloatProperty(parameters, name).getValue(kFirstSample);
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_FLOAT);
        if (def && !Differs(value, def->FLT))
            return false;
        AiMsgDebug("Setting float parameter %s.%s with value %f", nodeName, param, value);
        AiNodeSetFlt(node, param, value);
        return true;
    }
    if (IInt32Property::matches(header))
    {
        const int32_t value = IInt32Property(parameters, name).getValue(kFirstSample);
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_INT, AI_TYPE_ENUM);
        if (def && value == def->INT)
            return false;
        AiMsgDebug("Setting int32 parameter %s.%s with value %i", nodeName, param, value);
        AiNodeSetInt(node, param, value);
        return true;
    }
    if (IUInt32Property::matches(header))
    {
        const uint32_t value = IUInt32Property(parameters, name).getValue(kFirstSample);
        if (IsByteTyped(header))
        {
            const AtParamValue* def = DefaultOf(entry, AI_TYPE_BYTE);
            if (def && value == def->BYTE)
                return false;
            AiMsgDebug("Setting Byte parameter %s.%s with value %i", nodeName, param, static_cast<int>(value));
            AiNodeSetByte(node, param, static_cast<AtByte>(value & 0xffu));
            return true;
        }
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_UINT);
        if (def && value == def->UINT)
            return false;
        AiMsgDebug("Setting Uint32 parameter %s.%s with value %i", nodeName, param, static_cast<int>(value));
        AiNodeSetUInt(node, param, value);
        return true;
    }
    if (IBoolProperty::matches(header))
    {
        const bool value = IBoolProperty(parameters, name).getValue(kFirstSample).asBool();
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_BOOLEAN);
        if (def && value == def->BOOL)
            return false;
        AiMsgDebug("Setting bool parameter %s.%s with value %i", nodeName, param, value ? 1 : 0);
        AiNodeSetBool(node, param, value);
        return true;
    }
    if (IStringProperty::matches(header))
    {
        const std::string value = IStringProperty(parameters, name).getValue(kFirstSample);
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_STRING);
        if (def && value == (def->STR ? def->STR : ""))
            return false;
        const std::string cleaned = CleanParameterText(value, remapping);
        AiMsgDebug("Setting string parameter %s.%s with value %s", nodeName, param, cleaned.c_str());
        AiNodeSetStr(node, param, cleaned.c_str());
        return true;
    }
    if (IV3fProperty::matches(header))
    {
        const V3f value = IV3fProperty(parameters, name).getValue(kFirstSample);
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_VECTOR);
        if (def && !Differs(value.x, def->VEC.x) && !Differs(value.y, def->VEC.y) && !Differs(value.z, def->VEC.z))
            return false;
        AiMsgDebug("Setting vector parameter %s.%s with value %f %f %f", nodeName, param, value.x, value.y, value.z);
        AiNodeSetVec(node, param, value.x, value.y, value.z);
        return true;
    }
    if (IP3fProperty::matches(header))
    {
        const V3f value = IP3fProperty(parameters, name).getValue(kFirstSample);
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_POINT);
        if (def && !Differs(value.x, def->PNT.x) && !Differs(value.y, def->PNT.y) && !Differs(value.z, def->PNT.z))
            return false;
        AiMsgDebug("Setting point parameter %s.%s with value %f %f %f", nodeName, param, value.x, value.y, value.z);
        AiNodeSetPnt(node, param, value.x, value.y, value.z);
        return true;
    }
    if (IC3fProperty::matches(header))
    {
        const C3f value = IC3fProperty(parameters, name).getValue(kFirstSample);
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_RGB);
        if (def && !Differs(value.x, def->RGB.r) && !Differs(value.y, def->RGB.g) && !Differs(value.z, def->RGB.b))
            return false;
        AiMsgDebug("Setting color parameter %s.%s with value %f %f %f", nodeName, param, value.x, value.y, value.z);
        AiNodeSetRGB(node, param, value.x, value.y, value.z);
        return true;
    }
    if (IC4fProperty::matches(header))
    {
        const C4f value = IC4fProperty(parameters, name).getValue(kFirstSample);
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_RGBA);
        if (def && !Differs(value.r, def->RGBA.r) && !Differs(value.g, def->RGBA.g) &&
            !Differs(value.b, def->RGBA.b) && !Differs(value.a, def->RGBA.a))
            return false;
        AiMsgDebug("Setting color parameter %s.%s with value %f %f %f %f", nodeName, param, value.r, value.g, value.b,
                   value.a);
        AiNodeSetRGBA(node, param, value.r, value.g, value.b, value.a);
        return true;
    }
    if (IP2fProperty::matches(header))
    {
        const V2f value = IP2fProperty(parameters, name).getValue(kFirstSample);
        const AtParamValue* def = DefaultOf(entry, AI_TYPE_POINT2);
        if (def && !Differs(value.x, def->PNT2.x) && !Differs(value.y, def->PNT2.y))
            return false;
        AiMsgDebug("Setting point2 parameter %s.%s with value %f %f", nodeName, param, value.x, value.y);
        AiNodeSetPnt2(node, param, value.x, value.y);
        return true;
    }
    return false;
}

// Reads the first sample of a typed array property and fills an Arnold array of
// `type` with it, element by element.
template <class Property, class Fill>
AtArray* ReadArray(ICompoundProperty& parameters, const PropertyHeader& header, AtByte type, Fill fill)
{
    Property property(parameters, header.getName());
    if (property.getNumSamples() == 0)
        return nullptr;
    typename Property::sample_ptr_type sample = property.getValue(kFirstSample);
    if (!sample)
        return nullptr;
    const std::size_t count = sample->size();
    if (count > std::numeric_limits<AtUInt32>::max())
        return nullptr;
    AtArray* array = AiArrayAllocate(static_cast<AtUInt32>(count), 1, type);
    if (!array)
        return nullptr;
    for (std::size_t i = 0; i < count; ++i)
        fill(array, static_cast<AtUInt32>(i), (*sample)[i]);
    return array;
}

AtArray* ReadAnyArray(ICompoundProperty& parameters, const PropertyHeader& header, const StringMap& remapping)
{
    if (IFloatArrayProperty::matches(header))
        return ReadArray<IFloatArrayProperty>(parameters, header, AI_TYPE_FLOAT,
                                              [](AtArray* a, AtUInt32 i, float v) { AiArraySetFlt(a, i, v); });
    if (IInt32ArrayProperty::matches(header))
        return ReadArray<IInt32ArrayProperty>(parameters, header, AI_TYPE_INT,
                                              [](AtArray* a, AtUInt32 i, int32_t v) { AiArraySetInt(a, i, v); });
    if (IUInt32ArrayProperty::matches(header))
    {
        if (IsByteTyped(header))
            return ReadArray<IUInt32ArrayProperty>(
                parameters, header, AI_TYPE_BYTE,
                [](AtArray* a, AtUInt32 i, uint32_t v) { AiArraySetByte(a, i, static_cast<AtByte>(v & 0xffu)); });
        return ReadArray<IUInt32ArrayProperty>(parameters, header, AI_TYPE_UINT,
                                               [](AtArray* a, AtUInt32 i, uint32_t v) { AiArraySetUInt(a, i, v); });
    }
    if (IBoolArrayProperty::matches(header))
        return ReadArray<IBoolArrayProperty>(parameters, header, AI_TYPE_BOOLEAN,
                                             [](AtArray* a, AtUInt32 i, bool_t v) { AiArraySetBool(a, i, v.asBool()); });
    if (IStringArrayProperty::matches(header))
        return ReadArray<IStringArrayProperty>(
            parameters, header, AI_TYPE_STRING, [&remapping](AtArray* a, AtUInt32 i, const std::string& v) {
                AiArraySetStr(a, i, CleanParameterText(v, remapping).c_str());
            });
    if (IV3fArrayProperty::matches(header))
        return ReadArray<IV3fArrayProperty>(parameters, header, AI_TYPE_VECTOR, [](AtArray* a, AtUInt32 i, const V3f& v) {
            AtVector value;
            value.x = v.x;
            value.y = v.y;
            value.z = v.z;
            AiArraySetVec(a, i, value);
        });
    if (IP3fArrayProperty::matches(header))
        return ReadArray<IP3fArrayProperty>(parameters, header, AI_TYPE_POINT, [](AtArray* a, AtUInt32 i, const V3f& v) {
            AtPoint value;
            value.x = v.x;
            value.y = v.y;
            value.z = v.z;
            AiArraySetPnt(a, i, value);
        });
    if (IC3fArrayProperty::matches(header))
        return ReadArray<IC3fArrayProperty>(parameters, header, AI_TYPE_RGB, [](AtArray* a, AtUInt32 i, const C3f& v) {
            AtRGB value;
            value.r = v.x;
            value.g = v.y;
            value.b = v.z;
            AiArraySetRGB(a, i, value);
        });
    if (IC4fArrayProperty::matches(header))
        return ReadArray<IC4fArrayProperty>(parameters, header, AI_TYPE_RGBA, [](AtArray* a, AtUInt32 i, const C4f& v) {
            AtRGBA value;
            value.r = v.r;
            value.g = v.g;
            value.b = v.b;
            value.a = v.a;
            AiArraySetRGBA(a, i, value);
        });
    if (IP2fArrayProperty::matches(header))
        return ReadArray<IP2fArrayProperty>(parameters, header, AI_TYPE_POINT2, [](AtArray* a, AtUInt32 i, const V2f& v) {
            AtPoint2 value;
            value.x = v.x;
            value.y = v.y;
            AiArraySetPnt2(a, i, value);
        });
    return nullptr;
}

} // namespace

std::string CleanParameterText(const std::string& text, const StringMap& remapping)
{
    std::string cleaned = pystring::replace(text, "\\", "/");
    for (const auto& pair : remapping)
    {
        if (!pair.first.empty())
            cleaned = pystring::replace(cleaned, pair.first, pair.second);
    }
    return cleaned;
}

bool SetParameterValue(ICompoundProperty parameters, const PropertyHeader& header, AtNode* node,
                       const StringMap& remapping)
{
    if (!node)
        return false;
    const AtParamEntry* entry = AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), header.getName().c_str());
    if (!entry)
        return false;
    try
    {
        return SetScalar(parameters, header, node, entry, remapping);
    }
    catch (const std::exception& e)
    {
        LogReadFailure("parameter", node, header, e);
        return false;
    }
}

bool SetArrayParameter(ICompoundProperty parameters, const PropertyHeader& header, AtNode* node,
                       const StringMap& remapping)
{
    if (!node)
        return false;
    AtArray* array = nullptr;
    try
    {
        array = ReadAnyArray(parameters, header, remapping);
    }
    catch (const std::exception& e)
    {
        LogReadFailure("array parameter", node, header, e);
        return false;
    }
    if (!array)
        return false;
    AiNodeSetArray(node, header.getName().c_str(), array);
    return true;
}

} // namespace common
