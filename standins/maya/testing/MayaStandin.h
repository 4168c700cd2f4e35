#pragma once
// Test controls of the Maya stand-in: global state, the scene's nodes and
// plugs from outside, plug-ins, counters, recorders and failure injection.
// Everything runs on the test's thread (Maya's main thread).

#include <maya/MDagPath.h>
#include <maya/MGlobal.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MArgList.h>
#include <maya/MTime.h>
#include <maya/MTypeId.h>

#include <map>
#include <string>
#include <vector>

namespace mayatest {

// ---- Resetting ----------------------------------------------------------
// A new scene: every node is deleted (pre-removal callbacks run, as for a
// new file), the default nodes come back ("defaultRenderLayer", "time1"),
// the current layer is the default one, the current time 0, the UI unit film.
void resetScene();
// Counters, logs, recorders and injected failures cleared.
void resetRecorders();
// Everything: resetScene, resetRecorders, plug-in node types and commands
// deregistered, selection types and string resources back to the built-in
// ones, interactive state with a render editor, no stand-in environment, no
// workspace.
void resetAll();

// ---- Global state ---------------------------------------------------------
void setMayaState(MGlobal::MMayaState state);      // starts kInteractive
void setRenderEditorExists(bool exists);           // starts true
// Makes the named renderLayer node current (created when missing).
MStatus setCurrentRenderLayer(const MString& layerName);
MString currentRenderLayerName();
// The environment seen by file-path expansion: these entries first, then
// (unless switched off) the process environment.
void setEnvironmentVariable(const std::string& name, const std::string& value);
void unsetEnvironmentVariable(const std::string& name);
void setInheritProcessEnvironment(bool inherit);   // starts true
// The folder relative file names resolve against (MFileObject); "" = the
// process's working folder.
void setWorkspace(const std::string& folder);
std::string workspace();

// ---- Nodes and plugs from outside ------------------------------------------
// Creates a node the way Maya does: the type's creator, thisMObject bound,
// storage for every attribute, postConstructor. A shape (registered with
// registerShape, or a built-in shape) gets a new transform parent unless
// one is given. An empty name gives the type name (for a shape "<type>Shape")
// followed by the first free number.
MObject createNode(const MString& typeName, const MString& name = "",
                   const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);
// Deletes a node: its pre-removal callbacks run (in the order they were
// added), its connections are broken, then the node object is destroyed.
// A shape's children go with it; deleting a transform deletes its children first.
MStatus deleteNode(const MObject& node);
// Duplicates a node: a new node of the same type (creator, postConstructor),
// the source's storable values copied (array elements included), then the
// new node's copyInternalData(source). A shape gets a new transform parent.
MObject duplicateNode(const MObject& node, MStatus* status = nullptr);
MObject findNode(const MString& name);
std::vector<MObject> nodesOfType(const MString& typeName);
// The node's plug of that attribute path ("attr", "parent.child", "array[2]").
MPlug findPlug(const MObject& node, const MString& attributePath, MStatus* status = nullptr);
// "node.attributePath".
MPlug findPlug(const MString& nodeDotAttribute, MStatus* status = nullptr);
MStatus connectAttr(const MPlug& source, const MPlug& destination);
MStatus connectAttr(const MString& source, const MString& destination);
MStatus disconnectAttr(const MPlug& source, const MPlug& destination);
MDagPath dagPathOf(const MObject& node);
// The local matrix of a transform node (identity at creation).
MStatus setTransformMatrix(const MObject& transform, const MMatrix& matrix);

// ---- Evaluation counters ------------------------------------------------------
bool isDirty(const MPlug& plug);
// compute calls for exactly this plug (node, attribute, index).
int computeCount(const MPlug& plug);
// compute calls on the node, any plug.
int computeCount(const MObject& node);
// setDependentsDirty calls on the node.
int setDependentsDirtyCount(const MObject& node);
// "node.attribute" of every compute call, in order.
std::vector<std::string> computeLog();
void resetCounters();

// ---- Plug-ins and commands ----------------------------------------------------
// Loads a plug-in library: dlopen, then its initializePlugin with a new
// plug-in object named after the file (without folder and extension).
// Returns the plug-in object (null when the library or its entry points are
// missing; the status then says why). The initializePlugin status is given
// back in `status`; the object stays loaded either way.
MObject loadPlugin(const std::string& libraryPath, MStatus* status = nullptr);
// uninitializePlugin, then dlclose (even when it fails).
MStatus unloadPlugin(const MObject& plugin);
// A plug-in object for entry points linked into the test itself.
MObject makePluginObject(const MString& name, const MString& path = "");

struct NodeTypeInfo {
    MString name;
    MTypeId id;
    MPxNode::Type type = MPxNode::kDependNode;
    MCreatorFunction creator = nullptr;
    MInitializeFunction initialize = nullptr;
    MCreatorFunction uiCreator = nullptr;   // registerShape's UI creator
    MString classification;
    bool builtIn = false;
};
bool isNodeTypeRegistered(const MString& typeName);
bool nodeTypeInfo(const MString& typeName, NodeTypeInfo& info);
std::vector<std::string> registeredNodeTypes();   // plug-in types, in registration order
bool isCommandRegistered(const MString& commandName);
std::vector<std::string> registeredCommands();
// Runs a registered command: its creator, doIt with the arguments, then the
// command object deleted. The result set by the command goes to `result`.
MStatus runCommand(const MString& commandName, const MArgList& args, MString* result = nullptr);

// ---- Recorders ------------------------------------------------------------------
// Every recorded call in order, as "<Class>::<method> <argument>...", for
// example "MFnPlugin::registerShape Vantrel 0x114956 drawdb/geometry/Vantrel",
// "MFnPlugin::registerCommand ABCGetTags", "MSelectionMask::registerSelectionType Vantrel 9",
// "MGlobal::executeCommand <text>", "MGlobal::executePythonCommandOnIdle <text>".
// A call that failed is recorded with " -> failed" appended.
std::vector<std::string> callLog();
// MEL command texts, in order (failed ones included).
std::vector<std::string> melCommands();
// The status MEL commands of this procedure (the text before "(" or the
// first blank) answer with from now on.
void setMelCommandStatus(const std::string& procedureName, MStatus::MStatusCode code);
// The result text MEL commands of this procedure give.
void setMelCommandResult(const std::string& procedureName, const std::string& result);
// Python commands queued for idle time, in order; never run.
std::vector<std::string> pythonIdleQueue();
// MGlobal::display* and MPxCommand::display* messages, as "error: <text>",
// "warning: <text>", "info: <text>".
std::vector<std::string> displayedMessages();
// The registered selection types with their priorities (built-in ones included).
std::map<std::string, int> selectionTypes();
void setSelectionTypePriority(const std::string& typeName, int priority);
// A localised text under (module, key), as a resource file would give it.
void setStringResource(const std::string& module, const std::string& key, const std::string& text);
std::map<std::string, std::string> stringResources();   // "module:key" -> text
// MHWRender::MRenderer::setGeometryDrawDirty calls.
int geometryDrawDirtyCount();
std::vector<std::string> geometryDrawDirtyLog();   // node names, in order
// The stand-in's own notes (for example a plug read while it is being
// computed); never written to the standard streams.
std::vector<std::string> standinLog();

// ---- Failure injection --------------------------------------------------------------
// The next `times` calls named callName ("MFnPlugin::registerShape",
// "MGlobal::executeCommand", "MSelectionMask::registerSelectionType", ...)
// fail with `code` (bool-returning calls return false); times < 0 fails
// every call until cleared. The names are listed in the stand-in's README.
void failNextCall(const std::string& callName, MStatus::MStatusCode code = MStatus::kFailure, int times = 1);
void clearCallFailures();

}  // namespace mayatest
