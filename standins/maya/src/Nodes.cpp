// Node classes and node function sets: MPxNode, MPxSurfaceShape,
// MFnDependencyNode, MFnDagNode, MDagPath, MFnRenderLayer, MNodeClass,
// MDGModifier and the scene's current time.
#include <maya/MAnimControl.h>
#include <maya/MDGModifier.h>
#include <maya/MDagPath.h>
#include <maya/MDagPathArray.h>
#include <maya/MDataBlock.h>
#include <maya/MDoubleArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnRenderLayer.h>
#include <maya/MGlobal.h>
#include <maya/MNodeClass.h>
#include <maya/MObjectArray.h>
#include <maya/MPlugArray.h>
#include <maya/MPxNode.h>
#include <maya/MPxSurfaceShape.h>

#include "DependencyGraph.h"
#include "StandinRecorder.h"
#include "StandinState.h"

#include <algorithm>
#include <cstdlib>

using namespace mayastandin;

namespace {

void setStatus(MStatus* s, MStatus::MStatusCode code)
{
    if (s)
        *s = code;
}

std::shared_ptr<NodeImpl> liveNode(const MObject& object)
{
    std::shared_ptr<NodeImpl> node = nodeOf(object);
    return node && node->alive ? node : nullptr;
}

}  // namespace

// ---- MPxNode ------------------------------------------------------------------------------
MObject MPxNode::message;
MObject MPxNode::isHistoricallyInteresting;
MObject MPxNode::caching;
MObject MPxNode::state;
MObject MPxNode::frozen;

MPxNode::MPxNode() = default;
MPxNode::~MPxNode() = default;
void MPxNode::postConstructor() {}
MStatus MPxNode::compute(const MPlug&, MDataBlock&) { return MStatus::kUnknownParameter; }
bool MPxNode::getInternalValueInContext(const MPlug& plug, MDataHandle& handle, MDGContext&)
{
    return getInternalValue(plug, handle);
}
bool MPxNode::setInternalValueInContext(const MPlug& plug, const MDataHandle& handle, MDGContext&)
{
    return setInternalValue(plug, handle);
}
bool MPxNode::getInternalValue(const MPlug&, MDataHandle&) { return false; }
bool MPxNode::setInternalValue(const MPlug&, const MDataHandle&) { return false; }
int MPxNode::internalArrayCount(const MPlug&, const MDGContext&) const { return -1; }
void MPxNode::copyInternalData(MPxNode*) {}
MStatus MPxNode::legalConnection(const MPlug&, const MPlug&, bool, bool&) const { return MStatus::kUnknownParameter; }
MStatus MPxNode::legalDisconnection(const MPlug&, const MPlug&, bool, bool&) const { return MStatus::kUnknownParameter; }
MStatus MPxNode::connectionMade(const MPlug&, const MPlug&, bool) { return MStatus::kUnknownParameter; }
MStatus MPxNode::connectionBroken(const MPlug&, const MPlug&, bool) { return MStatus::kUnknownParameter; }
MStatus MPxNode::setDependentsDirty(const MPlug&, MPlugArray&) { return MStatus::kSuccess; }
MStatus MPxNode::shouldSave(const MPlug&, bool&) { return MStatus::kUnknownParameter; }
MPxNode::Type MPxNode::type() const { return kDependNode; }
bool MPxNode::isAbstractClass() const { return false; }
bool MPxNode::isPassiveOutput(const MPlug&) const { return false; }

MObject MPxNode::thisMObject() const { return MObject(mStandinNode.lock()); }
MTypeId MPxNode::typeId() const
{
    std::shared_ptr<NodeImpl> node = nodeOf(thisMObject());
    return node ? node->type->id : MTypeId();
}
MString MPxNode::typeName() const
{
    std::shared_ptr<NodeImpl> node = nodeOf(thisMObject());
    return node ? MString(node->type->name.c_str()) : MString();
}
MString MPxNode::name() const
{
    std::shared_ptr<NodeImpl> node = nodeOf(thisMObject());
    return node ? MString(node->name.c_str()) : MString();
}
MDataBlock MPxNode::forceCache(MDGContext&) { return MDataBlock(thisMObject()); }
MStatus MPxNode::setExistWithoutInConnections(bool) { return MStatus::kSuccess; }
bool MPxNode::existWithoutInConnections(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return true;
}
MStatus MPxNode::setExistWithoutOutConnections(bool) { return MStatus::kSuccess; }
bool MPxNode::existWithoutOutConnections(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return true;
}

MStatus MPxNode::addAttribute(const MObject& attr)
{
    MStatus status;
    if (takeInjectedFailure("MPxNode::addAttribute", &status))
        return status;
    std::shared_ptr<NodeType> type = graph().initializing;
    std::shared_ptr<AttrImpl> a = attrOf(attr);
    if (!type || !a)
        return MStatus::kFailure;
    return addAttributeTo(*type, a);
}

MStatus MPxNode::attributeAffects(const MObject& whenChanges, const MObject& isAffected)
{
    MStatus status;
    if (takeInjectedFailure("MPxNode::attributeAffects", &status))
        return status;
    std::shared_ptr<NodeType> type = graph().initializing;
    std::shared_ptr<AttrImpl> from = attrOf(whenChanges), to = attrOf(isAffected);
    if (!type || !from || !to)
        return MStatus::kFailure;
    auto has = [&](const std::shared_ptr<AttrImpl>& a) {
        return std::find(type->attributes.begin(), type->attributes.end(), a) != type->attributes.end();
    };
    if (!has(from) || !has(to))
        return MStatus::kInvalidParameter;
    type->affects[from.get()].push_back(to);
    type->affected.insert(to.get());
    return MStatus::kSuccess;
}

