// Plugs: addressing, connections and values read and set from outside.
#include <maya/MDataHandle.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnStringData.h>
#include <maya/MIntArray.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>

#include "DependencyGraph.h"
#include "StandinRecorder.h"

#include <iterator>

using namespace mayastandin;

namespace {

void setStatus(MStatus* s, MStatus::MStatusCode code)
{
    if (s)
        *s = code;
}

struct Resolved {
    std::shared_ptr<NodeImpl> node;
    std::shared_ptr<AttrImpl> attr;
    // A live node and one of its own attributes.
    explicit operator bool() const
    {
        return node && attr && node->alive && findAttribute(*node, attr->longName) == attr;
    }
};

Resolved resolve(const MObject& node, const MObject& attr) { return {nodeOf(node), attrOf(attr)}; }

// The plug's value for reading: evaluated, and asked of the node for internal attributes.
Value* readable(const MPlug& plug, const Resolved& r, int* comp, MStatus* ReturnStatus, const char* callName)
{
    if (takeInjectedFailure(callName, ReturnStatus))
        return nullptr;
    if (!r) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return nullptr;
    }
    int index = plug.standinIndex();
    if (r.attr->kind == AttrKind::Message || r.attr->kind == AttrKind::Compound ||
        (r.attr->array && index < 0)) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return nullptr;
    }
    evaluate(*r.node, r.attr.get(), index);
    if (r.attr->internal && r.node->user) {
        MDataHandle handle(MObject(r.node), MObject(r.attr), index);
        MDGContext ctx;
        r.node->user->getInternalValueInContext(plug, handle, ctx);
    }
    Value& v = slot(*r.node, r.attr.get(), index, comp);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return &v;
}

double numberOf(const AttrImpl* attr, const Value& v, int comp)
{
    if (attr->kind == AttrKind::Unit && attr->unitType == 3)
        return MTime(v.d[0], MTime::kSeconds).as(MTime::uiUnit());
    return readNumber(attr, v, comp);
}

void storeNumber(const AttrImpl* attr, Value& v, int comp, double number)
{
    if (attr->kind == AttrKind::Unit && attr->unitType == 3) {
        v.d[0] = MTime(number, MTime::uiUnit()).as(MTime::kSeconds);
        return;
    }
    if (attr->kind == AttrKind::Typed) {
        v.str = MString() + number;
        return;
    }
    writeNumber(attr, v, comp, number);
}

template <typename T>
T readAs(const MPlug& plug, const MObject& node, const MObject& attrObj, MStatus* ReturnStatus, const char* name)
{
    Resolved r = resolve(node, attrObj);
    int comp = 0;
    Value* v = readable(plug, r, &comp, ReturnStatus, name);
    if (!v)
        return T();
    if (r.attr->kind == AttrKind::Typed && r.attr->dataType != MFnData::kString) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return T();
    }
    return T(numberOf(r.attr.get(), *v, comp));
}

MStatus setNumber(const MPlug& plug, double number, const char* name)
{
    MStatus status;
    if (takeInjectedFailure(name, &status))
        return status;
    std::shared_ptr<AttrImpl> attr = attrOf(plug.attribute());
    if (!attr)
        return MStatus::kInvalidParameter;
    if (attr->kind == AttrKind::Compound || attr->isNumericCompound())
        return MStatus::kInvalidParameter;
    const AttrImpl* a = attr.get();
    return setFromOutside(plug, [&](Value& v, int comp) { storeNumber(a, v, comp, number); });
}

}  // namespace

MPlug::MPlug() : mIndex(-1) {}
MPlug::MPlug(const MPlug& other) = default;
MPlug::MPlug(const MObject& node, const MObject& attribute) : mNode(node), mAttribute(attribute), mIndex(-1) {}
MPlug::MPlug(const MObject& node, const MObject& attribute, int index) : mNode(node), mAttribute(attribute), mIndex(index) {}
MPlug::~MPlug() = default;
MPlug& MPlug::operator=(const MPlug& other) = default;
MPlug& MPlug::operator=(const MObject& attribute)
{
    mAttribute = attribute;
    mIndex = -1;
    return *this;
}

