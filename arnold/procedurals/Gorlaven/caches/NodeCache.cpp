#include "caches/NodeCache.h"

#include <Alembic/Util/Murmur3.h>

#include <algorithm>
#include <cstring>
#include <functional>

NodeCache::NodeCache(AtCritSec lock)
{
    (void)lock;
}

NodeCache::~NodeCache()
{
    size_t count = 0;
    for (Shard& shard : m_shards)
        count += shard.names.size();
    AiMsgDebug("\t[Gorlaven] Removing %i nodes from the cache", static_cast<int>(count));
}

NodeCache::KeyDigest NodeCache::DigestOf(const std::string& key)
{
    Alembic::Util::Digest digest;
    Alembic::Util::MurmurHash3_x64_128(key.data(), key.size(), digest);
    KeyDigest d;
    std::memcpy(&d.first, digest.d, sizeof d.first);
    std::memcpy(&d.second, digest.d + sizeof d.first, sizeof d.second);
    return d;
}

const char* NodeCache::NameBlocks::Store(const char* name)
{
    // Blocks grow from 1 KiB to 16 KiB: most shards hold a few names.
    const size_t kFirstBlockBytes = 1024;
    const size_t kBlockBytes = 16 * 1024;
    const size_t need = std::strlen(name) + 1;
    if (need > kBlockBytes)
    {
        // A block of its own, put before the open block, which stays last.
        std::unique_ptr<char[]> own(new char[need]);
        std::memcpy(own.get(), name, need);
        const char* at = own.get();
        m_blocks.insert(m_blocks.empty() ? m_blocks.end() : m_blocks.end() - 1, std::move(own));
        return at;
    }
    if (m_size - m_used < need)
    {
        size_t size = std::min(kBlockBytes, std::max(kFirstBlockBytes, m_size * 2));
        while (size < need)
            size *= 2;
        m_blocks.emplace_back(new char[size]);
        m_used = 0;
        m_size = size;
    }
    char* at = m_blocks.back().get() + m_used;
    std::memcpy(at, name, need);
    m_used += need;
    return at;
}

size_t NodeCache::NameTable::SlotOf(const KeyDigest& digest) const
{
    const size_t mask = m_slots.size() - 1;
    size_t i = static_cast<size_t>(digest.second) & mask;
    while (m_slots[i].name && !DigestEqual()(m_slots[i].digest, digest))
        i = (i + 1) & mask;
    return i;
}

const char* NodeCache::NameTable::Find(const KeyDigest& digest) const
{
    return m_slots.empty() ? nullptr : m_slots[SlotOf(digest)].name;
}

void NodeCache::NameTable::Set(const KeyDigest& digest, const char* name)
{
    if ((m_count + 1) * 4 > m_slots.size() * 3) // at most three quarters full
    {
        std::vector<Slot> old(std::max<size_t>(16, m_slots.size() * 2));
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.name)
                m_slots[SlotOf(slot.digest)] = slot;
    }
    Slot& slot = m_slots[SlotOf(digest)];
    if (!slot.name)
        ++m_count;
    slot.digest = digest;
    slot.name = name;
}

NodeCache::Shard& NodeCache::ShardOf(const KeyDigest& digest)
{
    return m_shards[digest.first % kShards];
}

void NodeCache::AddNode(const std::string& key, AtNode* node)
{
    if (!node)
        return;
    const KeyDigest digest = DigestOf(key);
    const char* name = AiNodeGetName(node);
    Shard& shard = ShardOf(digest);
    std::lock_guard<std::mutex> guard(shard.mutex);
    shard.names.Set(digest, shard.blocks.Store(name ? name : ""));
}

AtNode* NodeCache::GetNode(const std::string& key)
{
    AiMsgDebug("Searching for %s", key.c_str());
    const KeyDigest digest = DigestOf(key);
    const char* name = nullptr;
    {
        Shard& shard = ShardOf(digest);
        std::lock_guard<std::mutex> guard(shard.mutex);
        name = shard.names.Find(digest); // stays where it is while the cache lives
        if (!name)
            return nullptr;
    }
    return AiNodeLookUpByName(name);
}

AtNode* NodeCache::GetOrReserve(const std::string& key, Reservation* reservation)
{
    AiMsgDebug("Searching for %s", key.c_str());
    const KeyDigest digest = DigestOf(key);
    Shard& shard = ShardOf(digest);
    std::unique_lock<std::mutex> lock(shard.mutex);
    const char* stale = nullptr;
    while (true)
    {
        const char* name = shard.names.Find(digest);
        if (name && name != stale)
        {
            lock.unlock();
            if (AtNode* node = AiNodeLookUpByName(name))
                return node;
            // Its node left the scene: a miss, unless the entry changes meanwhile.
            stale = name;
            lock.lock();
            continue;
        }
        if (shard.reserved.count(digest))
        {
            shard.finished.wait(lock);
            continue;
        }
        if (reservation)
        {
            shard.reserved.insert(digest);
            reservation->m_cache = this;
            reservation->m_key = digest;
        }
        return nullptr;
    }
}

void NodeCache::Finish(const KeyDigest& digest, AtNode* node)
{
    const char* name = node ? AiNodeGetName(node) : nullptr;
    Shard& shard = ShardOf(digest);
    {
        std::lock_guard<std::mutex> guard(shard.mutex);
        if (node)
            shard.names.Set(digest, shard.blocks.Store(name ? name : ""));
        shard.reserved.erase(digest);
    }
    shard.finished.notify_all();
}

void NodeCache::Reservation::Release(AtNode* node)
{
    if (!m_cache)
        return;
    NodeCache* cache = m_cache;
    m_cache = nullptr;
    cache->Finish(m_key, node);
}
