#pragma once
// A list of graph edits made together by doIt.

#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <functional>
#include <vector>

class MDGModifier
{
public:
    MDGModifier();
    virtual ~MDGModifier();

    // Created at once (so that the object can be used in later edits).
    MObject createNode(const MString& type, MStatus* ReturnStatus = NULL);
    MObject createNode(const MTypeId& typeId, MStatus* ReturnStatus = NULL);
    MStatus deleteNode(const MObject& node);
    MStatus renameNode(const MObject& node, const MString& newName);
    MStatus connect(const MPlug& source, const MPlug& dest);
    MStatus connect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode,
                    const MObject& destAttr);
    MStatus disconnect(const MPlug& source, const MPlug& dest);
    MStatus disconnect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode,
                       const MObject& destAttr);
    MStatus newPlugValueBool(const MPlug& plug, bool value);
    MStatus newPlugValueInt(const MPlug& plug, int value);
    MStatus newPlugValueFloat(const MPlug& plug, float value);
    MStatus newPlugValueDouble(const MPlug& plug, double value);
    MStatus newPlugValueString(const MPlug& plug, const MString& value);
    MStatus newPlugValueMTime(const MPlug& plug, const MTime& value);
    MStatus commandToExecute(const MString& command);
    MStatus doIt();
    MStatus undoIt();

    MDGModifier(const MDGModifier&) = delete;
    MDGModifier& operator=(const MDGModifier&) = delete;

private:
    std::vector<std::function<MStatus()>> mEdits;
};
