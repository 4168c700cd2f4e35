#pragma once
// The attribute overrides a holder shows in the viewport: its JSON documents,
// its node strings and the current render layer merged the way the render
// merges them (attributes and layer properties only).
//
// Parts of an unexpected JSON kind count as empty; nothing here throws.

#include <json/json.h>

#include <string>

struct ViewportOverrideInputs
{
    // Name of the current render layer; layer overrides apply to any other.
    std::string renderLayer = "defaultRenderLayer";
    bool skipJsonFile = false;
    bool skipAttributes = false;
    bool skipLayers = false;
    // The document files, resolved as the render resolves them.
    std::string jsonFile;
    std::string secondaryJsonFile;
    // The node strings "attributes" and "layersOverride".
    std::string attributes;
    std::string layersOverride;
};

// The merged attribute overrides ({ key: { parameter: value } }), or null.
Json::Value MergeViewportAttributes(const ViewportOverrideInputs& inputs);
