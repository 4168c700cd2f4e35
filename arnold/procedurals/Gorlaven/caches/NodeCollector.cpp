#include "caches/NodeCollector.h"

NodeCollector::NodeCollector(AtCritSec lock, AtNode* proceduralNode) : m_proceduralNode(proceduralNode)
{
    (void)lock;
}

NodeCollector::~NodeCollector()
{
    AiMsgDebug("Deleting node collector (%i collected nodes)", static_cast<int>(m_nodes.size()));
}

void NodeCollector::AddNode(AtNode* node)
{
    if (!node)
        return;
    AiMsgDebug("Adding node %s and type %s", AiNodeGetName(node), AiNodeEntryGetName(AiNodeGetNodeEntry(node)));
    std::lock_guard<std::mutex> guard(m_mutex);
    m_nodes.push_back(node);
}

AtNode* NodeCollector::GetNode(int i)
{
    AtNode* node = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (i >= 0 && static_cast<size_t>(i) < m_nodes.size())
            node = m_nodes[static_cast<size_t>(i)];
    }
    if (!node)
        AiMsgError("Returning null node!");
    return node;
}

int NodeCollector::GetNumNodes()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return static_cast<int>(m_nodes.size());
}

std::vector<AtNode*> NodeCollector::Nodes()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_nodes;
}
