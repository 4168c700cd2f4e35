#include "ArchiveBounds.h"

#include "ProcArgs.h"

// Bounds from the archive are not part of the library yet: the box the
// renderer handed in is left as it came.
void AccumulateBounds(const std::string& archiveName, const ProcArgs& args, AtBBox* box)
{
    (void)archiveName;
    (void)args;
    (void)box;
}
