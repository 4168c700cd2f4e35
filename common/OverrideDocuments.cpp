#include "OverrideDocuments.h"

#include "DebugLog.h"
#include "JsonUtils.h"
#include "MergeOverrides.h"
#include "OverrideDocumentChecks.h"


namespace common
{

namespace
{

const char* const kDefaultRenderLayer = "defaultRenderLayer";

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// What the named node string must hold, checked once it parses.
void CheckNodeString(const Json::Value& value, const std::string& name, std::vector<std::string>* warnings)
{
    const std::string where = "the node string " + Quoted(name);
    if (name == "attributes")
        CheckAttributeOverrides(value, where, warnings);
    else if (name == "layersOverride")
        CheckLayerOverrides(value, where, warnings);
    else
        CheckAssignations(value, where, warnings);
}

// Parses a node string with its comments; false when it is absent or does not
// parse (a text that is not blank is then reported).
bool ParseNodeText(const std::optional<std::string>& text, const char* name, Json::Value& value,
                   std::vector<std::string>* warnings)
{
    if (!text)
        return false;
    std::string errors;
    if (!ParseJson(*text, value, true, &errors))
    {
        if (!IsBlank(*text))
            warnings->push_back("the node string " + Quoted(name) + " is not valid JSON (" + JsonErrorLine(errors) +
                                "); it is ignored");
        return false;
    }
    CheckNodeString(value, name, warnings);
    return true;
}

// A node string parsed with its comments; null when it is absent, does not
// parse or holds something other than an object.
Json::Value ParseNodeString(const std::optional<std::string>& text, const char* name,
                            std::vector<std::string>* warnings)
{
    Json::Value value;
    if (!ParseNodeText(text, name, value, warnings))
        return Json::Value();
    return JsonObjectOrNull(value, std::string("the node string \"") + name + "\"");
}

bool ParsesTo(const std::optional<std::string>& text, const char* name, Json::Value& value,
              std::vector<std::string>* warnings)
{
    Json::Value parsed;
    if (!ParseNodeText(text, name, parsed, warnings))
        return false;
    value = JsonObjectOrNull(parsed, std::string("the node string \"") + name + "\"");
    return true;
}

// A document file's object, or false when it cannot be read, does not parse or
// holds something other than an object (or null). Each of these, and what the
// document holds that the stage does not use, is reported in warnings.
bool ReadDocument(const std::string& path, const char* parameter, Json::Value& document,
                  std::vector<std::string>* warnings)
{
    const std::string where = "the override document " + Quoted(path) + " (" + Quoted(parameter) + ")";
    std::string text;
    std::string why;
    if (!ReadTextFile(path, text, &why))
    {
        warnings->push_back("cannot read " + where + ": " + why + "; its overrides are not applied");
        return false;
    }
    Json::Value root;
    std::string errors;
    if (!ParseJson(text, root, false, &errors))
    {
        warnings->push_back(where + " is not valid JSON (" + JsonErrorLine(errors) +
                            "); its overrides are not applied");
        return false;
    }
    if (!root.isObject() && !root.isNull())
    {
        LogDebug("[ABC] Ignoring the override document " + path + ": expected an object, found " +
                 JsonKindName(GetJsonKind(root)));
        warnings->push_back(where + " holds a JSON " + std::string(JsonKindName(GetJsonKind(root))) +
                            " at its root, not an object; its overrides are not applied");
        return false;
    }
    CheckOverrideDocument(root, where, warnings);
    document.swap(root);
    return true;
}

// The truth value of entry[name], or fallback when the entry lacks it.
bool FlagOr(const Json::Value& entry, const char* name, bool fallback)
{
    return JsonHasMember(entry, name) ? JsonTruth(JsonMember(entry, name)) : fallback;
}

// layers[layer] as an object that members can be written to.
Json::Value& LayerEntry(Json::Value& layers, const std::string& layer)
{
    if (!layers.isObject())
        layers = Json::Value(Json::objectValue);
    // operator[] adds a null member when the layer is missing, which then becomes an object
    // without a debug line. The returned reference points into layers and holds only while that
    // member stays in place.
    Json::Value& entry = layers[layer];
    if (!entry.isObject())
    {
        if (!entry.isNull())
            LogDebug("[ABC] Ignoring the layer entry " + layer + ": expected an object, found " +
                     JsonKindName(GetJsonKind(entry)));
        entry = Json::Value(Json::objectValue);
    }
    return entry;
}

// entry[name] as an object or null; other kinds count as absent.
Json::Value ObjectPart(const Json::Value& entry, const char* name)
{
    return JsonObjectOrNull(JsonMember(entry, name), std::string("the member \"") + name + "\"");
}

} // namespace

OverrideResult BuildOverrides(const OverrideSources& sources)
{
    OverrideResult result;
    const bool layerActive = sources.renderLayer && *sources.renderLayer != kDefaultRenderLayer;
    const std::string layer = sources.renderLayer ? *sources.renderLayer : std::string();
    bool skipShaders = sources.skipShaders;
    bool skipAttributes = sources.skipAttributes;
    bool skipDisplacements = sources.skipDisplacements;

    Json::Value document;
    bool haveDocument = false;
    if (sources.jsonFile && !sources.skipJsonFile)
    {
        haveDocument = !sources.jsonFile->empty() &&
                       ReadDocument(*sources.jsonFile, "jsonFile", document, &result.warnings);
        Json::Value secondary;
        if (haveDocument && sources.secondaryJsonFile && !sources.secondaryJsonFile->empty() &&
            ReadDocument(*sources.secondaryJsonFile, "secondaryJsonFile", secondary, &result.warnings))
            MergeJsonRecursive(document, secondary);
    }

    if (haveDocument)
    {
        result.documentRead = true;
        if (!skipShaders)
        {
            const Json::Value& ns = JsonMember(document, "namespace");
            if (ns.isString())
                result.shadersNamespace = ns.asString() + ":";
            const Json::Value& attribute = JsonMember(document, "shadersAttribute");
            if (attribute.isString())
                result.shadersAttribute = attribute.asString();
            result.shaders = ObjectPart(document, "shaders");
            Json::Value over = ParseNodeString(sources.shadersAssignation, "shadersAssignation", &result.warnings);
            if (JsonIsNonEmpty(over))
                result.shaders = MergeAssignations(result.shaders, over);
        }
        if (!skipAttributes)
        {
            result.attributes = ObjectPart(document, "attributes");
            Json::Value over;
            if (ParsesTo(sources.attributes, "attributes", over, &result.warnings))
                MergeAttributeOverrides(result.attributes, over);
        }
        if (!skipDisplacements)
        {
            result.displacement = ObjectPart(document, "displacement");
            Json::Value over = ParseNodeString(sources.displacementsAssignation, "displacementsAssignation", &result.warnings);
            if (JsonIsNonEmpty(over))
                result.displacement = MergeAssignations(result.displacement, over);
        }
        if (!sources.skipLayers && layerActive)
        {
            result.layers = ObjectPart(document, "layers");
            Json::Value over;
            if (ParsesTo(sources.layersOverride, "layersOverride", over, &result.warnings))
            {
                const Json::Value overEntry = ObjectPart(over, layer.c_str());
                Json::Value& entry = LayerEntry(result.layers, layer);
                entry["removeShaders"] = FlagOr(overEntry, "removeShaders", skipShaders);
                entry["removeDisplacements"] = FlagOr(overEntry, "removeDisplacements", skipDisplacements);
                entry["removeProperties"] = FlagOr(overEntry, "removeProperties", skipAttributes);
                if (!JsonMember(overEntry, "shaders").empty())
                    entry["shaders"] = MergeAssignations(JsonMember(entry, "shaders"), JsonMember(overEntry, "shaders"));
                if (!JsonMember(overEntry, "displacements").empty())
                    entry["displacements"] =
                        MergeAssignations(JsonMember(entry, "displacements"), JsonMember(overEntry, "displacements"));
                if (!JsonMember(overEntry, "properties").empty())
                    MergeAttributeOverrides(entry["properties"], JsonMember(overEntry, "properties"));
            }
        }
    }
    else
    {
        // Without a document the node strings stand alone; "skipLayers" is not
        // consulted here.
        bool layersParsed = false;
        if (layerActive)
            layersParsed = ParsesTo(sources.layersOverride, "layersOverride", result.layers, &result.warnings);
        const Json::Value& entry = JsonMember(result.layers, layer);
        if (layersParsed && layerActive && !entry.empty())
        {
            skipShaders = FlagOr(entry, "removeShaders", skipShaders);
            skipDisplacements = FlagOr(entry, "removeDisplacements", skipDisplacements);
            skipAttributes = FlagOr(entry, "removeProperties", skipAttributes);
        }
        if (!skipShaders)
            result.shaders = ParseNodeString(sources.shadersAssignation, "shadersAssignation", &result.warnings);
        if (!skipAttributes)
            result.attributes = ParseNodeString(sources.attributes, "attributes", &result.warnings);
        if (!skipDisplacements)
            result.displacement = ParseNodeString(sources.displacementsAssignation, "displacementsAssignation", &result.warnings);
    }

    // The current layer's entry, over both roads.
    const Json::Value& entry = JsonMember(result.layers, layer);
    if (layerActive && !entry.empty())
    {
        if (!entry.isObject())
        {
            LogDebug("[ABC] Ignoring the layer entry " + layer + ": expected an object, found " +
                     JsonKindName(GetJsonKind(entry)));
        }
        else
        {
            const Json::Value& shaders = JsonMember(entry, "shaders");
            if (!shaders.empty())
            {
                if (FlagOr(entry, "removeShaders", skipShaders))
                    result.shaders = ObjectPart(entry, "shaders");
                else
                    result.shaders = MergeAssignations(result.shaders, shaders);
            }
            const Json::Value& displacements = JsonMember(entry, "displacements");
            if (!displacements.empty())
            {
                if (FlagOr(entry, "removeDisplacements", skipDisplacements))
                    result.displacement = ObjectPart(entry, "displacements");
                else
                    result.displacement = MergeAssignations(result.displacement, displacements);
            }
            const Json::Value& properties = JsonMember(entry, "properties");
            if (!properties.empty())
            {
                if (FlagOr(entry, "removeProperties", skipAttributes))
                    result.attributes = ObjectPart(entry, "properties");
                else
                    MergeAttributeOverrides(result.attributes, properties);
            }
        }
    }

    if (sources.shadersNamespace && !sources.shadersNamespace->empty())
        result.shadersNamespace = *sources.shadersNamespace + ":";
    if (sources.shadersAttribute && !sources.shadersAttribute->empty())
        result.shadersAttribute = *sources.shadersAttribute;
    return result;
}

} // namespace common
