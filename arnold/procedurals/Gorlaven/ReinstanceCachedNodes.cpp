#include "ArchiveRoads.h"

#include "ProcArgs.h"

// Re-instancing from the file cache is not part of the library yet; since no
// walk emits anything, no entry can be found.
void ReinstanceCachedNodes(const CachedNodeList& cached, ProcArgs& args)
{
    (void)args;
    AiMsgDebug("Found cache of size %i", static_cast<int>(cached.size()));
}
