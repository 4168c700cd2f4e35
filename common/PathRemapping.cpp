/*
 * Fills the remapping table from a JSON object text, member by member, skipping unusable pairs
 * without giving up the rest. Nothing is added before the whole text has parsed.
 */
#include "PathRemapping.h"

#include "DebugLog.h"
#include "JsonUtils.h"

namespace common
{

bool ParsePathRemapping(const char* text, PathRemappingTable& table)
{
    if (!text)
        return false;
    Json::Value root;
    if (!ParseJson(text, root, true))
        return false;
    const Json::Value& pairs = JsonObjectOrNull(root, "PATH_REMAPPING");
    for (const std::string& from : JsonMemberNames(pairs))
    {
        const Json::Value& to = pairs[from];
        if (from.empty())
        {
            LogDebug("[ABC] Ignoring a remapping with an empty source text");
            continue;
        }
        if (!to.isString())
        {
            LogDebug("[ABC] Ignoring the remapping of " + from + ": expected a string, found " +
                     JsonKindName(GetJsonKind(to)));
            continue;
        }
        LogDebug("Remapping " + from + " to " + to.asString());
        // A from text already in the table gets the new target, so a later call wins.
        table[from] = to.asString();
    }
    return true;
}

} // namespace common
