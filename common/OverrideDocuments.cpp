/*
 * Combines a procedural node's JSON documents, its node strings and the current render layer into
 * one set of assignments. BuildOverrides takes one of two roads: with a readable main document the
 * node strings are merged over it, without one they stand alone. A shared last part then lays the
 * current layer's entry from result.layers over the outcome, and the node's own namespace and tag
 * parameter come last and win. The helpers turn text that does not parse and parts of the wrong
 * kind into null or false, so the merging steps need no error handling.
 */
#include "OverrideDocuments.h"

#include "DebugLog.h"
#include "JsonUtils.h"
#include "MergeOverrides.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace common
{

namespace
{

const char* const kDefaultRenderLayer = "defaultRenderLayer";

// A node string parsed with its comments; null when it is absent, does not parse
// or holds something other than an object.
Json::Value ParseNodeString(const std::optional<std::string>& text, const char* name)
{
    Json::Value value;
    if (!text || !ParseJson(*text, value, true))
        return Json::Value();
    return JsonObjectOrNull(value, std::string("the node string \"") + name + "\"");
}

// Unlike ParseNodeString, this tells a string that parsed from one that did not: a parsed string
// of another kind still gives true, with value set to null. On false, value is untouched.
bool ParsesTo(const std::optional<std::string>& text, const char* name, Json::Value& value)
{
    Json::Value parsed;
    if (!text || !ParseJson(*text, parsed, true))
        return false;
    value = JsonObjectOrNull(parsed, std::string("the node string \"") + name + "\"");
    return true;
}

// A document file's object, or false when it cannot be read, does not parse or
// holds something other than an object (or null).
bool ReadDocument(const std::string& path, Json::Value& document)
{
    std::string text;
    if (!ReadTextFile(path, text))
        return false;
    Json::Value root;
    if (!ParseJson(text, root, false))
        return false;
    if (!root.isObject() && !root.isNull())
    {
        LogDebug("[ABC] Ignoring the override document " + path + ": expected an object, found " +
                 JsonKindName(GetJsonKind(root)));
        return false;
    }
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

bool ReadTextFile(const std::string& path, std::string& text)
{
    std::ifstream file(path.c_str(), std::ios::in | std::ios::binary);
    if (!file)
        return false;
    // For an empty file the insertion sets failbit on buffer, not on file, so the function returns
    // true with an empty text. The caller's text is assigned only after the read succeeded.
    std::ostringstream buffer;
    buffer << file.rdbuf();
    if (file.bad())
        return false;
    text = buffer.str();
    return true;
}

OverrideResult BuildOverrides(const OverrideSources& sources)
{
    OverrideResult result;
    const bool layerActive = sources.renderLayer && *sources.renderLayer != kDefaultRenderLayer;
    // Without a render layer this is the empty string; layerActive keeps a lookup under it from
    // being used.
    const std::string layer = sources.renderLayer ? *sources.renderLayer : std::string();
    bool skipShaders = sources.skipShaders;
    bool skipAttributes = sources.skipAttributes;
    bool skipDisplacements = sources.skipDisplacements;

    Json::Value document;
    bool haveDocument = false;
    if (sources.jsonFile && !sources.skipJsonFile)
    {
        // The secondary document is read only when the main one was; on its own it has no effect.
        // In the merge its values win over the main document's.
        haveDocument = ReadDocument(*sources.jsonFile, document);
        Json::Value secondary;
        if (haveDocument && sources.secondaryJsonFile && ReadDocument(*sources.secondaryJsonFile, secondary))
            MergeJsonRecursive(document, secondary);
    }

    if (haveDocument)
    {
        result.documentRead = true;
        // Skipping shaders also skips the document's namespace and tag parameter; those declared
        // on the node still apply at the end.
        if (!skipShaders)
        {
            const Json::Value& ns = JsonMember(document, "namespace");
            if (ns.isString())
                result.shadersNamespace = ns.asString() + ":";
            const Json::Value& attribute = JsonMember(document, "shadersAttribute");
            if (attribute.isString())
                result.shadersAttribute = attribute.asString();
            result.shaders = ObjectPart(document, "shaders");
            Json::Value over = ParseNodeString(sources.shadersAssignation, "shadersAssignation");
            // With document shaders { "red": ["/a", "/b"] } and a node string { "blue": ["/a"] },
            // "/a" moves to blue and red keeps "/b". An empty or null node string leaves the
            // document's assignments as they are.
            if (JsonIsNonEmpty(over))
                result.shaders = MergeAssignations(result.shaders, over);
        }
        if (!skipAttributes)
        {
            result.attributes = ObjectPart(document, "attributes");
            Json::Value over;
            if (ParsesTo(sources.attributes, "attributes", over))
                MergeAttributeOverrides(result.attributes, over);
        }
        if (!skipDisplacements)
        {
            result.displacement = ObjectPart(document, "displacement");
            Json::Value over = ParseNodeString(sources.displacementsAssignation, "displacementsAssignation");
            if (JsonIsNonEmpty(over))
                result.displacement = MergeAssignations(result.displacement, over);
        }
        if (!sources.skipLayers && layerActive)
        {
            result.layers = ObjectPart(document, "layers");
            Json::Value over;
            if (ParsesTo(sources.layersOverride, "layersOverride", over))
            {
                const Json::Value overEntry = ObjectPart(over, layer.c_str());
                // The entry is created even when the string says nothing about this layer. The
                // three flags are then written outright, over those of the document's entry, with
                // the node's skip flags as fallback; the closing part reads them from here.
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
            layersParsed = ParsesTo(sources.layersOverride, "layersOverride", result.layers);
        const Json::Value& entry = JsonMember(result.layers, layer);
        if (layersParsed && layerActive && !entry.empty())
        {
            // A flag in the layer entry wins over the node's skip flag in both directions:
            // removeShaders set to false brings the shaders string back even when skipShaders is
            // true. This has to happen before the strings are parsed below.
            skipShaders = FlagOr(entry, "removeShaders", skipShaders);
            skipDisplacements = FlagOr(entry, "removeDisplacements", skipDisplacements);
            skipAttributes = FlagOr(entry, "removeProperties", skipAttributes);
        }
        if (!skipShaders)
            result.shaders = ParseNodeString(sources.shadersAssignation, "shadersAssignation");
        if (!skipAttributes)
            result.attributes = ParseNodeString(sources.attributes, "attributes");
        if (!skipDisplacements)
            result.displacement = ParseNodeString(sources.displacementsAssignation, "displacementsAssignation");
    }

    // The current layer's entry, over both roads.
    const Json::Value& entry = JsonMember(result.layers, layer);
    // empty() holds for null and for an object without members, so an entry of another kind can
    // still get in and is reported below. result.layers does not change from here on, which keeps
    // entry valid.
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
                // With the remove flag the layer's assignments replace everything collected so
                // far; without it they are merged over it. An entry without shaders does not get
                // here, so its flag changes nothing at this point.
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

    // A non-empty value on the node replaces the document's, so "char" gives "char:"; an empty one
    // leaves the document's in force.
    if (sources.shadersNamespace && !sources.shadersNamespace->empty())
        result.shadersNamespace = *sources.shadersNamespace + ":";
    if (sources.shadersAttribute && !sources.shadersAttribute->empty())
        result.shadersAttribute = *sources.shadersAttribute;
    return result;
}

} // namespace common
