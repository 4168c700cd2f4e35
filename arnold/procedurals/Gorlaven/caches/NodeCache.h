#pragma once
// Library-wide map from a per-object key (built by the geometry writers) to
// the name of the source node already written for it. Nodes are looked up
// again by name, so a node that left the scene is simply not found.
//
// Entries are filed under a 128-bit digest of the key (keys are long texts of
// sample digests, and a scene of many holders has one entry per mesh) in a
// table of their shard, and the names are kept in blocks of the shard: an
// entry is no allocation of its own, and the cache is freed quickly when the
// library goes.
//
// The cache keeps a lock of its own, held only for the map operations, never
// while a node is looked up or written. A writer that must not write a key
// that another holder is writing reserves the key (GetOrReserve): the first
// holder of a key writes it, later ones wait for that key only and then take
// what it wrote.

#include <ai.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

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
        struct KeyDigest
        {
            uint64_t first = 0;
            uint64_t second = 0;
        } m_key;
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
    typedef Reservation::KeyDigest KeyDigest;
    struct DigestEqual
    {
        bool operator()(const KeyDigest& a, const KeyDigest& b) const
        {
            return a.first == b.first && a.second == b.second;
        }
    };
    struct DigestHash
    {
        size_t operator()(const KeyDigest& d) const { return static_cast<size_t>(d.second); }
    };
    static KeyDigest DigestOf(const std::string& key);

    // Names written into blocks that live as long as the cache; a name that
    // an entry no longer points at stays until then.
    class NameBlocks
    {
    public:
        // The name copied in, terminated.
        const char* Store(const char* name);

    private:
        std::vector<std::unique_ptr<char[]>> m_blocks;
        size_t m_used = 0;
        size_t m_size = 0;
    };

    // Digest to name, in one table with open addressing: an entry is no
    // allocation of its own. Entries are replaced, never removed.
    class NameTable
    {
    public:
        // The name under digest, or null.
        const char* Find(const KeyDigest& digest) const;
        void Set(const KeyDigest& digest, const char* name);
        size_t size() const { return m_count; }

    private:
        struct Slot
        {
            KeyDigest digest;
            const char* name = nullptr; // null: an empty slot
        };
        size_t SlotOf(const KeyDigest& digest) const;
        std::vector<Slot> m_slots;
        size_t m_count = 0;
    };

    // Keys are spread over shards, each with its own lock, so that holders
    // writing different keys seldom meet on one lock.
    struct Shard
    {
        std::mutex mutex;
        std::condition_variable finished;
        NameTable names;
        std::unordered_set<KeyDigest, DigestHash, DigestEqual> reserved;
        NameBlocks blocks;
    };
    static const size_t kShards = 1024;

    Shard& ShardOf(const KeyDigest& digest);
    void Finish(const KeyDigest& digest, AtNode* node);

    Shard m_shards[kShards];
};
