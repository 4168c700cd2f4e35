// Data blocks and data handles: compute's view of a node's storage.
#include <maya/MArrayDataHandle.h>
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFloatVector.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnStringData.h>
#include <maya/MMatrix.h>
#include <maya/MPlug.h>
#include <maya/MVector.h>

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

// What a handle that refers to nothing reads and writes.
Value& scratch()
{
    static Value v;
    v = Value();
    return v;
}

struct Access {
    std::shared_ptr<NodeImpl> node;
    std::shared_ptr<AttrImpl> attr;
    Value* value;
    int comp;
};

Access access(const MObject& nodeObj, const MObject& attrObj, int index)
{
    Access a{nodeOf(nodeObj), attrOf(attrObj), nullptr, 0};
    if (a.node && a.attr)
        a.value = &slot(*a.node, a.attr.get(), index, &a.comp);
    else
        a.value = &scratch();
    return a;
}

bool numericKind(const std::shared_ptr<AttrImpl>& attr, std::initializer_list<MFnNumericData::Type> types)
{
    if (!attr || attr->kind != AttrKind::Numeric)
        return false;
    for (MFnNumericData::Type t : types)
        if (attr->numericType == t)
            return true;
    return false;
}

}  // namespace

// ---- MDataHandle ------------------------------------------------------------------------
MDataHandle::MDataHandle() : mIndex(-1) {}
MDataHandle::MDataHandle(const MDataHandle& other) = default;
MDataHandle& MDataHandle::operator=(const MDataHandle& other) = default;
MDataHandle::~MDataHandle() = default;
MDataHandle::MDataHandle(const MObject& node, const MObject& attribute, int index)
    : mNode(node), mAttribute(attribute), mIndex(index) {}

bool MDataHandle::isNumeric() const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    return a && (a->kind == AttrKind::Numeric || a->kind == AttrKind::Enum || a->kind == AttrKind::Unit);
}
bool MDataHandle::isGeneric(bool& isNumeric, bool& isNull) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    isNumeric = false;
    isNull = !a;
    return a && a->kind == AttrKind::Generic;
}
MFnNumericData::Type MDataHandle::numericType() const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    return a && a->kind == AttrKind::Numeric ? a->numericType : MFnNumericData::kInvalid;
}
MFnData::Type MDataHandle::type() const
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    if (!a)
        return MFnData::kInvalid;
    if (a->kind == AttrKind::Typed)
        return a->dataType;
    if (a->kind == AttrKind::Numeric)
        return MFnData::kNumeric;
    return MFnData::kInvalid;
}
MObject MDataHandle::attribute() { return mAttribute; }
MObject MDataHandle::attribute() const { return mAttribute; }

