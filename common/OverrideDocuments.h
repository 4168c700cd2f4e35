#pragma once
// Building a procedural node's final assignments from its override documents.
//
// The procedural gathers what its node and the render options declare into
// OverrideSources; BuildOverrides reads the JSON files, parses the node strings
// and merges everything under the skip flags and the current render layer. It
// never fails: documents or node strings that cannot be read or parsed, and parts
// of unexpected kinds, count as absent, and each is described in the result's
// warnings. Documents are read only when they are regular files within the size
// limit of ReadTextFile.

#include "ReadTextFile.h"

#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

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

    // What the user should hear of, one sentence each, for the host to log as
    // warnings naming the holder: documents that cannot be read or do not parse
    // (with the reader's line and column), node strings that do not parse,
    // members no part knows and parts of the wrong kind. All of them are treated
    // as absent, as before.
    std::vector<std::string> warnings;
};

OverrideResult BuildOverrides(const OverrideSources& sources);

} // namespace common

using common::OverrideSources;
using common::OverrideResult;
using common::BuildOverrides;
