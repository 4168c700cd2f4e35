// Objects, function-set bases, attribute and data function sets.
#include <maya/MFnAttribute.h>
#include <maya/MFnBase.h>
#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnStringData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MObject.h>

#include "DependencyGraph.h"
#include "StandinRecorder.h"

using namespace mayastandin;

namespace {

void setStatus(MStatus* s, MStatus::MStatusCode code)
{
    if (s)
        *s = code;
}

std::shared_ptr<AttrImpl> newAttr(AttrKind kind, const MString& longName, const MString& shortName)
{
    auto attr = std::make_shared<AttrImpl>();
    attr->kind = kind;
    attr->longName = longName.asChar();
    attr->shortName = shortName.asChar();
    return attr;
}

}  // namespace

// ---- MObject ----------------------------------------------------------------------
const MObject MObject::kNullObj;
MObject::MObject() = default;
MObject::MObject(const MObject& other) = default;
MObject& MObject::operator=(const MObject& other) = default;
MObject::~MObject() = default;
MObject::MObject(std::shared_ptr<mayastandin::ObjectImpl> impl) : mImpl(std::move(impl)) {}
bool MObject::hasFn(MFn::Type fs) const { return mImpl && mImpl->hasFn(fs); }
bool MObject::isNull() const { return !mImpl; }
MFn::Type MObject::apiType() const { return mImpl ? mImpl->apiType() : MFn::kInvalid; }
const char* MObject::apiTypeStr() const
{
    switch (apiType()) {
    case MFn::kInvalid: return "kInvalid";
    case MFn::kTransform: return "kTransform";
    case MFn::kPluginShape: return "kPluginShape";
    case MFn::kPluginDependNode: return "kPluginDependNode";
    case MFn::kShadingEngine: return "kShadingEngine";
    case MFn::kLambert: return "kLambert";
    case MFn::kFileTexture: return "kFileTexture";
    case MFn::kRenderLayer: return "kRenderLayer";
    case MFn::kNumericAttribute: return "kNumericAttribute";
    case MFn::kTypedAttribute: return "kTypedAttribute";
    case MFn::kPlugin: return "kPlugin";
    default: return "kBase";
    }
}
bool MObject::operator==(const MObject& other) const { return mImpl == other.mImpl; }
bool MObject::operator!=(const MObject& other) const { return mImpl != other.mImpl; }

// ---- MFnBase --------------------------------------------------------------------------
MFnBase::MFnBase() = default;
MFnBase::~MFnBase() = default;
MFn::Type MFnBase::type() const { return MFn::kBase; }
bool MFnBase::hasObj(MFn::Type t) const { return mObject.hasFn(t); }
bool MFnBase::hasObj(const MObject& object) const { return accepts(object); }
MObject MFnBase::object(MStatus* ReturnStatus) const
{
    setStatus(ReturnStatus, mObject.isNull() ? MStatus::kInvalidParameter : MStatus::kSuccess);
    return mObject;
}
MStatus MFnBase::setObject(MObject& object) { return setObject(static_cast<const MObject&>(object)); }
MStatus MFnBase::setObject(const MObject& object)
{
    if (!accepts(object)) {
        mObject = MObject();
        return MStatus::kInvalidParameter;
    }
    mObject = object;
    return MStatus::kSuccess;
}
bool MFnBase::accepts(const MObject& object) const { return !object.isNull(); }

// ---- MFnAttribute ---------------------------------------------------------------------
#define ATTR_OR(value)                                   \
    std::shared_ptr<AttrImpl> a = attrOf(mObject);       \
    setStatus(ReturnStatus, a ? MStatus::kSuccess : MStatus::kInvalidParameter); \
    if (!a)                                              \
        return value;

#define ATTR_SET(field)                                  \
    MStatus injected;                                    \
    if (takeInjectedFailure(std::string("MFnAttribute::") + __func__, &injected)) \
        return injected;                                 \
    std::shared_ptr<AttrImpl> a = attrOf(mObject);       \
    if (!a)                                              \
        return MStatus::kInvalidParameter;               \
    a->field = state;                                    \
    return MStatus::kSuccess;

