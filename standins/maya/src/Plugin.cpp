// Plug-in registration (MFnPlugin) and commands (MPxCommand).
#include <maya/MFnPlugin.h>
#include <maya/MPxCommand.h>

#include "DependencyGraph.h"
#include "StandinRecorder.h"
#include "StandinState.h"

#include <algorithm>
#include <cstdio>

using namespace mayastandin;

namespace {

void setStatus(MStatus* s, MStatus::MStatusCode code)
{
    if (s)
        *s = code;
}

std::string hexId(const MTypeId& id)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%x", id.id());
    return buffer;
}

// Records the call, applies an injected failure, and marks the record failed.
MStatus finish(const MStatus& status)
{
    if (!status)
        recordLastCallFailed();
    return status;
}

MStatus registerType(const MFnPlugin& fn, const MString& typeName, const MTypeId& typeId, MCreatorFunction creator,
                     MInitializeFunction init, MCreatorFunction uiCreator, MPxNode::Type pxType,
                     const MString* classification, const char* callName)
{
    recordCall(callName, std::string(typeName.asChar()) + " " + hexId(typeId) +
                             (classification ? " " + std::string(classification->asChar()) : ""));
    MStatus status;
    if (takeInjectedFailure(callName, &status))
        return finish(status);
    if (typeName.length() == 0 || !creator || !init)
        return finish(MStatus::kInvalidParameter);
    if (findType(typeName.asChar()) || findType(typeId))
        return finish(MStatus::kFailure);
    auto type = std::make_shared<NodeType>();
    type->name = typeName.asChar();
    type->id = typeId;
    type->pxType = pxType;
    type->creator = creator;
    type->initialize = init;
    type->uiCreator = uiCreator;
    type->classification = classification ? classification->asChar() : "";
    type->plugin = pluginOf(fn.object());
    switch (pxType) {
    case MPxNode::kSurfaceShape:
        type->dag = type->shape = true;
        type->apiType = MFn::kPluginShape;
        break;
    case MPxNode::kLocatorNode:
        type->dag = type->shape = true;
        type->apiType = MFn::kPluginLocatorNode;
        break;
    case MPxNode::kTransformNode:
        type->dag = type->transform = true;
        type->apiType = MFn::kPluginTransformNode;
        break;
    case MPxNode::kDeformerNode:
        type->apiType = MFn::kPluginDeformerNode;
        break;
    default:
        type->apiType = MFn::kPluginDependNode;
        break;
    }
    addInheritedAttributes(*type);
    graph().types.push_back(type);
    std::shared_ptr<NodeType> previous = graph().initializing;
    graph().initializing = type;
    MStatus initStatus = init();
    graph().initializing = previous;
    if (!initStatus) {
        auto& types = graph().types;
        types.erase(std::remove(types.begin(), types.end(), type), types.end());
        return finish(MStatus::kFailure);
    }
    return MStatus::kSuccess;
}

}  // namespace

MFnPlugin::MFnPlugin() = default;
MFnPlugin::MFnPlugin(MObject& object, const char* vendor, const char* version, const char* requiredApiVersion,
                     MStatus* ReturnStatus)
{
    std::shared_ptr<PluginImpl> plugin = pluginOf(object);
    recordCall("MFnPlugin::MFnPlugin", std::string(vendor ? vendor : "") + " " + (version ? version : "") + " " +
                                           (requiredApiVersion ? requiredApiVersion : ""));
    if (takeInjectedFailure("MFnPlugin::MFnPlugin", ReturnStatus))
        return;
    if (!plugin) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return;
    }
    mObject = object;
    if (vendor && std::string(vendor) != "Unknown")
        plugin->vendor = vendor;
    if (version && std::string(version) != "Unknown")
        plugin->version = version;
    if (requiredApiVersion && std::string(requiredApiVersion) != "Any")
        plugin->apiVersion = requiredApiVersion;
    setStatus(ReturnStatus, MStatus::kSuccess);
}
MFnPlugin::~MFnPlugin() = default;
MFn::Type MFnPlugin::type() const { return MFn::kPlugin; }
bool MFnPlugin::accepts(const MObject& object) const { return object.hasFn(MFn::kPlugin); }

