#pragma once
// The callbacks of the procedural table that ProcLoader hands to Arnold.

#include <ai.h>

int ProcInit(AtNode* node, void** user_ptr);
int ProcCleanup(void* user_ptr);
int ProcNumNodes(void* user_ptr);
AtNode* ProcGetNode(void* user_ptr, int i);
bool ProcPluginInit(void** plugin_data);
bool ProcPluginCleanup(void* plugin_data);
bool ProcBounds(AtNode* node, AtBBox* box);

// The version the library was written for, reported in the table.
extern const char* const kPelloranVersion;