MStatus MPxNode::inheritAttributesFrom(const MString& parentClassName)
{
    std::shared_ptr<NodeType> type = graph().initializing;
    std::shared_ptr<NodeType> base = findType(parentClassName.asChar());
    if (!type || !base)
        return MStatus::kFailure;
    for (const auto& attr : base->attributes)
        if (!attr->parentAttr() &&
            std::find(type->attributes.begin(), type->attributes.end(), attr) == type->attributes.end())
            addAttributeTo(*type, attr);
    for (const auto& entry : base->affects)
        for (const auto& target : entry.second) {
            type->affects[entry.first].push_back(target);
            type->affected.insert(target.get());
        }
    return MStatus::kSuccess;
}

// ---- MPxSurfaceShape ---------------------------------------------------------------------------
MObject MPxSurfaceShape::isRenderable;
MObject MPxSurfaceShape::mHasHistoryOnCreate;
MPxSurfaceShape::MPxSurfaceShape() : mRenderable(false) {}
MPxSurfaceShape::~MPxSurfaceShape() = default;
MPxNode::Type MPxSurfaceShape::type() const { return kSurfaceShape; }
bool MPxSurfaceShape::isBounded() const { return false; }
MBoundingBox MPxSurfaceShape::boundingBox() const { return MBoundingBox(); }
MStatus MPxSurfaceShape::childChanged(MChildChanged) { return MStatus::kSuccess; }
bool MPxSurfaceShape::excludeAsPluginShape() const { return true; }
bool MPxSurfaceShape::canMakeLive() const { return false; }
bool MPxSurfaceShape::deleteComponents(const MObjectArray&, MDoubleArray&) { return false; }
MStatus MPxSurfaceShape::setRenderable(bool state)
{
    mRenderable = state;
    return MStatus::kSuccess;
}

// ---- MFnDependencyNode ------------------------------------------------------------------------------
MFnDependencyNode::MFnDependencyNode() = default;
MFnDependencyNode::MFnDependencyNode(MObject& object, MStatus* ReturnStatus)
    : MFnDependencyNode(static_cast<const MObject&>(object), ReturnStatus) {}
MFnDependencyNode::MFnDependencyNode(const MObject& object, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnDependencyNode::MFnDependencyNode", ReturnStatus))
        return;
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnDependencyNode::~MFnDependencyNode() = default;
MFn::Type MFnDependencyNode::type() const { return MFn::kDependencyNode; }
bool MFnDependencyNode::accepts(const MObject& object) const
{
    return object.hasFn(MFn::kDependencyNode) && liveNode(object);
}

MObject MFnDependencyNode::create(const MTypeId& typeId, MStatus* ReturnStatus)
{
    std::shared_ptr<NodeType> type = findType(typeId);
    if (!type) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    return create(MString(type->name.c_str()), ReturnStatus);
}
MObject MFnDependencyNode::create(const MTypeId& typeId, const MString& name, MStatus* ReturnStatus)
{
    std::shared_ptr<NodeType> type = findType(typeId);
    if (!type) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    return create(MString(type->name.c_str()), name, ReturnStatus);
}
MObject MFnDependencyNode::create(const MString& type, MStatus* ReturnStatus) { return create(type, MString(), ReturnStatus); }
MObject MFnDependencyNode::create(const MString& type, const MString& name, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnDependencyNode::create", ReturnStatus))
        return MObject();
    std::shared_ptr<NodeType> t = findType(type.asChar());
    if (t && t->dag) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);   // DAG nodes are created with MFnDagNode
        return MObject();
    }
    std::shared_ptr<NodeImpl> node = createNode(type.asChar(), name.asChar(), nullptr, ReturnStatus);
    mObject = node ? MObject(node) : MObject();
    return mObject;
}

MTypeId MFnDependencyNode::typeId(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node ? node->type->id : MTypeId();
}
MString MFnDependencyNode::typeName(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node ? MString(node->type->name.c_str()) : MString();
}
MString MFnDependencyNode::name(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node ? MString(node->name.c_str()) : MString();
}
MString MFnDependencyNode::absoluteName(MStatus* ReturnStatus) const { return MString(":") + name(ReturnStatus); }
MString MFnDependencyNode::setName(const MString& newName, bool, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnDependencyNode::setName", ReturnStatus))
        return MString();
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    if (!node || newName.length() == 0) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MString();
    }
    if (node->name != newName.asChar())
        node->name = uniqueName(newName.asChar(), node->parent.lock().get(), node->type->dag, node.get());
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MString(node->name.c_str());
}
MString MFnDependencyNode::pluginName(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    if (!node)
        return MString();
    std::shared_ptr<PluginImpl> plugin = node->type->plugin.lock();
    return plugin ? MString(plugin->name.c_str()) : MString();
}

