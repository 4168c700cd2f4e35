#include "overrides/ReadOverrides.h"

#include "callbacks/ProcArgs.h"
#include "writers/NodeParameters.h"

#include <PathRemapping.h>

#include <cstdlib>

namespace
{

bool GetUserBool(const AtNode* node, const char* name)
{
    bool truth = false;
    GetUserTruth(node, name, &truth);
    return truth;
}

std::optional<std::string> UserString(const AtNode* node, const char* name)
{
    std::string value;
    if (!GetUserString(node, name, &value))
        return std::nullopt;
    return value;
}

} // namespace

OverrideSources ReadOverrideSources(const AtNode* node)
{
    OverrideSources sources;
    sources.renderLayer = UserString(AiUniverseGetOptions(), "render_layer");
    sources.skipJsonFile = GetUserBool(node, "skipJsonFile");
    sources.skipShaders = GetUserBool(node, "skipShaders");
    sources.skipAttributes = GetUserBool(node, "skipAttributes");
    sources.skipDisplacements = GetUserBool(node, "skipDisplacements");
    sources.skipLayers = GetUserBool(node, "skipLayers");
    sources.jsonFile = UserString(node, "jsonFile");
    sources.secondaryJsonFile = UserString(node, "secondaryJsonFile");
    sources.shadersAssignation = UserString(node, "shadersAssignation");
    sources.displacementsAssignation = UserString(node, "displacementsAssignation");
    sources.attributes = UserString(node, "attributes");
    sources.layersOverride = UserString(node, "layersOverride");
    sources.shadersNamespace = UserString(node, "shadersNamespace");
    sources.shadersAttribute = UserString(node, "shadersAttribute");
    return sources;
}

void ReadPathRemapping(ProcArgs* args)
{
    const char* text = std::getenv("PATH_REMAPPING");
    if (text)
        ParsePathRemapping(text, args->pathRemapping);
}

OverrideResult ReadOverrideDocuments(const AtNode* node, ProcArgs* args)
{
    OverrideResult result = BuildOverrides(ReadOverrideSources(node));
    for (const std::string& warning : result.warnings)
        AiMsgWarning("[ABC] %s: %s", node ? AiNodeGetName(node) : "", warning.c_str());
    args->hasShadersAttribute = false;
    if (result.shadersNamespace)
        args->shadersNamespace = *result.shadersNamespace;
    if (result.shadersAttribute)
    {
        args->shadersAttribute = *result.shadersAttribute;
        args->hasShadersAttribute = true;
    }
    return result;
}