// The reference of the attribute's own kind points at the stored value; the
// others at a converted copy in the same storage.
bool& MDataHandle::asBool() const
{
    Access a = access(mNode, mAttribute, mIndex);
    if (!numericKind(a.attr, {MFnNumericData::kBoolean}) && a.attr)
        a.value->b = readNumber(a.attr.get(), *a.value, a.comp) != 0.0;
    return a.value->b;
}
char& MDataHandle::asChar() const
{
    Access a = access(mNode, mAttribute, mIndex);
    if (!numericKind(a.attr, {MFnNumericData::kChar, MFnNumericData::kByte}) && a.attr)
        a.value->c = char(readNumber(a.attr.get(), *a.value, a.comp));
    return a.value->c;
}
unsigned char& MDataHandle::asUChar() const
{
    Access a = access(mNode, mAttribute, mIndex);
    if (a.attr)
        a.value->uc = static_cast<unsigned char>(readNumber(a.attr.get(), *a.value, a.comp));
    return a.value->uc;
}
short& MDataHandle::asShort() const
{
    Access a = access(mNode, mAttribute, mIndex);
    bool native = numericKind(a.attr, {MFnNumericData::kShort, MFnNumericData::k2Short, MFnNumericData::k3Short}) ||
                  (a.attr && a.attr->kind == AttrKind::Enum);
    if (!native && a.attr)
        a.value->s[a.comp] = short(readNumber(a.attr.get(), *a.value, a.comp));
    return a.value->s[a.comp];
}
int& MDataHandle::asInt() const
{
    Access a = access(mNode, mAttribute, mIndex);
    if (!numericKind(a.attr, {MFnNumericData::kLong, MFnNumericData::k2Long, MFnNumericData::k3Long}) && a.attr)
        a.value->i[a.comp] = int(readNumber(a.attr.get(), *a.value, a.comp));
    return a.value->i[a.comp];
}
MInt64& MDataHandle::asInt64() const
{
    Access a = access(mNode, mAttribute, mIndex);
    if (!numericKind(a.attr, {MFnNumericData::kInt64}) && a.attr)
        a.value->l = MInt64(readNumber(a.attr.get(), *a.value, a.comp));
    return a.value->l;
}
float& MDataHandle::asFloat() const
{
    Access a = access(mNode, mAttribute, mIndex);
    if (!numericKind(a.attr, {MFnNumericData::kFloat, MFnNumericData::k2Float, MFnNumericData::k3Float}) && a.attr)
        a.value->f[a.comp] = float(readNumber(a.attr.get(), *a.value, a.comp));
    return a.value->f[a.comp];
}
double& MDataHandle::asDouble() const
{
    Access a = access(mNode, mAttribute, mIndex);
    bool native = numericKind(a.attr, {MFnNumericData::kDouble, MFnNumericData::k2Double, MFnNumericData::k3Double,
                                       MFnNumericData::k4Double}) ||
                  (a.attr && a.attr->kind == AttrKind::Unit);
    if (!native && a.attr)
        a.value->d[a.comp] = readNumber(a.attr.get(), *a.value, a.comp);
    return a.value->d[a.comp];
}
double MDataHandle::asDistance() const { return asDouble(); }
MTime MDataHandle::asTime() const
{
    Access a = access(mNode, mAttribute, mIndex);
    if (a.attr && a.attr->kind == AttrKind::Unit) {
        MTime t(a.value->d[0], MTime::kSeconds);
        t.setUnit(MTime::uiUnit());
        return t;
    }
    return MTime(a.attr ? readNumber(a.attr.get(), *a.value, a.comp) : 0.0, MTime::uiUnit());
}

namespace {
// Fills the components of the wanted kind from the stored ones unless they are the stored ones.
template <typename T, size_t N>
T (&components(Access& a, T (&field)[N], std::initializer_list<MFnNumericData::Type> native, int count))[N]
{
    if (a.attr && !numericKind(a.attr, native))
        for (int k = 0; k < count && k < int(N); ++k) {
            const AttrImpl* child = k < int(a.attr->children.size()) ? a.attr->children[k].get() : a.attr.get();
            field[k] = T(readNumber(child, *a.value, k));
        }
    return field;
}
}  // namespace