MStatus MPlug::setAttribute(MObject& attribute)
{
    if (!attrOf(attribute))
        return MStatus::kInvalidParameter;
    mAttribute = attribute;
    mIndex = -1;
    return MStatus::kSuccess;
}
MObject MPlug::attribute(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mAttribute.isNull() ? MStatus::kFailure : MStatus::kSuccess);
    return mAttribute;
}
MObject MPlug::node(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mNode.isNull() ? MStatus::kFailure : MStatus::kSuccess);
    return mNode;
}
MString MPlug::name(MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    setStatus(ReturnStatus, r ? MStatus::kSuccess : MStatus::kFailure);
    return r ? MString(plugName(*r.node, r.attr.get(), mIndex, true).c_str()) : MString();
}
MString MPlug::partialName(bool includeNodeName, bool, bool, bool, bool useFullAttributePath, bool useLongNames,
                           MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    setStatus(ReturnStatus, r ? MStatus::kSuccess : MStatus::kFailure);
    if (!r)
        return MString();
    std::string text = plugName(*r.node, r.attr.get(), mIndex, useLongNames);
    text = text.substr(r.node->name.size() + 1);
    if (!useFullAttributePath) {
        size_t dot = text.rfind('.');
        if (dot != std::string::npos && !(r.attr->parentAttr() && r.attr->parentAttr()->array))
            text = text.substr(dot + 1);
    }
    return MString((includeNodeName ? r.node->name + "." + text : text).c_str());
}
MString MPlug::info(MStatus* ReturnStatus) const { return name(ReturnStatus); }

bool MPlug::isNull(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mNode.isNull() || mAttribute.isNull();
}
bool MPlug::isNetworked(MStatus* ReturnStatus) const { return isConnected(ReturnStatus); }
bool MPlug::isArray(MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    setStatus(ReturnStatus, a ? MStatus::kSuccess : MStatus::kFailure);
    return a && a->array && mIndex < 0;
}
bool MPlug::isElement(MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    setStatus(ReturnStatus, a ? MStatus::kSuccess : MStatus::kFailure);
    return a && a->array && mIndex >= 0;
}
bool MPlug::isCompound(MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    setStatus(ReturnStatus, a ? MStatus::kSuccess : MStatus::kFailure);
    return a && !a->children.empty();
}
bool MPlug::isChild(MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    setStatus(ReturnStatus, a ? MStatus::kSuccess : MStatus::kFailure);
    return a && a->parentAttr() != nullptr;
}
bool MPlug::isKeyable(MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    setStatus(ReturnStatus, a ? MStatus::kSuccess : MStatus::kFailure);
    return a && a->keyable;
}
bool MPlug::isLocked(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return false;
}
MStatus MPlug::setLocked(bool) { return isNull() ? MStatus::kFailure : MStatus::kSuccess; }
bool MPlug::isDynamic(MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    setStatus(ReturnStatus, a ? MStatus::kSuccess : MStatus::kFailure);
    return a && a->dynamic;
}
bool MPlug::isFromReferencedFile(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return false;
}

unsigned int MPlug::logicalIndex(MStatus* ReturnStatus) const
{
    bool element = isElement();
    setStatus(ReturnStatus, element ? MStatus::kSuccess : MStatus::kFailure);
    return element ? unsigned(mIndex) : 0u;
}
unsigned int MPlug::numElements(MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    if (!r || !r.attr->array || mIndex >= 0) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return 0;
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return unsigned(r.node->elements[r.attr.get()].size());
}
unsigned int MPlug::evaluateNumElements(MStatus* ReturnStatus) const { return numElements(ReturnStatus); }
MPlug MPlug::elementByLogicalIndex(unsigned int logicalIndex, MStatus* ReturnStatus) const
{
    if (!isArray()) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return MPlug();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MPlug(mNode, mAttribute, int(logicalIndex));
}
MPlug MPlug::elementByPhysicalIndex(unsigned int physicalIndex, MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    if (!r || !r.attr->array || mIndex >= 0) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return MPlug();
    }
    const std::set<int>& indices = r.node->elements[r.attr.get()];
    if (physicalIndex >= indices.size()) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return MPlug();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MPlug(mNode, mAttribute, *std::next(indices.begin(), long(physicalIndex)));
}
MPlug MPlug::operator[](unsigned int logicalIndex) const { return elementByLogicalIndex(logicalIndex); }
unsigned int MPlug::getExistingArrayAttributeIndices(MIntArray& indices, MStatus* ReturnStatus)
{
    indices.clear();
    Resolved r = resolve(mNode, mAttribute);
    if (!r || !r.attr->array) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return 0;
    }
    for (int e : r.node->elements[r.attr.get()])
        indices.append(e);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return indices.length();
}
MPlug MPlug::array(MStatus* ReturnStatus) const
{
    if (!isElement()) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return MPlug();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MPlug(mNode, mAttribute, -1);
}
MStatus MPlug::selectAncestorLogicalIndex(unsigned int index, const MObject& attribute)
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    if (!a)
        return MStatus::kFailure;
    std::shared_ptr<AttrImpl> target = attribute.isNull() ? nullptr : attrOf(attribute);
    for (std::shared_ptr<AttrImpl> p = a; p; p = p->parentAttr())
        if (p->array && (!target || p == target)) {
            mIndex = int(index);
            return MStatus::kSuccess;
        }
    return MStatus::kFailure;
}

