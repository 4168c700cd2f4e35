// The dependency graph: storage, dirty propagation, lazy evaluation,
// connections and node lifetime.
#include "DependencyGraph.h"

#include "StandinRecorder.h"
#include "StandinState.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MPlugArray.h>

#include <algorithm>
#include <cctype>

namespace mayastandin {

Graph& graph()
{
    static Graph* instance = new Graph;
    return *instance;
}

// ---- Object kinds ------------------------------------------------------------------
MFn::Type AttrImpl::apiType() const
{
    switch (kind) {
    case AttrKind::Numeric: return MFn::kNumericAttribute;
    case AttrKind::Typed: return MFn::kTypedAttribute;
    case AttrKind::Unit: return MFn::kUnitAttribute;
    case AttrKind::Message: return MFn::kMessageAttribute;
    case AttrKind::Compound: return MFn::kCompoundAttribute;
    case AttrKind::Enum: return MFn::kEnumAttribute;
    case AttrKind::Generic: return MFn::kGenericAttribute;
    }
    return MFn::kAttribute;
}

bool AttrImpl::hasFn(MFn::Type type) const
{
    if (type == MFn::kBase || type == MFn::kAttribute || type == apiType())
        return true;
    if (type == MFn::kCompoundAttribute && !children.empty())
        return true;
    if (type == MFn::kTimeAttribute && kind == AttrKind::Unit)
        return true;
    return false;
}

bool AttrImpl::isNumericCompound() const
{
    return kind == AttrKind::Numeric && !children.empty();
}

MFn::Type DataImpl::apiType() const
{
    switch (dataType) {
    case MFnData::kNumeric: return MFn::kNumericData;
    case MFnData::kString: return MFn::kStringData;
    case MFnData::kStringArray: return MFn::kStringArrayData;
    case MFnData::kDoubleArray: return MFn::kDoubleArrayData;
    case MFnData::kIntArray: return MFn::kIntArrayData;
    case MFnData::kPointArray: return MFn::kPointArrayData;
    case MFnData::kVectorArray: return MFn::kVectorArrayData;
    case MFnData::kMatrix: return MFn::kMatrixData;
    case MFnData::kFloatArray: return MFn::kFloatArrayData;
    default: return MFn::kData;
    }
}

bool DataImpl::hasFn(MFn::Type type) const
{
    return type == MFn::kBase || type == MFn::kData || type == apiType();
}

bool NodeImpl::hasFn(MFn::Type t) const
{
    if (!type)
        return false;
    if (t == MFn::kBase || t == MFn::kNamedObject || t == MFn::kDependencyNode || t == type->apiType)
        return true;
    if (type->dag && (t == MFn::kDagNode || t == MFn::kEntity))
        return true;
    if (type->shape && (t == MFn::kShape || t == MFn::kSurface || t == MFn::kGeometric))
        return true;
    if (type->transform && t == MFn::kTransform)
        return true;
    return std::find(type->alsoHas.begin(), type->alsoHas.end(), t) != type->alsoHas.end();
}

std::vector<std::shared_ptr<AttrImpl>> NodeImpl::allAttributes() const
{
    std::vector<std::shared_ptr<AttrImpl>> all = type->attributes;
    all.insert(all.end(), dynamicAttributes.begin(), dynamicAttributes.end());
    return all;
}

void NodeImpl::bind(MPxNode* user, const std::shared_ptr<NodeImpl>& node)
{
    if (user)
        user->mStandinNode = node;
}

// ---- Handles ---------------------------------------------------------------------
std::shared_ptr<NodeImpl> nodeOf(const MObject& object)
{
    return std::dynamic_pointer_cast<NodeImpl>(object.standinImpl());
}
std::shared_ptr<AttrImpl> attrOf(const MObject& object)
{
    return std::dynamic_pointer_cast<AttrImpl>(object.standinImpl());
}
std::shared_ptr<DataImpl> dataOf(const MObject& object)
{
    return std::dynamic_pointer_cast<DataImpl>(object.standinImpl());
}
std::shared_ptr<PluginImpl> pluginOf(const MObject& object)
{
    return std::dynamic_pointer_cast<PluginImpl>(object.standinImpl());
}
MObject objectOf(const std::shared_ptr<ObjectImpl>& impl) { return MObject(impl); }

std::shared_ptr<AttrImpl> sharedAttr(const AttrImpl* attr)
{
    if (!attr)
        return nullptr;
    return std::static_pointer_cast<AttrImpl>(const_cast<AttrImpl*>(attr)->shared_from_this());
}
MObject attrObject(const AttrImpl* attr) { return attr ? MObject(sharedAttr(attr)) : MObject(); }

MPlug plugOf(const std::shared_ptr<NodeImpl>& node, const AttrImpl* attr, int index)
{
    return MPlug(MObject(node), attrObject(attr), index);
}

// ---- Types -------------------------------------------------------------------------
std::shared_ptr<NodeType> findType(const std::string& name)
{
    ensureBuiltIns();
    for (const auto& type : graph().types)
        if (type->name == name)
            return type;
    return nullptr;
}

std::shared_ptr<NodeType> findType(const MTypeId& id)
{
    ensureBuiltIns();
    for (const auto& type : graph().types)
        if (type->id == id)
            return type;
    return nullptr;
}

namespace {

void collectNames(const AttrImpl& attr, std::vector<std::string>& names)
{
    names.push_back(attr.longName);
    if (!attr.shortName.empty())
        names.push_back(attr.shortName);
    for (const auto& child : attr.children)
        collectNames(*child, names);
}

void appendWithChildren(std::vector<std::shared_ptr<AttrImpl>>& list, const std::shared_ptr<AttrImpl>& attr)
{
    list.push_back(attr);
    for (const auto& child : attr->children)
        appendWithChildren(list, child);
}

}  // namespace

MStatus addAttributeTo(NodeType& type, const std::shared_ptr<AttrImpl>& attr)
{
    if (!attr)
        return MStatus::kInvalidParameter;
    if (std::find(type.attributes.begin(), type.attributes.end(), attr) != type.attributes.end())
        return MStatus::kFailure;
    std::vector<std::string> incoming;
    collectNames(*attr, incoming);
    for (const auto& existing : type.attributes) {
        for (const std::string& name : incoming)
            if (name == existing->longName || name == existing->shortName)
                return MStatus::kFailure;
    }
    appendWithChildren(type.attributes, attr);
    return MStatus::kSuccess;
}

std::shared_ptr<AttrImpl> findAttribute(const NodeImpl& node, const std::string& name)
{
    for (const auto& attr : node.type->attributes)
        if (attr->longName == name || attr->shortName == name)
            return attr;
    for (const auto& attr : node.dynamicAttributes)
        if (attr->longName == name || attr->shortName == name)
            return attr;
    return nullptr;
}

// ---- Names ---------------------------------------------------------------------------
std::shared_ptr<NodeImpl> findNode(const std::string& name)
{
    ensureBuiltIns();
    for (const auto& node : graph().nodes)
        if (node->alive && node->name == name)
            return node;
    return nullptr;
}

namespace {

// A DAG node's name needs to differ only from its siblings' (and from every
// other kind of node's); any other node's name from every node's.
bool nameTaken(const std::string& name, const NodeImpl* parent, bool dag, const NodeImpl* self)
{
    for (const auto& n : graph().nodes) {
        if (n.get() == self || !n->alive || n->name != name)
            continue;
        if (!dag || !n->type->dag || n->parent.lock().get() == parent)
            return true;
    }
    return false;
}

}  // namespace

std::string uniqueName(const std::string& wanted, const NodeImpl* parent, bool dag, const NodeImpl* self)
{
    ensureBuiltIns();
    if (!nameTaken(wanted, parent, dag, self))
        return wanted;
    std::string stem = wanted;
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back())))
        stem.pop_back();
    for (int n = 1;; ++n) {
        std::string candidate = stem + std::to_string(n);
        if (!nameTaken(candidate, parent, dag, self))
            return candidate;
    }
}

