#include "caches/FileCache.h"

#include "caches/NodeCollector.h"
#include "caches/ScopedCritSec.h"

#include <cstring>

namespace
{

bool IsProcedural(const AtNode* node)
{
    return std::strcmp(AiNodeEntryGetName(AiNodeGetNodeEntry(node)), "procedural") == 0;
}

} // namespace

FileCache::FileCache(AtCritSec lock) : m_lock(lock)
{
}

FileCache::~FileCache()
{
    AiMsgDebug("\t[Gorlaven] Removing %i files from the file cache", static_cast<int>(m_nodes.size()));
    for (auto& entry : m_nodes)
        delete entry.second;
    m_nodes.clear();
    m_procedurals.clear();
}

void FileCache::AddNodes(const std::string& key, NodeCollector* collector)
{
    ScopedCritSec guard(m_lock);
    if (!collector || m_nodes.count(key))
        return;
    const int count = collector->GetNumNodes();
    CachedNodeList* list = new CachedNodeList;
    list->reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        AtNode* node = collector->GetNode(i);
        if (!node)
            continue;
        const int type = AiNodeEntryGetType(AiNodeGetNodeEntry(node));
        if (type == AI_NODE_SHAPE)
        {
            // Child procedurals would re-instance their siblings: never cached.
            if (AiNodeGetByte(node, "visibility") == 0 || IsProcedural(node))
                continue;
            list->emplace_back(node, AiNodeGetArray(node, "matrix"));
        }
        else if (type == AI_NODE_LIGHT)
            list->emplace_back(node, AiNodeGetArray(node, "matrix"));
    }
    m_nodes[key] = list;
    AtNode* procedural = collector->GetProceduralNode();
    m_procedurals[key] = procedural ? AiNodeGetName(procedural) : "";
}

CachedNodeList FileCache::GetNodes(const std::string& key)
{
    ScopedCritSec guard(m_lock);
    auto found = m_nodes.find(key);
    if (found == m_nodes.end())
        return CachedNodeList();
    const std::string& procedural = m_procedurals[key];
    if (!procedural.empty() && AiNodeLookUpByName(procedural.c_str()))
        return *found->second;
    // The node that stored this entry has left the scene: so have its nodes.
    delete found->second;
    m_nodes.erase(found);
    m_procedurals.erase(key);
    return CachedNodeList();
}
