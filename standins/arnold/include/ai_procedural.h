// Procedural libraries: the table that ProcLoader fills.
#pragma once

#include "ai_api.h"
#include "ai_bbox.h"
#include "ai_version.h"

typedef int (*AtProcInit)(AtNode* node, void** user_ptr);
typedef int (*AtProcCleanup)(void* user_ptr);
typedef int (*AtProcNumNodes)(void* user_ptr);
typedef AtNode* (*AtProcGetNode)(void* user_ptr, int i);
typedef bool (*AtProcInitPlugin)(void** plugin_user_ptr);
typedef bool (*AtProcCleanupPlugin)(void* plugin_user_ptr);
typedef bool (*AtProcInitBounds)(AtNode* node, AtBBox* bounds);

/// The procedural table (88 bytes). Every field is null before ProcLoader
/// runs; the last three are optional.
struct AtProcVtable
{
   AtProcInit Init;
   AtProcCleanup Cleanup;
   AtProcNumNodes NumNodes;
   AtProcGetNode GetNode;
   char version[AI_MAXSIZE_VERSION];
   AtProcInitPlugin InitPlugin;
   AtProcCleanupPlugin CleanupPlugin;
   AtProcInitBounds InitBounds;
};

typedef int (*AtProcLoader)(AtProcVtable* vtable);

/// The loader that a procedural library exports.
#define proc_loader AI_EXPORT_LIB int ProcLoader(AtProcVtable* vtable)

/// The pointer that the library's InitPlugin stored, for a procedural node
/// of that library (null for other nodes).
AI_API void* AiProceduralGetPluginData(const AtNode* node);