unsigned int MPlug::numChildren(MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    setStatus(ReturnStatus, a ? MStatus::kSuccess : MStatus::kFailure);
    return a ? unsigned(a->children.size()) : 0u;
}
MPlug MPlug::child(unsigned int index, MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    if (!a || index >= a->children.size()) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return MPlug();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MPlug(mNode, MObject(a->children[index]), mIndex);
}
MPlug MPlug::child(const MObject& attribute, MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute), c = attrOf(attribute);
    if (a && c)
        for (const auto& k : a->children)
            if (k == c) {
                setStatus(ReturnStatus, MStatus::kSuccess);
                return MPlug(mNode, attribute, mIndex);
            }
    setStatus(ReturnStatus, MStatus::kFailure);
    return MPlug();
}
MPlug MPlug::parent(MStatus* ReturnStatus) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    std::shared_ptr<AttrImpl> p = a ? a->parentAttr() : nullptr;
    if (!p) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return MPlug();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MPlug(mNode, MObject(p), mIndex);
}

bool MPlug::isConnected(MStatus* ReturnStatus) const { return isSource(ReturnStatus) || isDestination(ReturnStatus); }
bool MPlug::isSource(MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    setStatus(ReturnStatus, r ? MStatus::kSuccess : MStatus::kFailure);
    return r && !outgoing(*r.node, r.attr.get(), mIndex).empty();
}
bool MPlug::isDestination(MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    setStatus(ReturnStatus, r ? MStatus::kSuccess : MStatus::kFailure);
    return r && incoming(*r.node, r.attr.get(), mIndex) != nullptr;
}
bool MPlug::connectedTo(MPlugArray& array, bool asDst, bool asSrc, MStatus* ReturnStatus) const
{
    array.clear();
    if (takeInjectedFailure("MPlug::connectedTo", ReturnStatus))
        return false;
    Resolved r = resolve(mNode, mAttribute);
    if (!r) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return false;
    }
    if (asDst)
        if (const Connection* c = incoming(*r.node, r.attr.get(), mIndex))
            array.append(plugOf(c->srcNode, c->srcAttr, c->srcIndex));
    if (asSrc)
        for (const Connection* c : outgoing(*r.node, r.attr.get(), mIndex))
            array.append(plugOf(c->dstNode, c->dstAttr, c->dstIndex));
    setStatus(ReturnStatus, MStatus::kSuccess);
    return array.length() > 0;
}
MPlug MPlug::source(MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    setStatus(ReturnStatus, r ? MStatus::kSuccess : MStatus::kFailure);
    if (r)
        if (const Connection* c = incoming(*r.node, r.attr.get(), mIndex))
            return plugOf(c->srcNode, c->srcAttr, c->srcIndex);
    return MPlug();
}
bool MPlug::destinations(MPlugArray& theDestinations, MStatus* ReturnStatus) const
{
    return connectedTo(theDestinations, false, true, ReturnStatus);
}
unsigned int MPlug::numConnectedElements(MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    setStatus(ReturnStatus, r ? MStatus::kSuccess : MStatus::kFailure);
    if (!r)
        return 0;
    unsigned int count = 0;
    for (int e : r.node->elements[r.attr.get()])
        if (incoming(*r.node, r.attr.get(), e) || !outgoing(*r.node, r.attr.get(), e).empty())
            ++count;
    return count;
}
unsigned int MPlug::numConnectedChildren(MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    setStatus(ReturnStatus, r ? MStatus::kSuccess : MStatus::kFailure);
    if (!r)
        return 0;
    unsigned int count = 0;
    for (const auto& c : r.attr->children)
        if (incoming(*r.node, c.get(), mIndex) || !outgoing(*r.node, c.get(), mIndex).empty())
            ++count;
    return count;
}