MFnAttribute::MFnAttribute() = default;
MFnAttribute::MFnAttribute(MObject& object, MStatus* ReturnStatus) : MFnAttribute(static_cast<const MObject&>(object), ReturnStatus) {}
MFnAttribute::MFnAttribute(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnAttribute::~MFnAttribute() = default;
MFn::Type MFnAttribute::type() const { return MFn::kAttribute; }
bool MFnAttribute::accepts(const MObject& object) const { return object.hasFn(MFn::kAttribute); }

bool MFnAttribute::isReadable(MStatus* ReturnStatus) const { ATTR_OR(false) return a->readable; }
bool MFnAttribute::isWritable(MStatus* ReturnStatus) const { ATTR_OR(false) return a->writable; }
bool MFnAttribute::isConnectable(MStatus* ReturnStatus) const { ATTR_OR(false) return a->connectable; }
bool MFnAttribute::isStorable(MStatus* ReturnStatus) const { ATTR_OR(false) return a->storable; }
bool MFnAttribute::isCached(MStatus* ReturnStatus) const { ATTR_OR(false) return a->cached; }
bool MFnAttribute::isArray(MStatus* ReturnStatus) const { ATTR_OR(false) return a->array; }
bool MFnAttribute::indexMatters(MStatus* ReturnStatus) const { ATTR_OR(false) return a->indexMatters; }
bool MFnAttribute::isKeyable(MStatus* ReturnStatus) const { ATTR_OR(false) return a->keyable; }
bool MFnAttribute::isChannelBoxFlagSet(MStatus* ReturnStatus) const { ATTR_OR(false) return a->channelBox; }
bool MFnAttribute::isHidden(MStatus* ReturnStatus) const { ATTR_OR(false) return a->hidden; }
bool MFnAttribute::isUsedAsColor(MStatus* ReturnStatus) const { ATTR_OR(false) return a->usedAsColor; }
bool MFnAttribute::isIndeterminant(MStatus* ReturnStatus) const { ATTR_OR(false) return a->indeterminant; }
bool MFnAttribute::isRenderSource(MStatus* ReturnStatus) const { ATTR_OR(false) return a->renderSource; }
bool MFnAttribute::isDynamic(MStatus* ReturnStatus) const { ATTR_OR(false) return a->dynamic; }
bool MFnAttribute::isExtension(MStatus* ReturnStatus) const { ATTR_OR(false) return a->extension; }
bool MFnAttribute::internal(MStatus* ReturnStatus) const { ATTR_OR(false) return a->internal; }
bool MFnAttribute::isAffectsAppearance(MStatus* ReturnStatus) const { ATTR_OR(false) return a->affectsAppearance; }
bool MFnAttribute::usesArrayDataBuilder(MStatus* ReturnStatus) const { ATTR_OR(false) return a->usesArrayDataBuilder; }
MFnAttribute::DisconnectBehavior MFnAttribute::disconnectBehavior(MStatus* ReturnStatus) const
{
    ATTR_OR(kNothing)
    return DisconnectBehavior(a->disconnectBehavior);
}

MStatus MFnAttribute::setReadable(bool state) { ATTR_SET(readable) }
MStatus MFnAttribute::setWritable(bool state) { ATTR_SET(writable) }
MStatus MFnAttribute::setConnectable(bool state) { ATTR_SET(connectable) }
MStatus MFnAttribute::setStorable(bool state) { ATTR_SET(storable) }
MStatus MFnAttribute::setCached(bool state) { ATTR_SET(cached) }
MStatus MFnAttribute::setArray(bool state) { ATTR_SET(array) }
MStatus MFnAttribute::setIndexMatters(bool state) { ATTR_SET(indexMatters) }
MStatus MFnAttribute::setKeyable(bool state) { ATTR_SET(keyable) }
MStatus MFnAttribute::setChannelBox(bool state) { ATTR_SET(channelBox) }
MStatus MFnAttribute::setHidden(bool state) { ATTR_SET(hidden) }
MStatus MFnAttribute::setUsedAsColor(bool state) { ATTR_SET(usedAsColor) }
MStatus MFnAttribute::setIndeterminant(bool state) { ATTR_SET(indeterminant) }
MStatus MFnAttribute::setRenderSource(bool state) { ATTR_SET(renderSource) }
MStatus MFnAttribute::setInternal(bool state) { ATTR_SET(internal) }
MStatus MFnAttribute::setAffectsAppearance(bool state) { ATTR_SET(affectsAppearance) }
MStatus MFnAttribute::setUsesArrayDataBuilder(bool state) { ATTR_SET(usesArrayDataBuilder) }
MStatus MFnAttribute::setDisconnectBehavior(DisconnectBehavior behavior)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    a->disconnectBehavior = int(behavior);
    return MStatus::kSuccess;
}
MStatus MFnAttribute::setNiceNameOverride(const MString&) { return attrOf(mObject) ? MStatus::kSuccess : MStatus::kInvalidParameter; }

MString MFnAttribute::name(MStatus* ReturnStatus) const { ATTR_OR(MString()) return MString(a->longName.c_str()); }
MString MFnAttribute::shortName(MStatus* ReturnStatus) const { ATTR_OR(MString()) return MString(a->shortName.c_str()); }
MString MFnAttribute::pathName(bool longNames, MStatus* ReturnStatus) const
{
    ATTR_OR(MString())
    std::string text;
    for (std::shared_ptr<AttrImpl> p = a; p; p = p->parentAttr())
        text = "." + (longNames ? p->longName : p->shortName) + text;
    return MString(text.c_str());
}
MObject MFnAttribute::parent(MStatus* ReturnStatus) const
{
    ATTR_OR(MObject())
    std::shared_ptr<AttrImpl> p = a->parentAttr();
    return p ? MObject(p) : MObject();
}