short2& MDataHandle::asShort2() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return reinterpret_cast<short2&>(components(a, a.value->s, {MFnNumericData::k2Short}, 2));
}
int2& MDataHandle::asInt2() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return reinterpret_cast<int2&>(components(a, a.value->i, {MFnNumericData::k2Long}, 2));
}
float2& MDataHandle::asFloat2() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return reinterpret_cast<float2&>(components(a, a.value->f, {MFnNumericData::k2Float}, 2));
}
double2& MDataHandle::asDouble2() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return reinterpret_cast<double2&>(components(a, a.value->d, {MFnNumericData::k2Double}, 2));
}
short3& MDataHandle::asShort3() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return components(a, a.value->s, {MFnNumericData::k3Short}, 3);
}
int3& MDataHandle::asInt3() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return components(a, a.value->i, {MFnNumericData::k3Long}, 3);
}
float3& MDataHandle::asFloat3() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return reinterpret_cast<float3&>(components(a, a.value->f, {MFnNumericData::k3Float}, 3));
}
double3& MDataHandle::asDouble3() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return reinterpret_cast<double3&>(components(a, a.value->d, {MFnNumericData::k3Double}, 3));
}
MVector& MDataHandle::asVector() const
{
    Access a = access(mNode, mAttribute, mIndex);
    double3& d = asDouble3();
    a.value->vec = MVector(d[0], d[1], d[2]);
    return a.value->vec;
}
MFloatVector& MDataHandle::asFloatVector() const
{
    Access a = access(mNode, mAttribute, mIndex);
    float3& f = asFloat3();
    a.value->fvec = MFloatVector(f[0], f[1], f[2]);
    return a.value->fvec;
}
MMatrix& MDataHandle::asMatrix() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return a.value->mat;
}
MString& MDataHandle::asString() const
{
    Access a = access(mNode, mAttribute, mIndex);
    return a.value->str;
}
MObject MDataHandle::data() const
{
    Access a = access(mNode, mAttribute, mIndex);
    if (!a.attr)
        return MObject();
    if (a.attr->kind == AttrKind::Typed && a.attr->dataType == MFnData::kString) {
        MFnStringData fn;
        return fn.create(a.value->str);
    }
    if (a.attr->isNumericCompound()) {
        MFnNumericData fn;
        MObject data = fn.create(a.attr->numericType);
        for (size_t k = 0; k < a.attr->children.size(); ++k)
            dataOf(data)->value.d[k] = readNumber(a.attr->children[k].get(), *a.value, int(k));
        return data;
    }
    return a.value->data;
}

namespace {
void writeComponents(const MObject& node, const MObject& attr, int index, std::initializer_list<double> values)
{
    Access a = access(node, attr, index);
    if (!a.attr || !a.node)
        return;
    if (a.attr->isNumericCompound()) {
        int k = 0;
        for (double v : values) {
            if (k >= int(a.attr->children.size()))
                break;
            writeNumber(a.attr->children[k].get(), *a.value, k, v);
            ++k;
        }
    } else if (a.attr->kind == AttrKind::Unit && a.attr->unitType == 3) {
        a.value->d[0] = MTime(*values.begin(), MTime::uiUnit()).as(MTime::kSeconds);
    } else if (a.attr->kind == AttrKind::Typed) {
        a.value->str = MString() + *values.begin();
    } else {
        writeNumber(a.attr.get(), *a.value, a.comp, *values.begin());
    }
    noteElement(*a.node, a.attr.get(), index);
}
}  // namespace

