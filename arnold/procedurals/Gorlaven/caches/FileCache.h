#pragma once
// Library-wide map from a procedural cache key to the visible shapes and the
// lights that an earlier procedural node emitted, so that a later node with
// the same key re-instances them instead of walking its archive.
//
// A holder that is about to walk for a key reserves it (GetNodesOrReserve):
// holders of the same key that come meanwhile wait for that walk and
// re-instance its result, so concurrent holders of one key walk the archive
// once. The cache keeps a lock of its own, held only for the map operations.

#include <ai.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

class NodeCollector;

// A node and its own "matrix" array (not a copy; it belongs to the node).
typedef std::vector<std::pair<AtNode*, AtArray*>> CachedNodeList;

class FileCache
{
public:
    // The library lock is not used: the cache guards itself.
    explicit FileCache(AtCritSec lock);
    ~FileCache();

    FileCache(const FileCache&) = delete;
    FileCache& operator=(const FileCache&) = delete;

    // The right to walk for one key; given up when the object goes away, so
    // that waiting holders go on whether the walk stored a list or not.
    class Reservation
    {
    public:
        Reservation() = default;
        ~Reservation()
        {
            try
            {
                Release();
            }
            catch (...)
            {
            }
        }
        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;

        bool held() const { return m_cache != nullptr; }
        void Release();

    private:
        friend class FileCache;
        FileCache* m_cache = nullptr;
        std::string m_key;
    };

    // Stores the collector's visible shapes and lights under key, together
    // with the name of its procedural node. A present key is never replaced.
    void AddNodes(const std::string& key, NodeCollector* collector);
    // The list stored under key, or an empty list. An entry whose procedural
    // node no longer exists is dropped. The list is returned by value so that
    // it stays valid whatever other nodes do to the cache meanwhile.
    CachedNodeList GetNodes(const std::string& key);
    // The list stored under key when there is one. Otherwise, while another
    // holder walks for the key, waits for that walk and looks again; when
    // nobody does, reserves the key in reservation and returns an empty list:
    // the caller walks, stores with AddNodes and releases the reservation.
    // waited (when given) tells whether the call waited for another walk.
    CachedNodeList GetNodesOrReserve(const std::string& key, Reservation* reservation, bool* waited = nullptr);

private:
    // The entry under key, dropping it when its procedural is gone. Called
    // with the lock held.
    bool FindLocked(const std::string& key, CachedNodeList* list);
    void Finish(const std::string& key);

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::map<std::string, CachedNodeList> m_nodes;
    std::map<std::string, std::string> m_procedurals;
    std::set<std::string> m_walking;
};
