#pragma once
// The three roads by which Init emits nodes once its arguments stand: a walk
// of the main archive, the expansion of an instancer archive into child
// procedurals, and re-instancing what an earlier node with the same cache key
// emitted.

#include "caches/FileCache.h"

#include <Alembic/Abc/All.h>

class ProcArgs;

// Walks the archive from args.objectpath and hands each object to its writer.
void WalkArchive(Alembic::Abc::IArchive& archive, ProcArgs& args);

// Creates one child procedural per instance found in the instancer archive.
void WalkInstancerArchive(Alembic::Abc::IArchive& archive, ProcArgs& args);

// Places a copy of every cached shape and light under this node's prefix.
void ReinstanceCachedNodes(const CachedNodeList& cached, ProcArgs& args);
