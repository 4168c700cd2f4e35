// Plug-in libraries of node types.
#pragma once

#include "ai_api.h"
#include "ai_types.h"
#include "ai_version.h"

/// What NodeLoader fills for index i: one node type.
struct AtNodeLib
{
   int node_type;
   AtByte output_type;
   const char* name;
   const void* methods;
   char version[AI_MAXSIZE_VERSION];
};

typedef bool (*AtNodeLoader)(int i, AtNodeLib* node);

/// The loader that a node plug-in library exports; called with i = 0, 1,
/// ... until it returns false.
#define node_loader AI_EXPORT_LIB bool NodeLoader([[maybe_unused]] int i, [[maybe_unused]] AtNodeLib* node)

/// Loads every plug-in library (".so") of a directory, or of each
/// directory of a ":"-separated list, and registers its node types.
AI_API void AiLoadPlugins(const char* directory);
/// Loads one plug-in library.
AI_API void AiLoadPlugin(const char* path);
