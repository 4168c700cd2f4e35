#pragma once
// Building a procedural node's final assignments from its override documents.
//
// The procedural gathers what its node and the render options declare into
// OverrideSources; BuildOverrides reads the JSON files, parses the node strings
// and merges everything under the skip flags and the current render layer. It
// never fails: documents or node strings that cannot be read or parsed, and parts
// of unexpected kinds, count as absent (with a debug line for the kinds).

#include <json/json.h>

#include <optional>
#include <string>

namespace common
{

struct OverrideSources
{
    // The options' "render_layer" user parameter when it is declared. Layer
    // overrides apply only when it is set and differs from "defaultRenderLayer".
    std::optional<std::string> renderLayer;

    // The skip flags; false when the node does not declare them.
    bool skipJsonFile = false;
    bool skipShaders = false;
    bool skipAttributes = false;
    bool skipDisplacements = false;
    bool skipLayers = false;

    // The document files: "jsonFile" and "secondaryJsonFile", when declared.
    std::optional<std::string> jsonFile;
    std::optional<std::string> secondaryJsonFile;

    // The node strings, when declared.
    std::optional<std::string> shadersAssignation;
    std::optional<std::string> displacementsAssignation;
    std::optional<std::string> attributes;
    std::optional<std::string> layersOverride;
    std::optional<std::string> shadersNamespace;
    std::optional<std::string> shadersAttribute;
};

struct OverrideResult
{
    Json::Value shaders;      // AssignationObject for surface shaders, or null
    Json::Value displacement; // AssignationObject for displacements, or null
    Json::Value attributes;   // AttributeOverrides, or null
    Json::Value layers;       // LayerOverrides as used, or null

    // Set when a document or the node gives a namespace (already followed by ":").
    std::optional<std::string> shadersNamespace;
    // Set when a document or the node names one more tag parameter.
    std::optional<std::string> shadersAttribute;

    bool documentRead = false; // the "jsonFile" document was read and used
};

OverrideResult BuildOverrides(const OverrideSources& sources);

// Reads a whole file as raw bytes. False when it cannot be opened or read.
bool ReadTextFile(const std::string& path, std::string& text);

} // namespace common

using common::OverrideSources;
using common::OverrideResult;
using common::BuildOverrides;
using common::ReadTextFile;
