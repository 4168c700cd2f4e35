// Global services: MGlobal, selection lists and masks, string resources,
// node messages, the render view and file objects.
#include <maya/MCallbackIdArray.h>
#include <maya/MFileObject.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MMessage.h>
#include <maya/MNodeMessage.h>
#include <maya/MRenderView.h>
#include <maya/MSelectionList.h>
#include <maya/MSelectionMask.h>
#include <maya/MStringResource.h>

#include "DependencyGraph.h"
#include "StandinRecorder.h"
#include "StandinState.h"

#include <filesystem>
#include <set>

using namespace mayastandin;

namespace {

void setStatus(MStatus* s, MStatus::MStatusCode code)
{
    if (s)
        *s = code;
}

// The procedure a MEL command runs: the text before "(", a blank or ";".
std::string procedureOf(const std::string& command)
{
    size_t begin = command.find_first_not_of(" \t\n");
    if (begin == std::string::npos)
        return "";
    size_t end = command.find_first_of("( \t\n;", begin);
    return command.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

MStatus runMel(const MString& command, std::string* result)
{
    StandinState& s = state();
    recordCall("MGlobal::executeCommand", command.asChar());
    s.melCommands.push_back(command.asChar());
    MStatus status;
    if (takeInjectedFailure("MGlobal::executeCommand", &status)) {
        recordLastCallFailed();
        return status;
    }
    std::string procedure = procedureOf(command.asChar());
    auto found = s.melStatus.find(procedure);
    if (found != s.melStatus.end() && found->second != MStatus::kSuccess) {
        recordLastCallFailed();
        return found->second;
    }
    if (result) {
        auto text = s.melResult.find(procedure);
        *result = text == s.melResult.end() ? std::string() : text->second;
    }
    return MStatus::kSuccess;
}

MSelectionList& activeSelection()
{
    static MSelectionList* list = new MSelectionList;
    return *list;
}

std::set<MCallbackId>& inertCallbacks()
{
    static std::set<MCallbackId>* ids = new std::set<MCallbackId>;
    return *ids;
}

}  // namespace

// ---- MGlobal -------------------------------------------------------------------------------------
MGlobal::MMayaState MGlobal::mayaState(MStatus* ReturnStatus)
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return state().mayaState;
}
MString MGlobal::mayaVersion() { return MString("2017"); }
int MGlobal::apiVersion() { return MAYA_API_VERSION; }

MStatus MGlobal::executeCommand(const MString& command, bool, bool) { return runMel(command, nullptr); }
MStatus MGlobal::executeCommand(const MString& command, MString& result, bool, bool)
{
    std::string text;
    MStatus status = runMel(command, &text);
    result = text.c_str();
    return status;
}
MStatus MGlobal::executeCommand(const MString& command, int& result, bool, bool)
{
    std::string text;
    MStatus status = runMel(command, &text);
    result = MString(text.c_str()).asInt();
    return status;
}
MStatus MGlobal::executeCommand(const MString& command, MStringArray& result, bool, bool)
{
    std::string text;
    MStatus status = runMel(command, &text);
    MString(text.c_str()).split(' ', result);
    return status;
}
MStatus MGlobal::executeCommand(const MString& command, double& result, bool, bool)
{
    std::string text;
    MStatus status = runMel(command, &text);
    result = MString(text.c_str()).asDouble();
    return status;
}
void MGlobal::executeCommandOnIdle(const MString& command, bool)
{
    recordCall("MGlobal::executeCommandOnIdle", command.asChar());
    state().melCommands.push_back(command.asChar());
}
MStatus MGlobal::executePythonCommandOnIdle(const MString& command, bool)
{
    recordCall("MGlobal::executePythonCommandOnIdle", command.asChar());
    MStatus status;
    if (takeInjectedFailure("MGlobal::executePythonCommandOnIdle", &status)) {
        recordLastCallFailed();
        return status;
    }
    state().pythonIdleQueue.push_back(command.asChar());
    return MStatus::kSuccess;
}
MStatus MGlobal::executePythonCommand(const MString& command, bool, bool)
{
    recordCall("MGlobal::executePythonCommand", command.asChar());
    MStatus status;
    if (takeInjectedFailure("MGlobal::executePythonCommand", &status)) {
        recordLastCallFailed();
        return status;
    }
    return MStatus::kSuccess;
}
MString MGlobal::executePythonCommandStringResult(const MString& command, bool, bool, MStatus* ReturnStatus)
{
    MStatus status = executePythonCommand(command);
    if (ReturnStatus)
        *ReturnStatus = status;
    return MString();
}

