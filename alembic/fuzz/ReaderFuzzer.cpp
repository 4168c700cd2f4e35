// libFuzzer target: any bytes, opened as an archive and read completely,
// on one stream and on two.
#include "ArchiveWalk.h"

#include <FuzzInput.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzinput::RunOnInputFile("abc-reader-fuzz", data, size, [](const std::string& path) {
        AlembicTools::ReadEverything(path, 1);
        AlembicTools::ReadEverything(path, 2);
    });
}
