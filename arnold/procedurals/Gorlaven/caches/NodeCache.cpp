#include "caches/NodeCache.h"

NodeCache::NodeCache(AtCritSec lock)
{
    (void)lock;
}

NodeCache::~NodeCache()
{
    AiMsgDebug("\t[Gorlaven] Removing %i nodes from the cache", static_cast<int>(m_names.size()));
    m_names.clear();
}

void NodeCache::AddNode(const std::string& key, AtNode* node)
{
    if (!node)
        return;
    std::string name = AiNodeGetName(node);
    std::lock_guard<std::mutex> guard(m_mutex);
    m_names[key].swap(name);
}

AtNode* NodeCache::GetNode(const std::string& key)
{
    AiMsgDebug("Searching for %s", key.c_str());
    std::string name;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto found = m_names.find(key);
        if (found == m_names.end())
            return nullptr;
        name = found->second;
    }
    return AiNodeLookUpByName(name.c_str());
}

AtNode* NodeCache::GetOrReserve(const std::string& key, Reservation* reservation)
{
    AiMsgDebug("Searching for %s", key.c_str());
    std::unique_lock<std::mutex> lock(m_mutex);
    std::string stale;
    while (true)
    {
        auto found = m_names.find(key);
        if (found != m_names.end() && found->second != stale)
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
        if (m_reserved.count(key))
        {
            m_finished.wait(lock);
            continue;
        }
        m_reserved.insert(key);
        if (reservation)
        {
            reservation->m_cache = this;
            reservation->m_key = key;
        }
        else
            m_reserved.erase(key);
        return nullptr;
    }
}

void NodeCache::Finish(const std::string& key, AtNode* node)
{
    std::string name = node ? AiNodeGetName(node) : "";
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (node)
            m_names[key].swap(name);
        m_reserved.erase(key);
    }
    m_finished.notify_all();
}

void NodeCache::Reservation::Release(AtNode* node)
{
    if (!m_cache)
        return;
    NodeCache* cache = m_cache;
    m_cache = nullptr;
    cache->Finish(m_key, node);
}
