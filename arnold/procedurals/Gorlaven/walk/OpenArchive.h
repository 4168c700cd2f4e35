#pragma once
// Opening an archive through the archive factory without letting an exception
// of the archive library reach the renderer.

#include <Alembic/Abc/All.h>

#include <string>

// The archive at path, read with the given number of Ogawa streams, or an
// invalid archive when it cannot be read (missing, not an archive, damaged).
// What is no regular file (a folder, a FIFO, a device) is refused before the
// archive library opens it. Reports nothing: the caller decides how grave the
// failure is; why (when given) receives the reason for a log line (see
// ArchiveFailureReason).
Alembic::Abc::IArchive OpenArchive(const std::string& path, int ogawaStreams = 1, std::string* why = nullptr);

// Why the file at path is no readable archive, for a log line that follows
// the file name: "no such file", "is a folder", "is empty", "is an HDF5
// archive (only Ogawa archives are read)", "is not an Alembic archive", "is
// damaged: " and the archive library's text (libraryError, when known).
std::string ArchiveFailureReason(const std::string& path, const std::string& libraryError = std::string());