// ---- MFnNumericAttribute ------------------------------------------------------------------
MFnNumericAttribute::MFnNumericAttribute() = default;
MFnNumericAttribute::MFnNumericAttribute(MObject& object, MStatus* ReturnStatus) : MFnNumericAttribute(static_cast<const MObject&>(object), ReturnStatus) {}
MFnNumericAttribute::MFnNumericAttribute(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnNumericAttribute::~MFnNumericAttribute() = default;
MFn::Type MFnNumericAttribute::type() const { return MFn::kNumericAttribute; }
bool MFnNumericAttribute::accepts(const MObject& object) const { return object.hasFn(MFn::kNumericAttribute); }

namespace {

MFnNumericData::Type childType(MFnNumericData::Type t)
{
    switch (t) {
    case MFnNumericData::k2Short:
    case MFnNumericData::k3Short: return MFnNumericData::kShort;
    case MFnNumericData::k2Long:
    case MFnNumericData::k3Long: return MFnNumericData::kLong;
    case MFnNumericData::k2Float:
    case MFnNumericData::k3Float: return MFnNumericData::kFloat;
    case MFnNumericData::k2Double:
    case MFnNumericData::k3Double:
    case MFnNumericData::k4Double: return MFnNumericData::kDouble;
    default: return MFnNumericData::kInvalid;
    }
}

int childCount(MFnNumericData::Type t)
{
    switch (t) {
    case MFnNumericData::k2Short:
    case MFnNumericData::k2Long:
    case MFnNumericData::k2Float:
    case MFnNumericData::k2Double: return 2;
    case MFnNumericData::k3Short:
    case MFnNumericData::k3Long:
    case MFnNumericData::k3Float:
    case MFnNumericData::k3Double: return 3;
    case MFnNumericData::k4Double: return 4;
    default: return 0;
    }
}

std::shared_ptr<AttrImpl> numericAttr(const MString& longName, const MString& shortName, MFnNumericData::Type t,
                                      double def, const char* const* suffixes)
{
    std::shared_ptr<AttrImpl> attr = newAttr(AttrKind::Numeric, longName, shortName);
    attr->numericType = t;
    int n = childCount(t);
    if (n == 0) {
        writeNumber(attr.get(), attr->defaultValue, 0, def);
        return attr;
    }
    static const char* const digits[] = {"0", "1", "2", "3"};
    static const char* const lower[] = {"0", "1", "2", "3"};
    for (int k = 0; k < n; ++k) {
        std::string longSuffix = suffixes ? suffixes[k] : digits[k];
        std::string shortSuffix = suffixes ? std::string(1, char(std::tolower(suffixes[k][0]))) : lower[k];
        std::shared_ptr<AttrImpl> child =
            newAttr(AttrKind::Numeric, MString((attr->longName + longSuffix).c_str()),
                    MString((attr->shortName + shortSuffix).c_str()));
        child->numericType = childType(t);
        writeNumber(child.get(), child->defaultValue, 0, def);
        child->parent = attr;
        child->childIndex = k;
        attr->children.push_back(child);
    }
    return attr;
}

// Applies fn to the attribute itself or, for a number compound, to each child with its value.
template <typename Fn>
MStatus forDefaults(const std::shared_ptr<AttrImpl>& a, const double* values, int count, Fn)
{
    if (!a)
        return MStatus::kInvalidParameter;
    if (a->children.empty()) {
        writeNumber(a.get(), a->defaultValue, 0, values[0]);
        return MStatus::kSuccess;
    }
    if (int(a->children.size()) != count)
        return MStatus::kInvalidParameter;
    for (int k = 0; k < count; ++k)
        writeNumber(a->children[k].get(), a->children[k]->defaultValue, 0, values[k]);
    return MStatus::kSuccess;
}

}  // namespace

MObject MFnNumericAttribute::create(const MString& fullName, const MString& briefName, MFnNumericData::Type unitType,
                                    double defaultValue, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnNumericAttribute::create", ReturnStatus))
        return MObject();
    if (fullName.length() == 0 || unitType <= MFnNumericData::kInvalid || unitType >= MFnNumericData::kLast) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    mObject = MObject(numericAttr(fullName, briefName, unitType, defaultValue, nullptr));
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}

MObject MFnNumericAttribute::createColor(const MString& fullName, const MString& briefName, MStatus* ReturnStatus)
{
    static const char* const rgb[] = {"R", "G", "B"};
    if (takeInjectedFailure("MFnNumericAttribute::createColor", ReturnStatus))
        return MObject();
    std::shared_ptr<AttrImpl> attr = numericAttr(fullName, briefName, MFnNumericData::k3Float, 0.0, rgb);
    attr->usedAsColor = true;
    mObject = MObject(attr);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}

MObject MFnNumericAttribute::createPoint(const MString& fullName, const MString& briefName, MStatus* ReturnStatus)
{
    static const char* const xyz[] = {"X", "Y", "Z"};
    if (takeInjectedFailure("MFnNumericAttribute::createPoint", ReturnStatus))
        return MObject();
    mObject = MObject(numericAttr(fullName, briefName, MFnNumericData::k3Float, 0.0, xyz));
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}

MObject MFnNumericAttribute::create(const MString& fullName, const MString& briefName, const MObject& child1,
                                    const MObject& child2, const MObject& child3, MStatus* ReturnStatus)
{
    std::vector<std::shared_ptr<AttrImpl>> kids;
    for (const MObject* o : {&child1, &child2, &child3})
        if (!o->isNull()) {
            std::shared_ptr<AttrImpl> k = attrOf(*o);
            if (!k || k->kind != AttrKind::Numeric || !k->children.empty() || k->parentAttr()) {
                setStatus(ReturnStatus, MStatus::kInvalidParameter);
                return MObject();
            }
            kids.push_back(k);
        }
    if (kids.size() < 2) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    MFnNumericData::Type base = kids[0]->numericType, t = MFnNumericData::kInvalid;
    bool three = kids.size() == 3;
    switch (base) {
    case MFnNumericData::kShort: t = three ? MFnNumericData::k3Short : MFnNumericData::k2Short; break;
    case MFnNumericData::kLong: t = three ? MFnNumericData::k3Long : MFnNumericData::k2Long; break;
    case MFnNumericData::kFloat: t = three ? MFnNumericData::k3Float : MFnNumericData::k2Float; break;
    case MFnNumericData::kDouble: t = three ? MFnNumericData::k3Double : MFnNumericData::k2Double; break;
    default: break;
    }
    for (const auto& k : kids)
        if (k->numericType != base)
            t = MFnNumericData::kInvalid;
    if (t == MFnNumericData::kInvalid) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    std::shared_ptr<AttrImpl> attr = newAttr(AttrKind::Numeric, fullName, briefName);
    attr->numericType = t;
    for (size_t k = 0; k < kids.size(); ++k) {
        kids[k]->parent = attr;
        kids[k]->childIndex = int(k);
        attr->children.push_back(kids[k]);
    }
    mObject = MObject(attr);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}

MFnNumericData::Type MFnNumericAttribute::unitType(MStatus* ReturnStatus) const
{
    ATTR_OR(MFnNumericData::kInvalid)
    return a->numericType;
}
MObject MFnNumericAttribute::child(unsigned int index, MStatus* ReturnStatus)
{
    ATTR_OR(MObject())
    if (index >= a->children.size()) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    return MObject(a->children[index]);
}
bool MFnNumericAttribute::hasMin(MStatus* ReturnStatus) const { ATTR_OR(false) return a->hasMin; }
bool MFnNumericAttribute::hasMax(MStatus* ReturnStatus) const { ATTR_OR(false) return a->hasMax; }
bool MFnNumericAttribute::hasSoftMin(MStatus* ReturnStatus) const { ATTR_OR(false) return a->hasSoftMin; }
bool MFnNumericAttribute::hasSoftMax(MStatus* ReturnStatus) const { ATTR_OR(false) return a->hasSoftMax; }
MStatus MFnNumericAttribute::getMin(double& min1) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a || !a->hasMin)
        return MStatus::kFailure;
    min1 = a->minValue;
    return MStatus::kSuccess;
}
MStatus MFnNumericAttribute::getMax(double& max1) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a || !a->hasMax)
        return MStatus::kFailure;
    max1 = a->maxValue;
    return MStatus::kSuccess;
}
MStatus MFnNumericAttribute::setMin(double v)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    a->hasMin = true;
    a->minValue = v;
    return MStatus::kSuccess;
}
MStatus MFnNumericAttribute::setMin(int v) { return setMin(double(v)); }
MStatus MFnNumericAttribute::setMin(double v, double, double) { return setMin(v); }
MStatus MFnNumericAttribute::setMax(double v)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    a->hasMax = true;
    a->maxValue = v;
    return MStatus::kSuccess;
}
MStatus MFnNumericAttribute::setMax(int v) { return setMax(double(v)); }
MStatus MFnNumericAttribute::setMax(double v, double, double) { return setMax(v); }
MStatus MFnNumericAttribute::setSoftMin(double)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    a->hasSoftMin = true;
    return MStatus::kSuccess;
}
MStatus MFnNumericAttribute::setSoftMax(double)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    a->hasSoftMax = true;
    return MStatus::kSuccess;
}

