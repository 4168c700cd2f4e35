#include "caches/NodeCache.h"

#include <Alembic/Util/Murmur3.h>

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
    for (Shard& shard : m_shards)
        shard.names.clear();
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

std::string_view NodeCache::NameBlocks::Store(const char* name)
{
    const size_t kBlockBytes = 16 * 1024;
    const size_t length = std::strlen(name);
    const size_t need = length + 1; // kept terminated, for the name lookup
    if (need > kBlockBytes)
    {
        // A block of its own, put before the open block, which stays last.
        std::unique_ptr<char[]> own(new char[need]);
        std::memcpy(own.get(), name, need);
        const char* at = own.get();
        m_blocks.insert(m_blocks.empty() ? m_blocks.end() : m_blocks.end() - 1, std::move(own));
        return std::string_view(at, length);
    }
    if (m_blocks.empty() || m_size - m_used < need)
    {
        m_blocks.emplace_back(new char[kBlockBytes]);
        m_used = 0;
        m_size = kBlockBytes;
    }
    char* at = m_blocks.back().get() + m_used;
    std::memcpy(at, name, need);
    m_used += need;
    return std::string_view(at, length);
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
    shard.names[digest] = shard.blocks.Store(name ? name : "");
}

AtNode* NodeCache::GetNode(const std::string& key)
{
    AiMsgDebug("Searching for %s", key.c_str());
    const KeyDigest digest = DigestOf(key);
    const char* name = nullptr;
    {
        Shard& shard = ShardOf(digest);
        std::lock_guard<std::mutex> guard(shard.mutex);
        auto found = shard.names.find(digest);
        if (found == shard.names.end())
            return nullptr;
        name = found->second.data(); // stays where it is while the cache lives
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
        auto found = shard.names.find(digest);
        if (found != shard.names.end() && found->second.data() != stale)
        {
            const char* name = found->second.data();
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
            shard.names[digest] = shard.blocks.Store(name ? name : "");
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
