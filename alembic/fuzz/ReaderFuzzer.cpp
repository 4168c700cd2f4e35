// libFuzzer target: any bytes, opened as an archive and read completely.
// Each input is written to a temporary file of its own, removed once read.
#include "ArchiveWalk.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string tempFolder()
{
    const char *tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

bool writeAll(int fd, const uint8_t *data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) { return false; }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = tempFolder() + "/abc-reader-fuzz-XXXXXX";
    const int fd = ::mkstemp(&path[0]);
    if (fd < 0) { return 0; }
    const bool written = writeAll(fd, data, size);
    ::close(fd);
    if (written)
    {
        AlembicTools::ReadEverything(path, 1);
        AlembicTools::ReadEverything(path, 2);
    }
    ::unlink(path.c_str());
    return 0;
}
