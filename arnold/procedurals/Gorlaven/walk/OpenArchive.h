#pragma once
// Opening an archive through the archive factory without letting an exception
// of the archive library reach the renderer.

#include <Alembic/Abc/All.h>

#include <string>

// The archive at path, read with the given number of Ogawa streams, or an
// invalid archive when it cannot be read (missing, not an archive, damaged).
// Reports nothing: the caller decides how grave the failure is.
Alembic::Abc::IArchive OpenArchive(const std::string& path, int ogawaStreams = 1);
