#include "callbacks/ProcCallbacks.h"

#include <DebugLog.h>

#include <cstring>

namespace
{

// The shared JSON and path code reports through the renderer's debug log.
void LogSharedDebug(const char* message)
{
    AiMsgDebug("%s", message);
}

} // namespace

proc_loader
{
    common::SetDebugLog(LogSharedDebug);
    vtable->Init = ProcInit;
    vtable->Cleanup = ProcCleanup;
    vtable->NumNodes = ProcNumNodes;
    vtable->GetNode = ProcGetNode;
    // The text and its terminating NUL, nothing more.
    std::strcpy(vtable->version, kPelloranVersion);
    vtable->InitPlugin = ProcPluginInit;
    vtable->CleanupPlugin = ProcPluginCleanup;
    vtable->InitBounds = ProcBounds;
    return 1;
}
