#pragma once
// A file name and its resolution. The raw name is resolved by the methods
// set with setResolveMethod; a relative name is taken relative to the
// workspace folder.

#include <maya/MStatus.h>
#include <maya/MString.h>

class MFileObject
{
public:
    enum MFileResolveMethod {
        kNone = 0,
        kExact = 1,             // the name as given
        kDirMap = 2,            // the name after directory mapping
        kReferenceMapping = 4,  // the name after reference mapping
        kRelative = 16,         // a relative name looked up in the workspace folder
        kBaseName = 32,         // the file's base name looked up in the workspace folder
        kInputFile = kDirMap | kReferenceMapping | kRelative | kBaseName,   // 54
        kDefault = kExact | kDirMap | kRelative
    };

    MFileObject();
    MFileObject(const MFileObject& other);
    ~MFileObject();
    MFileObject& operator=(const MFileObject& other);

    MStatus setRawName(const MString& fileName);
    MStatus setRawPath(const MString& filePath);
    MStatus setRawFullName(const MString& fullFileName);
    MStatus setRawURI(const MString& fileURI);
    MStatus overrideResolvedFullName(const MString& fullFileName, bool reresolveType = false);
    MStatus setResolveMethod(MFileResolveMethod method);
    MFileResolveMethod resolveMethod() const;

    MString rawName() const;
    MString rawPath() const;
    MString rawFullName() const;
    MString rawURI() const;
    MString expandedPath() const;
    MString expandedFullName() const;
    // The first existing file that the resolve methods find; when none is
    // found, the raw full name with its environment variables expanded.
    MString resolvedName() const;
    MString resolvedPath() const;
    MString resolvedFullName() const;
    // Whether the resolved name names an existing file or folder.
    bool exists() const;
    bool isSet() const;

    // Deprecated names kept by Maya.
    MString name() const;
    MString path() const;
    MString fullName() const;

private:
    MString mRaw;
    MString mOverride;
    MFileResolveMethod mMethod;
};
