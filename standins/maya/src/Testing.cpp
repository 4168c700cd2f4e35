// The test controls of testing/MayaStandin.h.
#include "MayaStandin.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnPlugin.h>
#include <maya/MPxCommand.h>

#include "DependencyGraph.h"
#include "StandinRecorder.h"
#include "StandinState.h"

#include <dlfcn.h>

#include <algorithm>

using namespace mayastandin;

namespace mayastandin {

void noteGeometryDrawDirty(const MObject& node, bool)
{
    std::shared_ptr<NodeImpl> n = nodeOf(node);
    state().geometryDrawDirty.push_back(n ? n->name : std::string());
}

}  // namespace mayastandin

namespace mayatest {

namespace {
void setStatus(MStatus* s, MStatus::MStatusCode code)
{
    if (s)
        *s = code;
}
}  // namespace

void resetScene()
{
    ensureBuiltIns();
    // Children go with their parents; delete from the last created.
    for (;;) {
        std::vector<std::shared_ptr<NodeImpl>>& nodes = graph().nodes;
        if (nodes.empty())
            break;
        std::shared_ptr<NodeImpl> node = nodes.back();
        while (std::shared_ptr<NodeImpl> parent = node->parent.lock())
            node = parent;
        if (mayastandin::deleteNode(node) != MStatus::kSuccess)
            nodes.erase(std::remove(nodes.begin(), nodes.end(), node), nodes.end());
    }
    graph().connections.clear();
    graph().currentLayer.reset();
    StandinState& s = state();
    s.currentTimeSeconds = 0.0;
    s.uiUnit = MTime::kFilm;
    createDefaultNodes();
}

void resetRecorders()
{
    StandinState& s = state();
    s.callLog.clear();
    s.melCommands.clear();
    s.melStatus.clear();
    s.melResult.clear();
    s.pythonIdleQueue.clear();
    s.displayed.clear();
    s.standinLog.clear();
    s.geometryDrawDirty.clear();
    s.failures.clear();
    s.commandResult.clear();
    graph().computeLog.clear();
    resetCounters();
}

void resetAll()
{
    resetScene();
    Graph& g = graph();
    g.types.erase(std::remove_if(g.types.begin(), g.types.end(),
                                 [](const std::shared_ptr<NodeType>& t) { return !t->builtIn; }),
                  g.types.end());
    g.commands.clear();
    g.commandOrder.clear();
    resetRecorders();
    StandinState& s = state();
    s.selectionTypes = builtInSelectionTypes();
    s.stringResources.clear();
    s.mayaState = MGlobal::kInteractive;
    s.renderEditorExists = true;
    s.environment.clear();
    s.unsetVariables.clear();
    s.inheritProcessEnvironment = true;
    s.workspace.clear();
}

void setMayaState(MGlobal::MMayaState mayaState) { state().mayaState = mayaState; }
void setRenderEditorExists(bool exists) { state().renderEditorExists = exists; }

MStatus setCurrentRenderLayer(const MString& layerName)
{
    std::shared_ptr<NodeImpl> layer = mayastandin::findNode(layerName.asChar());
    if (layer && layer->type->name != "renderLayer")
        return MStatus::kInvalidParameter;
    if (!layer) {
        MStatus status;
        layer = mayastandin::createNode("renderLayer", layerName.asChar(), nullptr, &status);
        if (!layer)
            return status;
    }
    graph().currentLayer = layer;
    return MStatus::kSuccess;
}

MString currentRenderLayerName()
{
    std::shared_ptr<NodeImpl> layer = graph().currentLayer.lock();
    if (!layer || !layer->alive)
        layer = mayastandin::findNode("defaultRenderLayer");
    return layer ? MString(layer->name.c_str()) : MString();
}

void setEnvironmentVariable(const std::string& name, const std::string& value)
{
    StandinState& s = state();
    s.environment[name] = value;
    s.unsetVariables.erase(std::remove(s.unsetVariables.begin(), s.unsetVariables.end(), name),
                           s.unsetVariables.end());
}
void unsetEnvironmentVariable(const std::string& name)
{
    StandinState& s = state();
    s.environment.erase(name);
    s.unsetVariables.push_back(name);
}
void setInheritProcessEnvironment(bool inherit) { state().inheritProcessEnvironment = inherit; }
void setWorkspace(const std::string& folder) { state().workspace = folder; }
std::string workspace() { return state().workspace; }

MObject createNode(const MString& typeName, const MString& name, const MObject& parent, MStatus* status)
{
    std::shared_ptr<NodeImpl> p = parent.isNull() ? nullptr : nodeOf(parent);
    if (!parent.isNull() && !p) {
        setStatus(status, MStatus::kInvalidParameter);
        return MObject();
    }
    std::shared_ptr<NodeImpl> node = mayastandin::createNode(typeName.asChar(), name.asChar(), p, status);
    return node ? MObject(node) : MObject();
}

MStatus deleteNode(const MObject& node) { return mayastandin::deleteNode(nodeOf(node)); }

MObject duplicateNode(const MObject& node, MStatus* status)
{
    std::shared_ptr<NodeImpl> copy = mayastandin::duplicateNode(nodeOf(node), status);
    return copy ? MObject(copy) : MObject();
}

MObject findNode(const MString& name)
{
    std::shared_ptr<NodeImpl> node = mayastandin::findNode(name.asChar());
    return node ? MObject(node) : MObject();
}

std::vector<MObject> nodesOfType(const MString& typeName)
{
    std::vector<MObject> out;
    for (const auto& node : graph().nodes)
        if (node->alive && node->type->name == typeName.asChar())
            out.push_back(MObject(node));
    return out;
}

MPlug findPlug(const MObject& node, const MString& attributePath, MStatus* status)
{
    MFnDependencyNode fn(node);
    return fn.findPlug(attributePath, true, status);
}

MPlug findPlug(const MString& nodeDotAttribute, MStatus* status)
{
    std::string text = nodeDotAttribute.asChar();
    size_t dot = text.find('.');
    if (dot == std::string::npos) {
        setStatus(status, MStatus::kInvalidParameter);
        return MPlug();
    }
    MObject node = findNode(MString(text.substr(0, dot).c_str()));
    if (node.isNull()) {
        setStatus(status, MStatus::kInvalidParameter);
        return MPlug();
    }
    return findPlug(node, MString(text.substr(dot + 1).c_str()), status);
}

MStatus connectAttr(const MPlug& source, const MPlug& destination) { return connect(source, destination); }
MStatus connectAttr(const MString& source, const MString& destination)
{
    MStatus s1, s2;
    MPlug src = findPlug(source, &s1), dst = findPlug(destination, &s2);
    if (!s1 || !s2)
        return MStatus::kInvalidParameter;
    return connect(src, dst);
}
MStatus disconnectAttr(const MPlug& source, const MPlug& destination) { return disconnect(source, destination); }

MDagPath dagPathOf(const MObject& node)
{
    MDagPath path;
    MDagPath::getAPathTo(node, path);
    return path;
}

MStatus setTransformMatrix(const MObject& transform, const MMatrix& matrix)
{
    std::shared_ptr<NodeImpl> node = nodeOf(transform);
    if (!node || !node->alive || !node->type->transform)
        return MStatus::kInvalidParameter;
    node->matrix = matrix;
    return MStatus::kSuccess;
}

bool isDirty(const MPlug& plug)
{
    std::shared_ptr<NodeImpl> node = nodeOf(plug.node());
    std::shared_ptr<AttrImpl> attr = attrOf(plug.attribute());
    return node && attr && mayastandin::isDirty(*node, attr.get(), plug.standinIndex());
}

int computeCount(const MPlug& plug)
{
    std::shared_ptr<NodeImpl> node = nodeOf(plug.node());
    std::shared_ptr<AttrImpl> attr = attrOf(plug.attribute());
    if (!node || !attr)
        return 0;
    auto found = node->computeCounts.find(PlugKey(attr.get(), plug.standinIndex()));
    return found == node->computeCounts.end() ? 0 : found->second;
}

int computeCount(const MObject& node)
{
    std::shared_ptr<NodeImpl> n = nodeOf(node);
    return n ? n->computeTotal : 0;
}

int setDependentsDirtyCount(const MObject& node)
{
    std::shared_ptr<NodeImpl> n = nodeOf(node);
    return n ? n->setDependentsDirtyCalls : 0;
}

std::vector<std::string> computeLog() { return graph().computeLog; }

void resetCounters()
{
    for (const auto& node : graph().nodes) {
        node->computeCounts.clear();
        node->computeTotal = 0;
        node->setDependentsDirtyCalls = 0;
    }
    graph().computeLog.clear();
}

MObject makePluginObject(const MString& name, const MString& path)
{
    auto plugin = std::make_shared<PluginImpl>();
    plugin->name = name.asChar();
    plugin->path = path.asChar();
    graph().plugins.push_back(plugin);
    return MObject(plugin);
}

MObject loadPlugin(const std::string& libraryPath, MStatus* status)
{
    void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        noteStandin(std::string("cannot load plug-in ") + libraryPath + ": " + dlerror());
        setStatus(status, MStatus::kFailure);
        return MObject();
    }
    using Entry = MStatus (*)(MObject);
    auto init = reinterpret_cast<Entry>(dlsym(library, "initializePlugin"));
    auto uninit = reinterpret_cast<Entry>(dlsym(library, "uninitializePlugin"));
    if (!init || !uninit) {
        noteStandin("plug-in " + libraryPath + " has no initializePlugin or uninitializePlugin");
        dlclose(library);
        setStatus(status, MStatus::kFailure);
        return MObject();
    }
    std::string name = libraryPath.substr(libraryPath.rfind('/') + 1);
    name = name.substr(0, name.find('.'));
    MObject object = makePluginObject(MString(name.c_str()), MString(libraryPath.c_str()));
    pluginOf(object)->library = library;
    MStatus result = init(object);
    setStatus(status, result.statusCode());
    return object;
}