void MGlobal::displayInfo(const MString& theMessage) { noteDisplayed("info", theMessage.asChar()); }
void MGlobal::displayWarning(const MString& theWarning) { noteDisplayed("warning", theWarning.asChar()); }
void MGlobal::displayError(const MString& theError) { noteDisplayed("error", theError.asChar()); }

MStatus MGlobal::getActiveSelectionList(MSelectionList& dest, bool)
{
    dest = activeSelection();
    return MStatus::kSuccess;
}
MStatus MGlobal::setActiveSelectionList(const MSelectionList& src, ListAdjustment adjustment)
{
    if (adjustment == kReplaceList)
        activeSelection() = src;
    else if (adjustment == kRemoveFromList)
        activeSelection().merge(src, MSelectionList::kRemoveFromList);
    else
        activeSelection().merge(src);
    return MStatus::kSuccess;
}
MStatus MGlobal::getSelectionListByName(const MString& name, MSelectionList& list)
{
    list.clear();
    return list.add(name);
}
MStatus MGlobal::clearSelectionList()
{
    activeSelection().clear();
    return MStatus::kSuccess;
}
MString MGlobal::currentUnitString() { return MString("cm"); }

// ---- MRenderView -----------------------------------------------------------------------------------
bool MRenderView::doesRenderEditorExist() { return state().renderEditorExists; }

// ---- MSelectionMask ----------------------------------------------------------------------------------
MSelectionMask::MSelectionMask() = default;
MSelectionMask::MSelectionMask(SelectionType selType) { mTypes.insert("#" + std::to_string(int(selType))); }
MSelectionMask::MSelectionMask(const MString& selTypeName) { mTypes.insert(selTypeName.asChar()); }
MSelectionMask::MSelectionMask(const MSelectionMask& other) = default;
MSelectionMask::~MSelectionMask() = default;
MSelectionMask& MSelectionMask::operator=(const MSelectionMask& other) = default;
MStatus MSelectionMask::setMask(SelectionType selType)
{
    mTypes = {"#" + std::to_string(int(selType))};
    return MStatus::kSuccess;
}
MStatus MSelectionMask::setMask(const MSelectionMask& mask)
{
    mTypes = mask.mTypes;
    return MStatus::kSuccess;
}
MStatus MSelectionMask::addMask(SelectionType selType)
{
    mTypes.insert("#" + std::to_string(int(selType)));
    return MStatus::kSuccess;
}
MStatus MSelectionMask::addMask(const MString& selTypeName)
{
    mTypes.insert(selTypeName.asChar());
    return MStatus::kSuccess;
}
bool MSelectionMask::intersects(SelectionType selType, MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mTypes.count("#" + std::to_string(int(selType))) > 0;
}
bool MSelectionMask::intersects(const MSelectionMask& mask, MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    for (const std::string& t : mask.mTypes)
        if (mTypes.count(t))
            return true;
    return false;
}
bool MSelectionMask::registerSelectionType(const MString& selTypeName, int priority)
{
    recordCall("MSelectionMask::registerSelectionType", std::string(selTypeName.asChar()) + " " + std::to_string(priority));
    StandinState& s = state();
    if (takeInjectedFailure("MSelectionMask::registerSelectionType") || selTypeName.length() == 0 ||
        s.selectionTypes.count(selTypeName.asChar())) {
        recordLastCallFailed();
        return false;
    }
    s.selectionTypes[selTypeName.asChar()] = priority;
    return true;
}
bool MSelectionMask::deregisterSelectionType(const MString& selTypeName)
{
    recordCall("MSelectionMask::deregisterSelectionType", selTypeName.asChar());
    StandinState& s = state();
    if (takeInjectedFailure("MSelectionMask::deregisterSelectionType") || !s.selectionTypes.erase(selTypeName.asChar())) {
        recordLastCallFailed();
        return false;
    }
    return true;
}
int MSelectionMask::getSelectionTypePriority(const MString& selTypeName)
{
    recordCall("MSelectionMask::getSelectionTypePriority", selTypeName.asChar());
    const StandinState& s = state();
    auto found = s.selectionTypes.find(selTypeName.asChar());
    return found == s.selectionTypes.end() ? 0 : found->second;
}

