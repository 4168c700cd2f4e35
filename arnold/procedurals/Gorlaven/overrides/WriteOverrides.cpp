#include "overrides/WriteOverrides.h"

#include "callbacks/ProcArgs.h"
#include "overrides/JsonToParameter.h"

#include <JsonUtils.h>
#include <PathUtil.h>

#include <algorithm>

namespace
{

void ApplyMember(const std::string& name, const Json::Value& value, AtNode* node, const std::string& objectPath,
                 const ProcArgs& args)
{
    const AtParamEntry* param = AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), name.c_str());
    if (!param)
        return;
    JsonParameterValue read;
    if (!ReadJsonParameterValue(value, name, objectPath, &read))
        return;
    if (read.kind == JsonParameterValue::Signed && name == "visibility" && AiParamGetType(param) == AI_TYPE_BYTE)
    {
        const AtByte requested = static_cast<AtByte>(static_cast<uint32_t>(read.integer) & 0xFFu);
        const AtByte procedural = args.proceduralNode ? AiNodeGetByte(args.proceduralNode, "visibility") : 255;
        AiNodeSetByte(node, name.c_str(), CombinedVisibility(requested, procedural));
        return;
    }
    SetJsonParameterValue(node, name.c_str(), param, read);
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
        ++args.overridesApplied;
        const Json::Value& entry = JsonMember(args.attributes, key);
        for (const std::string& member : JsonMemberNames(entry))
            ApplyMember(member, entry[member], node, objectPath, args);
    }
}
