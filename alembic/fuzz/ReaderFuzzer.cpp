// libFuzzer target: any bytes, opened as an archive and read completely,
// on one stream and on two.
#include "ArchiveWalk.h"

#include <FuzzInput.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzzinput::InputFile input("abc-reader-fuzz", data, size);
    if (input.ok())
    {
        AlembicTools::ReadEverything(input.path(), 1);
        AlembicTools::ReadEverything(input.path(), 2);
    }
    return 0;
}
