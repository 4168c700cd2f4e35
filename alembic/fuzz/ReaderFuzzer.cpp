// libFuzzer target: any bytes, opened as an archive and read completely.
#include "ArchiveWalk.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = "/tmp/abc-reader-fuzz-" + std::to_string(::getpid()) + ".abc";
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) { return 0; }
    if (size) { std::fwrite(data, 1, size, f); }
    std::fclose(f);
    AlembicTools::ReadEverything(path, 1);
    AlembicTools::ReadEverything(path, 2);
    return 0;
}
