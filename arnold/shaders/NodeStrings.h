#pragma once

#include <ai.h>

#include <string>

// A string parameter of a node as text; an absent (null) value reads as "".
inline std::string StringParameter(const AtNode* node, const char* name)
{
    const char* value = AiNodeGetStr(node, name);
    return value ? std::string(value) : std::string();
}

// The node's "name", or "" when it has none.
inline std::string NodeName(const AtNode* node)
{
    const char* value = AiNodeGetName(node);
    return value ? std::string(value) : std::string();
}
