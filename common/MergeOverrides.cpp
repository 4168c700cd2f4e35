/*
 * Merges override documents, with the later document winning, in three ways. MergeAssignations
 * builds a new document and moves each reassigned key away from its old shader;
 * MergeAttributeOverrides replaces single parameters two levels down; MergeJsonRecursive descends
 * through nested objects to any depth. The last two change dst in place. Parts of an unexpected
 * kind are mostly skipped with a debug line, so one bad entry does not stop the rest.
 */
#include "MergeOverrides.h"

#include "DebugLog.h"
#include "JsonUtils.h"

#include <set>
#include <string>

namespace common
{

namespace
{

// The shader's key list when it is an array; null (no keys) otherwise.
const Json::Value& AssignationList(const Json::Value& assignation, const std::string& shader)
{
    const Json::Value& list = JsonMember(assignation, shader);
    // Looping over a null value visits nothing, so callers need no check of their own.
    if (list.isArray() || list.isNull())
        return list;
    LogDebug("[ABC] Ignoring the keys of shader \"" + shader + "\": expected an array, found " +
             JsonKindName(GetJsonKind(list)));
    static const Json::Value null;
    return null;
}

bool IsKey(const Json::Value& key, const std::string& shader)
{
    if (key.isString())
        return true;
    LogDebug("[ABC] Ignoring a key of shader \"" + shader + "\": expected a string, found " +
             JsonKindName(GetJsonKind(key)));
    return false;
}

// Both arguments must be objects or null. Merging {"a":{"y":2}} into {"a":{"x":1}} keeps x and
// adds y. A null in src leaves an existing object alone but overwrites a number or string.
void MergeRecursive(Json::Value& dst, const Json::Value& src)
{
    for (const std::string& name : src.getMemberNames())
    {
        const Json::Value& s = src[name];
        // Creates a null member when the name is missing, which the test below treats like an
        // empty object.
        Json::Value& d = dst[name];
        if ((s.isObject() || s.isNull()) && (d.isObject() || d.isNull()))
        {
            if (s.isObject())
                MergeRecursive(d, s);
        }
        else
        {
            d = s;
        }
    }
}

} // namespace

// Example: base {"A":["x","y"]} with over {"B":["x"]} gives {"A":["y"],"B":["x"]}.
Json::Value MergeAssignations(Json::Value base, Json::Value over)
{
    const Json::Value& baseObject = JsonObjectOrNull(base, "shader assignations to merge into");
    const Json::Value& overObject = JsonObjectOrNull(over, "shader assignations to merge");
    Json::Value result(Json::objectValue);

    // Collected over all shaders first, because a key may leave one shader for another.
    std::set<std::string> reassigned;
    for (const std::string& shader : JsonMemberNames(overObject))
    {
        for (const Json::Value& key : AssignationList(overObject, shader))
        {
            if (key.isString())
                reassigned.insert(key.asString());
        }
    }

    for (const std::string& shader : JsonMemberNames(overObject))
    {
        const Json::Value& list = AssignationList(overObject, shader);
        if (!JsonMember(baseObject, shader).empty())
        {
            for (const Json::Value& key : list)
            {
                if (IsKey(key, shader))
                    result[shader].append(key);
            }
        }
        else
        {
            // A shader without base keys keeps the form it has in over, null or array.
            Json::Value copy(list.isNull() ? Json::Value() : Json::Value(Json::arrayValue));
            for (const Json::Value& key : list)
            {
                if (IsKey(key, shader))
                    copy.append(key);
            }
            result[shader] = copy;
        }
    }

    for (const std::string& shader : JsonMemberNames(baseObject))
    {
        // Creates the entry even if no key is left, so a shader that lost all its keys stays in
        // the result as null. Base keys follow those from over.
        Json::Value& keys = result[shader];
        for (const Json::Value& key : AssignationList(baseObject, shader))
        {
            if (IsKey(key, shader) && reassigned.count(key.asString()) == 0)
                keys.append(key);
        }
    }
    return result;
}

// Merging {"/a":{"p":5}} into {"/a":{"p":1,"q":2}} gives p = 5 and keeps q. src is a copy, so it
// may come from dst itself.
void MergeAttributeOverrides(Json::Value& dst, Json::Value src)
{
    const Json::Value& srcObject = JsonObjectOrNull(src, "attribute overrides to merge");
    for (const std::string& key : JsonMemberNames(srcObject))
    {
        const Json::Value& parameters = JsonObjectOrNull(srcObject[key], "attribute overrides of \"" + key + "\"");
        for (const std::string& name : JsonMemberNames(parameters))
        {
            // Tested only once there is a parameter to write, so an empty src leaves dst untouched
            // whatever its kind.
            if (!dst.isObject())
            {
                if (!dst.isNull())
                    LogDebug(std::string("[ABC] Replacing attribute overrides of kind ") +
                             JsonKindName(GetJsonKind(dst)) + " by an object");
                dst = Json::Value(Json::objectValue);
            }
            Json::Value& entry = dst[key];
            if (!entry.isObject())
                entry = Json::Value(Json::objectValue);
            // Replaces the whole value; nested objects are not merged here.
            entry[name] = parameters[name];
        }
    }
}

void MergeJsonRecursive(Json::Value& dst, const Json::Value& src)
{
    if (!src.isObject())
    {
        if (!src.isNull())
            LogDebug(std::string("[ABC] Ignoring a document to merge of kind ") + JsonKindName(GetJsonKind(src)));
        return;
    }
    // A null dst is a valid start and becomes an object with the first member written.
    if (!dst.isObject() && !dst.isNull())
    {
        LogDebug(std::string("[ABC] Cannot merge into a document of kind ") + JsonKindName(GetJsonKind(dst)));
        return;
    }
    MergeRecursive(dst, src);
}

} // namespace common
