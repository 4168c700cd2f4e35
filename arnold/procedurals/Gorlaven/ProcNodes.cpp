#include "ProcCallbacks.h"

#include "NodeCollector.h"
#include "ProcArgs.h"

namespace
{

// Null when there is no record, or when Init stopped before the collector was created.
NodeCollector* CollectorOf(void* user_ptr)
{
    ProcArgs* args = static_cast<ProcArgs*>(user_ptr);
    return args ? args->nodeCollector : nullptr;
}

} // namespace

int ProcNumNodes(void* user_ptr)
{
    NodeCollector* collector = CollectorOf(user_ptr);
    const int count = collector ? collector->GetNumNodes() : 0;
    AiMsgDebug("got %i nodes", count);
    return count;
}

AtNode* ProcGetNode(void* user_ptr, int i)
{
    AiMsgDebug("Should return node %i", i);
    NodeCollector* collector = CollectorOf(user_ptr);
    AtNode* node = nullptr;
    if (collector)
        node = collector->GetNode(i);
    else
        AiMsgError("Returning null node!");
    if (node)
        AiMsgDebug("Returning node %s", AiNodeGetName(node));
    return node;
}