// ---- Values -------------------------------------------------------------------------------------
MStatus MPlug::getValue(MObject& value, const MDGContext&) const
{
    MStatus status;
    value = asMObject(MDGContext::fsNormal, &status);
    return status;
}
MStatus MPlug::getValue(double& value, const MDGContext& ctx) const { MStatus s; value = asDouble(ctx, &s); return s; }
MStatus MPlug::getValue(float& value, const MDGContext& ctx) const { MStatus s; value = asFloat(ctx, &s); return s; }
MStatus MPlug::getValue(int& value, const MDGContext& ctx) const { MStatus s; value = asInt(ctx, &s); return s; }
MStatus MPlug::getValue(short& value, const MDGContext& ctx) const { MStatus s; value = asShort(ctx, &s); return s; }
MStatus MPlug::getValue(bool& value, const MDGContext& ctx) const { MStatus s; value = asBool(ctx, &s); return s; }
MStatus MPlug::getValue(char& value, const MDGContext& ctx) const { MStatus s; value = asChar(ctx, &s); return s; }
MStatus MPlug::getValue(MString& value, const MDGContext& ctx) const { MStatus s; value = asString(ctx, &s); return s; }
MStatus MPlug::getValue(MTime& value, const MDGContext& ctx) const { MStatus s; value = asMTime(ctx, &s); return s; }

bool MPlug::asBool(const MDGContext&, MStatus* ReturnStatus) const { return readAs<double>(*this, mNode, mAttribute, ReturnStatus, "MPlug::asBool") != 0.0; }
int MPlug::asInt(const MDGContext&, MStatus* ReturnStatus) const { return readAs<int>(*this, mNode, mAttribute, ReturnStatus, "MPlug::asInt"); }
short MPlug::asShort(const MDGContext&, MStatus* ReturnStatus) const { return readAs<short>(*this, mNode, mAttribute, ReturnStatus, "MPlug::asShort"); }
char MPlug::asChar(const MDGContext&, MStatus* ReturnStatus) const { return readAs<char>(*this, mNode, mAttribute, ReturnStatus, "MPlug::asChar"); }
float MPlug::asFloat(const MDGContext&, MStatus* ReturnStatus) const { return readAs<float>(*this, mNode, mAttribute, ReturnStatus, "MPlug::asFloat"); }
double MPlug::asDouble(const MDGContext&, MStatus* ReturnStatus) const { return readAs<double>(*this, mNode, mAttribute, ReturnStatus, "MPlug::asDouble"); }

MString MPlug::asString(const MDGContext&, MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    int comp = 0;
    Value* v = readable(*this, r, &comp, ReturnStatus, "MPlug::asString");
    if (!v)
        return MString();
    if (r.attr->kind == AttrKind::Typed && r.attr->dataType == MFnData::kString)
        return v->str;
    if (r.attr->kind == AttrKind::Enum) {
        for (const auto& field : r.attr->enumFields)
            if (field.second == v->s[0])
                return MString(field.first.c_str());
    }
    setStatus(ReturnStatus, MStatus::kFailure);
    return MString();
}

MTime MPlug::asMTime(const MDGContext&, MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    int comp = 0;
    Value* v = readable(*this, r, &comp, ReturnStatus, "MPlug::asMTime");
    if (!v)
        return MTime();
    if (r.attr->kind == AttrKind::Unit) {
        MTime t(v->d[0], MTime::kSeconds);
        t.setUnit(MTime::uiUnit());
        return t;
    }
    return MTime(readNumber(r.attr.get(), *v, comp), MTime::uiUnit());
}

MObject MPlug::asMObject(const MDGContext&, MStatus* ReturnStatus) const
{
    Resolved r = resolve(mNode, mAttribute);
    if (r && r.attr->isNumericCompound()) {
        if (takeInjectedFailure("MPlug::asMObject", ReturnStatus))
            return MObject();
        evaluate(*r.node, r.attr.get(), mIndex);
        MFnNumericData fn;
        MObject data = fn.create(r.attr->numericType);
        std::shared_ptr<DataImpl> d = dataOf(data);
        for (size_t k = 0; k < r.attr->children.size(); ++k) {
            const AttrImpl* child = r.attr->children[k].get();
            evaluate(*r.node, child, mIndex);
            int comp = 0;
            Value& v = slot(*r.node, child, mIndex, &comp);
            d->value.d[k] = readNumber(child, v, comp);
        }
        setStatus(ReturnStatus, MStatus::kSuccess);
        return data;
    }
    int comp = 0;
    Value* v = readable(*this, r, &comp, ReturnStatus, "MPlug::asMObject");
    if (!v)
        return MObject();
    if (r.attr->kind == AttrKind::Typed && r.attr->dataType == MFnData::kString) {
        MFnStringData fn;
        return fn.create(v->str);
    }
    if (r.attr->kind == AttrKind::Typed || r.attr->kind == AttrKind::Generic)
        return v->data;
    setStatus(ReturnStatus, MStatus::kFailure);
    return MObject();
}