namespace {
MStatus getDefaults(const std::shared_ptr<AttrImpl>& a, double* out, int count)
{
    if (!a)
        return MStatus::kInvalidParameter;
    if (a->children.empty()) {
        out[0] = readNumber(a.get(), a->defaultValue, 0);
        return MStatus::kSuccess;
    }
    if (int(a->children.size()) < count)
        return MStatus::kInvalidParameter;
    for (int k = 0; k < count; ++k)
        out[k] = readNumber(a->children[k].get(), a->children[k]->defaultValue, 0);
    return MStatus::kSuccess;
}
}  // namespace

MStatus MFnNumericAttribute::getDefault(bool& d1) { double v[1]; MStatus s = getDefaults(attrOf(mObject), v, 1); d1 = v[0] != 0.0; return s; }
MStatus MFnNumericAttribute::getDefault(int& d1) { double v[1]; MStatus s = getDefaults(attrOf(mObject), v, 1); d1 = int(v[0]); return s; }
MStatus MFnNumericAttribute::getDefault(float& d1) { double v[1]; MStatus s = getDefaults(attrOf(mObject), v, 1); d1 = float(v[0]); return s; }
MStatus MFnNumericAttribute::getDefault(double& d1) { double v[1]; MStatus s = getDefaults(attrOf(mObject), v, 1); d1 = v[0]; return s; }
MStatus MFnNumericAttribute::getDefault(float& d1, float& d2, float& d3)
{
    double v[3] = {0, 0, 0};
    MStatus s = getDefaults(attrOf(mObject), v, 3);
    d1 = float(v[0]); d2 = float(v[1]); d3 = float(v[2]);
    return s;
}
MStatus MFnNumericAttribute::getDefault(double& d1, double& d2, double& d3)
{
    double v[3] = {0, 0, 0};
    MStatus s = getDefaults(attrOf(mObject), v, 3);
    d1 = v[0]; d2 = v[1]; d3 = v[2];
    return s;
}

