#pragma once
// A command's syntax description; the stand-in records it only.

#include <maya/MStatus.h>
#include <maya/MString.h>

class MSyntax
{
public:
    enum MArgType { kInvalidArgType, kNoArg, kBoolean, kLong, kDouble, kString, kUnsigned,
                    kDistance, kAngle, kTime, kSelectionItem, kLastArgType };
    enum MObjectFormat { kInvalidObjectFormat, kNone, kStringObjects, kSelectionList, kLastObjectFormat };

    MSyntax();
    MSyntax(const MSyntax& other);
    ~MSyntax();
    MSyntax& operator=(const MSyntax& other);
    MStatus addFlag(const char* shortName, const char* longName, MArgType argType1 = kNoArg,
                    MArgType argType2 = kNoArg, MArgType argType3 = kNoArg);
    MStatus addArg(MArgType arg);
    void useSelectionAsDefault(bool useSelection);
    MStatus setObjectType(MObjectFormat objectFormat, unsigned int minimumObjects = 0);
    void enableQuery(bool supportsQuery = true);
    void enableEdit(bool supportsEdit = true);

private:
    unsigned int mFlagCount;
};