// ---- MStringResource -----------------------------------------------------------------------------------
MString MStringResource::getString(const MStringResourceId& id, MStatus& status)
{
    if (takeInjectedFailure("MStringResource::getString", &status))
        return MString();
    status = MStatus::kSuccess;
    const StandinState& s = state();
    auto found = s.stringResources.find(std::string(id.getModule().asChar()) + ":" + id.getKey().asChar());
    return found == s.stringResources.end() ? id.getDefault() : MString(found->second.c_str());
}
MString MStringResource::getString(const MStringResourceId& id, const MStringArray& args, MString& result,
                                   MStatus& status)
{
    MString text = getString(id, status);
    for (unsigned int i = 0; i < args.length(); ++i)
        text.substitute(MString("^") + int(i + 1) + "s", args[i]);
    result = text;
    return result;
}
MStatus MStringResource::registerString(const MStringResourceId& id)
{
    recordCall("MStringResource::registerString",
               std::string(id.getModule().asChar()) + ":" + id.getKey().asChar());
    MStatus status;
    if (takeInjectedFailure("MStringResource::registerString", &status)) {
        recordLastCallFailed();
        return status;
    }
    std::string key = std::string(id.getModule().asChar()) + ":" + id.getKey().asChar();
    state().stringResources.emplace(key, id.getDefault().asChar());
    return MStatus::kSuccess;
}

// ---- Messages --------------------------------------------------------------------------------------------
namespace {
MCallbackId addNodeCallback(MObject& node, const Callback& proto, bool preRemoval, MStatus* ReturnStatus,
                            const char* callName)
{
    if (takeInjectedFailure(callName, ReturnStatus))
        return 0;
    std::shared_ptr<NodeImpl> n = nodeOf(node);
    if (!n || !n->alive) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return 0;
    }
    Callback cb = proto;
    cb.id = graph().nextCallbackId++;
    (preRemoval ? n->preRemoval : n->destroyed).push_back(cb);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return cb.id;
}
}  // namespace

MCallbackId MNodeMessage::addNodePreRemovalCallback(MObject& node, MMessage::MNodeFunction func, void* clientData,
                                                    MStatus* ReturnStatus)
{
    Callback cb;
    cb.nodeFunction = func;
    cb.clientData = clientData;
    return addNodeCallback(node, cb, true, ReturnStatus, "MNodeMessage::addNodePreRemovalCallback");
}
MCallbackId MNodeMessage::addNodeDestroyedCallback(MObject& node, MMessage::MBasicFunction func, void* clientData,
                                                   MStatus* ReturnStatus)
{
    Callback cb;
    cb.basicFunction = func;
    cb.clientData = clientData;
    return addNodeCallback(node, cb, false, ReturnStatus, "MNodeMessage::addNodeDestroyedCallback");
}
// Accepted and kept, never called by the stand-in.
MCallbackId MNodeMessage::addAttributeChangedCallback(MObject& node, MAttr2PlugFunction, void*, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MNodeMessage::addAttributeChangedCallback", ReturnStatus) || !nodeOf(node)) {
        if (ReturnStatus && *ReturnStatus)
            *ReturnStatus = MStatus::kInvalidParameter;
        return 0;
    }
    MCallbackId id = graph().nextCallbackId++;
    inertCallbacks().insert(id);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return id;
}
MCallbackId MNodeMessage::addNodeDirtyPlugCallback(MObject& node, MNodePlugFunction, void*, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MNodeMessage::addNodeDirtyPlugCallback", ReturnStatus) || !nodeOf(node)) {
        if (ReturnStatus && *ReturnStatus)
            *ReturnStatus = MStatus::kInvalidParameter;
        return 0;
    }
    MCallbackId id = graph().nextCallbackId++;
    inertCallbacks().insert(id);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return id;
}