#define NUM_DEFAULT(...)                                             \
    {                                                                \
        MStatus injected;                                            \
        if (takeInjectedFailure("MFnNumericAttribute::setDefault", &injected)) \
            return injected;                                         \
        const double values[] = {__VA_ARGS__};                       \
        const int count = int(sizeof values / sizeof values[0]);     \
        return forDefaults(attrOf(mObject), values, count, 0);       \
    }
MStatus MFnNumericAttribute::setDefault(bool d1) NUM_DEFAULT(d1 ? 1.0 : 0.0)
MStatus MFnNumericAttribute::setDefault(char d1) NUM_DEFAULT(double(d1))
MStatus MFnNumericAttribute::setDefault(short d1) NUM_DEFAULT(double(d1))
MStatus MFnNumericAttribute::setDefault(int d1) NUM_DEFAULT(double(d1))
MStatus MFnNumericAttribute::setDefault(float d1) NUM_DEFAULT(double(d1))
MStatus MFnNumericAttribute::setDefault(double d1) NUM_DEFAULT(d1)
MStatus MFnNumericAttribute::setDefault(int d1, int d2) NUM_DEFAULT(double(d1), double(d2))
MStatus MFnNumericAttribute::setDefault(float d1, float d2) NUM_DEFAULT(double(d1), double(d2))
MStatus MFnNumericAttribute::setDefault(double d1, double d2) NUM_DEFAULT(d1, d2)
MStatus MFnNumericAttribute::setDefault(int d1, int d2, int d3) NUM_DEFAULT(double(d1), double(d2), double(d3))
MStatus MFnNumericAttribute::setDefault(float d1, float d2, float d3) NUM_DEFAULT(double(d1), double(d2), double(d3))
MStatus MFnNumericAttribute::setDefault(double d1, double d2, double d3) NUM_DEFAULT(d1, d2, d3)
MStatus MFnNumericAttribute::setDefault(double d1, double d2, double d3, double d4) NUM_DEFAULT(d1, d2, d3, d4)

// ---- MFnTypedAttribute -----------------------------------------------------------------------
MFnTypedAttribute::MFnTypedAttribute() = default;
MFnTypedAttribute::MFnTypedAttribute(MObject& object, MStatus* ReturnStatus) : MFnTypedAttribute(static_cast<const MObject&>(object), ReturnStatus) {}
MFnTypedAttribute::MFnTypedAttribute(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnTypedAttribute::~MFnTypedAttribute() = default;
MFn::Type MFnTypedAttribute::type() const { return MFn::kTypedAttribute; }
bool MFnTypedAttribute::accepts(const MObject& object) const { return object.hasFn(MFn::kTypedAttribute); }

namespace {
void applyDataDefault(AttrImpl& attr, const MObject& data)
{
    attr.defaultValue.data = data;
    if (std::shared_ptr<DataImpl> d = dataOf(data))
        if (d->dataType == MFnData::kString)
            attr.defaultValue.str = d->value.str;
}
}  // namespace

MObject MFnTypedAttribute::create(const MString& fullName, const MString& briefName, MFnData::Type type,
                                  const MObject& defaultData, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnTypedAttribute::create", ReturnStatus))
        return MObject();
    if (fullName.length() == 0) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    std::shared_ptr<AttrImpl> attr = newAttr(AttrKind::Typed, fullName, briefName);
    attr->dataType = type;
    applyDataDefault(*attr, defaultData);
    mObject = MObject(attr);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}

MObject MFnTypedAttribute::create(const MString& fullName, const MString& briefName, MFnData::Type type,
                                  MStatus* ReturnStatus)
{
    return create(fullName, briefName, type, MObject::kNullObj, ReturnStatus);
}

MObject MFnTypedAttribute::create(const MString& fullName, const MString& briefName, const MTypeId&,
                                  const MObject& defaultData, MStatus* ReturnStatus)
{
    return create(fullName, briefName, MFnData::kPlugin, defaultData, ReturnStatus);
}

MFnData::Type MFnTypedAttribute::attrType(MStatus* ReturnStatus) const
{
    ATTR_OR(MFnData::kInvalid)
    return a->dataType;
}
MStatus MFnTypedAttribute::getDefault(MObject& defaultValue)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    defaultValue = a->defaultValue.data;
    return MStatus::kSuccess;
}
MStatus MFnTypedAttribute::setDefault(const MObject& defaultValue)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    applyDataDefault(*a, defaultValue);
    return MStatus::kSuccess;
}