std::vector<MObject> pathTo(const std::shared_ptr<NodeImpl>& node)
{
    std::vector<MObject> path;
    for (std::shared_ptr<NodeImpl> n = node; n; n = n->parent.lock())
        path.insert(path.begin(), MObject(n));
    return path;
}

std::string fullPathName(const std::shared_ptr<NodeImpl>& node)
{
    if (!node->type->dag)
        return node->name;
    std::string path;
    for (std::shared_ptr<NodeImpl> n = node; n; n = n->parent.lock())
        path = "|" + n->name + path;
    return path;
}

std::string partialPathName(const std::shared_ptr<NodeImpl>& node)
{
    if (!node->type->dag)
        return node->name;
    std::string full = fullPathName(node);
    std::vector<std::string> others;
    for (const auto& n : graph().nodes)
        if (n != node && n->alive && n->type->dag)
            others.push_back(fullPathName(n));
    // The shortest tail of the full path that no other node's path ends with.
    size_t pos = full.size();
    for (;;) {
        pos = full.rfind('|', pos - 1);
        std::string tail = full.substr(pos + 1);
        bool unique = true;
        for (const std::string& other : others) {
            if (other == tail || (other.size() > tail.size() &&
                                  other.compare(other.size() - tail.size(), tail.size(), tail) == 0 &&
                                  other[other.size() - tail.size() - 1] == '|')) {
                unique = false;
                break;
            }
        }
        if (unique || pos == 0)
            return tail;
    }
}