MString MFnPlugin::vendor(MStatus* ReturnStatus) const
{
    std::shared_ptr<PluginImpl> p = pluginOf(mObject);
    setStatus(ReturnStatus, p ? MStatus::kSuccess : MStatus::kFailure);
    return p ? MString(p->vendor.c_str()) : MString();
}
MString MFnPlugin::version(MStatus* ReturnStatus) const
{
    std::shared_ptr<PluginImpl> p = pluginOf(mObject);
    setStatus(ReturnStatus, p ? MStatus::kSuccess : MStatus::kFailure);
    return p ? MString(p->version.c_str()) : MString();
}
MString MFnPlugin::apiVersion(MStatus* ReturnStatus) const
{
    std::shared_ptr<PluginImpl> p = pluginOf(mObject);
    setStatus(ReturnStatus, p ? MStatus::kSuccess : MStatus::kFailure);
    return p ? MString(p->apiVersion.c_str()) : MString();
}
MString MFnPlugin::name(MStatus* ReturnStatus) const
{
    std::shared_ptr<PluginImpl> p = pluginOf(mObject);
    setStatus(ReturnStatus, p ? MStatus::kSuccess : MStatus::kFailure);
    return p ? MString(p->name.c_str()) : MString();
}
MString MFnPlugin::loadPath(MStatus* ReturnStatus) const
{
    std::shared_ptr<PluginImpl> p = pluginOf(mObject);
    setStatus(ReturnStatus, p ? MStatus::kSuccess : MStatus::kFailure);
    if (!p)
        return MString();
    size_t slash = p->path.rfind('/');
    return MString(slash == std::string::npos ? "" : p->path.substr(0, slash).c_str());
}
MStatus MFnPlugin::setName(const MString& newName, bool)
{
    std::shared_ptr<PluginImpl> p = pluginOf(mObject);
    if (!p)
        return MStatus::kFailure;
    p->name = newName.asChar();
    return MStatus::kSuccess;
}
MStatus MFnPlugin::setVersion(const MString& newVersion)
{
    std::shared_ptr<PluginImpl> p = pluginOf(mObject);
    if (!p)
        return MStatus::kFailure;
    p->version = newVersion.asChar();
    return MStatus::kSuccess;
}

MStatus MFnPlugin::registerNode(const MString& typeName, const MTypeId& typeId, MCreatorFunction creatorFunction,
                                MInitializeFunction initFunction, MPxNode::Type type, const MString* classification)
{
    return registerType(*this, typeName, typeId, creatorFunction, initFunction, nullptr, type, classification,
                        "MFnPlugin::registerNode");
}

MStatus MFnPlugin::registerShape(const MString& typeName, const MTypeId& typeId, MCreatorFunction creatorFunction,
                                 MInitializeFunction initFunction, MCreatorFunction uiCreatorFunction,
                                 const MString* classification)
{
    return registerType(*this, typeName, typeId, creatorFunction, initFunction, uiCreatorFunction,
                        MPxNode::kSurfaceShape, classification, "MFnPlugin::registerShape");
}

MStatus MFnPlugin::deregisterNode(const MTypeId& typeId)
{
    recordCall("MFnPlugin::deregisterNode", hexId(typeId));
    MStatus status;
    if (takeInjectedFailure("MFnPlugin::deregisterNode", &status))
        return finish(status);
    std::shared_ptr<NodeType> type = findType(typeId);
    if (!type || type->builtIn)
        return finish(MStatus::kFailure);
    for (const auto& node : graph().nodes)
        if (node->alive && node->type == type)
            return finish(MStatus::kFailure);   // nodes of the type are still in the scene
    auto& types = graph().types;
    types.erase(std::remove(types.begin(), types.end(), type), types.end());
    return MStatus::kSuccess;
}

MStatus MFnPlugin::registerCommand(const MString& commandName, MCreatorFunction creatorFunction,
                                   MCreateSyntaxFunction createSyntaxFunction)
{
    recordCall("MFnPlugin::registerCommand", commandName.asChar());
    MStatus status;
    if (takeInjectedFailure("MFnPlugin::registerCommand", &status))
        return finish(status);
    if (commandName.length() == 0 || !creatorFunction)
        return finish(MStatus::kInvalidParameter);
    Graph& g = graph();
    if (g.commands.count(commandName.asChar()))
        return finish(MStatus::kFailure);
    g.commands[commandName.asChar()] = {creatorFunction, createSyntaxFunction};
    g.commandOrder.push_back(commandName.asChar());
    return MStatus::kSuccess;
}

