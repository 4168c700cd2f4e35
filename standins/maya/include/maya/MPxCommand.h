#pragma once
// Base of plug-in commands: Maya creates one per invocation, calls doIt and
// deletes it (after undo when undoable).

#include <maya/MArgList.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

class MPxCommand
{
public:
    enum MResultType { kLong, kDouble, kString, kNoArg };

    MPxCommand();
    virtual ~MPxCommand();

    virtual MStatus doIt(const MArgList& args) = 0;
    virtual MStatus undoIt();
    virtual MStatus redoIt();
    virtual bool isUndoable() const;
    virtual bool hasSyntax() const;

    // The command's result and messages.
    static void displayInfo(const MString& theInfo);
    static void displayWarning(const MString& theWarning, bool showLineNumber = false);
    static void displayError(const MString& theError, bool showLineNumber = false);
    static void clearResult();
    static void setResult(unsigned int result);
    static void setResult(int result);
    static void setResult(double result);
    static void setResult(bool result);
    static void setResult(const char* result);
    static void setResult(const MString& result);
    static void setResult(const MStringArray& result);
    static void appendToResult(int result);
    static void appendToResult(double result);
    static void appendToResult(bool result);
    static void appendToResult(const char* result);
    static void appendToResult(const MString& result);
    static void appendToResult(const MStringArray& result);
    static bool isCurrentResultArray();
    static MResultType currentResultType();
    static MString currentStringResult(MStatus* ReturnStatus = NULL);

    MPxCommand(const MPxCommand&) = delete;
    MPxCommand& operator=(const MPxCommand&) = delete;

protected:
    MStatus setUndoable(bool state);
};
