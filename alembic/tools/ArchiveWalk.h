#ifndef ALEMBIC_TOOLS_ARCHIVEWALK_H
#define ALEMBIC_TOOLS_ARCHIVEWALK_H

#include <Alembic/AbcCoreAbstract/All.h>

namespace AlembicTools {

// What a walk over a possibly damaged archive met.
struct WalkCounts
{
    size_t objects = 0;
    size_t properties = 0;
    size_t samples = 0;
    size_t bytes = 0;
    size_t failures = 0;
};

// Visits every object and property and reads every sample, carrying on past
// each failure (counted, not thrown). Objects deeper than maxDepth and more
// than maxObjects objects are not visited. With readKeys the stored key of
// every array sample is read as well.
WalkCounts ReadEverything(const Alembic::AbcCoreAbstract::ArchiveReaderPtr &archive, size_t maxDepth = 256,
                          size_t maxObjects = 100000, bool readKeys = true);

// Opens a file and reads everything; an archive that does not open counts
// one failure.
WalkCounts ReadEverything(const std::string &fileName, size_t numStreams = 1, bool readKeys = true);

// What a walk over headers met.
struct HeaderCounts
{
    size_t objects = 0;
    size_t properties = 0;
    size_t failures = 0;
};

// Visits every object and every property header through the Abc layer, as
// a host walking a hierarchy does, reading no samples. Objects deeper than
// maxDepth are not visited.
HeaderCounts WalkHeaders(const Alembic::AbcCoreAbstract::ArchiveReaderPtr &archive, size_t maxDepth = 256);

} // namespace AlembicTools

#endif
