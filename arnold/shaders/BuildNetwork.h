#pragma once

struct AtNode;
struct TindralNodeData;

// Opens the archive named by the node's "file", finds the material named by
// "shader" and rebuilds its Arnold network: one node per network node of
// target "arnold", named after the Tindral node, with its parameters and
// links, and the surface terminal linked into the node's "shaderIn".
// Failures are logged and leave the network empty or partial. Errors of the
// archive library propagate to the caller.
void BuildNetwork(AtNode* node, TindralNodeData& data);