MStatus MFnDependencyNode::getConnections(MPlugArray& array) const
{
    array.clear();
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    if (!node)
        return MStatus::kInvalidParameter;
    for (const Connection& c : graph().connections) {
        MPlug p;
        if (c.srcNode == node)
            p = plugOf(node, c.srcAttr, c.srcIndex);
        else if (c.dstNode == node)
            p = plugOf(node, c.dstAttr, c.dstIndex);
        else
            continue;
        bool known = false;
        for (unsigned int i = 0; i < array.length(); ++i)
            known = known || array[i] == p;
        if (!known)
            array.append(p);
    }
    return MStatus::kSuccess;
}
unsigned int MFnDependencyNode::attributeCount(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node ? unsigned(node->allAttributes().size()) : 0u;
}
MObject MFnDependencyNode::attribute(unsigned int index, MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    if (!node) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    std::vector<std::shared_ptr<AttrImpl>> all = node->allAttributes();
    if (index >= all.size()) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MObject(all[index]);
}
MObject MFnDependencyNode::reorderedAttribute(unsigned int index, MStatus* ReturnStatus) const
{
    return attribute(index, ReturnStatus);
}
MObject MFnDependencyNode::attribute(const MString& attrName, MStatus* ReturnStatus) const
{
    if (takeInjectedFailure("MFnDependencyNode::attribute", ReturnStatus))
        return MObject();
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    std::shared_ptr<AttrImpl> attr = node ? findAttribute(*node, attrName.asChar()) : nullptr;
    setStatus(ReturnStatus, attr ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return attr ? MObject(attr) : MObject();
}
MFnDependencyNode::MAttrClass MFnDependencyNode::attributeClass(const MObject& attr, MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(attr);
    setStatus(ReturnStatus, a ? MStatus::kSuccess : MStatus::kInvalidParameter);
    if (!a)
        return kInvalidAttr;
    return a->dynamic ? kLocalDynamicAttr : (a->extension ? kExtensionAttr : kNormalAttr);
}
bool MFnDependencyNode::hasAttribute(const MString& name, MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node && findAttribute(*node, name.asChar()) != nullptr;
}
MStatus MFnDependencyNode::addAttribute(const MObject& attr)
{
    MStatus status;
    if (takeInjectedFailure("MFnDependencyNode::addAttribute", &status))
        return status;
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    std::shared_ptr<AttrImpl> a = attrOf(attr);
    if (!node || !a)
        return MStatus::kInvalidParameter;
    NodeType scratch;
    scratch.attributes = node->allAttributes();
    MStatus st = addAttributeTo(scratch, a);
    if (!st)
        return st;
    std::vector<std::shared_ptr<AttrImpl>> added(scratch.attributes.begin() + long(node->allAttributes().size()),
                                                 scratch.attributes.end());
    for (const auto& each : added) {
        each->dynamic = true;
        node->dynamicAttributes.push_back(each);
    }
    return MStatus::kSuccess;
}
MStatus MFnDependencyNode::removeAttribute(const MObject& attr)
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    std::shared_ptr<AttrImpl> a = attrOf(attr);
    if (!node || !a || !a->dynamic)
        return MStatus::kInvalidParameter;
    auto& list = node->dynamicAttributes;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::shared_ptr<AttrImpl>& x) {
                                  return x == a || x->parentAttr() == a;
                              }),
               list.end());
    return MStatus::kSuccess;
}

namespace {

// "attr", "parent.child", "array[3]", "array[3].child".
MPlug plugByPath(const std::shared_ptr<NodeImpl>& node, const std::string& path)
{
    std::shared_ptr<AttrImpl> current;
    int index = -1;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t dot = path.find('.', pos);
        std::string segment = path.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
        int segmentIndex = -1;
        size_t bracket = segment.find('[');
        if (bracket != std::string::npos) {
            if (segment.back() != ']')
                return MPlug();
            std::string digits = segment.substr(bracket + 1, segment.size() - bracket - 2);
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
                return MPlug();
            segmentIndex = std::atoi(digits.c_str());
            segment = segment.substr(0, bracket);
        }
        std::shared_ptr<AttrImpl> next;
        if (!current) {
            next = findAttribute(*node, segment);
        } else {
            for (const auto& child : current->children)
                if (child->longName == segment || child->shortName == segment)
                    next = child;
        }
        if (!next)
            return MPlug();
        if (segmentIndex >= 0) {
            if (!next->array)
                return MPlug();
            index = segmentIndex;
        }
        current = next;
        if (dot == std::string::npos)
            break;
        pos = dot + 1;
    }
    return current ? plugOf(node, current.get(), index) : MPlug();
}

}  // namespace

MPlug MFnDependencyNode::findPlug(const MString& attrName, bool, MStatus* ReturnStatus) const
{
    if (takeInjectedFailure("MFnDependencyNode::findPlug", ReturnStatus))
        return MPlug();
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    if (!node) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MPlug();
    }
    MPlug plug = plugByPath(node, attrName.asChar());
    setStatus(ReturnStatus, plug.isNull() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return plug;
}
MPlug MFnDependencyNode::findPlug(const MString& attrName, MStatus* ReturnStatus) const
{
    return findPlug(attrName, true, ReturnStatus);
}
MPlug MFnDependencyNode::findPlug(const MObject& attr, bool, MStatus* ReturnStatus) const
{
    if (takeInjectedFailure("MFnDependencyNode::findPlug", ReturnStatus))
        return MPlug();
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    std::shared_ptr<AttrImpl> a = attrOf(attr);
    if (!node || !a) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MPlug();
    }
    std::vector<std::shared_ptr<AttrImpl>> all = node->allAttributes();
    if (std::find(all.begin(), all.end(), a) == all.end()) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MPlug();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MPlug(mObject, attr);
}
MPlug MFnDependencyNode::findPlug(const MObject& attr, MStatus* ReturnStatus) const
{
    return findPlug(attr, true, ReturnStatus);
}

