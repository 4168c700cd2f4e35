#pragma once
// The library-wide plug-in data: both caches and the one recursive lock that
// serialises them, created before the first procedural node is initialised
// and destroyed when the library is unloaded.

#include <ai.h>

class FileCache;
class NodeCache;

struct ProceduralPluginData
{
    FileCache* fileCache = nullptr;
    NodeCache* nodeCache = nullptr;
    AtCritSec lock = nullptr;
};