std::string plugName(const NodeImpl& node, const AttrImpl* attr, int index, bool longNames)
{
    auto nameOf = [&](const AttrImpl* a) { return longNames || a->shortName.empty() ? a->longName : a->shortName; };
    std::string text;
    std::shared_ptr<AttrImpl> parent = attr->parentAttr();
    if (parent) {
        text = nameOf(parent.get());
        if (parent->array && index >= 0)
            text += "[" + std::to_string(index) + "]";
        text += "." + nameOf(attr);
    } else {
        text = nameOf(attr);
        if (attr->array && index >= 0)
            text += "[" + std::to_string(index) + "]";
    }
    return node.name + "." + text;
}

// ---- Values ----------------------------------------------------------------------------
namespace {

enum class Field { None, B, C, S, I, L, F, D, Text };

Field fieldOf(const AttrImpl* attr)
{
    switch (attr->kind) {
    case AttrKind::Enum: return Field::S;
    case AttrKind::Unit: return Field::D;
    case AttrKind::Typed: return Field::Text;
    case AttrKind::Numeric: break;
    default: return Field::None;
    }
    switch (attr->numericType) {
    case MFnNumericData::kBoolean: return Field::B;
    case MFnNumericData::kByte:
    case MFnNumericData::kChar: return Field::C;
    case MFnNumericData::kShort:
    case MFnNumericData::k2Short:
    case MFnNumericData::k3Short: return Field::S;
    case MFnNumericData::kLong:
    case MFnNumericData::k2Long:
    case MFnNumericData::k3Long: return Field::I;
    case MFnNumericData::kInt64:
    case MFnNumericData::kAddr: return Field::L;
    case MFnNumericData::kFloat:
    case MFnNumericData::k2Float:
    case MFnNumericData::k3Float: return Field::F;
    case MFnNumericData::kDouble:
    case MFnNumericData::k2Double:
    case MFnNumericData::k3Double:
    case MFnNumericData::k4Double: return Field::D;
    default: return Field::D;
    }
}

}  // namespace

double readNumber(const AttrImpl* attr, const Value& v, int c)
{
    c = std::max(0, std::min(c, 2));
    switch (fieldOf(attr)) {
    case Field::B: return v.b ? 1.0 : 0.0;
    case Field::C: return double(v.c);
    case Field::S: return double(v.s[c]);
    case Field::I: return double(v.i[c]);
    case Field::L: return double(v.l);
    case Field::F: return double(v.f[c]);
    case Field::D: return v.d[std::min(c, 3)];
    case Field::Text: return v.str.asDouble();
    case Field::None: return 0.0;
    }
    return 0.0;
}

void writeNumber(const AttrImpl* attr, Value& v, int c, double n)
{
    c = std::max(0, std::min(c, 2));
    switch (fieldOf(attr)) {
    case Field::B: v.b = n != 0.0; break;
    case Field::C: v.c = char(n); break;
    case Field::S: v.s[c] = short(n); break;
    case Field::I: v.i[c] = int(n); break;
    case Field::L: v.l = MInt64(n); break;
    case Field::F: v.f[c] = float(n); break;
    case Field::D: v.d[std::min(c, 3)] = n; break;
    case Field::Text: v.str = MString() + n; break;
    case Field::None: break;
    }
}

