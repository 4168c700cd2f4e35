#include "overrides/JsonToParameter.h"

#include <JsonUtils.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace
{

std::string JsonStyledNumber(double number)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

} // namespace

bool ReadJsonParameterValue(const Json::Value& value, const std::string& param, const std::string& objectName,
                            JsonParameterValue* out)
{
    *out = JsonParameterValue();
    switch (GetJsonKind(value))
    {
    case JsonKind::String:
        out->kind = JsonParameterValue::String;
        out->text = value.asString();
        return true;
    case JsonKind::Boolean:
        out->kind = JsonParameterValue::Boolean;
        out->truth = value.asBool();
        return true;
    case JsonKind::Real:
    {
        const double number = value.asDouble();
        if (std::fabs(number) <= std::numeric_limits<float>::max())
        {
            out->kind = JsonParameterValue::Real;
            out->real = static_cast<float>(number);
            return true;
        }
        break;
    }
    case JsonKind::Signed:
    {
        const Json::Int64 number = value.asInt64();
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
        {
            out->kind = JsonParameterValue::Signed;
            out->integer = static_cast<int32_t>(number);
            return true;
        }
        break;
    }
    case JsonKind::Unsigned:
    {
        const Json::UInt64 number = value.asUInt64();
        if (number <= std::numeric_limits<uint32_t>::max())
        {
            out->kind = JsonParameterValue::Unsigned;
            out->unsignedInteger = static_cast<uint32_t>(number);
            return true;
        }
        break;
    }
    default:
        return true;
    }
    const JsonKind kind = GetJsonKind(value);
    const std::string number = kind == JsonKind::Real       ? JsonStyledNumber(value.asDouble())
                               : kind == JsonKind::Unsigned ? std::to_string(value.asUInt64())
                                                            : std::to_string(value.asInt64());
    AiMsgWarning("[ABC] %s: the override \"%s\" = %s does not fit a parameter; it is skipped", objectName.c_str(),
                 param.c_str(), number.c_str());
    return false;
}

const char* JsonParameterDeclaration(const JsonParameterValue& value)
{
    switch (value.kind)
    {
    case JsonParameterValue::String:
        return "constant STRING";
    case JsonParameterValue::Boolean:
        return "constant BOOL";
    case JsonParameterValue::Real:
        return "constant FLOAT";
    case JsonParameterValue::Signed:
    case JsonParameterValue::Unsigned:
        return "constant INT";
    case JsonParameterValue::None:
        break;
    }
    return nullptr;
}

void SetJsonParameterValue(AtNode* node, const char* name, const AtParamEntry* param,
                           const JsonParameterValue& value)
{
    switch (value.kind)
    {
    case JsonParameterValue::String:
        AiNodeSetStr(node, name, value.text.c_str());
        break;
    case JsonParameterValue::Boolean:
        AiNodeSetBool(node, name, value.truth);
        break;
    case JsonParameterValue::Real:
        AiNodeSetFlt(node, name, value.real);
        break;
    case JsonParameterValue::Signed:
        if (param && AiParamGetType(param) == AI_TYPE_BYTE)
            AiNodeSetByte(node, name, static_cast<AtByte>(static_cast<uint32_t>(value.integer) & 0xFFu));
        else
            AiNodeSetInt(node, name, value.integer);
        break;
    case JsonParameterValue::Unsigned:
        AiNodeSetUInt(node, name, value.unsignedInteger);
        break;
    case JsonParameterValue::None:
        break;
    }
}

bool SetParameterFromJson(AtNode* node, const std::string& name, const AtParamEntry* param, const Json::Value& value,
                          const std::string& objectName)
{
    JsonParameterValue read;
    if (!ReadJsonParameterValue(value, name, objectName, &read) || read.kind == JsonParameterValue::None)
        return false;
    SetJsonParameterValue(node, name.c_str(), param, read);
    return true;
}
