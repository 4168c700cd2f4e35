#include "overrides/WriteOverrides.h"

#include "callbacks/ProcArgs.h"

#include <JsonUtils.h>
#include <PathUtil.h>

#include <algorithm>
#include <cstring>

namespace
{

void ApplyMember(const std::string& name, const Json::Value& value, AtNode* node, const ProcArgs& args)
{
    const AtParamEntry* param = AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), name.c_str());
    if (!param)
        return;
    const char* p = name.c_str();
    switch (GetJsonKind(value))
    {
    case JsonKind::String:
        AiNodeSetStr(node, p, value.asCString());
        break;
    case JsonKind::Boolean:
        AiNodeSetBool(node, p, value.asBool());
        break;
    case JsonKind::Real:
        AiNodeSetFlt(node, p, static_cast<float>(value.asDouble()));
        break;
    case JsonKind::Signed:
    {
        const Json::Int64 number = value.asInt64();
        if (AiParamGetType(param) == AI_TYPE_BYTE)
        {
            const AtByte requested = static_cast<AtByte>(static_cast<uint64_t>(number) & 0xFFu);
            if (name == "visibility")
            {
                const AtByte procedural =
                    args.proceduralNode ? AiNodeGetByte(args.proceduralNode, "visibility") : 255;
                AiNodeSetByte(node, p, CombinedVisibility(requested, procedural));
            }
            else
                AiNodeSetByte(node, p, requested);
        }
        else if (number >= INT32_MIN && number <= INT32_MAX)
            AiNodeSetInt(node, p, static_cast<int>(number));
        else
            AiMsgDebug("[ABC] Ignoring %s: %lld has no 32-bit reading", p, static_cast<long long>(number));
        break;
    }
    case JsonKind::Unsigned:
    {
        const Json::UInt64 number = value.asUInt64();
        if (number <= UINT32_MAX)
            AiNodeSetUInt(node, p, static_cast<unsigned int>(number));
        else
            AiMsgDebug("[ABC] Ignoring %s: %llu has no 32-bit reading", p,
                       static_cast<unsigned long long>(number));
        break;
    }
    default:
        break;
    }
}

} // namespace

AtByte CombinedVisibility(AtByte requested, AtByte procedural)
{
    unsigned r = requested;
    unsigned g = procedural;
    for (unsigned bit : {64u, 32u, 16u, 8u, 4u, 2u})
    {
        if (g >= 128 + bit)
            g &= ~bit;
        else
            r &= ~bit;
    }
    if (g <= 128)
        r &= ~1u;
    return static_cast<AtByte>(r);
}

void ApplyOverrides(const std::string& objectPath, AtNode* node, const TagList& tags,
                    const ProcArgs& args)
{
    if (!node)
        return;
    size_t lengthMark = 0;
    for (const std::string& key : args.attributeKeys)
    {
        bool take = false;
        if (key.find('/') != std::string::npos)
        {
            if (PathContainsPath(objectPath, key) && key.size() > lengthMark)
            {
                lengthMark = key.size();
                take = true;
            }
        }
        else if (MatchPattern(objectPath, key) && key.size() > lengthMark)
        {
            lengthMark = key.size();
            take = true;
        }
        if (std::find(tags.begin(), tags.end(), key) != tags.end())
            take = true;
        if (!take)
            continue;
        const Json::Value& entry = JsonMember(args.attributes, key);
        for (const std::string& member : JsonMemberNames(entry))
            ApplyMember(member, entry[member], node, args);
    }
}
