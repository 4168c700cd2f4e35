#include "caches/NodeCache.h"

#include "caches/ScopedCritSec.h"

NodeCache::NodeCache(AtCritSec lock) : m_lock(lock)
{
}

NodeCache::~NodeCache()
{
    AiMsgDebug("\t[Gorlaven] Removing %i nodes from the cache", static_cast<int>(m_names.size()));
    m_names.clear();
}

void NodeCache::AddNode(const std::string& key, AtNode* node)
{
    ScopedCritSec guard(m_lock);
    if (!node)
        return;
    m_names[key] = AiNodeGetName(node);
}

AtNode* NodeCache::GetNode(const std::string& key)
{
    AiMsgDebug("Searching for %s", key.c_str());
    ScopedCritSec guard(m_lock);
    auto found = m_names.find(key);
    if (found == m_names.end())
        return nullptr;
    return AiNodeLookUpByName(found->second.c_str());
}