MStatus MPlug::setValue(MObject& value) { return setMObject(value); }
MStatus MPlug::setValue(const MObject& value) { return setMObject(value); }
MStatus MPlug::setValue(double value) { return setNumber(*this, value, "MPlug::setValue"); }
MStatus MPlug::setValue(float value) { return setNumber(*this, value, "MPlug::setValue"); }
MStatus MPlug::setValue(int value) { return setNumber(*this, value, "MPlug::setValue"); }
MStatus MPlug::setValue(short value) { return setNumber(*this, value, "MPlug::setValue"); }
MStatus MPlug::setValue(bool value) { return setNumber(*this, value ? 1.0 : 0.0, "MPlug::setValue"); }
MStatus MPlug::setValue(char value) { return setNumber(*this, value, "MPlug::setValue"); }
MStatus MPlug::setValue(const MString& value) { return setString(value); }
MStatus MPlug::setValue(const char* value) { return setString(MString(value)); }
MStatus MPlug::setValue(const MTime& value) { return setMTime(value); }

MStatus MPlug::setBool(bool value) { return setNumber(*this, value ? 1.0 : 0.0, "MPlug::setBool"); }
MStatus MPlug::setInt(int value) { return setNumber(*this, value, "MPlug::setInt"); }
MStatus MPlug::setShort(short value) { return setNumber(*this, value, "MPlug::setShort"); }
MStatus MPlug::setChar(char value) { return setNumber(*this, value, "MPlug::setChar"); }
MStatus MPlug::setFloat(float value) { return setNumber(*this, value, "MPlug::setFloat"); }
MStatus MPlug::setDouble(double value) { return setNumber(*this, value, "MPlug::setDouble"); }

MStatus MPlug::setString(const MString& value)
{
    MStatus status;
    if (takeInjectedFailure("MPlug::setString", &status))
        return status;
    std::shared_ptr<AttrImpl> attr = attrOf(mAttribute);
    if (!attr)
        return MStatus::kInvalidParameter;
    if (!(attr->kind == AttrKind::Typed && attr->dataType == MFnData::kString))
        return MStatus::kInvalidParameter;
    return setFromOutside(*this, [&](Value& v, int) {
        v.str = value;
        v.data = MObject();
    });
}

MStatus MPlug::setMTime(const MTime& value)
{
    MStatus status;
    if (takeInjectedFailure("MPlug::setMTime", &status))
        return status;
    std::shared_ptr<AttrImpl> attr = attrOf(mAttribute);
    if (!attr)
        return MStatus::kInvalidParameter;
    if (attr->kind == AttrKind::Unit)
        return setFromOutside(*this, [&](Value& v, int) { v.d[0] = value.as(MTime::kSeconds); });
    return setNumber(*this, value.as(MTime::uiUnit()), "MPlug::setMTime");
}

MStatus MPlug::setMObject(const MObject& value)
{
    MStatus status;
    if (takeInjectedFailure("MPlug::setMObject", &status))
        return status;
    std::shared_ptr<AttrImpl> attr = attrOf(mAttribute);
    if (!attr)
        return MStatus::kInvalidParameter;
    std::shared_ptr<DataImpl> data = dataOf(value);
    if (attr->isNumericCompound()) {
        if (!data || data->dataType != MFnData::kNumeric)
            return MStatus::kInvalidParameter;
        const AttrImpl* a = attr.get();
        return setFromOutside(*this, [&](Value& v, int) {
            for (size_t k = 0; k < a->children.size(); ++k)
                writeNumber(a->children[k].get(), v, int(k), data->value.d[k]);
        });
    }
    if (attr->kind != AttrKind::Typed && attr->kind != AttrKind::Generic)
        return MStatus::kInvalidParameter;
    return setFromOutside(*this, [&](Value& v, int) {
        if (data && data->dataType == MFnData::kString) {
            v.str = data->value.str;
            v.data = MObject();
        } else {
            v.data = value;
        }
    });
}

bool MPlug::operator==(const MPlug& other) const
{
    return mNode == other.mNode && mAttribute == other.mAttribute && mIndex == other.mIndex;
}
bool MPlug::operator==(const MObject& attribute) const { return mAttribute == attribute; }
bool MPlug::operator!=(const MPlug& other) const { return !(*this == other); }
bool MPlug::operator!=(const MObject& attribute) const { return !(*this == attribute); }
MPlug::operator MObject() const { return mAttribute; }