void MDataHandle::set(bool value) { writeComponents(mNode, mAttribute, mIndex, {value ? 1.0 : 0.0}); }
void MDataHandle::set(char value) { writeComponents(mNode, mAttribute, mIndex, {double(value)}); }
void MDataHandle::set(short value) { writeComponents(mNode, mAttribute, mIndex, {double(value)}); }
void MDataHandle::set(int value) { writeComponents(mNode, mAttribute, mIndex, {double(value)}); }
void MDataHandle::set(MInt64 value) { writeComponents(mNode, mAttribute, mIndex, {double(value)}); }
void MDataHandle::set(float value) { writeComponents(mNode, mAttribute, mIndex, {double(value)}); }
void MDataHandle::set(double value) { writeComponents(mNode, mAttribute, mIndex, {value}); }
void MDataHandle::set(const MMatrix& value)
{
    Access a = access(mNode, mAttribute, mIndex);
    a.value->mat = value;
}
void MDataHandle::set(short v1, short v2) { writeComponents(mNode, mAttribute, mIndex, {double(v1), double(v2)}); }
void MDataHandle::set(int v1, int v2) { writeComponents(mNode, mAttribute, mIndex, {double(v1), double(v2)}); }
void MDataHandle::set(float v1, float v2) { writeComponents(mNode, mAttribute, mIndex, {double(v1), double(v2)}); }
void MDataHandle::set(double v1, double v2) { writeComponents(mNode, mAttribute, mIndex, {v1, v2}); }
void MDataHandle::set(short v1, short v2, short v3) { writeComponents(mNode, mAttribute, mIndex, {double(v1), double(v2), double(v3)}); }
void MDataHandle::set(int v1, int v2, int v3) { writeComponents(mNode, mAttribute, mIndex, {double(v1), double(v2), double(v3)}); }
void MDataHandle::set(float v1, float v2, float v3) { writeComponents(mNode, mAttribute, mIndex, {double(v1), double(v2), double(v3)}); }
void MDataHandle::set(double v1, double v2, double v3) { writeComponents(mNode, mAttribute, mIndex, {v1, v2, v3}); }
void MDataHandle::set(const MVector& v) { set(v.x, v.y, v.z); }
void MDataHandle::set(const MFloatVector& v) { set(v.x, v.y, v.z); }
void MDataHandle::set(const MString& value)
{
    Access a = access(mNode, mAttribute, mIndex);
    a.value->str = value;
    a.value->data = MObject();
    if (a.node && a.attr)
        noteElement(*a.node, a.attr.get(), mIndex);
}
void MDataHandle::set(const MTime& value)
{
    Access a = access(mNode, mAttribute, mIndex);
    if (a.attr && a.attr->kind == AttrKind::Unit) {
        a.value->d[0] = value.as(MTime::kSeconds);
        noteElement(*a.node, a.attr.get(), mIndex);
    } else {
        writeComponents(mNode, mAttribute, mIndex, {value.as(MTime::uiUnit())});
    }
}
MStatus MDataHandle::set(const MObject& data)
{
    Access a = access(mNode, mAttribute, mIndex);
    if (!a.attr)
        return MStatus::kInvalidParameter;
    std::shared_ptr<DataImpl> d = dataOf(data);
    if (a.attr->isNumericCompound()) {
        if (!d || d->dataType != MFnData::kNumeric)
            return MStatus::kInvalidParameter;
        for (size_t k = 0; k < a.attr->children.size(); ++k)
            writeNumber(a.attr->children[k].get(), *a.value, int(k), d->value.d[k]);
        return MStatus::kSuccess;
    }
    if (d && d->dataType == MFnData::kString) {
        a.value->str = d->value.str;
        a.value->data = MObject();
    } else {
        a.value->data = data;
    }
    noteElement(*a.node, a.attr.get(), mIndex);
    return MStatus::kSuccess;
}

void MDataHandle::setBool(bool value) { set(value); }
void MDataHandle::setChar(char value) { set(value); }
void MDataHandle::setShort(short value) { set(value); }
void MDataHandle::setInt(int value) { set(value); }
void MDataHandle::setInt64(MInt64 value) { set(value); }
void MDataHandle::setFloat(float value) { set(value); }
void MDataHandle::setDouble(double value) { set(value); }
void MDataHandle::setMTime(const MTime& value) { set(value); }
void MDataHandle::setString(const MString& value) { set(value); }
void MDataHandle::set2Float(float v1, float v2) { set(v1, v2); }
void MDataHandle::set2Double(double v1, double v2) { set(v1, v2); }
void MDataHandle::set3Float(float v1, float v2, float v3) { set(v1, v2, v3); }
void MDataHandle::set3Double(double v1, double v2, double v3) { set(v1, v2, v3); }
void MDataHandle::set3Int(int v1, int v2, int v3) { set(v1, v2, v3); }

void MDataHandle::setClean()
{
    std::shared_ptr<NodeImpl> node = nodeOf(mNode);
    std::shared_ptr<AttrImpl> attr = attrOf(mAttribute);
    if (node && attr)
        mayastandin::setClean(*node, attr.get(), mIndex);
}
MDataHandle MDataHandle::child(const MPlug& plug) { return child(plug.attribute()); }
MDataHandle MDataHandle::child(const MObject& attribute)
{
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute), c = attrOf(attribute);
    if (a && c)
        for (const auto& k : a->children)
            if (k == c)
                return MDataHandle(mNode, attribute, mIndex);
    return MDataHandle();
}