Value& slot(NodeImpl& node, const AttrImpl* attr, int index, int* component)
{
    std::shared_ptr<AttrImpl> parent = attr->parentAttr();
    const AttrImpl* owner = attr;
    int comp = 0;
    if (parent && parent->isNumericCompound()) {
        owner = parent.get();
        comp = attr->childIndex;
    }
    if (component)
        *component = comp;
    PlugKey key(owner, index);
    auto found = node.values.find(key);
    if (found != node.values.end())
        return found->second;
    Value initial = owner->defaultValue;
    if (owner->isNumericCompound())
        for (size_t k = 0; k < owner->children.size(); ++k) {
            const AttrImpl* child = owner->children[k].get();
            writeNumber(child, initial, int(k), readNumber(child, child->defaultValue, 0));
        }
    return node.values.emplace(key, initial).first->second;
}

namespace {

bool initiallyDirty(const NodeImpl& node, const AttrImpl* attr)
{
    if (attr->kind == AttrKind::Message)
        return false;
    if (!attr->writable || node.type->affected.count(attr))
        return true;
    std::shared_ptr<AttrImpl> parent = attr->parentAttr();
    return parent && initiallyDirty(node, parent.get());
}

void copyPlugValue(NodeImpl& src, const AttrImpl* srcAttr, int srcIndex, NodeImpl& dst, const AttrImpl* dstAttr,
                   int dstIndex)
{
    int sc = 0, dc = 0;
    Value& sv = slot(src, srcAttr, srcIndex, &sc);
    Value& dv = slot(dst, dstAttr, dstIndex, &dc);
    Field sf = fieldOf(srcAttr), df = fieldOf(dstAttr);
    if (srcAttr->isNumericCompound() && dstAttr->isNumericCompound()) {
        size_t n = std::min(srcAttr->children.size(), dstAttr->children.size());
        for (size_t k = 0; k < n; ++k)
            writeNumber(dstAttr->children[k].get(), dv, int(k), readNumber(srcAttr->children[k].get(), sv, int(k)));
        return;
    }
    if (sf == Field::Text || df == Field::Text) {
        if (sf == Field::Text && df == Field::Text) {
            dv.str = sv.str;
            dv.data = sv.data;
        }
        return;
    }
    if (sf != Field::None && df != Field::None) {
        writeNumber(dstAttr, dv, dc, readNumber(srcAttr, sv, sc));
        return;
    }
    if (srcAttr->kind == AttrKind::Generic && dstAttr->kind == AttrKind::Generic)
        dv = sv;
}

struct ComputeGuard {
    NodeImpl& node;
    PlugKey key;
    ~ComputeGuard() { node.underCompute.erase(key); }
};

}  // namespace

bool isDirty(const NodeImpl& node, const AttrImpl* attr, int index)
{
    auto found = node.dirty.find(PlugKey(attr, index));
    if (found != node.dirty.end())
        return found->second;
    return initiallyDirty(node, attr);
}

void setClean(NodeImpl& node, const AttrImpl* attr, int index) { node.dirty[PlugKey(attr, index)] = false; }

void noteElement(NodeImpl& node, const AttrImpl* attr, int index)
{
    if (index < 0)
        return;
    if (attr->array) {
        node.elements[attr].insert(index);
        return;
    }
    std::shared_ptr<AttrImpl> parent = attr->parentAttr();
    if (parent && parent->array)
        node.elements[parent.get()].insert(index);
}