MStatus unloadPlugin(const MObject& plugin)
{
    std::shared_ptr<PluginImpl> p = pluginOf(plugin);
    if (!p || !p->library)
        return MStatus::kInvalidParameter;
    using Entry = MStatus (*)(MObject);
    auto uninit = reinterpret_cast<Entry>(dlsym(p->library, "uninitializePlugin"));
    MStatus result = uninit ? uninit(plugin) : MStatus(MStatus::kFailure);
    // The library stays mapped while node types of it remain registered.
    bool inUse = false;
    for (const auto& type : graph().types)
        inUse = inUse || type->plugin.lock() == p;
    if (!inUse) {
        dlclose(p->library);
        p->library = nullptr;
    }
    return result;
}

bool isNodeTypeRegistered(const MString& typeName) { return findType(typeName.asChar()) != nullptr; }

bool nodeTypeInfo(const MString& typeName, NodeTypeInfo& info)
{
    std::shared_ptr<NodeType> type = findType(typeName.asChar());
    if (!type)
        return false;
    info.name = type->name.c_str();
    info.id = type->id;
    info.type = type->pxType;
    info.creator = type->creator;
    info.initialize = type->initialize;
    info.uiCreator = type->uiCreator;
    info.classification = type->classification.c_str();
    info.builtIn = type->builtIn;
    return true;
}

