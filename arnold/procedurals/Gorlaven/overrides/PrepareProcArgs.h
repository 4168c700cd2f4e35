#pragma once
// Everything Init gathers into a node's ProcArgs before it emits nodes: the
// shared state, the material and UV archives, the override documents, the
// resolved shader and displacement maps and the attribute overrides.

#include <ai.h>

class ProcArgs;
struct ProceduralPluginData;

// args comes from the node's data string; pluginData is the library's.
void PrepareProcArgs(AtNode* node, ProceduralPluginData* pluginData, ProcArgs* args);