MStatus MMessage::removeCallback(MCallbackId id)
{
    MStatus status;
    if (takeInjectedFailure("MMessage::removeCallback", &status))
        return status;
    if (inertCallbacks().erase(id))
        return MStatus::kSuccess;
    for (const auto& node : graph().nodes)
        for (std::vector<Callback>* list : {&node->preRemoval, &node->destroyed})
            for (auto it = list->begin(); it != list->end(); ++it)
                if (it->id == id) {
                    list->erase(it);
                    return MStatus::kSuccess;
                }
    return MStatus::kFailure;
}
MStatus MMessage::removeCallbacks(MCallbackIdArray& ids)
{
    MStatus result;
    for (unsigned int i = 0; i < ids.length(); ++i) {
        MStatus s = removeCallback(ids[i]);
        if (!s)
            result = s;
    }
    return result;
}
MCallbackId MMessage::currentCallbackId(MStatus* ReturnStatus)
{
    setStatus(ReturnStatus, MStatus::kFailure);
    return 0;
}
MStatus MMessage::nodeCallbacks(MObject& node, MCallbackIdArray& ids)
{
    ids.clear();
    std::shared_ptr<NodeImpl> n = nodeOf(node);
    if (!n)
        return MStatus::kInvalidParameter;
    for (const Callback& cb : n->preRemoval)
        ids.append(cb.id);
    for (const Callback& cb : n->destroyed)
        ids.append(cb.id);
    return MStatus::kSuccess;
}

// ---- MSelectionList ---------------------------------------------------------------------------------------
MSelectionList::MSelectionList() = default;
MSelectionList::MSelectionList(const MSelectionList& src) = default;
MSelectionList::~MSelectionList() = default;
MSelectionList& MSelectionList::operator=(const MSelectionList& other) = default;
MStatus MSelectionList::clear()
{
    mItems.clear();
    return MStatus::kSuccess;
}
bool MSelectionList::isEmpty(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mItems.empty();
}
unsigned int MSelectionList::length(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return unsigned(mItems.size());
}

