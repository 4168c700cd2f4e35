#pragma once
// Reading a text document named by a user: override documents, scene files,
// anything the system opens by name.
//
// Only a regular file is read. A device (/dev/zero), a FIFO, a socket or a
// folder is refused without being read, and without blocking: the path is
// checked before it is opened, opened without blocking and checked again on the
// opened file, so that nothing swapped in between is read either. A document
// larger than the limit is refused before it is read, and a file that grows
// past the limit while it is read is refused too. Never throws.

#include <cstdint>
#include <string>

namespace common
{

// The largest document read unless the caller gives another limit.
constexpr std::uint64_t kTextFileSizeLimit = 64ull * 1024 * 1024;

// Reads the whole file at path as raw bytes (no line-end translation) into
// text. On failure text is left unchanged, why (when given) receives a short
// reason that a log line can follow the file name with ("no such file", "is a
// folder", "is not a regular file (a FIFO)", "is 70000000 bytes, above the
// limit of 67108864 bytes", "cannot be read: Permission denied"), and false is
// returned.
bool ReadTextFile(const std::string& path, std::string& text, std::string* why = nullptr,
                  std::uint64_t limit = kTextFileSizeLimit);

// Why path names no regular file that can be opened ("no such file", "is a
// folder", "is not a regular file (a FIFO)", ...), or an empty text when it
// does (symbolic links followed). Opens nothing.
std::string FileKindProblem(const std::string& path);

} // namespace common

using common::FileKindProblem;
using common::kTextFileSizeLimit;
using common::ReadTextFile;
