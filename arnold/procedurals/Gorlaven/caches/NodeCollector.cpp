#include "caches/NodeCollector.h"

#include "caches/ScopedCritSec.h"

NodeCollector::NodeCollector(AtCritSec lock, AtNode* proceduralNode)
    : m_proceduralNode(proceduralNode), m_lock(lock)
{
}

NodeCollector::~NodeCollector()
{
    AiMsgDebug("Deleting node collector (%i collected nodes)", static_cast<int>(m_nodes.size()));
}

void NodeCollector::AddNode(AtNode* node)
{
    ScopedCritSec guard(m_lock);
    if (!node)
        return;
    AiMsgDebug("Adding node %s and type %s", AiNodeGetName(node),
               AiNodeEntryGetName(AiNodeGetNodeEntry(node)));
    m_nodes.push_back(node);
}

AtNode* NodeCollector::GetNode(int i)
{
    ScopedCritSec guard(m_lock);
    if (i < 0 || static_cast<size_t>(i) >= m_nodes.size())
    {
        AiMsgError("Returning null node!");
        return nullptr;
    }
    return m_nodes[static_cast<size_t>(i)];
}

int NodeCollector::GetNumNodes()
{
    ScopedCritSec guard(m_lock);
    return static_cast<int>(m_nodes.size());
}
