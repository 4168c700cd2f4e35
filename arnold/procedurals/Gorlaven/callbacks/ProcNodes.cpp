#include "callbacks/ProcCallbacks.h"

#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"

#include <exception>

namespace
{

NodeCollector* CollectorOf(void* user_ptr)
{
    ProcArgs* args = static_cast<ProcArgs*>(user_ptr);
    return args ? args->nodeCollector : nullptr;
}

} // namespace

int ProcNumNodes(void* user_ptr)
{
    int count = 0;
    try
    {
        if (NodeCollector* collector = CollectorOf(user_ptr))
            count = collector->GetNumNodes();
    }
    catch (const std::exception& e)
    {
        AiMsgError("[ABC] ProcNumNodes: %s", e.what());
        count = 0;
    }
    AiMsgDebug("got %i nodes", count);
    return count;
}

AtNode* ProcGetNode(void* user_ptr, int i)
{
    AiMsgDebug("Should return node %i", i);
    AtNode* node = nullptr;
    try
    {
        if (NodeCollector* collector = CollectorOf(user_ptr))
            node = collector->GetNode(i);
        else
            AiMsgError("Returning null node!");
    }
    catch (const std::exception& e)
    {
        AiMsgError("[ABC] ProcGetNode: %s", e.what());
        node = nullptr;
    }
    if (node)
        AiMsgDebug("Returning node %s", AiNodeGetName(node));
    return node;
}
