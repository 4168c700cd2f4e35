#pragma once
// Library-wide map from a per-object key (built by the geometry writers) to
// the name of the source node already written for it. Nodes are looked up
// again by name, so a node that left the scene is simply not found.
//
// The cache keeps a lock of its own, held only for the map operations, never
// while a node is looked up or written. A writer that must not write a key
// that another holder is writing reserves the key (GetOrReserve): the first
// holder of a key writes it, later ones wait for that key only and then take
// what it wrote.

#include <ai.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

class NodeCache
{
public:
    // The library lock is not used: the cache guards itself.
    explicit NodeCache(AtCritSec lock);
    ~NodeCache();

    NodeCache(const NodeCache&) = delete;
    NodeCache& operator=(const NodeCache&) = delete;

    // The right to write the node of one key; given up when the object goes
    // away, so that holders waiting for the key go on whatever happened.
    class Reservation
    {
    public:
        Reservation() = default;
        ~Reservation()
        {
            try
            {
                Release(nullptr);
            }
            catch (...)
            {
            }
        }
        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;

        bool held() const { return m_cache != nullptr; }
        // Stores node under the key (when it is not null) and lets the key go.
        void Release(AtNode* node);

    private:
        friend class NodeCache;
        NodeCache* m_cache = nullptr;
        std::string m_key;
    };

    // Stores the node's name under key, replacing an earlier entry.
    void AddNode(const std::string& key, AtNode* node);
    // The node stored under key, or null when the key is absent or its node
    // no longer exists. Never waits.
    AtNode* GetNode(const std::string& key);
    // The node stored under key when it exists. Otherwise, while another
    // holder has the key reserved, waits for it to finish and looks again;
    // when nobody has, reserves the key in reservation and returns null: the
    // caller writes the node and releases the reservation.
    AtNode* GetOrReserve(const std::string& key, Reservation* reservation);

private:
    // Keys are spread over shards, each with its own lock, so that holders
    // writing different keys seldom meet on one lock.
    struct Shard
    {
        std::mutex mutex;
        std::condition_variable finished;
        std::unordered_map<std::string, std::string> names;
        std::unordered_set<std::string> reserved;
    };
    static const size_t kShards = 1024;

    Shard& ShardOf(const std::string& key);
    void Finish(const std::string& key, AtNode* node);

    Shard m_shards[kShards];
};