MPxNode* MFnDependencyNode::userNode(MStatus* ReturnStatus) const
{
    if (takeInjectedFailure("MFnDependencyNode::userNode", ReturnStatus))
        return nullptr;
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    if (!node || node->type->builtIn) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return nullptr;
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return node->user;
}
bool MFnDependencyNode::isFromReferencedFile(MStatus* ReturnStatus) const { setStatus(ReturnStatus, MStatus::kSuccess); return false; }
bool MFnDependencyNode::isShared(MStatus* ReturnStatus) const { setStatus(ReturnStatus, MStatus::kSuccess); return false; }
bool MFnDependencyNode::isDefaultNode(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node && (node->name == "defaultRenderLayer" || node->name == "time1");
}
bool MFnDependencyNode::isLocked(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node && node->locked;
}
MStatus MFnDependencyNode::setLocked(bool locked)
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    if (!node)
        return MStatus::kInvalidParameter;
    node->locked = locked;
    return MStatus::kSuccess;
}
bool MFnDependencyNode::canBeWritten(MStatus* ReturnStatus) const { setStatus(ReturnStatus, MStatus::kSuccess); return true; }
MString MFnDependencyNode::classification(const MString& nodeTypeName)
{
    std::shared_ptr<NodeType> type = findType(nodeTypeName.asChar());
    return type ? MString(type->classification.c_str()) : MString();
}

// ---- MDagPath -------------------------------------------------------------------------------------
MDagPath::MDagPath() = default;
MDagPath::MDagPath(const MDagPath& other) = default;
MDagPath::~MDagPath() = default;
MDagPath& MDagPath::operator=(const MDagPath& other) = default;
bool MDagPath::operator==(const MDagPath& other) const { return mNodes == other.mNodes; }

bool MDagPath::hasFn(MFn::Type type, MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mNodes.empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return !mNodes.empty() && mNodes.back().hasFn(type);
}
MFn::Type MDagPath::apiType(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mNodes.empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return mNodes.empty() ? MFn::kInvalid : mNodes.back().apiType();
}
bool MDagPath::isValid(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    if (mNodes.empty())
        return false;
    for (const MObject& n : mNodes)
        if (!liveNode(n))
            return false;
    return true;
}
MObject MDagPath::node(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mNodes.empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return mNodes.empty() ? MObject() : mNodes.back();
}
MObject MDagPath::transform(MStatus* ReturnStatus) const
{
    for (auto it = mNodes.rbegin(); it != mNodes.rend(); ++it)
        if (it->hasFn(MFn::kTransform)) {
            setStatus(ReturnStatus, MStatus::kSuccess);
            return *it;
        }
    setStatus(ReturnStatus, MStatus::kInvalidParameter);
    return MObject();
}
unsigned int MDagPath::length(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return unsigned(mNodes.size());
}
MStatus MDagPath::extendToShape()
{
    unsigned int count = 0;
    MStatus status = numberOfShapesDirectlyBelow(count);
    if (!status || count != 1)
        return MStatus::kFailure;
    return extendToShapeDirectlyBelow(0);
}
MStatus MDagPath::extendToShapeDirectlyBelow(unsigned int index)
{
    std::shared_ptr<NodeImpl> node = mNodes.empty() ? nullptr : liveNode(mNodes.back());
    if (!node)
        return MStatus::kFailure;
    unsigned int seen = 0;
    for (const auto& weak : node->children)
        if (std::shared_ptr<NodeImpl> child = weak.lock())
            if (child->type->shape && seen++ == index) {
                mNodes.push_back(MObject(child));
                return MStatus::kSuccess;
            }
    return MStatus::kInvalidParameter;
}
MStatus MDagPath::numberOfShapesDirectlyBelow(unsigned int& num) const
{
    num = 0;
    std::shared_ptr<NodeImpl> node = mNodes.empty() ? nullptr : liveNode(mNodes.back());
    if (!node)
        return MStatus::kFailure;
    for (const auto& weak : node->children)
        if (std::shared_ptr<NodeImpl> child = weak.lock())
            if (child->type->shape)
                ++num;
    return MStatus::kSuccess;
}
MStatus MDagPath::push(const MObject& child)
{
    std::shared_ptr<NodeImpl> c = liveNode(child);
    if (!c || (!mNodes.empty() && c->parent.lock() != nodeOf(mNodes.back())))
        return MStatus::kInvalidParameter;
    mNodes.push_back(child);
    return MStatus::kSuccess;
}
MStatus MDagPath::pop(unsigned int num)
{
    MStatus status;
    if (takeInjectedFailure("MDagPath::pop", &status))
        return status;
    if (num > mNodes.size())
        return MStatus::kInvalidParameter;
    mNodes.resize(mNodes.size() - num);
    return MStatus::kSuccess;
}
unsigned int MDagPath::childCount(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = mNodes.empty() ? nullptr : liveNode(mNodes.back());
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node ? unsigned(node->children.size()) : 0u;
}
MObject MDagPath::child(unsigned int index, MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = mNodes.empty() ? nullptr : liveNode(mNodes.back());
    if (!node || index >= node->children.size()) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MObject(node->children[index].lock());
}
MMatrix MDagPath::inclusiveMatrix(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mNodes.empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    MMatrix m;
    for (auto it = mNodes.rbegin(); it != mNodes.rend(); ++it)
        if (std::shared_ptr<NodeImpl> n = nodeOf(*it))
            m = m * n->matrix;
    return m;
}
MMatrix MDagPath::exclusiveMatrix(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mNodes.empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    MMatrix m;
    if (mNodes.size() < 2)
        return m;
    for (auto it = mNodes.rbegin() + 1; it != mNodes.rend(); ++it)
        if (std::shared_ptr<NodeImpl> n = nodeOf(*it))
            m = m * n->matrix;
    return m;
}
MMatrix MDagPath::inclusiveMatrixInverse(MStatus* ReturnStatus) const { return inclusiveMatrix(ReturnStatus).inverse(); }
MMatrix MDagPath::exclusiveMatrixInverse(MStatus* ReturnStatus) const { return exclusiveMatrix(ReturnStatus).inverse(); }
MStatus MDagPath::set(const MDagPath& src)
{
    mNodes = src.mNodes;
    return MStatus::kSuccess;
}
unsigned int MDagPath::pathCount(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mNodes.empty() ? 0u : 1u;
}
MStatus MDagPath::getPath(MDagPath& path, unsigned int i) const
{
    if (i != 0 || mNodes.empty())
        return MStatus::kInvalidParameter;
    path = *this;
    return MStatus::kSuccess;
}
MString MDagPath::fullPathName(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mNodes.empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    std::string text;
    for (const MObject& n : mNodes)
        if (std::shared_ptr<NodeImpl> node = nodeOf(n))
            text += "|" + node->name;
    return MString(text.c_str());
}
MString MDagPath::partialPathName(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mNodes.empty() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    std::shared_ptr<NodeImpl> node = mNodes.empty() ? nullptr : liveNode(mNodes.back());
    return node ? MString(mayastandin::partialPathName(node).c_str()) : MString();
}
bool MDagPath::isInstanced(bool, MStatus* ReturnStatus) const { setStatus(ReturnStatus, MStatus::kSuccess); return false; }
unsigned int MDagPath::instanceNumber(MStatus* ReturnStatus) const { setStatus(ReturnStatus, MStatus::kSuccess); return 0; }
bool MDagPath::isVisible(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    for (const MObject& n : mNodes) {
        MFnDependencyNode fn(n);
        MPlug plug = fn.findPlug("visibility", true);
        if (!plug.isNull() && !plug.asBool())
            return false;
    }
    return true;
}
bool MDagPath::isTemplated(MStatus* ReturnStatus) const { setStatus(ReturnStatus, MStatus::kSuccess); return false; }
MStatus MDagPath::getAPathTo(const MObject& node, MDagPath& path)
{
    MStatus status;
    if (takeInjectedFailure("MDagPath::getAPathTo", &status))
        return status;
    std::shared_ptr<NodeImpl> n = liveNode(node);
    if (!n || !n->type->dag)
        return MStatus::kInvalidParameter;
    path.mNodes = pathTo(n);
    return MStatus::kSuccess;
}
MStatus MDagPath::getAllPathsTo(const MObject& node, MDagPathArray& pathArray)
{
    pathArray.clear();
    MDagPath path;
    MStatus status = getAPathTo(node, path);
    if (status)
        pathArray.append(path);
    return status;
}