// ---- MFnUnitAttribute -------------------------------------------------------------------------
MFnUnitAttribute::MFnUnitAttribute() = default;
MFnUnitAttribute::MFnUnitAttribute(MObject& object, MStatus* ReturnStatus) : MFnUnitAttribute(static_cast<const MObject&>(object), ReturnStatus) {}
MFnUnitAttribute::MFnUnitAttribute(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnUnitAttribute::~MFnUnitAttribute() = default;
MFn::Type MFnUnitAttribute::type() const { return MFn::kUnitAttribute; }
bool MFnUnitAttribute::accepts(const MObject& object) const { return object.hasFn(MFn::kUnitAttribute); }

// Time values are stored in seconds; a plain number default is in the UI unit.
MObject MFnUnitAttribute::create(const MString& fullName, const MString& briefName, Type unitType, double defaultValue,
                                 MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnUnitAttribute::create", ReturnStatus))
        return MObject();
    if (fullName.length() == 0 || unitType == kInvalid || unitType >= kLast) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    std::shared_ptr<AttrImpl> attr = newAttr(AttrKind::Unit, fullName, briefName);
    attr->unitType = int(unitType);
    attr->defaultValue.d[0] = unitType == kTime ? MTime(defaultValue, MTime::uiUnit()).as(MTime::kSeconds) : defaultValue;
    mObject = MObject(attr);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}

MObject MFnUnitAttribute::create(const MString& fullName, const MString& briefName, const MTime& defaultValue,
                                 MStatus* ReturnStatus)
{
    MObject o = create(fullName, briefName, kTime, 0.0, ReturnStatus);
    if (std::shared_ptr<AttrImpl> a = attrOf(o))
        a->defaultValue.d[0] = defaultValue.as(MTime::kSeconds);
    return o;
}

MFnUnitAttribute::Type MFnUnitAttribute::unitType(MStatus* ReturnStatus) const
{
    ATTR_OR(kInvalid)
    return Type(a->unitType);
}
MStatus MFnUnitAttribute::getDefault(MTime& defaultValue) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    defaultValue = MTime(a->defaultValue.d[0], MTime::kSeconds);
    defaultValue.setUnit(MTime::uiUnit());
    return MStatus::kSuccess;
}
MStatus MFnUnitAttribute::getDefault(double& defaultValue) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    defaultValue = a->unitType == kTime ? MTime(a->defaultValue.d[0], MTime::kSeconds).as(MTime::uiUnit())
                                        : a->defaultValue.d[0];
    return MStatus::kSuccess;
}
MStatus MFnUnitAttribute::setDefault(const MTime& defaultValue)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    a->defaultValue.d[0] = defaultValue.as(MTime::kSeconds);
    return MStatus::kSuccess;
}
MStatus MFnUnitAttribute::setDefault(double defaultValue)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    a->defaultValue.d[0] =
        a->unitType == kTime ? MTime(defaultValue, MTime::uiUnit()).as(MTime::kSeconds) : defaultValue;
    return MStatus::kSuccess;
}