std::vector<std::string> registeredNodeTypes()
{
    ensureBuiltIns();
    std::vector<std::string> out;
    for (const auto& type : graph().types)
        if (!type->builtIn)
            out.push_back(type->name);
    return out;
}

bool isCommandRegistered(const MString& commandName) { return graph().commands.count(commandName.asChar()) > 0; }
std::vector<std::string> registeredCommands() { return graph().commandOrder; }

MStatus runCommand(const MString& commandName, const MArgList& args, MString* result)
{
    auto found = graph().commands.find(commandName.asChar());
    if (found == graph().commands.end())
        return MStatus::kNotFound;
    auto* command = static_cast<MPxCommand*>(found->second.first());
    if (!command)
        return MStatus::kFailure;
    MPxCommand::clearResult();
    MStatus status = command->doIt(args);
    delete command;
    if (result) {
        const std::vector<MString>& r = state().commandResult;
        MString text;
        for (size_t i = 0; i < r.size(); ++i)
            text += (i ? MString(" ") : MString()) + r[i];
        *result = text;
    }
    return status;
}

std::vector<std::string> callLog() { return state().callLog; }
std::vector<std::string> melCommands() { return state().melCommands; }
void setMelCommandStatus(const std::string& procedureName, MStatus::MStatusCode code)
{
    state().melStatus[procedureName] = code;
}
void setMelCommandResult(const std::string& procedureName, const std::string& result)
{
    state().melResult[procedureName] = result;
}
std::vector<std::string> pythonIdleQueue() { return state().pythonIdleQueue; }
std::vector<std::string> displayedMessages() { return state().displayed; }
std::map<std::string, int> selectionTypes() { return state().selectionTypes; }
void setSelectionTypePriority(const std::string& typeName, int priority) { state().selectionTypes[typeName] = priority; }
void setStringResource(const std::string& module, const std::string& key, const std::string& text)
{
    state().stringResources[module + ":" + key] = text;
}
std::map<std::string, std::string> stringResources() { return state().stringResources; }
int geometryDrawDirtyCount() { return int(state().geometryDrawDirty.size()); }
std::vector<std::string> geometryDrawDirtyLog() { return state().geometryDrawDirty; }
std::vector<std::string> standinLog() { return state().standinLog; }

void failNextCall(const std::string& callName, MStatus::MStatusCode code, int times)
{
    if (times == 0) {
        state().failures.erase(callName);
        return;
    }
    state().failures[callName] = InjectedFailure{code, times};
}
void clearCallFailures() { state().failures.clear(); }

}  // namespace mayatest
