#include "HolderExport.h"

#include <maya/MFileObject.h>

namespace Orvenna
{
MString ObjectPathFromGeomPath(const MString& geomPath)
{
    std::string path = geomPath.asChar();
    for (char& c : path)
        if (c == '|')
            c = '/';
    if (path.empty())
        path = "/";
    return MString(path.c_str());
}

uint32_t HolderId(const MString& nodeName)
{
    uint32_t hash = 5381;
    const char* name = nodeName.asChar();
    for (size_t i = 0; i < nodeName.length(); ++i)
        hash = hash * 33u + static_cast<unsigned char>(name[i]);
    return hash;
}

const char* ProceduralLibraryName()
{
#if defined(_WIN32)
    return "Pelloran.dll";
#elif defined(__APPLE__)
    return "Pelloran.dylib";
#else
    return "Pelloran.so";
#endif
}

MString ResolveFileName(const MString& value)
{
    MFileObject file;
    file.setRawFullName(value.expandFilePath());
    file.setResolveMethod(MFileObject::kInputFile);
    return file.resolvedFullName();
}

float FramesPerSecond()
{
    // The length of one second, built once, in whatever the UI unit is now.
    static const MTime oneSecond(1.0, MTime::kSeconds);
    return static_cast<float>(oneSecond.as(MTime::uiUnit()));
}

MString BuildDataString(const DataStringInputs& inputs)
{
    // The frame in the UI unit, as the rate is: the procedural divides one
    // by the other.
    const double frame = inputs.frame.as(MTime::uiUnit());
    MString data = MString("-filename ") + inputs.fileName + " -objectpath " + inputs.objectPath +
                   " -nameprefix " + inputs.namePrefix + " -frame " + frame + " -fps " +
                   static_cast<double>(FramesPerSecond());
    return data.expandEnvironmentVariablesAndTilde();
}
} // namespace Orvenna