// ---- MFnMessageAttribute, MFnCompoundAttribute, MFnEnumAttribute -----------------------------------
MFnMessageAttribute::MFnMessageAttribute() = default;
MFnMessageAttribute::MFnMessageAttribute(MObject& object, MStatus* ReturnStatus) : MFnMessageAttribute(static_cast<const MObject&>(object), ReturnStatus) {}
MFnMessageAttribute::MFnMessageAttribute(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnMessageAttribute::~MFnMessageAttribute() = default;
MFn::Type MFnMessageAttribute::type() const { return MFn::kMessageAttribute; }
bool MFnMessageAttribute::accepts(const MObject& object) const { return object.hasFn(MFn::kMessageAttribute); }
MObject MFnMessageAttribute::create(const MString& fullName, const MString& briefName, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnMessageAttribute::create", ReturnStatus))
        return MObject();
    if (fullName.length() == 0) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    mObject = MObject(newAttr(AttrKind::Message, fullName, briefName));
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}

MFnCompoundAttribute::MFnCompoundAttribute() = default;
MFnCompoundAttribute::MFnCompoundAttribute(MObject& object, MStatus* ReturnStatus) : MFnCompoundAttribute(static_cast<const MObject&>(object), ReturnStatus) {}
MFnCompoundAttribute::MFnCompoundAttribute(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnCompoundAttribute::~MFnCompoundAttribute() = default;
MFn::Type MFnCompoundAttribute::type() const { return MFn::kCompoundAttribute; }
bool MFnCompoundAttribute::accepts(const MObject& object) const { return object.hasFn(MFn::kCompoundAttribute); }
MObject MFnCompoundAttribute::create(const MString& fullName, const MString& briefName, MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnCompoundAttribute::create", ReturnStatus))
        return MObject();
    if (fullName.length() == 0) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    mObject = MObject(newAttr(AttrKind::Compound, fullName, briefName));
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}
MStatus MFnCompoundAttribute::addChild(const MObject& child)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject), c = attrOf(child);
    if (!a || !c || c->parentAttr() || a->kind != AttrKind::Compound)
        return MStatus::kInvalidParameter;
    c->parent = a;
    c->childIndex = int(a->children.size());
    a->children.push_back(c);
    return MStatus::kSuccess;
}
MStatus MFnCompoundAttribute::removeChild(const MObject& child)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject), c = attrOf(child);
    if (!a || !c)
        return MStatus::kInvalidParameter;
    auto it = std::find(a->children.begin(), a->children.end(), c);
    if (it == a->children.end())
        return MStatus::kFailure;
    a->children.erase(it);
    c->parent.reset();
    c->childIndex = -1;
    for (size_t k = 0; k < a->children.size(); ++k)
        a->children[k]->childIndex = int(k);
    return MStatus::kSuccess;
}
unsigned int MFnCompoundAttribute::numChildren(MStatus* ReturnStatus) const
{
    ATTR_OR(0)
    return unsigned(a->children.size());
}
MObject MFnCompoundAttribute::child(unsigned int index, MStatus* ReturnStatus) const
{
    ATTR_OR(MObject())
    if (index >= a->children.size()) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    return MObject(a->children[index]);
}

MFnEnumAttribute::MFnEnumAttribute() = default;
MFnEnumAttribute::MFnEnumAttribute(MObject& object, MStatus* ReturnStatus) : MFnEnumAttribute(static_cast<const MObject&>(object), ReturnStatus) {}
MFnEnumAttribute::MFnEnumAttribute(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnEnumAttribute::~MFnEnumAttribute() = default;
MFn::Type MFnEnumAttribute::type() const { return MFn::kEnumAttribute; }
bool MFnEnumAttribute::accepts(const MObject& object) const { return object.hasFn(MFn::kEnumAttribute); }
MObject MFnEnumAttribute::create(const MString& fullName, const MString& briefName, short defaultValue,
                                 MStatus* ReturnStatus)
{
    if (takeInjectedFailure("MFnEnumAttribute::create", ReturnStatus))
        return MObject();
    if (fullName.length() == 0) {
        setStatus(ReturnStatus, MStatus::kInvalidParameter);
        return MObject();
    }
    std::shared_ptr<AttrImpl> attr = newAttr(AttrKind::Enum, fullName, briefName);
    attr->defaultValue.s[0] = defaultValue;
    mObject = MObject(attr);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}
MStatus MFnEnumAttribute::addField(const MString& fieldString, short index)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    for (const auto& field : a->enumFields)
        if (field.first == fieldString.asChar() || field.second == index)
            return MStatus::kFailure;
    a->enumFields.emplace_back(fieldString.asChar(), index);
    return MStatus::kSuccess;
}
MString MFnEnumAttribute::fieldName(short index, MStatus* ReturnStatus) const
{
    ATTR_OR(MString())
    for (const auto& field : a->enumFields)
        if (field.second == index)
            return MString(field.first.c_str());
    setStatus(ReturnStatus, MStatus::kInvalidParameter);
    return MString();
}
short MFnEnumAttribute::fieldIndex(const MString& fieldString, MStatus* ReturnStatus) const
{
    ATTR_OR(0)
    for (const auto& field : a->enumFields)
        if (field.first == fieldString.asChar())
            return field.second;
    setStatus(ReturnStatus, MStatus::kInvalidParameter);
    return 0;
}
MStatus MFnEnumAttribute::getDefault(short& index) const
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    index = a->defaultValue.s[0];
    return MStatus::kSuccess;
}
MStatus MFnEnumAttribute::setDefault(short index)
{
    std::shared_ptr<AttrImpl> a = attrOf(mObject);
    if (!a)
        return MStatus::kInvalidParameter;
    a->defaultValue.s[0] = index;
    return MStatus::kSuccess;
}