Value& evaluate(NodeImpl& node, const AttrImpl* attr, int index)
{
    if (!node.alive || !isDirty(node, attr, index))
        return slot(node, attr, index);
    PlugKey key(attr, index);
    if (const Connection* c = incoming(node, attr, index)) {
        setClean(node, attr, index);
        std::shared_ptr<NodeImpl> src = c->srcNode;
        const AttrImpl* srcAttr = c->srcAttr;
        int srcIndex = c->srcIndex;
        evaluate(*src, srcAttr, srcIndex);
        copyPlugValue(*src, srcAttr, srcIndex, node, attr, index);
        return slot(node, attr, index);
    }
    std::shared_ptr<AttrImpl> parent = attr->parentAttr();
    if (parent && incoming(node, parent.get(), index)) {
        evaluate(node, parent.get(), index);
        setClean(node, attr, index);
        return slot(node, attr, index);
    }
    if (node.underCompute.count(key)) {
        if (node.underComputeNoted.insert(key).second)
            noteStandin("read of " + plugName(node, attr, index) +
                        " while it is being computed: the stored value is used");
        return slot(node, attr, index);
    }
    node.underCompute.insert(key);
    ComputeGuard guard{node, key};
    ++node.computeCounts[key];
    ++node.computeTotal;
    graph().computeLog.push_back(plugName(node, attr, index));
    std::shared_ptr<NodeImpl> self = std::static_pointer_cast<NodeImpl>(node.shared_from_this());
    if (node.user) {
        MDataBlock block{MObject(self)};
        MPlug plug = plugOf(self, attr, index);
        node.user->compute(plug, block);
    }
    setClean(node, attr, index);
    return slot(node, attr, index);
}

// ---- Dirty propagation ---------------------------------------------------------------------
namespace {

using Visited = std::set<std::pair<const NodeImpl*, PlugKey>>;
struct Target {
    std::shared_ptr<NodeImpl> node;
    const AttrImpl* attr;
    int index;
};

void plugsOfAttribute(const std::shared_ptr<NodeImpl>& node, const AttrImpl* attr, std::vector<Target>& out)
{
    if (attr->array) {
        out.push_back({node, attr, -1});
        for (int e : node->elements[attr])
            out.push_back({node, attr, e});
        return;
    }
    std::shared_ptr<AttrImpl> parent = attr->parentAttr();
    if (parent && parent->array) {
        for (int e : node->elements[parent.get()])
            out.push_back({node, attr, e});
        return;
    }
    out.push_back({node, attr, -1});
}

void propagate(const std::shared_ptr<NodeImpl>& node, const AttrImpl* attr, int index, Visited& visited)
{
    ++node->setDependentsDirtyCalls;
    std::vector<Target> targets;
    if (node->user) {
        MPlugArray affected;
        node->user->setDependentsDirty(plugOf(node, attr, index), affected);
        for (unsigned int i = 0; i < affected.length(); ++i) {
            std::shared_ptr<NodeImpl> n = nodeOf(affected[i].node());
            std::shared_ptr<AttrImpl> a = attrOf(affected[i].attribute());
            if (n && a && n->alive)
                targets.push_back({n, a.get(), affected[i].standinIndex()});
        }
    }
    // attributeAffects of the attribute and of its compound ancestors.
    for (std::shared_ptr<AttrImpl> a = sharedAttr(attr); a; a = a->parentAttr()) {
        auto found = node->type->affects.find(a.get());
        if (found != node->type->affects.end())
            for (const auto& target : found->second)
                plugsOfAttribute(node, target.get(), targets);
    }
    if (std::shared_ptr<AttrImpl> parent = attr->parentAttr())
        targets.push_back({node, parent.get(), index});
    for (const auto& child : attr->children)
        targets.push_back({node, child.get(), index});
    if (attr->array) {
        if (index >= 0)
            targets.push_back({node, attr, -1});
        else
            for (int e : node->elements[attr])
                targets.push_back({node, attr, e});
    }
    for (const Connection* c : outgoing(*node, attr, index))
        targets.push_back({c->dstNode, c->dstAttr, c->dstIndex});

    for (const Target& t : targets) {
        auto key = std::make_pair(static_cast<const NodeImpl*>(t.node.get()), PlugKey(t.attr, t.index));
        if (visited.count(key) || isDirty(*t.node, t.attr, t.index))
            continue;
        t.node->dirty[PlugKey(t.attr, t.index)] = true;
        visited.insert(key);
        propagate(t.node, t.attr, t.index, visited);
    }
}

}  // namespace

void dirtyFrom(NodeImpl& node, const AttrImpl* attr, int index)
{
    std::shared_ptr<NodeImpl> self = std::static_pointer_cast<NodeImpl>(node.shared_from_this());
    node.dirty[PlugKey(attr, index)] = true;
    Visited visited{{&node, PlugKey(attr, index)}};
    propagate(self, attr, index, visited);
}

