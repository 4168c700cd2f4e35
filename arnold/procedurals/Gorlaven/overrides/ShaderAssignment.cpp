#include "overrides/ShaderAssignment.h"

#include "overrides/MaterialShader.h"
#include "caches/ScopedCritSec.h"

#include <JsonUtils.h>
#include <PathUtil.h>

#include <algorithm>

namespace
{

AtNode* LookUp(const std::string& name)
{
    return AiNodeLookUpByName(name.c_str());
}

// With a name prefix such as "char:holder", the shader in the holder's own
// namespace: "char:" followed by the shader name.
AtNode* LookUpInPrefixNamespace(const std::string& name, const std::string& nameprefix)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true)
    {
        const size_t colon = nameprefix.find(':', start);
        if (colon == std::string::npos)
        {
            pieces.push_back(nameprefix.substr(start));
            break;
        }
        pieces.push_back(nameprefix.substr(start, colon - start));
        start = colon + 1;
    }
    if (pieces.size() < 2)
        return nullptr;
    pieces.back() = name;
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        if (i)
            joined += ':';
        joined += pieces[i];
    }
    return LookUp(joined);
}

AtNode* FindShaderNode(const std::string& name, const std::string& shaderNamespace,
                       const std::string& nameprefix, ProcArgs* args)
{
    AtNode* shader = LookUp(shaderNamespace + name);
    if (!shader && args->hasMaterials)
        shader = BuildShaderFromMaterial(name, shaderNamespace + name, args);
    if (!shader)
        shader = LookUp(name);
    if (!shader)
    {
        AiMsgDebug("[ABC] Searching shader %s deeper underground...", name.c_str());
        shader = LookUpInPrefixNamespace(name, nameprefix);
    }
    return shader;
}

} // namespace

void ResolveShaderAssignments(Json::Value assignations, const std::string& shaderNamespace,
                              const std::string& nameprefix, ProcArgs* args, bool surface)
{
    ScopedCritSec guard(args->lock);
    ShaderMap& map = surface ? args->shaders : args->displacements;
    for (const std::string& name : JsonMemberNames(assignations))
    {
        AiMsgDebug("[ABC] Parsing shader %s", name.c_str());
        AtNode* shader = FindShaderNode(name, shaderNamespace, nameprefix, args);
        if (!shader)
        {
            AiMsgWarning("[ABC] Can't find shader %s", name.c_str());
            continue;
        }
        const Json::Value& keys = assignations[name];
        if (!keys.isArray() && !keys.isNull())
            AiMsgDebug("[ABC] Ignoring the keys of %s: expected an array, found %s", name.c_str(),
                       JsonKindName(GetJsonKind(keys)));
        const Json::ArrayIndex count = keys.isArray() ? keys.size() : 0;
        AiMsgDebug("[ABC] Shader exists, checking paths. size = %d", static_cast<int>(count));
        for (Json::ArrayIndex i = 0; i < count; ++i)
        {
            const Json::Value& key = keys[i];
            if (!key.isString())
            {
                AiMsgDebug("[ABC] Ignoring a key of %s: expected a string, found %s", name.c_str(),
                           JsonKindName(GetJsonKind(key)));
                continue;
            }
            AiMsgDebug("[ABC] Adding path %s", key.asCString());
            map[key.asString()] = shader;
        }
    }
}

AtNode* FindShader(const std::string& objectPath, const TagList& tags, const ProcArgs& args)
{
    size_t lengthMark = 0;
    bool hit = false;
    AtNode* result = nullptr;
    for (const auto& entry : args.shaders)
    {
        const std::string& key = entry.first;
        if (key.find('/') != std::string::npos)
        {
            if (PathContainsPath(objectPath, key))
            {
                hit = true;
                if (key.size() > lengthMark)
                {
                    result = entry.second;
                    lengthMark = key.size();
                }
            }
        }
        else if (MatchPattern(objectPath, key))
        {
            result = entry.second;
            hit = true;
            lengthMark = std::max(lengthMark, key.size());
        }
        else if (!hit && std::find(tags.begin(), tags.end(), key) != tags.end())
            result = entry.second;
    }
    return result;
}

bool SetShaderArray(const std::string& objectPath, AtNode* node, AtNode* shader)
{
    (void)objectPath;
    if (!shader || !node)
        return false;
    AtArray* array = AiArrayAllocate(1, 1, AI_TYPE_NODE);
    AiArraySetPtr(array, 0, shader);
    AiNodeSetArray(node, "shader", array);
    return true;
}

bool AssignShader(const std::string& objectPath, AtNode* node, const TagList& tags,
                  const ProcArgs& args)
{
    if (SetShaderArray(objectPath, node, FindShader(objectPath, tags, args)))
        return true;
    if (!node || !args.proceduralNode)
        return false;
    const AtArray* own = AiNodeGetArray(args.proceduralNode, "shader");
    if (own && own->nelements > 0)
        AiNodeSetArray(node, "shader", AiArrayCopy(own));
    return false;
}
