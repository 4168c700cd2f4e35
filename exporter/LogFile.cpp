#include "LogFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CanWriteLogFile(const std::string& path, std::string& why)
{
    // O_NONBLOCK: a FIFO without a reader fails at once instead of waiting.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        why = errno == ENXIO ? "is not a regular file" : std::strerror(errno);
        return false;
    }
    struct stat st;
    bool ok = fstat(fd, &st) == 0;
    if (!ok)
        why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode))
    {
        why = "is not a regular file";
        ok = false;
    }
    close(fd);
    return ok;
}
