#pragma once
// The command "ABCGetTags": the tags of an archive as JSON text.
//
//   ABCGetTags <archive file> [<object path>]
//
// The file is expanded and resolved as the holder resolves its archive; the
// optional object path ("|"-separated) names where the walk starts. The
// result is the compact JSON text of { tag: [ full name, ... ] } followed by a
// newline, or "null" and a newline when no tag is found.

#include <maya/MArgList.h>
#include <maya/MPxCommand.h>
#include <maya/MString.h>

class ABCGetTags : public MPxCommand
{
public:
    ABCGetTags() = default;
    ~ABCGetTags() override = default;

    MStatus doIt(const MArgList& args) override;
    bool isUndoable() const override { return false; }

    static void* creator();

private:
    MString filePath;
    MString objectPath;
};
