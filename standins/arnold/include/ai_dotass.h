// Scene files.
#pragma once

#include "ai_api.h"
#include "ai_node_entry.h"

/// Reads a scene file ("-" reads the standard input) and creates the nodes
/// whose type is in the mask. 0 on success, AI_ERROR_OPENING_FILE when the
/// file cannot be read, AI_ERROR (-1) when it is malformed.
AI_API int AiASSLoad(const char* filename, int mask = AI_NODE_ALL);
/// Writes the nodes whose type is in the mask; open_procs expands the
/// procedurals first; binary allows encoded arrays. 0 on success, -1 on error.
AI_API int AiASSWrite(const char* filename, int mask = AI_NODE_ALL, bool open_procs = false, bool binary = true);
