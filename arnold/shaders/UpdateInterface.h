#pragma once

struct AtNode;
struct TindralNodeData;

// Maps the node's user parameters named like an interface parameter of its
// material ("node:parameter") onto the mapped parameters of the rebuilt
// network: NODE user parameters are linked, others copied. Repeating it with
// unchanged user parameters changes nothing. Errors of the archive library
// propagate to the caller.
void UpdateInterface(AtNode* node, TindralNodeData& data);
