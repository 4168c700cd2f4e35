#pragma once
// Library-wide map from a per-object key (built by the geometry writers) to
// the name of the source node already written for it. Nodes are looked up
// again by name, so a node that left the scene is simply not found.

#include <ai.h>

#include <map>
#include <string>

class NodeCache
{
public:
    explicit NodeCache(AtCritSec lock);
    ~NodeCache();

    NodeCache(const NodeCache&) = delete;
    NodeCache& operator=(const NodeCache&) = delete;

    // Stores the node's name under key, replacing an earlier entry.
    void AddNode(const std::string& key, AtNode* node);
    // The node stored under key, or null when the key is absent or its node
    // no longer exists.
    AtNode* GetNode(const std::string& key);

private:
    std::map<std::string, std::string> m_names;
    AtCritSec m_lock;
};
