#include "OverrideDocumentChecks.h"

#include "JsonUtils.h"

#include <cctype>

namespace common
{

namespace
{

const char* const kDocumentMembers[] = {"namespace", "shadersAttribute", "shaders", "displacement", "attributes",
                                        "layers"};
const char* const kLayerMembers[] = {"removeShaders", "removeDisplacements", "removeProperties", "shaders",
                                     "displacements", "properties"};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string KindOf(const Json::Value& value)
{
    const JsonKind kind = GetJsonKind(value);
    const std::string name = JsonKindName(kind);
    return (kind == JsonKind::Array || kind == JsonKind::Object || kind == JsonKind::Unsigned ||
            kind == JsonKind::Signed)
               ? "an " + name
               : "a " + name;
}

// Lower case without a final "s": "Shader" and "shaders" both give "shader".
std::string Folded(const std::string& name)
{
    std::string folded;
    for (char c : name)
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!folded.empty() && folded.back() == 's')
        folded.pop_back();
    return folded;
}

template <std::size_t N>
void CheckMemberNames(const Json::Value& object, const char* const (&known)[N], const std::string& where,
                      std::vector<std::string>* warnings)
{
    for (const std::string& name : JsonMemberNames(object))
    {
        bool isKnown = false;
        std::string suggestion;
        for (const char* k : known)
        {
            if (name == k)
                isKnown = true;
            else if (Folded(name) == Folded(k))
                suggestion = k;
        }
        if (isKnown)
            continue;
        std::string line = where + ": the member " + Quoted(name) + " is not known and is ignored";
        if (!suggestion.empty())
            line += " (did you mean " + Quoted(suggestion) + "?)";
        else
        {
            line += " (known members:";
            for (std::size_t i = 0; i < N; ++i)
                line += std::string(i ? ", " : " ") + Quoted(known[i]);
            line += ")";
        }
        warnings->push_back(line);
    }
}

// False, with a warning, when part is neither an object nor null.
bool IsObjectPart(const Json::Value& part, const std::string& where, const char* expected,
                  std::vector<std::string>* warnings)
{
    if (part.isObject() || part.isNull())
        return true;
    warnings->push_back(where + " is " + KindOf(part) + ", not " + expected + "; it is ignored");
    return false;
}

void CheckString(const Json::Value& document, const char* name, const std::string& where,
                 std::vector<std::string>* warnings)
{
    const Json::Value& value = JsonMember(document, name);
    if (JsonHasMember(document, name) && !value.isString())
        warnings->push_back(where + ": " + Quoted(name) + " is " + KindOf(value) + ", not a string; it is ignored");
}

} // namespace

void CheckAssignations(const Json::Value& part, const std::string& where, std::vector<std::string>* warnings)
{
    if (!warnings || !IsObjectPart(part, where, "an object of shader names to lists of keys", warnings))
        return;
    for (const std::string& shader : JsonMemberNames(part))
    {
        const Json::Value& keys = part[shader];
        if (keys.isNull())
            continue;
        if (!keys.isArray())
        {
            warnings->push_back(where + ": the keys of " + Quoted(shader) + " are " + KindOf(keys) +
                                ", not a list of keys; they are ignored");
            continue;
        }
        for (Json::ArrayIndex i = 0; i < keys.size(); ++i)
        {
            if (!keys[i].isString())
                warnings->push_back(where + ": key " + std::to_string(i + 1) + " of " + Quoted(shader) + " is " +
                                    KindOf(keys[i]) + ", not a string; it is ignored");
        }
    }
}

void CheckAttributeOverrides(const Json::Value& part, const std::string& where, std::vector<std::string>* warnings)
{
    if (!warnings || !IsObjectPart(part, where, "an object of keys to parameter values", warnings))
        return;
    for (const std::string& key : JsonMemberNames(part))
    {
        const Json::Value& entry = part[key];
        if (!entry.isObject() && !entry.isNull())
            warnings->push_back(where + ": the entry of " + Quoted(key) + " is " + KindOf(entry) +
                                ", not an object of parameter values; it is ignored");
    }
}

void CheckLayerOverrides(const Json::Value& part, const std::string& where, std::vector<std::string>* warnings)
{
    if (!warnings || !IsObjectPart(part, where, "an object of render layers", warnings))
        return;
    for (const std::string& layer : JsonMemberNames(part))
    {
        const Json::Value& entry = part[layer];
        const std::string at = where + ", layer " + Quoted(layer);
        if (!IsObjectPart(entry, at, "an object", warnings))
            continue;
        CheckMemberNames(entry, kLayerMembers, at, warnings);
        CheckAssignations(JsonMember(entry, "shaders"), at + ", \"shaders\"", warnings);
        CheckAssignations(JsonMember(entry, "displacements"), at + ", \"displacements\"", warnings);
        CheckAttributeOverrides(JsonMember(entry, "properties"), at + ", \"properties\"", warnings);
    }
}

void CheckOverrideDocument(const Json::Value& document, const std::string& where, std::vector<std::string>* warnings)
{
    if (!warnings || !document.isObject())
        return;
    CheckMemberNames(document, kDocumentMembers, where, warnings);
    CheckString(document, "namespace", where, warnings);
    CheckString(document, "shadersAttribute", where, warnings);
    CheckAssignations(JsonMember(document, "shaders"), where + ", \"shaders\"", warnings);
    CheckAssignations(JsonMember(document, "displacement"), where + ", \"displacement\"", warnings);
    CheckAttributeOverrides(JsonMember(document, "attributes"), where + ", \"attributes\"", warnings);
    CheckLayerOverrides(JsonMember(document, "layers"), where + ", \"layers\"", warnings);
}

} // namespace common