// ---- MFnDagNode ----------------------------------------------------------------------------------------
MFnDagNode::MFnDagNode() = default;
MFnDagNode::MFnDagNode(MObject& object, MStatus* ReturnStatus) : MFnDagNode(static_cast<const MObject&>(object), ReturnStatus) {}
MFnDagNode::MFnDagNode(const MObject& object, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnDagNode::MFnDagNode", ReturnStatus))
        return;
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnDagNode::MFnDagNode(const MDagPath& path, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnDagNode::MFnDagNode", ReturnStatus))
        return;
    MStatus s = setObject(path);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnDagNode::~MFnDagNode() = default;
MFn::Type MFnDagNode::type() const { return MFn::kDagNode; }
bool MFnDagNode::accepts(const MObject& object) const { return object.hasFn(MFn::kDagNode) && liveNode(object); }
MStatus MFnDagNode::setObject(const MDagPath& path)
{
    MStatus s = MFnDependencyNode::setObject(path.node());
    mPath = s ? path : MDagPath();
    return s;
}
MStatus MFnDagNode::setObject(MObject& object) { return setObject(static_cast<const MObject&>(object)); }
MStatus MFnDagNode::setObject(const MObject& object)
{
    mPath = MDagPath();
    return MFnDependencyNode::setObject(object);
}

MObject MFnDagNode::create(const MTypeId& typeId, const MObject& parent, MStatus* ReturnStatus)
{
    std::shared_ptr<NodeType> type = findType(typeId);
    if (!type) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    return create(MString(type->name.c_str()), MString(), parent, ReturnStatus);
}
MObject MFnDagNode::create(const MString& type, const MObject& parent, MStatus* ReturnStatus)
{
    return create(type, MString(), parent, ReturnStatus);
}
MObject MFnDagNode::create(const MString& type, const MString& name, const MObject& parent, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnDagNode::create", ReturnStatus))
        return MObject();
    std::shared_ptr<NodeType> t = findType(type.asChar());
    if (!t || !t->dag) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    std::shared_ptr<NodeImpl> p = parent.isNull() ? nullptr : liveNode(parent);
    if (!parent.isNull() && !p) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    std::shared_ptr<NodeImpl> node = createNode(type.asChar(), name.asChar(), p, ReturnStatus);
    if (!node)
        return MObject();
    // Maya returns the new transform when it made one for a shape.
    std::shared_ptr<NodeImpl> result = (t->shape && !p) ? node->parent.lock() : node;
    mObject = MObject(result);
    mPath = MDagPath();
    return mObject;
}

unsigned int MFnDagNode::parentCount(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node && node->parent.lock() ? 1u : 0u;
}
MObject MFnDagNode::parent(unsigned int i, MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    std::shared_ptr<NodeImpl> p = node && i == 0 ? node->parent.lock() : nullptr;
    setStatus(ReturnStatus, p ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return p ? MObject(p) : MObject();
}
MStatus MFnDagNode::addChild(MObject& child, unsigned int, bool)
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject), c = liveNode(child);
    if (!node || !c || !c->type->dag || !node->type->transform || c == node)
        return MStatus::kInvalidParameter;
    for (std::shared_ptr<NodeImpl> a = node; a; a = a->parent.lock())
        if (a == c)
            return MStatus::kInvalidParameter;   // would make a cycle
    if (std::shared_ptr<NodeImpl> old = c->parent.lock()) {
        auto& siblings = old->children;
        siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                      [&](const std::weak_ptr<NodeImpl>& w) { return w.lock() == c; }),
                       siblings.end());
    }
    c->parent = node;
    node->children.push_back(c);
    return MStatus::kSuccess;
}
MStatus MFnDagNode::removeChild(MObject& child)
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject), c = liveNode(child);
    if (!node || !c || c->parent.lock() != node)
        return MStatus::kInvalidParameter;
    auto& kids = node->children;
    kids.erase(std::remove_if(kids.begin(), kids.end(), [&](const std::weak_ptr<NodeImpl>& w) { return w.lock() == c; }),
               kids.end());
    c->parent.reset();
    return MStatus::kSuccess;
}
unsigned int MFnDagNode::childCount(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node ? unsigned(node->children.size()) : 0u;
}
MObject MFnDagNode::child(unsigned int i, MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    if (!node || i >= node->children.size()) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MObject(node->children[i].lock());
}
bool MFnDagNode::hasParent(const MObject& other, MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node && node->parent.lock() == nodeOf(other);
}
bool MFnDagNode::hasChild(const MObject& other, MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> c = nodeOf(other);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return c && c->parent.lock() == nodeOf(mObject);
}
bool MFnDagNode::isChildOf(const MObject& other, MStatus* ReturnStatus) const { return hasParent(other, ReturnStatus); }
bool MFnDagNode::isParentOf(const MObject& other, MStatus* ReturnStatus) const { return hasChild(other, ReturnStatus); }
bool MFnDagNode::isInstanced(bool, MStatus* ReturnStatus) const { setStatus(ReturnStatus, MStatus::kSuccess); return false; }
bool MFnDagNode::isIntermediateObject(MStatus* ReturnStatus) const
{
    MPlug plug = findPlug("intermediateObject", true, ReturnStatus);
    return !plug.isNull() && plug.asBool();
}
MStatus MFnDagNode::getPath(MDagPath& path) const
{
    MStatus status;
    if (takeInjectedFailure("MFnDagNode::getPath", &status))
        return status;
    if (mPath.length() > 0) {
        path = mPath;
        return MStatus::kSuccess;
    }
    return MDagPath::getAPathTo(mObject, path);
}
MDagPath MFnDagNode::dagPath(MStatus* ReturnStatus) const
{
    MDagPath path;
    MStatus s = getPath(path);
    if (ReturnStatus)
        *ReturnStatus = s;
    return path;
}
MString MFnDagNode::fullPathName(MStatus* ReturnStatus) const { return dagPath(ReturnStatus).fullPathName(); }
MString MFnDagNode::partialPathName(MStatus* ReturnStatus) const { return dagPath(ReturnStatus).partialPathName(); }
MMatrix MFnDagNode::transformationMatrix(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return node ? node->matrix : MMatrix();
}
MBoundingBox MFnDagNode::boundingBox(MStatus* ReturnStatus) const
{
    if (takeInjectedFailure("MFnDagNode::boundingBox", ReturnStatus))
        return MBoundingBox();
    std::shared_ptr<NodeImpl> node = liveNode(mObject);
    setStatus(ReturnStatus, node ? MStatus::kSuccess : MStatus::kInvalidParameter);
    if (!node)
        return MBoundingBox();
    if (auto* shape = dynamic_cast<MPxSurfaceShape*>(node->user))
        if (shape->isBounded())
            return shape->boundingBox();
    return MBoundingBox();
}

