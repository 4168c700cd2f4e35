// The check that the log file can be written, made before the run writes
// anything.

#ifndef BREVASK_LOG_FILE_H
#define BREVASK_LOG_FILE_H

#include <string>

// True when `path` can take the Arnold log: an existing regular file (or a
// character device such as /dev/null) that may be written, or a new file that
// can be created, which is then left empty. False, with the reason in `why`,
// for a missing folder, a folder, a FIFO or socket, or no permission.
bool CanWriteLogFile(const std::string& path, std::string& why);

#endif