// ---- MArrayDataHandle ---------------------------------------------------------------------
MArrayDataHandle::MArrayDataHandle(const MObject& node, const MObject& attribute)
    : mNode(node), mAttribute(attribute), mPosition(0)
{
    std::shared_ptr<NodeImpl> n = nodeOf(node);
    std::shared_ptr<AttrImpl> a = attrOf(attribute);
    if (n && a)
        mIndices.assign(n->elements[a.get()].begin(), n->elements[a.get()].end());
}
MArrayDataHandle::MArrayDataHandle(const MDataHandle& in, MStatus* ReturnStatus)
    : MArrayDataHandle(in.mNode, in.mAttribute)
{
    std::shared_ptr<AttrImpl> a = attrOf(in.mAttribute);
    setStatus(ReturnStatus, a && a->array ? MStatus::kSuccess : MStatus::kInvalidParameter);
}
MArrayDataHandle::MArrayDataHandle(const MArrayDataHandle& other) = default;
MArrayDataHandle& MArrayDataHandle::operator=(const MArrayDataHandle& other) = default;
MArrayDataHandle::~MArrayDataHandle() = default;

MDataHandle MArrayDataHandle::inputValue(MStatus* ReturnStatus)
{
    if (mPosition >= mIndices.size()) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return MDataHandle();
    }
    std::shared_ptr<NodeImpl> n = nodeOf(mNode);
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    if (n && a)
        evaluate(*n, a.get(), mIndices[mPosition]);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MDataHandle(mNode, mAttribute, mIndices[mPosition]);
}
MDataHandle MArrayDataHandle::outputValue(MStatus* ReturnStatus)
{
    if (mPosition >= mIndices.size()) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return MDataHandle();
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return MDataHandle(mNode, mAttribute, mIndices[mPosition]);
}
MArrayDataHandle MArrayDataHandle::inputArrayValue(MStatus* ReturnStatus)
{
    setStatus(ReturnStatus, MStatus::kFailure);
    return *this;
}
MArrayDataHandle MArrayDataHandle::outputArrayValue(MStatus* ReturnStatus)
{
    setStatus(ReturnStatus, MStatus::kFailure);
    return *this;
}
MStatus MArrayDataHandle::next()
{
    if (mPosition + 1 >= mIndices.size()) {
        mPosition = unsigned(mIndices.size());
        return MStatus::kFailure;
    }
    ++mPosition;
    return MStatus::kSuccess;
}
unsigned int MArrayDataHandle::elementCount(MStatus* ReturnStatus)
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return unsigned(mIndices.size());
}
unsigned int MArrayDataHandle::elementIndex(MStatus* ReturnStatus)
{
    if (mPosition >= mIndices.size()) {
        setStatus(ReturnStatus, MStatus::kFailure);
        return 0;
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return unsigned(mIndices[mPosition]);
}
MStatus MArrayDataHandle::jumpToElement(unsigned int index)
{
    for (size_t p = 0; p < mIndices.size(); ++p)
        if (mIndices[p] == int(index)) {
            mPosition = unsigned(p);
            return MStatus::kSuccess;
        }
    return MStatus::kFailure;
}
MStatus MArrayDataHandle::jumpToArrayElement(unsigned int position)
{
    if (position >= mIndices.size())
        return MStatus::kFailure;
    mPosition = position;
    return MStatus::kSuccess;
}
MStatus MArrayDataHandle::setClean()
{
    std::shared_ptr<NodeImpl> n = nodeOf(mNode);
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    if (!n || !a)
        return MStatus::kFailure;
    mayastandin::setClean(*n, a.get(), -1);
    return MStatus::kSuccess;
}
MStatus MArrayDataHandle::setAllClean()
{
    std::shared_ptr<NodeImpl> n = nodeOf(mNode);
    std::shared_ptr<AttrImpl> a = attrOf(mAttribute);
    if (!n || !a)
        return MStatus::kFailure;
    mayastandin::setClean(*n, a.get(), -1);
    for (int e : mIndices)
        mayastandin::setClean(*n, a.get(), e);
    return MStatus::kSuccess;
}

// ---- MDataBlock --------------------------------------------------------------------------------
MDataBlock::MDataBlock(const MObject& node) : mNode(node) {}
MDataBlock::MDataBlock(const MDataBlock& other) = default;
MDataBlock& MDataBlock::operator=(const MDataBlock& other) = default;
MDataBlock::~MDataBlock() = default;

namespace {
bool validFor(const MObject& nodeObj, const MObject& attrObj, MStatus* ReturnStatus, const char* callName)
{
    if (takeInjectedFailure(callName, ReturnStatus))
        return false;
    std::shared_ptr<NodeImpl> node = nodeOf(nodeObj);
    std::shared_ptr<AttrImpl> attr = attrOf(attrObj);
    if (!node || !attr || !findAttribute(*node, attr->longName) ||
        findAttribute(*node, attr->longName) != attr) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return false;
    }
    setStatus(ReturnStatus, MStatus::kSuccess);
    return true;
}
}  // namespace