MStatus MFnPlugin::deregisterCommand(const MString& commandName)
{
    recordCall("MFnPlugin::deregisterCommand", commandName.asChar());
    MStatus status;
    if (takeInjectedFailure("MFnPlugin::deregisterCommand", &status))
        return finish(status);
    Graph& g = graph();
    if (!g.commands.erase(commandName.asChar()))
        return finish(MStatus::kFailure);
    g.commandOrder.erase(std::remove(g.commandOrder.begin(), g.commandOrder.end(), commandName.asChar()),
                         g.commandOrder.end());
    return MStatus::kSuccess;
}

MStatus MFnPlugin::registerUI(const MString& creationProc, const MString& deletionProc, const MString&,
                              const MString&)
{
    recordCall("MFnPlugin::registerUI", std::string(creationProc.asChar()) + " " + deletionProc.asChar());
    MStatus status;
    if (takeInjectedFailure("MFnPlugin::registerUI", &status))
        return finish(status);
    return MStatus::kSuccess;
}

MObject MFnPlugin::findPlugin(const MString& pluginName)
{
    for (const auto& p : graph().plugins)
        if (p->name == pluginName.asChar())
            return MObject(p);
    return MObject();
}

bool MFnPlugin::isNodeRegistered(const MString& typeName) { return findType(typeName.asChar()) != nullptr; }

// ---- MPxCommand -------------------------------------------------------------------------------------
MPxCommand::MPxCommand() = default;
MPxCommand::~MPxCommand() = default;
MStatus MPxCommand::undoIt() { return MStatus::kNotImplemented; }
MStatus MPxCommand::redoIt() { return MStatus::kNotImplemented; }
bool MPxCommand::isUndoable() const { return false; }
bool MPxCommand::hasSyntax() const { return true; }
MStatus MPxCommand::setUndoable(bool) { return MStatus::kSuccess; }

void MPxCommand::displayInfo(const MString& theInfo) { noteDisplayed("info", theInfo.asChar()); }
void MPxCommand::displayWarning(const MString& theWarning, bool) { noteDisplayed("warning", theWarning.asChar()); }
void MPxCommand::displayError(const MString& theError, bool) { noteDisplayed("error", theError.asChar()); }

namespace {
void setSingle(const MString& text)
{
    StandinState& s = state();
    s.commandResult.assign(1, text);
    s.commandResultIsArray = false;
}
void appendOne(const MString& text)
{
    StandinState& s = state();
    s.commandResult.push_back(text);
    s.commandResultIsArray = true;
}
}  // namespace

void MPxCommand::clearResult()
{
    state().commandResult.clear();
    state().commandResultIsArray = false;
}
void MPxCommand::setResult(unsigned int result) { setSingle(MString() + result); }
void MPxCommand::setResult(int result) { setSingle(MString() + result); }
void MPxCommand::setResult(double result) { setSingle(MString() + result); }
void MPxCommand::setResult(bool result) { setSingle(MString(result ? "1" : "0")); }
void MPxCommand::setResult(const char* result) { setSingle(MString(result)); }
void MPxCommand::setResult(const MString& result) { setSingle(result); }
void MPxCommand::setResult(const MStringArray& result)
{
    clearResult();
    for (unsigned int i = 0; i < result.length(); ++i)
        appendOne(result[i]);
    state().commandResultIsArray = true;
}
void MPxCommand::appendToResult(int result) { appendOne(MString() + result); }
void MPxCommand::appendToResult(double result) { appendOne(MString() + result); }
void MPxCommand::appendToResult(bool result) { appendOne(MString(result ? "1" : "0")); }
void MPxCommand::appendToResult(const char* result) { appendOne(MString(result)); }
void MPxCommand::appendToResult(const MString& result) { appendOne(result); }
void MPxCommand::appendToResult(const MStringArray& result)
{
    for (unsigned int i = 0; i < result.length(); ++i)
        appendOne(result[i]);
}
bool MPxCommand::isCurrentResultArray() { return state().commandResultIsArray; }
MPxCommand::MResultType MPxCommand::currentResultType()
{
    return state().commandResult.empty() ? kNoArg : kString;
}
MString MPxCommand::currentStringResult(MStatus* ReturnStatus)
{
    const StandinState& s = state();
    setStatus(ReturnStatus, s.commandResult.empty() ? MStatus::kFailure : MStatus::kSuccess);
    return s.commandResult.empty() ? MString() : s.commandResult.front();
}
