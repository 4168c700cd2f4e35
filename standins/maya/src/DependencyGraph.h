#pragma once
// The dependency graph behind the API: node types with their attributes and
// dependencies, nodes with per-plug storage and dirty flags, connections,
// and the lazy evaluation that MPlug and MDataBlock reach.

#include <maya/MFloatVector.h>
#include <maya/MFn.h>
#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>
#include <maya/MMatrix.h>
#include <maya/MMessage.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPxNode.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MTypes.h>
#include <maya/MVector.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class MPxNode;

namespace mayastandin {

struct ObjectImpl : std::enable_shared_from_this<ObjectImpl> {
    virtual ~ObjectImpl() = default;
    virtual MFn::Type apiType() const = 0;
    virtual bool hasFn(MFn::Type type) const { return type == apiType() || type == MFn::kBase; }
};

// One stored value. Numeric values live in the field of their kind (a
// compound of numbers keeps its children in the components).
struct Value {
    bool b = false;
    char c = 0;
    unsigned char uc = 0;
    short s[3] = {0, 0, 0};
    int i[3] = {0, 0, 0};
    MInt64 l = 0;
    float f[4] = {0, 0, 0, 0};
    double d[4] = {0, 0, 0, 0};
    MString str;
    MObject data;
    MVector vec;
    MFloatVector fvec;
    MMatrix mat;
};

enum class AttrKind { Numeric, Typed, Unit, Message, Compound, Enum, Generic };

struct NodeType;

struct AttrImpl : ObjectImpl {
    AttrKind kind = AttrKind::Numeric;
    std::string longName;
    std::string shortName;
    MFnNumericData::Type numericType = MFnNumericData::kInvalid;
    MFnData::Type dataType = MFnData::kInvalid;
    int unitType = 0;   // MFnUnitAttribute::Type
    bool readable = true, writable = true, connectable = true, storable = true, cached = true;
    bool array = false, indexMatters = true, keyable = false, channelBox = false, hidden = false;
    bool usedAsColor = false, indeterminant = false, renderSource = false, internal = false;
    bool affectsAppearance = false, usesArrayDataBuilder = false, dynamic = false, extension = false;
    int disconnectBehavior = 2;
    Value defaultValue;
    std::weak_ptr<AttrImpl> parent;
    std::vector<std::shared_ptr<AttrImpl>> children;
    int childIndex = -1;
    std::vector<std::pair<std::string, short>> enumFields;
    bool hasMin = false, hasMax = false, hasSoftMin = false, hasSoftMax = false;
    double minValue = 0, maxValue = 0;

    MFn::Type apiType() const override;
    bool hasFn(MFn::Type type) const override;
    // A compound whose children are numbers stored in the parent's components.
    bool isNumericCompound() const;
    std::shared_ptr<AttrImpl> parentAttr() const { return parent.lock(); }
};

struct DataImpl : ObjectImpl {
    MFnData::Type dataType = MFnData::kInvalid;
    MFnNumericData::Type numericType = MFnNumericData::kInvalid;
    Value value;
    MFn::Type apiType() const override;
    bool hasFn(MFn::Type type) const override;
};

struct PluginImpl : ObjectImpl {
    std::string name;
    std::string path;
    std::string vendor = "Unknown";
    std::string version = "Unknown";
    std::string apiVersion = "Any";
    void* library = nullptr;   // dlopen handle when loaded from a file
    MFn::Type apiType() const override { return MFn::kPlugin; }
};

struct NodeType {
    std::string name;
    MTypeId id;
    MPxNode::Type pxType = MPxNode::kDependNode;
    MCreatorFunction creator = nullptr;
    MInitializeFunction initialize = nullptr;
    MCreatorFunction uiCreator = nullptr;
    std::string classification;
    bool builtIn = false;
    bool dag = false;
    bool shape = false;
    bool transform = false;
    MFn::Type apiType = MFn::kDependencyNode;
    std::vector<MFn::Type> alsoHas;
    std::vector<std::shared_ptr<AttrImpl>> attributes;   // every attribute, parents before children
    std::map<const AttrImpl*, std::vector<std::shared_ptr<AttrImpl>>> affects;
    std::weak_ptr<PluginImpl> plugin;
    std::set<const AttrImpl*> affected;   // targets of attributeAffects
};

using PlugKey = std::pair<const AttrImpl*, int>;

struct Callback {
    MCallbackId id = 0;
    MMessage::MNodeFunction nodeFunction = nullptr;
    MMessage::MBasicFunction basicFunction = nullptr;
    void* clientData = nullptr;
};

struct NodeImpl : ObjectImpl {
    std::shared_ptr<NodeType> type;
    std::string name;
    MPxNode* user = nullptr;   // owned
    bool alive = true;
    bool locked = false;
    std::vector<std::shared_ptr<AttrImpl>> dynamicAttributes;
    std::map<PlugKey, Value> values;
    std::map<PlugKey, bool> dirty;   // absent: the attribute's initial state
    std::map<const AttrImpl*, std::set<int>> elements;
    std::set<PlugKey> underCompute;
    std::set<PlugKey> underComputeNoted;
    std::map<PlugKey, int> computeCounts;
    int computeTotal = 0;
    int setDependentsDirtyCalls = 0;
    std::weak_ptr<NodeImpl> parent;
    std::vector<std::weak_ptr<NodeImpl>> children;
    MMatrix matrix;
    std::vector<Callback> preRemoval;
    std::vector<Callback> destroyed;

