#include "node/FilePaths.h"

#include <maya/MFileObject.h>

namespace
{
// Directory mappings, reference mappings, the input file's folder, the workspace.
const int kResolveMethod = 54;
} // namespace

std::string ExpandMayaFilePath(const MString& raw)
{
    return raw.expandFilePath().asChar();
}

std::string ResolveMayaFilePath(const MString& raw)
{
    const MString expanded = raw.expandFilePath();
    if (expanded.length() == 0)
        return std::string();
    MFileObject file;
    file.setRawFullName(expanded);
    file.setResolveMethod(static_cast<MFileObject::MFileResolveMethod>(kResolveMethod));
    const MString resolved = file.resolvedFullName();
    // A file the resolver cannot find keeps its expanded name, so that the
    // failure names it and two missing files do not share a key.
    return resolved.length() > 0 ? resolved.asChar() : expanded.asChar();
}
