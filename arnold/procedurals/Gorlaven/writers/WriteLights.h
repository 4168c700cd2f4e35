#pragma once
// What the light writer decides besides copying parameters: the node type of
// a light kind, the colour temperature that overrides ask for and the exposure
// that makes up for the scale of the procedural node.

#include "walk/TagList.h"

#include <ai.h>

#include <string>

class ProcArgs;

// The Arnold light type of an archive "light_type" (0 distant, 1 point,
// 2 spot, 3 quad, 4 photometric, 5 disk, 6 cylinder), or null for any other.
const char* LightNodeType(int lightType);

// Applies, over args.attributeKeys in ascending order, the entries that apply
// to objectPath (path keys by containment, other keys as patterns or, until a
// path or pattern key has applied, as tags), each only when strictly longer
// than every key taken before: "use_color_temperature" by the truth rule,
// "color_temperature" as a number. A "color_temperature" of another kind is
// skipped with a warning.
void ColorTemperatureOverride(const std::string& objectPath, const TagList& tags, const ProcArgs& args,
                              bool* useColorTemperature, float* colorTemperature);

// exposure plus the stops of the procedural node's scale along x (log2 of
// its squared length). exposure unchanged without a procedural node or when
// that length is not finite or not above 0.
float ExposureFromMatrix(float exposure, const ProcArgs& args);
