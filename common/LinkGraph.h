#pragma once

#include <map>
#include <set>
#include <vector>

struct AtNode;

// The links made while one shader network is built, as "target reads source"
// edges, so that a link closing a cycle (which would make shading recurse
// without end) can be refused before it is made. Shared by the procedural's
// network builder and the Tindral node, which both refuse such a link with one
// warning.
class LinkGraph
{
public:
    // True when linking source into target would close a cycle: target is
    // source itself or lies upstream of it.
    bool ClosesCycle(AtNode* source, AtNode* target) const
    {
        std::set<AtNode*> seen;
        std::vector<AtNode*> pending(1, source);
        while (!pending.empty())
        {
            AtNode* node = pending.back();
            pending.pop_back();
            if (node == target)
                return true;
            if (!seen.insert(node).second)
                continue;
            std::map<AtNode*, std::set<AtNode*> >::const_iterator it = m_upstream.find(node);
            if (it != m_upstream.end())
                pending.insert(pending.end(), it->second.begin(), it->second.end());
        }
        return false;
    }

    void Add(AtNode* source, AtNode* target)
    {
        m_upstream[target].insert(source);
    }

private:
    std::map<AtNode*, std::set<AtNode*> > m_upstream;
};