    MFn::Type apiType() const override { return type ? type->apiType : MFn::kInvalid; }
    bool hasFn(MFn::Type t) const override;
    // Every attribute of the node: the type's, then the node's own.
    std::vector<std::shared_ptr<AttrImpl>> allAttributes() const;
    static void bind(MPxNode* user, const std::shared_ptr<NodeImpl>& node);
};

struct Connection {
    std::shared_ptr<NodeImpl> srcNode;
    const AttrImpl* srcAttr;
    int srcIndex;
    std::shared_ptr<NodeImpl> dstNode;
    const AttrImpl* dstAttr;
    int dstIndex;
};

struct Graph {
    std::vector<std::shared_ptr<NodeType>> types;   // built-in first, then plug-in types
    std::vector<std::shared_ptr<NodeImpl>> nodes;   // in creation order
    std::vector<Connection> connections;
    std::shared_ptr<NodeType> initializing;         // the type whose initialize runs
    std::map<std::string, std::pair<MCreatorFunction, MCreateSyntaxFunction>> commands;
    std::vector<std::string> commandOrder;
    std::vector<std::shared_ptr<PluginImpl>> plugins;
    std::weak_ptr<NodeImpl> currentLayer;
    std::vector<std::string> computeLog;
    MCallbackId nextCallbackId = 1;
};

Graph& graph();

// ---- Handles -----------------------------------------------------------------
std::shared_ptr<NodeImpl> nodeOf(const MObject& object);
std::shared_ptr<AttrImpl> attrOf(const MObject& object);
std::shared_ptr<DataImpl> dataOf(const MObject& object);
std::shared_ptr<PluginImpl> pluginOf(const MObject& object);
MObject objectOf(const std::shared_ptr<ObjectImpl>& impl);
MObject attrObject(const AttrImpl* attr);   // the shared handle of an attribute
std::shared_ptr<AttrImpl> sharedAttr(const AttrImpl* attr);
MPlug plugOf(const std::shared_ptr<NodeImpl>& node, const AttrImpl* attr, int index);

// ---- Types ---------------------------------------------------------------------
std::shared_ptr<NodeType> findType(const std::string& name);
std::shared_ptr<NodeType> findType(const MTypeId& id);
void ensureBuiltIns();
// The nodes every scene has: "defaultRenderLayer" and "time1".
void createDefaultNodes();
// The attributes every node has, every DAG node has, every shape has.
void addInheritedAttributes(NodeType& type);
// Adds the attribute (and its children) to the type; kFailure on a name clash.
MStatus addAttributeTo(NodeType& type, const std::shared_ptr<AttrImpl>& attr);
std::shared_ptr<AttrImpl> findAttribute(const NodeImpl& node, const std::string& name);

// ---- Nodes -----------------------------------------------------------------------
std::shared_ptr<NodeImpl> createNode(const std::string& typeName, const std::string& name,
                                     const std::shared_ptr<NodeImpl>& parent, MStatus* status);
MStatus deleteNode(const std::shared_ptr<NodeImpl>& node);
std::shared_ptr<NodeImpl> duplicateNode(const std::shared_ptr<NodeImpl>& node, MStatus* status);
std::shared_ptr<NodeImpl> findNode(const std::string& name);
// The wanted name, or its stem with the first free number. Given a parent and
// dag set, only siblings and non-DAG nodes count (DAG names repeat across parents).
std::string uniqueName(const std::string& wanted, const NodeImpl* parent = nullptr, bool dag = false,
                       const NodeImpl* self = nullptr);
std::string fullPathName(const std::shared_ptr<NodeImpl>& node);
std::string partialPathName(const std::shared_ptr<NodeImpl>& node);
std::vector<MObject> pathTo(const std::shared_ptr<NodeImpl>& node);

// ---- Values -------------------------------------------------------------------------
// The storage of a plug and the component of a compound number child.
Value& slot(NodeImpl& node, const AttrImpl* attr, int index, int* component = nullptr);
double readNumber(const AttrImpl* attr, const Value& value, int component);
void writeNumber(const AttrImpl* attr, Value& value, int component, double number);
// The plug's value, evaluated first when dirty (compute or the connected source).
Value& evaluate(NodeImpl& node, const AttrImpl* attr, int index);
// Stores a value from outside and dirties what depends on the plug.
MStatus setFromOutside(const MPlug& plug, const std::function<void(Value&, int)>& write);
bool isDirty(const NodeImpl& node, const AttrImpl* attr, int index);
void setClean(NodeImpl& node, const AttrImpl* attr, int index);
void noteElement(NodeImpl& node, const AttrImpl* attr, int index);
// Marks the plug dirty (when clean) and propagates from it.
void dirtyFrom(NodeImpl& node, const AttrImpl* attr, int index);

// ---- Connections ----------------------------------------------------------------------
MStatus connect(const MPlug& source, const MPlug& destination);
MStatus disconnect(const MPlug& source, const MPlug& destination);
const Connection* incoming(const NodeImpl& node, const AttrImpl* attr, int index);
std::vector<const Connection*> outgoing(const NodeImpl& node, const AttrImpl* attr, int index);

std::string plugName(const NodeImpl& node, const AttrImpl* attr, int index, bool longNames = true);

}  // namespace mayastandin
