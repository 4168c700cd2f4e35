#pragma once
// The nodes one procedural node hands back to Arnold, in emission order.
// Every method holds the library lock; the destructor takes none.

#include <ai.h>

#include <vector>

class NodeCollector
{
public:
    NodeCollector(AtCritSec lock, AtNode* proceduralNode);
    ~NodeCollector();

    NodeCollector(const NodeCollector&) = delete;
    NodeCollector& operator=(const NodeCollector&) = delete;

    void AddNode(AtNode* node);
    // The i-th node, or null with the error "Returning null node!" when i is
    // out of range.
    AtNode* GetNode(int i);
    int GetNumNodes();
    AtNode* GetProceduralNode() const { return m_proceduralNode; }

private:
    std::vector<AtNode*> m_nodes;
    AtNode* m_proceduralNode;
    AtCritSec m_lock;
};
