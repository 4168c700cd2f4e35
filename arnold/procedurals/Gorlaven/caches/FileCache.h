#pragma once
// Library-wide map from a procedural cache key to the visible shapes and the
// lights that an earlier procedural node emitted, so that a later node with
// the same key re-instances them instead of walking its archive.

#include <ai.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class NodeCollector;

// A node and its own "matrix" array (not a copy; it belongs to the node).
typedef std::vector<std::pair<AtNode*, AtArray*>> CachedNodeList;

class FileCache
{
public:
    explicit FileCache(AtCritSec lock);
    ~FileCache();

    FileCache(const FileCache&) = delete;
    FileCache& operator=(const FileCache&) = delete;

    // Stores the collector's visible shapes and lights under key, together
    // with the name of its procedural node. A present key is never replaced.
    void AddNodes(const std::string& key, NodeCollector* collector);
    // The list stored under key, or an empty list. An entry whose procedural
    // node no longer exists is dropped. The list is returned by value so that
    // it stays valid whatever other nodes do to the cache meanwhile.
    CachedNodeList GetNodes(const std::string& key);

private:
    std::map<std::string, CachedNodeList*> m_nodes;
    std::map<std::string, std::string> m_procedurals;
    AtCritSec m_lock;
};