MStatus setFromOutside(const MPlug& plug, const std::function<void(Value&, int)>& write)
{
    std::shared_ptr<NodeImpl> node = nodeOf(plug.node());
    std::shared_ptr<AttrImpl> attr = attrOf(plug.attribute());
    if (!node || !attr || !node->alive || findAttribute(*node, attr->longName) != attr)
        return MStatus::kInvalidParameter;
    if (attr->kind == AttrKind::Message || (attr->array && plug.standinIndex() < 0))
        return MStatus::kInvalidParameter;
    int index = plug.standinIndex();
    if (incoming(*node, attr.get(), index))
        return MStatus::kFailure;   // a connected destination takes its value from the source
    int comp = 0;
    Value& value = slot(*node, attr.get(), index, &comp);
    write(value, comp);
    noteElement(*node, attr.get(), index);
    if (attr->internal && node->user) {
        MDataHandle handle(MObject(node), MObject(attr), index);
        MDGContext ctx;
        node->user->setInternalValueInContext(plug, handle, ctx);
    }
    setClean(*node, attr.get(), index);
    Visited visited{{node.get(), PlugKey(attr.get(), index)}};
    propagate(node, attr.get(), index, visited);
    return MStatus::kSuccess;
}

// ---- Connections ----------------------------------------------------------------------------
const Connection* incoming(const NodeImpl& node, const AttrImpl* attr, int index)
{
    for (const Connection& c : graph().connections)
        if (c.dstNode.get() == &node && c.dstAttr == attr && c.dstIndex == index)
            return &c;
    return nullptr;
}

std::vector<const Connection*> outgoing(const NodeImpl& node, const AttrImpl* attr, int index)
{
    std::vector<const Connection*> out;
    for (const Connection& c : graph().connections)
        if (c.srcNode.get() == &node && c.srcAttr == attr && c.srcIndex == index)
            out.push_back(&c);
    return out;
}

MStatus connect(const MPlug& source, const MPlug& destination)
{
    std::shared_ptr<NodeImpl> sn = nodeOf(source.node()), dn = nodeOf(destination.node());
    std::shared_ptr<AttrImpl> sa = attrOf(source.attribute()), da = attrOf(destination.attribute());
    if (!sn || !dn || !sa || !da || !sn->alive || !dn->alive || findAttribute(*sn, sa->longName) != sa ||
        findAttribute(*dn, da->longName) != da)
        return MStatus::kInvalidParameter;
    int si = source.standinIndex(), di = destination.standinIndex();
    if (!sa->connectable || !da->connectable || !sa->readable || (sn == dn && sa == da && si == di))
        return MStatus::kFailure;
    if ((sa->array && si < 0) != (da->array && di < 0))
        return MStatus::kFailure;   // a whole array connects only to a whole array
    if (incoming(*dn, da.get(), di))
        return MStatus::kFailure;   // already has an incoming connection
    graph().connections.push_back({sn, sa.get(), si, dn, da.get(), di});
    noteElement(*sn, sa.get(), si);
    noteElement(*dn, da.get(), di);
    if (sn->user)
        sn->user->connectionMade(source, destination, true);
    if (dn->user)
        dn->user->connectionMade(destination, source, false);
    dirtyFrom(*dn, da.get(), di);
    return MStatus::kSuccess;
}

MStatus disconnect(const MPlug& source, const MPlug& destination)
{
    std::shared_ptr<NodeImpl> sn = nodeOf(source.node()), dn = nodeOf(destination.node());
    const AttrImpl* sa = attrOf(source.attribute()).get();
    const AttrImpl* da = attrOf(destination.attribute()).get();
    auto& list = graph().connections;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->srcNode == sn && it->srcAttr == sa && it->srcIndex == source.standinIndex() && it->dstNode == dn &&
            it->dstAttr == da && it->dstIndex == destination.standinIndex()) {
            list.erase(it);
            if (sn && sn->user)
                sn->user->connectionBroken(source, destination, true);
            if (dn && dn->user)
                dn->user->connectionBroken(destination, source, false);
            return MStatus::kSuccess;
        }
    }
    return MStatus::kFailure;
}