// ---- Data function sets --------------------------------------------------------------------------
MFnData::MFnData() = default;
MFnData::MFnData(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnData::~MFnData() = default;
MFn::Type MFnData::type() const { return MFn::kData; }
bool MFnData::accepts(const MObject& object) const { return object.hasFn(MFn::kData); }

MFnStringData::MFnStringData() = default;
MFnStringData::MFnStringData(MObject& object, MStatus* ReturnStatus) : MFnStringData(static_cast<const MObject&>(object), ReturnStatus) {}
MFnStringData::MFnStringData(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnStringData::~MFnStringData() = default;
MFn::Type MFnStringData::type() const { return MFn::kStringData; }
bool MFnStringData::accepts(const MObject& object) const { return object.hasFn(MFn::kStringData); }
MString MFnStringData::string(MStatus* ReturnStatus) const
{
    std::shared_ptr<DataImpl> d = dataOf(mObject);
    setStatus(ReturnStatus, d ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return d ? d->value.str : MString();
}
MStatus MFnStringData::set(const MString& newString)
{
    std::shared_ptr<DataImpl> d = dataOf(mObject);
    if (!d)
        return MStatus::kInvalidParameter;
    d->value.str = newString;
    return MStatus::kSuccess;
}
MObject MFnStringData::create(const MString& str, MStatus* ReturnStatus)
{
    auto d = std::make_shared<DataImpl>();
    d->dataType = MFnData::kString;
    d->value.str = str;
    mObject = MObject(d);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}
MObject MFnStringData::create(MStatus* ReturnStatus) { return create(MString(), ReturnStatus); }

MFnNumericData::MFnNumericData() = default;
MFnNumericData::MFnNumericData(MObject& object, MStatus* ReturnStatus) : MFnNumericData(static_cast<const MObject&>(object), ReturnStatus) {}
MFnNumericData::MFnNumericData(const MObject& object, MStatus* ReturnStatus)
{
    MStatus s = setObject(object);
    if (ReturnStatus)
        *ReturnStatus = s;
}
MFnNumericData::~MFnNumericData() = default;
MFn::Type MFnNumericData::type() const { return MFn::kNumericData; }
bool MFnNumericData::accepts(const MObject& object) const { return object.hasFn(MFn::kNumericData); }
MObject MFnNumericData::create(Type dataType, MStatus* ReturnStatus)
{
    auto d = std::make_shared<DataImpl>();
    d->dataType = MFnData::kNumeric;
    d->numericType = dataType;
    mObject = MObject(d);
    setStatus(ReturnStatus, MStatus::kSuccess);
    return mObject;
}
MFnNumericData::Type MFnNumericData::numericType(MStatus* ReturnStatus)
{
    std::shared_ptr<DataImpl> d = dataOf(mObject);
    setStatus(ReturnStatus, d ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return d ? d->numericType : kInvalid;
}

// Numeric data keep their numbers as doubles in the value's d[] components.
#define NUM_GET(T, ...)                                             \
    std::shared_ptr<DataImpl> d = dataOf(mObject);                  \
    if (!d)                                                         \
        return MStatus::kInvalidParameter;                          \
    T* out[] = {__VA_ARGS__};                                       \
    for (size_t k = 0; k < sizeof out / sizeof out[0]; ++k)         \
        *out[k] = T(d->value.d[k]);                                 \
    return MStatus::kSuccess;
#define NUM_SET(...)                                                \
    std::shared_ptr<DataImpl> d = dataOf(mObject);                  \
    if (!d)                                                         \
        return MStatus::kInvalidParameter;                          \
    const double in[] = {__VA_ARGS__};                              \
    for (size_t k = 0; k < sizeof in / sizeof in[0]; ++k)           \
        d->value.d[k] = in[k];                                      \
    return MStatus::kSuccess;
MStatus MFnNumericData::getData(float& v1, float& v2, float& v3) { NUM_GET(float, &v1, &v2, &v3) }
MStatus MFnNumericData::getData(double& v1, double& v2, double& v3) { NUM_GET(double, &v1, &v2, &v3) }
MStatus MFnNumericData::getData(int& v1, int& v2, int& v3) { NUM_GET(int, &v1, &v2, &v3) }
MStatus MFnNumericData::getData(float& v1, float& v2) { NUM_GET(float, &v1, &v2) }
MStatus MFnNumericData::getData(double& v1, double& v2) { NUM_GET(double, &v1, &v2) }
MStatus MFnNumericData::getData(double& v1, double& v2, double& v3, double& v4) { NUM_GET(double, &v1, &v2, &v3, &v4) }
MStatus MFnNumericData::setData(float v1, float v2, float v3) { NUM_SET(v1, v2, v3) }
MStatus MFnNumericData::setData(double v1, double v2, double v3) { NUM_SET(v1, v2, v3) }
MStatus MFnNumericData::setData(int v1, int v2, int v3) { NUM_SET(double(v1), double(v2), double(v3)) }
MStatus MFnNumericData::setData(float v1, float v2) { NUM_SET(v1, v2) }
MStatus MFnNumericData::setData(double v1, double v2) { NUM_SET(v1, v2) }
MStatus MFnNumericData::setData(double v1, double v2, double v3, double v4) { NUM_SET(v1, v2, v3, v4) }
