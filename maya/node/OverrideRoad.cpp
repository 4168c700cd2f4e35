#include "node/OverrideRoad.h"

#include <JsonUtils.h>
#include <MergeOverrides.h>
#include <OverrideDocuments.h>

namespace
{

const char* const kDefaultLayer = "defaultRenderLayer";

bool ParseDocumentFile(const std::string& path, Json::Value& document)
{
    std::string text;
    return !path.empty() && ReadTextFile(path, text) && ParseJson(text, document, false);
}

// An object member of parent, made an object when it is missing or of another
// kind (parent made an object first).
Json::Value& ObjectMember(Json::Value& parent, const std::string& name)
{
    if (!parent.isObject())
        parent = Json::Value(Json::objectValue);
    Json::Value& member = parent[name];
    if (!member.isObject())
        member = Json::Value(Json::objectValue);
    return member;
}

bool IsNonEmptyObject(const Json::Value& value)
{
    return value.isObject() && !value.empty();
}

// The layer's "removeProperties" by the truth rule, or fallback when absent.
bool RemoveProperties(const Json::Value& layer, bool fallback)
{
    return JsonHasMember(layer, "removeProperties") ? JsonTruth(JsonMember(layer, "removeProperties"))
                                                    : fallback;
}

} // namespace

Json::Value MergeViewportAttributes(const ViewportOverrideInputs& in)
{
    const std::string& layer = in.renderLayer;
    const bool nonDefaultLayer = layer != kDefaultLayer;
    Json::Value attributes;
    Json::Value layers;

    bool documentRoad = false;
    if (!in.skipJsonFile)
    {
        Json::Value document;
        const bool parsed = ParseDocumentFile(in.jsonFile, document);
        Json::Value secondary;
        if (ParseDocumentFile(in.secondaryJsonFile, secondary))
            MergeJsonRecursive(document, secondary);
        documentRoad = parsed;
        if (parsed)
        {
            if (!in.skipAttributes)
            {
                attributes = JsonObjectOrNull(JsonMember(document, "attributes"), "attributes");
                Json::Value node;
                if (ParseJson(in.attributes, node, true))
                    MergeAttributeOverrides(attributes, node);
            }
            if (!in.skipLayers && nonDefaultLayer)
            {
                layers = JsonObjectOrNull(JsonMember(document, "layers"), "layers");
                Json::Value node;
                if (ParseJson(in.layersOverride, node, true))
                {
                    const Json::Value& nodeLayer = JsonMember(node, layer);
                    Json::Value& entry = ObjectMember(layers, layer);
                    entry["removeProperties"] = RemoveProperties(nodeLayer, in.skipAttributes);
                    const Json::Value& properties = JsonMember(nodeLayer, "properties");
                    if (IsNonEmptyObject(properties))
                        MergeAttributeOverrides(entry["properties"], properties);
                }
            }
        }
    }
    if (!documentRoad)
    {
        if (nonDefaultLayer)
            ParseJson(in.layersOverride, layers, true);
        if (!in.skipAttributes)
            ParseJson(in.attributes, attributes, true);
    }

    if (nonDefaultLayer)
    {
        const Json::Value& entry = JsonMember(layers, layer);
        const Json::Value& properties = JsonMember(entry, "properties");
        if (IsNonEmptyObject(entry) && IsNonEmptyObject(properties))
        {
            if (RemoveProperties(entry, in.skipAttributes))
                attributes = properties;
            else
                MergeAttributeOverrides(attributes, properties);
        }
    }
    return attributes.isObject() ? attributes : Json::Value();
}
