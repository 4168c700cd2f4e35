#include "caches/FileCache.h"

#include "caches/NodeCollector.h"

#include <cstring>

namespace
{

bool IsProcedural(const AtNode* node)
{
    return std::strcmp(AiNodeEntryGetName(AiNodeGetNodeEntry(node)), "procedural") == 0;
}

} // namespace

FileCache::FileCache(AtCritSec lock)
{
    (void)lock;
}

FileCache::~FileCache()
{
    AiMsgDebug("\t[Gorlaven] Removing %i files from the file cache", static_cast<int>(m_nodes.size()));
    m_nodes.clear();
    m_procedurals.clear();
}

void FileCache::AddNodes(const std::string& key, NodeCollector* collector)
{
    if (!collector)
        return;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_nodes.count(key))
            return;
    }
    // The list is built outside the lock; the collector guards itself.
    const std::vector<AtNode*> nodes = collector->Nodes();
    CachedNodeList list;
    list.reserve(nodes.size());
    for (AtNode* node : nodes)
    {
        const int type = AiNodeEntryGetType(AiNodeGetNodeEntry(node));
        if (type == AI_NODE_SHAPE)
        {
            // Child procedurals would re-instance their siblings: never cached.
            if (AiNodeGetByte(node, "visibility") == 0 || IsProcedural(node))
                continue;
            list.emplace_back(node, AiNodeGetArray(node, "matrix"));
        }
        else if (type == AI_NODE_LIGHT)
            list.emplace_back(node, AiNodeGetArray(node, "matrix"));
    }
    AtNode* procedural = collector->GetProceduralNode();
    std::string name = procedural ? AiNodeGetName(procedural) : "";
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_nodes.count(key))
        return;
    m_nodes[key].swap(list);
    m_procedurals[key].swap(name);
}

bool FileCache::FindLocked(const std::string& key, CachedNodeList* list)
{
    auto found = m_nodes.find(key);
    if (found == m_nodes.end())
        return false;
    const std::string& procedural = m_procedurals[key];
    if (!procedural.empty() && AiNodeLookUpByName(procedural.c_str()))
    {
        *list = found->second;
        return true;
    }
    // The node that stored this entry has left the scene: so have its nodes.
    m_nodes.erase(found);
    m_procedurals.erase(key);
    return false;
}

CachedNodeList FileCache::GetNodes(const std::string& key)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    CachedNodeList list;
    FindLocked(key, &list);
    return list;
}

CachedNodeList FileCache::GetNodesOrReserve(const std::string& key, Reservation* reservation, bool* waited)
{
    if (waited)
        *waited = false;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true)
    {
        CachedNodeList list;
        if (FindLocked(key, &list) && !list.empty())
            return list;
        if (!m_walking.count(key))
            break;
        if (waited)
            *waited = true;
        m_finished.wait(lock);
    }
    if (reservation)
    {
        m_walking.insert(key);
        reservation->m_cache = this;
        reservation->m_key = key;
    }
    return CachedNodeList();
}

void FileCache::Finish(const std::string& key)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_walking.erase(key);
    }
    m_finished.notify_all();
}

void FileCache::Reservation::Release()
{
    if (!m_cache)
        return;
    FileCache* cache = m_cache;
    m_cache = nullptr;
    cache->Finish(m_key);
}
