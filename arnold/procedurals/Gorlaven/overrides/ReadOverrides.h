#pragma once
// The Arnold side of the override stage of Init: what the render options and
// the procedural node declare (render layer, skip flags, document files, node
// strings), the "PATH_REMAPPING" table, and the merged documents applied to a
// node's ProcArgs.

#include <OverrideDocuments.h>

#include <ai.h>

#include <string>

class ProcArgs;

// The options' "render_layer" and the node's skip flags, document files and
// node strings. A string parameter counts when the node declares it with the
// STRING type; a skip flag is false unless declared (BOOL, or an integer type
// read as non-zero).
OverrideSources ReadOverrideSources(const AtNode* node);

// Fills args->pathRemapping from the environment variable "PATH_REMAPPING".
void ReadPathRemapping(ProcArgs* args);

// Builds the shader, displacement and attribute documents of the node and sets
// the shader namespace and the shaders attribute of args.
OverrideResult ReadOverrideDocuments(const AtNode* node, ProcArgs* args);

