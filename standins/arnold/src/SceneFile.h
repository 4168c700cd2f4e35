// Reading a scene file by name: only regular files, and not without bound.
#pragma once

#include <cstddef>
#include <string>

namespace standin
{

/// Largest scene file read (1 GiB): well above the largest encoded array a
/// file may hold, far below what would exhaust the host.
constexpr std::size_t kMaxSceneFileBytes = std::size_t(1) << 30;

/// Reads the whole file into `text`. False with `why` set ("is not a
/// regular file", "is larger than ...", the system's reason) when the path
/// names no regular file, the file is too large or cannot be read. A FIFO or
/// device is refused without waiting on it. "-" reads the standard input,
/// up to the same limit.
bool ReadSceneFile(const std::string& path, std::string& text, std::string& why,
                   std::size_t limit = kMaxSceneFileBytes);

} // namespace standin
