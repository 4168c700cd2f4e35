/*
 * Searches a shading network backwards, from a node to whatever feeds it, with an explicit stack
 * instead of recursion. IsUpstream pops a node, compares it with the candidate and hands it to
 * PushSources, which adds the nodes found behind links and inside node-typed values. The set of
 * visited nodes keeps a shared input from being expanded twice and ends the walk even on a network
 * that already contains a cycle.
 */
#include "UpstreamSearch.h"

#include <ai.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// The lists end in nullptr so that the caller can loop without a count. A type without components
// gets a list holding only the terminator, and the loop body never runs.
const char* const* ComponentsOf(int type)
{
    static const char* const colour[] = {"r", "g", "b", nullptr};
    static const char* const colourAlpha[] = {"r", "g", "b", "a", nullptr};
    static const char* const vector[] = {"x", "y", "z", nullptr};
    static const char* const vector2[] = {"x", "y", nullptr};
    static const char* const none[] = {nullptr};
    switch (type)
    {
    case AI_TYPE_RGB: return colour;
    case AI_TYPE_RGBA: return colourAlpha;
    case AI_TYPE_VECTOR:
    case AI_TYPE_POINT: return vector;
    case AI_TYPE_POINT2: return vector2;
    default: return none;
    }
}

void PushLink(const AtNode* node, const std::string& input, std::vector<const AtNode*>& pending)
{
    if (AtNode* source = AiNodeGetLink(node, input.c_str()))
        pending.push_back(source);
}

// The nodes that feed node directly.
void PushSources(const AtNode* node, std::vector<const AtNode*>& pending)
{
    AtParamIterator* it = AiNodeEntryGetParamIterator(AiNodeGetNodeEntry(node));
    while (!AiParamIteratorFinished(it))
    {
        const AtParamEntry* param = AiParamIteratorGetNext(it);
        const std::string name = AiParamGetName(param);
        const int type = AiParamGetType(param);
        // Arrays and node references go on even when unlinked, because the node pointers they hold
        // as values also feed this node.
        if (!AiNodeIsLinked(node, name.c_str()) && type != AI_TYPE_ARRAY && type != AI_TYPE_NODE)
            continue;
        PushLink(node, name, pending);
        for (const char* const* c = ComponentsOf(type); *c; ++c)
            PushLink(node, name + "." + *c, pending);
        if (type == AI_TYPE_NODE)
        {
            if (const AtNode* referenced = static_cast<const AtNode*>(AiNodeGetPtr(node, name.c_str())))
                pending.push_back(referenced);
        }
        if (type == AI_TYPE_ARRAY)
        {
            const AtArray* array = AiNodeGetArray(node, name.c_str());
            const AtUInt32 count = array ? array->nelements : 0;
            for (AtUInt32 i = 0; i < count; ++i)
            {
                if (array->type == AI_TYPE_NODE)
                {
                    if (const AtNode* element = static_cast<const AtNode*>(AiArrayGetPtr(array, i)))
                        pending.push_back(element);
                }
                else if (AiNodeIsLinked(node, name.c_str()))
                {
                    // Links into elements are asked for by index: an array "layers" of two
                    // elements gives "layers[0]" and "layers[1]".
                    PushLink(node, name + "[" + std::to_string(i) + "]", pending);
                }
            }
        }
    }
    AiParamIteratorDestroy(it);
}

} // namespace

bool IsUpstream(const AtNode* candidate, const AtNode* node)
{
    std::set<const AtNode*> seen;
    std::vector<const AtNode*> pending(1, node);
    while (!pending.empty())
    {
        const AtNode* current = pending.back();
        pending.pop_back();
        // Comparing before the visited check and before expansion makes a node count as upstream
        // of itself.
        if (current == candidate)
            return true;
        if (!current || !seen.insert(current).second)
            continue;
        PushSources(current, pending);
    }
    return false;
}