MStatus MSelectionList::add(const MString& matchString, bool)
{
    MStatus status;
    if (takeInjectedFailure("MSelectionList::add", &status))
        return status;
    std::string text = matchString.asChar();
    std::string nodePart = text, attrPart;
    size_t dot = text.find('.');
    if (dot != std::string::npos) {
        nodePart = text.substr(0, dot);
        attrPart = text.substr(dot + 1);
    }
    // A name, a full path "|a|b" or a partial path "a|b"; it has to name one node.
    std::shared_ptr<NodeImpl> node;
    int matches = 0;
    for (const auto& n : graph().nodes) {
        if (!n->alive)
            continue;
        bool match;
        if (!nodePart.empty() && nodePart[0] == '|') {
            match = fullPathName(n) == nodePart;
        } else if (nodePart.find('|') != std::string::npos) {
            std::string full = fullPathName(n);
            match = full.size() > nodePart.size() &&
                    full.compare(full.size() - nodePart.size(), nodePart.size(), nodePart) == 0 &&
                    full[full.size() - nodePart.size() - 1] == '|';
        } else {
            match = n->name == nodePart;
        }
        if (match) {
            node = n;
            ++matches;
        }
    }
    if (matches > 1)
        return MStatus::kInvalidParameter;   // more than one node has that name
    if (!node)
        return MStatus::kInvalidParameter;
    if (!attrPart.empty()) {
        MFnDependencyNode fn{MObject(node)};
        MStatus found;
        MPlug plug = fn.findPlug(MString(attrPart.c_str()), true, &found);
        if (!found)
            return MStatus::kInvalidParameter;
        return add(plug);
    }
    if (node->type->dag) {
        MDagPath path;
        MDagPath::getAPathTo(MObject(node), path);
        return add(path);
    }
    return add(MObject(node));
}
MStatus MSelectionList::add(const MObject& object, bool)
{
    std::shared_ptr<NodeImpl> node = nodeOf(object);
    if (!node || !node->alive)
        return MStatus::kInvalidParameter;
    if (node->type->dag) {
        MDagPath path;
        MDagPath::getAPathTo(object, path);
        return add(path);
    }
    if (hasItem(object))
        return MStatus::kSuccess;
    Item item;
    item.node = object;
    mItems.push_back(item);
    return MStatus::kSuccess;
}
MStatus MSelectionList::add(const MDagPath& object, const MObject& component, bool)
{
    if (!object.isValid())
        return MStatus::kInvalidParameter;
    if (hasItem(object, component))
        return MStatus::kSuccess;
    Item item;
    item.node = object.node();
    for (unsigned int up = object.length(); up > 0; --up) {
        MDagPath p(object);
        p.pop(up - 1);
        item.path.push_back(p.node());
    }
    item.component = component;
    mItems.push_back(item);
    return MStatus::kSuccess;
}
MStatus MSelectionList::add(const MPlug& plug, bool)
{
    if (plug.isNull())
        return MStatus::kInvalidParameter;
    Item item;
    item.node = plug.node();
    item.attribute = plug.attribute();
    item.index = plug.standinIndex();
    mItems.push_back(item);
    return MStatus::kSuccess;
}
MStatus MSelectionList::merge(const MSelectionList& other, MergeStrategy strategy)
{
    for (const Item& item : other.mItems) {
        auto same = [&](const Item& x) {
            return x.node == item.node && x.path == item.path && x.component == item.component &&
                   x.attribute == item.attribute && x.index == item.index;
        };
        auto found = std::find_if(mItems.begin(), mItems.end(), same);
        if (strategy == kRemoveFromList || (strategy == kXORWithList && found != mItems.end())) {
            if (found != mItems.end())
                mItems.erase(found);
        } else if (found == mItems.end()) {
            mItems.push_back(item);
        }
    }
    return MStatus::kSuccess;
}
MStatus MSelectionList::remove(unsigned int index)
{
    if (index >= mItems.size())
        return MStatus::kInvalidParameter;
    mItems.erase(mItems.begin() + index);
    return MStatus::kSuccess;
}
MStatus MSelectionList::getDependNode(unsigned int index, MObject& depNode) const
{
    if (index >= mItems.size())
        return MStatus::kInvalidParameter;
    depNode = mItems[index].node;
    return MStatus::kSuccess;
}
MStatus MSelectionList::getDagPath(unsigned int index, MDagPath& dagPath, MObject& component) const
{
    if (index >= mItems.size() || mItems[index].path.empty())
        return MStatus::kFailure;
    MDagPath path;
    for (const MObject& node : mItems[index].path)
        path.push(node);
    dagPath = path;
    component = mItems[index].component;
    return MStatus::kSuccess;
}
MStatus MSelectionList::getDagPath(unsigned int index, MDagPath& dagPath) const
{
    MObject component;
    return getDagPath(index, dagPath, component);
}
MStatus MSelectionList::getPlug(unsigned int index, MPlug& plug) const
{
    if (index >= mItems.size() || mItems[index].attribute.isNull())
        return MStatus::kFailure;
    plug = MPlug(mItems[index].node, mItems[index].attribute, mItems[index].index);
    return MStatus::kSuccess;
}
MStatus MSelectionList::getSelectionStrings(MStringArray& array) const
{
    array.clear();
    for (const Item& item : mItems) {
        std::shared_ptr<NodeImpl> node = nodeOf(item.node);
        if (!node)
            continue;
        if (!item.attribute.isNull())
            array.append(MString(plugName(*node, attrOf(item.attribute).get(), item.index).c_str()));
        else
            array.append(MString(node->type->dag ? partialPathName(node).c_str() : node->name.c_str()));
    }
    return MStatus::kSuccess;
}
bool MSelectionList::hasItem(const MObject& item, MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    for (const Item& x : mItems)
        if (x.node == item && x.attribute.isNull())
            return true;
    return false;
}
bool MSelectionList::hasItem(const MDagPath& item, const MObject& component, MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    for (const Item& x : mItems) {
        if (x.path.size() != item.length() || !x.attribute.isNull() || x.component != component)
            continue;
        MDagPath p;
        for (const MObject& node : x.path)
            p.push(node);
        if (p == item)
            return true;
    }
    return false;
}

// ---- MFileObject ---------------------------------------------------------------------------------------------
MFileObject::MFileObject() : mMethod(kDefault) {}
MFileObject::MFileObject(const MFileObject& other) = default;
MFileObject::~MFileObject() = default;
MFileObject& MFileObject::operator=(const MFileObject& other) = default;

