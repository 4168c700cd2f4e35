#include "callbacks/ProcCallbacks.h"

#include "caches/FileCache.h"
#include "caches/MakeCacheKey.h"
#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"

#include <exception>

namespace
{

void StoreInFileCache(ProcArgs* args)
{
    if (!args->walkedArchive || !args->fileCache || !args->nodeCollector ||
        args->nodeCollector->GetNumNodes() == 0)
        return;
    args->fileCache->AddNodes(MakeCacheKey(*args), args->nodeCollector);
}

} // namespace

int ProcCleanup(void* user_ptr)
{
    AiMsgDebug("ProcCleanup");
    ProcArgs* args = static_cast<ProcArgs*>(user_ptr);
    if (args)
    {
        try
        {
            StoreInFileCache(args);
        }
        catch (const std::exception& e)
        {
            AiMsgError("[ABC] ProcCleanup: %s", e.what());
        }
        catch (...)
        {
            AiMsgError("[ABC] ProcCleanup: unexpected failure");
        }
        delete args; // and with it the collector it owns
    }
    AiMsgDebug("ProcCleanup done");
    return 1;
}