// ---- Node lifetime ---------------------------------------------------------------------------
std::shared_ptr<NodeImpl> createNode(const std::string& typeName, const std::string& name,
                                     const std::shared_ptr<NodeImpl>& parentIn, MStatus* status)
{
    auto fail = [&](MStatus::MStatusCode code) {
        if (status)
            *status = code;
        return std::shared_ptr<NodeImpl>();
    };
    std::shared_ptr<NodeType> type = findType(typeName);
    if (!type)
        return fail(MStatus::kInvalidParameter);
    std::shared_ptr<NodeImpl> parent = parentIn;
    if (parent && (!parent->alive || !parent->type->transform))
        return fail(MStatus::kInvalidParameter);
    if (type->shape && !parent) {
        std::string parentName = name.empty() ? uniqueName(typeName + "1") : uniqueName(name + "Transform");
        MStatus st;
        parent = createNode("transform", parentName, nullptr, &st);
        if (!parent)
            return fail(st.statusCode());
    }
    auto node = std::make_shared<NodeImpl>();
    node->type = type;
    if (!name.empty())
        node->name = uniqueName(name, parent.get(), type->dag);
    else
        node->name = uniqueName(typeName + (type->shape ? "Shape1" : "1"));
    if (type->creator) {
        node->user = static_cast<MPxNode*>(type->creator());
        if (!node->user)
            return fail(MStatus::kFailure);
    }
    graph().nodes.push_back(node);
    if (parent) {
        node->parent = parent;
        parent->children.push_back(node);
    }
    NodeImpl::bind(node->user, node);
    if (node->user)
        node->user->postConstructor();
    if (status)
        *status = MStatus::kSuccess;
    return node;
}

MStatus deleteNode(const std::shared_ptr<NodeImpl>& node)
{
    if (!node || !node->alive)
        return MStatus::kInvalidParameter;
    std::vector<std::weak_ptr<NodeImpl>> children = node->children;
    for (const auto& weakChild : children)
        if (std::shared_ptr<NodeImpl> child = weakChild.lock())
            deleteNode(child);
    MObject object(node);
    std::vector<Callback> callbacks = node->preRemoval;
    for (const Callback& cb : callbacks)
        if (cb.nodeFunction)
            cb.nodeFunction(object, cb.clientData);
    auto& list = graph().connections;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Connection& c) { return c.srcNode == node || c.dstNode == node; }),
               list.end());
    if (std::shared_ptr<NodeImpl> parent = node->parent.lock()) {
        auto& siblings = parent->children;
        siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                      [&](const std::weak_ptr<NodeImpl>& w) { return w.lock() == node; }),
                       siblings.end());
    }
    auto& nodes = graph().nodes;
    nodes.erase(std::remove(nodes.begin(), nodes.end(), node), nodes.end());
    node->alive = false;
    MPxNode* user = node->user;
    node->user = nullptr;
    delete user;
    std::vector<Callback> destroyed = node->destroyed;
    node->preRemoval.clear();
    node->destroyed.clear();
    for (const Callback& cb : destroyed)
        if (cb.basicFunction)
            cb.basicFunction(cb.clientData);
    return MStatus::kSuccess;
}

std::shared_ptr<NodeImpl> duplicateNode(const std::shared_ptr<NodeImpl>& source, MStatus* status)
{
    if (!source || !source->alive) {
        if (status)
            *status = MStatus::kInvalidParameter;
        return nullptr;
    }
    std::shared_ptr<NodeImpl> parent;
    if (source->type->shape) {
        std::shared_ptr<NodeImpl> oldParent = source->parent.lock();
        parent = createNode("transform", uniqueName(oldParent ? oldParent->name : "transform1"), nullptr, status);
        if (!parent)
            return nullptr;
    }
    std::shared_ptr<NodeImpl> copy = createNode(source->type->name, uniqueName(source->name), parent, status);
    if (!copy)
        return nullptr;
    for (const auto& entry : source->values) {
        const AttrImpl* attr = entry.first.first;
        if (attr->storable && attr->kind != AttrKind::Message)
            copy->values[entry.first] = entry.second;
    }
    for (const auto& entry : source->elements)
        if (entry.first->storable)
            copy->elements[entry.first] = entry.second;
    if (copy->user && source->user)
        copy->user->copyInternalData(source->user);
    return copy;
}

}  // namespace mayastandin
