#pragma once
// The library-wide plug-in data: both caches and the one recursive lock that
// serialises them, created before the first procedural node is initialised
// and destroyed when the library is unloaded.

#include <ai.h>

#include <memory>

class FileCache;
class NodeCache;

struct ProceduralPluginData
{
    ProceduralPluginData();
    // Destroys both caches, then closes the lock.
    ~ProceduralPluginData();
    ProceduralPluginData(const ProceduralPluginData&) = delete;
    ProceduralPluginData& operator=(const ProceduralPluginData&) = delete;

    AtCritSec lock = nullptr;
    std::unique_ptr<FileCache> fileCache;
    std::unique_ptr<NodeCache> nodeCache;
};