// ---- MFnRenderLayer ------------------------------------------------------------------------------------
MFnRenderLayer::MFnRenderLayer() = default;
MFnRenderLayer::MFnRenderLayer(MObject& object, MStatus* ReturnStatus) : MFnRenderLayer(static_cast<const MObject&>(object), ReturnStatus) {}
MFnRenderLayer::MFnRenderLayer(const MObject& object, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnRenderLayer::MFnRenderLayer", ReturnStatus))
        return;
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnRenderLayer::~MFnRenderLayer() = default;
MFn::Type MFnRenderLayer::type() const { return MFn::kRenderLayer; }
bool MFnRenderLayer::accepts(const MObject& object) const { return object.hasFn(MFn::kRenderLayer) && liveNode(object); }
bool MFnRenderLayer::inCurrentRenderLayer(const MDagPath&, MStatus* ReturnStatus) { setStatus(ReturnStatus, MStatus::kSuccess); return true; }
bool MFnRenderLayer::isMember(const MObject&, MStatus* ReturnStatus) const { setStatus(ReturnStatus, MStatus::kSuccess); return true; }
MStatus MFnRenderLayer::listMembers(MObjectArray& objectsInLayer) const
{
    objectsInLayer.clear();
    return MStatus::kSuccess;
}
int MFnRenderLayer::layerId(MStatus* ReturnStatus) const { setStatus(ReturnStatus, MStatus::kSuccess); return 0; }
MObject MFnRenderLayer::currentLayer(MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnRenderLayer::currentLayer", ReturnStatus))
        return MObject();
    std::shared_ptr<NodeImpl> layer = graph().currentLayer.lock();
    if (!layer || !layer->alive)
        layer = findNode("defaultRenderLayer");
    setStatus(ReturnStatus, layer ? MStatus::kSuccess : MStatus::kFailure);
    return layer ? MObject(layer) : MObject();
}
MObject MFnRenderLayer::defaultRenderLayer(MStatus* ReturnStatus)
{
    std::shared_ptr<NodeImpl> layer = findNode("defaultRenderLayer");
    setStatus(ReturnStatus, layer ? MStatus::kSuccess : MStatus::kFailure);
    return layer ? MObject(layer) : MObject();
}
MStatus MFnRenderLayer::listAllRenderLayers(MObjectArray& renderLayers)
{
    renderLayers.clear();
    for (const auto& node : graph().nodes)
        if (node->alive && node->type->name == "renderLayer")
            renderLayers.append(MObject(node));
    return MStatus::kSuccess;
}
MObject MFnRenderLayer::findLayerByName(const MString& renderLayer, MStatus* ReturnStatus)
{
    std::shared_ptr<NodeImpl> node = findNode(renderLayer.asChar());
    bool ok = node && node->type->name == "renderLayer";
    setStatus(ReturnStatus, ok ? MStatus::kSuccess : MStatus::kFailure);
    return ok ? MObject(node) : MObject();
}

// ---- MNodeClass -----------------------------------------------------------------------------------------
MNodeClass::MNodeClass(const MTypeId& typeId)
{
    if (std::shared_ptr<NodeType> type = findType(typeId))
        mTypeName = type->name.c_str();
}
MNodeClass::MNodeClass(const MString& typeName) : mTypeName(typeName) {}
MNodeClass::~MNodeClass() = default;
MString MNodeClass::typeName(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, findType(mTypeName.asChar()) ? MStatus::kSuccess : MStatus::kFailure);
    return mTypeName;
}
MTypeId MNodeClass::typeId(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeType> type = findType(mTypeName.asChar());
    setStatus(ReturnStatus, type ? MStatus::kSuccess : MStatus::kFailure);
    return type ? type->id : MTypeId();
}
MString MNodeClass::classification(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeType> type = findType(mTypeName.asChar());
    setStatus(ReturnStatus, type ? MStatus::kSuccess : MStatus::kFailure);
    return type ? MString(type->classification.c_str()) : MString();
}
MStatus MNodeClass::getAttributes(MObjectArray& attributes)
{
    attributes.clear();
    std::shared_ptr<NodeType> type = findType(mTypeName.asChar());
    if (!type)
        return MStatus::kFailure;
    for (const auto& attr : type->attributes)
        attributes.append(MObject(attr));
    return MStatus::kSuccess;
}
MObject MNodeClass::attribute(const MString& attrName, MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeType> type = findType(mTypeName.asChar());
    if (type)
        for (const auto& attr : type->attributes)
            if (attr->longName == attrName.asChar() || attr->shortName == attrName.asChar()) {
                setStatus(ReturnStatus, MStatus::kSuccess);
                return MObject(attr);
            }
    setStatus(ReturnStatus, MStatus::kInvalidParameter);
    return MObject();
}
unsigned int MNodeClass::attributeCount(MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeType> type = findType(mTypeName.asChar());
    setStatus(ReturnStatus, type ? MStatus::kSuccess : MStatus::kFailure);
    return type ? unsigned(type->attributes.size()) : 0u;
}
MObject MNodeClass::attribute(unsigned int index, MStatus* ReturnStatus) const
{
    std::shared_ptr<NodeType> type = findType(mTypeName.asChar());
    if (!type || index >= type->attributes.size()) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MObject(type->attributes[index]);
}
bool MNodeClass::hasAttribute(const MString& attrName, MStatus* ReturnStatus) const
{
    MStatus status;
    attribute(attrName, &status);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return bool(status);
}
MStatus MNodeClass::addExtensionAttribute(const MObject& attr) const
{
    MStatus status;
    if (takeInjectedFailure("MNodeClass::addExtensionAttribute", &status))
        return status;
    std::shared_ptr<NodeType> type = findType(mTypeName.asChar());
    std::shared_ptr<AttrImpl> a = attrOf(attr);
    if (!type || !a)
        return MStatus::kInvalidParameter;
    size_t before = type->attributes.size();
    MStatus added = addAttributeTo(*type, a);
    if (added)
        for (size_t i = before; i < type->attributes.size(); ++i)
            type->attributes[i]->extension = true;
    return added;
}
MStatus MNodeClass::removeExtensionAttribute(const MObject& attr) const
{
    std::shared_ptr<NodeType> type = findType(mTypeName.asChar());
    std::shared_ptr<AttrImpl> a = attrOf(attr);
    if (!type || !a || !a->extension)
        return MStatus::kInvalidParameter;
    auto& list = type->attributes;
    auto end = std::remove_if(list.begin(), list.end(), [&](const std::shared_ptr<AttrImpl>& x) {
        for (std::shared_ptr<AttrImpl> p = x; p; p = p->parentAttr())
            if (p == a)
                return true;
        return false;
    });
    if (end == list.end())
        return MStatus::kInvalidParameter;
    list.erase(end, list.end());
    return MStatus::kSuccess;
}
MStatus MNodeClass::removeExtensionAttributeIfUnset(const MObject& attr) const { return removeExtensionAttribute(attr); }