MStatus MFileObject::setRawName(const MString& fileName)
{
    MString path = rawPath();
    mRaw = path.length() ? path + "/" + fileName : fileName;
    mOverride.clear();
    return MStatus::kSuccess;
}
MStatus MFileObject::setRawPath(const MString& filePath)
{
    MString name = rawName();
    mRaw = filePath.length() ? filePath + "/" + name : name;
    mOverride.clear();
    return MStatus::kSuccess;
}
MStatus MFileObject::setRawFullName(const MString& fullFileName)
{
    MStatus status;
    if (takeInjectedFailure("MFileObject::setRawFullName", &status))
        return status;
    mRaw = fullFileName;
    mOverride.clear();
    return MStatus::kSuccess;
}
MStatus MFileObject::setRawURI(const MString& fileURI)
{
    std::string text = fileURI.asChar();
    if (text.compare(0, 7, "file://") == 0)
        text = text.substr(7);
    return setRawFullName(MString(text.c_str()));
}
MStatus MFileObject::overrideResolvedFullName(const MString& fullFileName, bool)
{
    mOverride = fullFileName;
    return MStatus::kSuccess;
}
MStatus MFileObject::setResolveMethod(MFileResolveMethod method)
{
    MStatus status;
    if (takeInjectedFailure("MFileObject::setResolveMethod", &status))
        return status;
    mMethod = method;
    return MStatus::kSuccess;
}
MFileObject::MFileResolveMethod MFileObject::resolveMethod() const { return mMethod; }

MString MFileObject::rawFullName() const { return mRaw; }
MString MFileObject::rawName() const
{
    int slash = mRaw.rindex('/');
    return slash < 0 ? mRaw : mRaw.substring(slash + 1, int(mRaw.length()) - 1);
}
MString MFileObject::rawPath() const
{
    int slash = mRaw.rindex('/');
    return slash < 0 ? MString() : mRaw.substring(0, slash - 1 < 0 ? 0 : slash - 1);
}
MString MFileObject::rawURI() const { return MString("file://") + mRaw; }
MString MFileObject::expandedFullName() const { return mRaw.expandFilePath(); }
MString MFileObject::expandedPath() const
{
    MString full = expandedFullName();
    int slash = full.rindex('/');
    return slash < 0 ? MString() : full.substring(0, slash);
}

namespace {

namespace fs = std::filesystem;

bool existsPath(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::exists(fs::path(path), ec);
}

std::string workspaceJoin(const std::string& relative)
{
    const std::string& ws = state().workspace;
    fs::path base = ws.empty() ? fs::current_path() : fs::path(ws);
    return (base / relative).lexically_normal().string();
}

// The first existing file the methods find, or "" when none.
std::string resolve(const std::string& name, int method)
{
    if (name.empty())
        return "";
    bool absolute = name[0] == '/';
    if (absolute && (method & (MFileObject::kExact | MFileObject::kDirMap | MFileObject::kReferenceMapping)) &&
        existsPath(name))
        return fs::path(name).lexically_normal().string();
    if (!absolute && (method & (MFileObject::kExact | MFileObject::kRelative))) {
        std::string joined = workspaceJoin(name);
        if (existsPath(joined))
            return joined;
    }
    if (method & MFileObject::kBaseName) {
        std::string base = fs::path(name).filename().string();
        if (!base.empty()) {
            std::string joined = workspaceJoin(base);
            if (existsPath(joined))
                return joined;
        }
    }
    return "";
}

}  // namespace

MString MFileObject::resolvedFullName() const
{
    if (mOverride.length())
        return mOverride;
    std::string expanded = expandedFullName().asChar();
    std::string found = resolve(expanded, int(mMethod));
    return MString(found.empty() ? expanded.c_str() : found.c_str());
}
MString MFileObject::resolvedName() const
{
    std::string full = resolvedFullName().asChar();
    size_t slash = full.rfind('/');
    return MString(slash == std::string::npos ? full.c_str() : full.substr(slash + 1).c_str());
}
MString MFileObject::resolvedPath() const
{
    std::string full = resolvedFullName().asChar();
    size_t slash = full.rfind('/');
    return MString(slash == std::string::npos ? "" : full.substr(0, slash + 1).c_str());
}
bool MFileObject::exists() const
{
    if (mOverride.length())
        return existsPath(mOverride.asChar());
    return !resolve(expandedFullName().asChar(), int(mMethod)).empty();
}
bool MFileObject::isSet() const { return mRaw.length() > 0; }
MString MFileObject::name() const { return resolvedName(); }
MString MFileObject::path() const { return resolvedPath(); }
MString MFileObject::fullName() const { return resolvedFullName(); }
