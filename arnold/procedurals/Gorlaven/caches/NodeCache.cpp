#include "caches/NodeCache.h"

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

NodeCache::Shard& NodeCache::ShardOf(const std::string& key)
{
    return m_shards[std::hash<std::string>()(key) % kShards];
}

void NodeCache::AddNode(const std::string& key, AtNode* node)
{
    if (!node)
        return;
    std::string name = AiNodeGetName(node);
    Shard& shard = ShardOf(key);
    std::lock_guard<std::mutex> guard(shard.mutex);
    shard.names[key].swap(name);
}

AtNode* NodeCache::GetNode(const std::string& key)
{
    AiMsgDebug("Searching for %s", key.c_str());
    std::string name;
    {
        Shard& shard = ShardOf(key);
        std::lock_guard<std::mutex> guard(shard.mutex);
        auto found = shard.names.find(key);
        if (found == shard.names.end())
            return nullptr;
        name = found->second;
    }
    return AiNodeLookUpByName(name.c_str());
}

AtNode* NodeCache::GetOrReserve(const std::string& key, Reservation* reservation)
{
    AiMsgDebug("Searching for %s", key.c_str());
    Shard& shard = ShardOf(key);
    std::unique_lock<std::mutex> lock(shard.mutex);
    std::string stale;
    while (true)
    {
        auto found = shard.names.find(key);
        if (found != shard.names.end() && found->second != stale)
        {
            std::string name = found->second;
            lock.unlock();
            if (AtNode* node = AiNodeLookUpByName(name.c_str()))
                return node;
            // Its node left the scene: a miss, unless the entry changes meanwhile.
            stale = name;
            lock.lock();
            continue;
        }
        if (shard.reserved.count(key))
        {
            shard.finished.wait(lock);
            continue;
        }
        if (reservation)
        {
            shard.reserved.insert(key);
            reservation->m_cache = this;
            reservation->m_key = key;
        }
        return nullptr;
    }
}

void NodeCache::Finish(const std::string& key, AtNode* node)
{
    std::string name = node ? AiNodeGetName(node) : "";
    Shard& shard = ShardOf(key);
    {
        std::lock_guard<std::mutex> guard(shard.mutex);
        if (node)
            shard.names[key].swap(name);
        shard.reserved.erase(key);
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