MDataHandle MDataBlock::inputValue(const MPlug& plug, MStatus* ReturnStatus)
{
    if (!validFor(mNode, plug.attribute(), ReturnStatus, "MDataBlock::inputValue"))
        return MDataHandle();
    std::shared_ptr<NodeImpl> node = nodeOf(mNode);
    evaluate(*node, attrOf(plug.attribute()).get(), plug.standinIndex());
    return MDataHandle(mNode, plug.attribute(), plug.standinIndex());
}
MDataHandle MDataBlock::inputValue(const MObject& attribute, MStatus* ReturnStatus)
{
    return inputValue(MPlug(mNode, attribute), ReturnStatus);
}
MDataHandle MDataBlock::outputValue(const MPlug& plug, MStatus* ReturnStatus)
{
    if (!validFor(mNode, plug.attribute(), ReturnStatus, "MDataBlock::outputValue"))
        return MDataHandle();
    return MDataHandle(mNode, plug.attribute(), plug.standinIndex());
}
MDataHandle MDataBlock::outputValue(const MObject& attribute, MStatus* ReturnStatus)
{
    return outputValue(MPlug(mNode, attribute), ReturnStatus);
}
MArrayDataHandle MDataBlock::inputArrayValue(const MPlug& plug, MStatus* ReturnStatus)
{
    validFor(mNode, plug.attribute(), ReturnStatus, "MDataBlock::inputArrayValue");
    return MArrayDataHandle(mNode, plug.attribute());
}
MArrayDataHandle MDataBlock::inputArrayValue(const MObject& attribute, MStatus* ReturnStatus)
{
    return inputArrayValue(MPlug(mNode, attribute), ReturnStatus);
}
MArrayDataHandle MDataBlock::outputArrayValue(const MPlug& plug, MStatus* ReturnStatus)
{
    validFor(mNode, plug.attribute(), ReturnStatus, "MDataBlock::outputArrayValue");
    return MArrayDataHandle(mNode, plug.attribute());
}
MArrayDataHandle MDataBlock::outputArrayValue(const MObject& attribute, MStatus* ReturnStatus)
{
    return outputArrayValue(MPlug(mNode, attribute), ReturnStatus);
}
MStatus MDataBlock::setClean(const MPlug& plug)
{
    MStatus status;
    if (takeInjectedFailure("MDataBlock::setClean", &status))
        return status;
    std::shared_ptr<NodeImpl> node = nodeOf(mNode);
    std::shared_ptr<AttrImpl> attr = attrOf(plug.attribute());
    if (!node || !attr)
        return MStatus::kInvalidParameter;
    mayastandin::setClean(*node, attr.get(), plug.standinIndex());
    return MStatus::kSuccess;
}
MStatus MDataBlock::setClean(const MObject& attribute) { return setClean(MPlug(mNode, attribute)); }
bool MDataBlock::isClean(const MPlug& plug)
{
    std::shared_ptr<NodeImpl> node = nodeOf(mNode);
    std::shared_ptr<AttrImpl> attr = attrOf(plug.attribute());
    return node && attr && !mayastandin::isDirty(*node, attr.get(), plug.standinIndex());
}
bool MDataBlock::isClean(const MObject& attribute, MStatus* ReturnStatus)
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return isClean(MPlug(mNode, attribute));
}
MDGContext MDataBlock::context(MStatus* ReturnStatus)
{
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mContext;
}
MStatus MDataBlock::setContext(const MDGContext& ctx)
{
    mContext = ctx;
    return MStatus::kSuccess;
}
