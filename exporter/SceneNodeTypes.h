// The node types that a scene description's text uses, read without the
// renderer, so that types the renderer does not know can be named.

#ifndef BREVASK_SCENE_NODE_TYPES_H
#define BREVASK_SCENE_NODE_TYPES_H

#include <string>
#include <vector>

// The type word of every top-level block ("type { ... }") of the text, each
// once, in order of first use. Comments ("#" to the end of the line, outside
// quoted strings) and quoted strings are skipped; an "include" and its file
// name are passed over (the included file is not read).
std::vector<std::string> SceneNodeTypes(const std::string& text);

// The types of `types` that the renderer has no node type for, in order.
std::vector<std::string> UnknownNodeTypes(const std::vector<std::string>& types);

#endif