// ---- MDGModifier ---------------------------------------------------------------------------------------
MDGModifier::MDGModifier() = default;
MDGModifier::~MDGModifier() = default;
MObject MDGModifier::createNode(const MString& type, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MDGModifier::createNode", ReturnStatus))
        return MObject();
    std::shared_ptr<NodeType> t = findType(type.asChar());
    if (!t || t->dag) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    std::shared_ptr<NodeImpl> node = mayastandin::createNode(type.asChar(), "", nullptr, ReturnStatus);
    return node ? MObject(node) : MObject();
}
MObject MDGModifier::createNode(const MTypeId& typeId, MStatus* ReturnStatus)
{
    std::shared_ptr<NodeType> t = findType(typeId);
    if (!t) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    return createNode(MString(t->name.c_str()), ReturnStatus);
}
MStatus MDGModifier::deleteNode(const MObject& node)
{
    MObject n = node;
    mEdits.push_back([n] { return mayastandin::deleteNode(nodeOf(n)); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::renameNode(const MObject& node, const MString& newName)
{
    MObject n = node;
    mEdits.push_back([n, newName] {
        MFnDependencyNode fn(n);
        MStatus s;
        fn.setName(newName, false, &s);
        return s;
    });
    return MStatus::kSuccess;
}
MStatus MDGModifier::connect(const MPlug& source, const MPlug& dest)
{
    mEdits.push_back([source, dest] { return mayastandin::connect(source, dest); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::connect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode,
                             const MObject& destAttr)
{
    return connect(MPlug(sourceNode, sourceAttr), MPlug(destNode, destAttr));
}
MStatus MDGModifier::disconnect(const MPlug& source, const MPlug& dest)
{
    mEdits.push_back([source, dest] { return mayastandin::disconnect(source, dest); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::disconnect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode,
                                const MObject& destAttr)
{
    return disconnect(MPlug(sourceNode, sourceAttr), MPlug(destNode, destAttr));
}
MStatus MDGModifier::newPlugValueBool(const MPlug& plug, bool value)
{
    mEdits.push_back([plug, value] { return MPlug(plug).setBool(value); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::newPlugValueInt(const MPlug& plug, int value)
{
    mEdits.push_back([plug, value] { return MPlug(plug).setInt(value); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::newPlugValueFloat(const MPlug& plug, float value)
{
    mEdits.push_back([plug, value] { return MPlug(plug).setFloat(value); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::newPlugValueDouble(const MPlug& plug, double value)
{
    mEdits.push_back([plug, value] { return MPlug(plug).setDouble(value); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::newPlugValueString(const MPlug& plug, const MString& value)
{
    mEdits.push_back([plug, value] { return MPlug(plug).setString(value); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::newPlugValueMTime(const MPlug& plug, const MTime& value)
{
    mEdits.push_back([plug, value] { return MPlug(plug).setMTime(value); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::commandToExecute(const MString& command)
{
    mEdits.push_back([command] { return MGlobal::executeCommand(command); });
    return MStatus::kSuccess;
}
MStatus MDGModifier::doIt()
{
    MStatus status;
    if (takeInjectedFailure("MDGModifier::doIt", &status))
        return status;
    std::vector<std::function<MStatus()>> edits;
    edits.swap(mEdits);
    for (const auto& edit : edits) {
        MStatus s = edit();
        if (!s)
            return s;
    }
    return MStatus::kSuccess;
}
MStatus MDGModifier::undoIt() { return MStatus::kNotImplemented; }

// ---- MAnimControl ----------------------------------------------------------------------------------------
namespace {
MTime inUiUnit(double seconds)
{
    MTime t(seconds, MTime::kSeconds);
    t.setUnit(MTime::uiUnit());
    return t;
}
}  // namespace

MTime MAnimControl::currentTime() { return inUiUnit(mayastandin::state().currentTimeSeconds); }
MStatus MAnimControl::setCurrentTime(const MTime& newTime)
{
    MStatus status;
    if (takeInjectedFailure("MAnimControl::setCurrentTime", &status))
        return status;
    mayastandin::state().currentTimeSeconds = newTime.as(MTime::kSeconds);
    if (std::shared_ptr<NodeImpl> time = findNode("time1")) {
        MFnDependencyNode fn{MObject(time)};
        MPlug out = fn.findPlug("outTime", true);
        if (!out.isNull())
            out.setMTime(newTime);
    }
    return MStatus::kSuccess;
}
MTime MAnimControl::minTime() { return inUiUnit(mayastandin::state().minTimeSeconds); }
MTime MAnimControl::maxTime() { return inUiUnit(mayastandin::state().maxTimeSeconds); }
MStatus MAnimControl::setMinTime(const MTime& newTime)
{
    mayastandin::state().minTimeSeconds = newTime.as(MTime::kSeconds);
    return MStatus::kSuccess;
}
MStatus MAnimControl::setMaxTime(const MTime& newTime)
{
    mayastandin::state().maxTimeSeconds = newTime.as(MTime::kSeconds);
    return MStatus::kSuccess;
}
MTime MAnimControl::animationStartTime() { return minTime(); }
MTime MAnimControl::animationEndTime() { return maxTime(); }
bool MAnimControl::isPlaying() { return false; }
