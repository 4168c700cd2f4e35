#pragma once
// The pieces of a holder's export that depend on values only: the object
// path, the node id, the procedural library's name, file resolution and the
// data string.

#include <maya/MString.h>
#include <maya/MTime.h>

#include <cstdint>

namespace Orvenna
{
// "cacheGeomPath" as an archive path: every "|" turned into "/", an empty
// path becoming "/".
MString ObjectPathFromGeomPath(const MString& geomPath);

// The holder's "id": h = 5381, then h * 33 + each byte of the node's name,
// in wrapping 32-bit arithmetic.
uint32_t HolderId(const MString& nodeName);

// "Pelloran" followed by the platform's library suffix.
const char* ProceduralLibraryName();

// An attribute's file name as the render sees it: file-path expansion, then
// Maya's file resolution (as for an input file).
MString ResolveFileName(const MString& value);

// Frames per second of Maya's user-interface time unit.
float FramesPerSecond();

struct DataStringInputs
{
    MString fileName;     // resolved
    MString objectPath;
    MString namePrefix;
    MTime frame;          // time plus time offset
};
// "-filename F -objectpath P -nameprefix N -frame T -fps R", the frame and
// rate in the user-interface unit, with environment variables expanded.
MString BuildDataString(const DataStringInputs& inputs);
} // namespace Orvenna
