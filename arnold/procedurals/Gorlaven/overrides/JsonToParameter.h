#pragma once
// The one reading of a JSON override value as a node parameter value, shared
// by the attribute overrides on instances and lights, the mesh source node's
// overrides and the curves and points node overrides.

#include <ai.h>

#include <json/json.h>

#include <cstdint>
#include <string>

// A JSON value read for a parameter, by the JSON value's kind.
struct JsonParameterValue
{
    enum Kind
    {
        None, // null, arrays and objects set nothing
        String,
        Boolean,
        Real, // within the single precision range
        Signed,  // an integer of the signed 32-bit range
        Unsigned // a positive integer above it, within the unsigned 32-bit range
    };
    Kind kind = None;
    std::string text;
    bool truth = false;
    float real = 0.0f;
    int32_t integer = 0;
    uint32_t unsignedInteger = 0;
};

// Reads value for the parameter param of the object objectName. An integer
// without a 32-bit reading (a 64-bit number), or a real beyond the single
// precision range, does not fit any parameter: it is skipped with one warning
// naming the parameter and the object, and the result is false. Null, arrays and objects read as None (true, nothing set).
bool ReadJsonParameterValue(const Json::Value& value, const std::string& param, const std::string& objectName,
                            JsonParameterValue* out);

// The declaration of a user parameter that holds the value ("constant
// STRING", "constant BOOL", "constant FLOAT", "constant INT"), or null for None.
const char* JsonParameterDeclaration(const JsonParameterValue& value);

// Sets the parameter name of node with the setter of the value's kind:
// AiNodeSetStr, AiNodeSetBool, AiNodeSetFlt, for a signed integer
// AiNodeSetByte with its low 8 bits when the parameter entry (null for a
// declared user parameter) says BYTE and AiNodeSetInt otherwise,
// AiNodeSetUInt for an unsigned one. None sets nothing.
void SetJsonParameterValue(AtNode* node, const char* name, const AtParamEntry* param,
                           const JsonParameterValue& value);

// Reads and sets in one step; false when nothing was set.
bool SetParameterFromJson(AtNode* node, const std::string& name, const AtParamEntry* param, const Json::Value& value,
                          const std::string& objectName);
