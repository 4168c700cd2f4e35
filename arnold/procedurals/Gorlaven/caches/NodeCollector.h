#pragma once
// The nodes one procedural node hands back to Arnold, in emission order.
// The collector guards its list with a lock of its own, held only while the
// list is read or extended (never while a message is written); the destructor
// takes none.

#include <ai.h>

#include <mutex>
#include <vector>

class NodeCollector
{
public:
    // The library lock is not used: the collector guards itself.
    NodeCollector(AtCritSec lock, AtNode* proceduralNode);
    ~NodeCollector();

    NodeCollector(const NodeCollector&) = delete;
    NodeCollector& operator=(const NodeCollector&) = delete;

    void AddNode(AtNode* node);
    // The i-th node, or null with the error "Returning null node!" when i is
    // out of range.
    AtNode* GetNode(int i);
    int GetNumNodes();
    // A copy of the list, taken at once.
    std::vector<AtNode*> Nodes();
    AtNode* GetProceduralNode() const { return m_proceduralNode; }

private:
    std::mutex m_mutex;
    std::vector<AtNode*> m_nodes;
    AtNode* m_proceduralNode;
};
