#include <Alembic/AbcGeom/IXform.h>
#include <Alembic/AbcGeom/SchemaProperties.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// Largest difference from a default that still counts as equal: 1 + 1e-13 passes for 1, while 1 +
// 1e-11 does not.
const double kIdentityTolerance = 1e-12;

} // namespace

IXformSchema::IXformSchema(const ICompoundProperty &iParent, const std::string &iName,
                           const Argument &iArg0, const Argument &iArg1)
    : Abc::ISchema<XformSchemaInfo>(iParent, iName, iArg0, iArg1)
{
    // Must precede init(), which appends to the op list and adds to the channel count, and which
    // returns at once when the base schema is invalid.
    resetState();
    init(iArg0, iArg1);
}

IXformSchema::IXformSchema(const ICompoundProperty &iParent, const Argument &iArg0,
                           const Argument &iArg1)
    : Abc::ISchema<XformSchemaInfo>(iParent, iArg0, iArg1)
{
    resetState();
    init(iArg0, iArg1);
}

// The state of a transform without ops, which is both constant and an identity.
void IXformSchema::resetState()
{
    m_ops.clear();
    m_numChannels = 0;
    m_isConstant = true;
    m_isConstantIdentity = true;
}

// Also the way out of a failed init(), so it clears the cached ops and flags together with the
// handles.
void IXformSchema::reset()
{
    m_inheritsProperty.reset();
    m_valsScalar.reset();
    m_valsArray.reset();
    m_childBoundsProperty.reset();
    m_arbGeomParams.reset();
    m_userProperties.reset();
    resetState();
    Abc::ISchema<XformSchemaInfo>::reset();
}

void IXformSchema::init(const Argument &iArg0, const Argument &iArg1)
{
    // With an invalid base nothing is opened and the values from resetState() stand.
    if (!Abc::ISchema<XformSchemaInfo>::valid()) { return; }
    Arguments args(getErrorHandlerPolicy());
    iArg0.setInto(args);
    iArg1.setInto(args);
    const ErrorHandler::Policy policy = args.getErrorHandlerPolicy();

    ALEMBIC_ABC_SAFE_CALL_BEGIN("IXformSchema::init()");

    const ICompoundProperty self(*this);
    const std::string where = getObject().getFullName();

    // The op stack, from the first sample of ".ops".
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".ops")) {
        // The codes are copied as raw bytes below, so any other element type must be refused
        // first.
        ABCA_ASSERT(!h->isCompound() && h->getDataType().getPod() == Util::kUint8POD,
                    "Xform " << where << ": .ops is not uint8 data");
        std::vector<uint8_t> codes;
        if (h->isScalar()) {
            Abc::IScalarProperty ops(self, ".ops", policy);
            if (ops.getNumSamples() > 0) {
                // A scalar read writes one value per unit of extent, so the buffer needs that size
                // beforehand: an extent of 3 means three ops.
                codes.resize(h->getDataType().getExtent());
                ops.get(codes.data(), ISampleSelector(index_t(0)));
            }
        } else {
            Abc::IArrayProperty ops(self, ".ops", policy);
            if (ops.getNumSamples() > 0) {
                ArraySamplePtr samp;
                ops.get(samp, ISampleSelector(index_t(0)));
                if (samp && samp->getData()) {
                    const uint8_t *p = static_cast<const uint8_t *>(samp->getData());
                    // Counts single codes, not elements: 3 elements of extent 1 and 1 element of
                    // extent 3 both give 3.
                    const size_t n = samp->size() * samp->getDataType().getExtent();
                    codes.assign(p, p + n);
                }
            }
        }
        for (uint8_t c : codes) {
            // Each byte becomes one op, in stored order. The running sum is the number of values
            // every sample must supply, so ops of 3, 4 and 3 channels need 10.
            m_ops.push_back(XformOp(c));
            m_numChannels += m_ops.back().getNumChannels();
        }
    }

    // The channel values: a float64 scalar up to 255 channels, an array beyond.
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".vals")) {
        ABCA_ASSERT(!h->isCompound() && h->getDataType().getPod() == Util::kFloat64POD,
                    "Xform " << where << ": .vals is not float64 data");
        if (h->isScalar()) {
            // readChannels() lets the scalar property write straight into a buffer of
            // m_numChannels doubles, so the widths must match exactly. The cast in the message
            // makes the one-byte extent print as a number instead of a character.
            ABCA_ASSERT(h->getDataType().getExtent() == m_numChannels,
                        "Xform " << where << ": .vals holds " << int(h->getDataType().getExtent())
                                 << " channels but its ops need " << m_numChannels);
            m_valsScalar = Abc::IScalarProperty(self, ".vals", policy);
        } else {
            // The length of an array can differ between samples, so it is checked on each read in
            // readChannels().
            m_valsArray = Abc::IArrayProperty(self, ".vals", policy);
        }
    } else {
        // Missing values are acceptable only if the ops take none, as with an empty op list.
        ABCA_ASSERT(m_numChannels == 0,
                    "Xform " << where << ": its ops need " << m_numChannels << " channels but it has no .vals");
    }

    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".inherits")) {
        // With another type the handle stays unset, and the transform then reads as inheriting.
        if (HasExactType<Abc::IBoolProperty>(*h)) {
            m_inheritsProperty = Abc::IBoolProperty(self, ".inherits", policy);
        }
    }

    // Which channels ever change, as the writer recorded them.
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".animChans")) {
        if (Abc::IUInt32ArrayProperty::matches(*h, kNoMatching)) {
            Abc::IUInt32ArrayProperty anim(self, ".animChans", policy);
            if (anim.getNumSamples() > 0) {
                Abc::UInt32ArraySamplePtr chans;
                anim.get(chans, ISampleSelector(index_t(0)));
                const size_t n = chans ? chans->size() : 0;
                for (size_t i = 0; i < n; ++i) {
                    // Turns an index over all channels into an op and a channel within it. With
                    // ops of 3 and 4 channels, index 5 passes the first op, becomes 2, and marks
                    // channel 2 of the second. An index of 7 or more matches no op and changes
                    // nothing.
                    size_t channel = (*chans)[i];
                    for (XformOp &op : m_ops) {
                        if (channel < op.getNumChannels()) {
                            op.setChannelAnimated(channel, true);
                            break;
                        }
                        channel -= op.getNumChannels();
                    }
                }
            }
        }
    }

    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".childBnds")) {
        if (Abc::IBox3dProperty::matches(*h, kNoMatching)) {
            m_childBoundsProperty = Abc::IBox3dProperty(self, ".childBnds", policy);
        }
    }
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".arbGeomParams")) {
        if (h->isCompound()) { m_arbGeomParams = ICompoundProperty(self, ".arbGeomParams", policy); }
    }
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".userProperties")) {
        if (h->isCompound()) { m_userProperties = ICompoundProperty(self, ".userProperties", policy); }
    }

    // With no values at all there is nothing that could vary, so this counts as constant.
    const bool valsConstant = m_valsScalar ? m_valsScalar.isConstant()
                                           : (m_valsArray ? m_valsArray.isConstant() : true);
    m_isConstant = valsConstant && (!m_inheritsProperty || m_inheritsProperty.isConstant());

    // Identity unless the writer flagged otherwise, a channel moves, or the
    // first sample holds a value other than its op's default.
    m_isConstantIdentity = self.getPropertyHeader("isNotConstantIdentity") == nullptr && valsConstant;
    if (m_isConstantIdentity && m_numChannels > 0 && getNumSamples() > 0) {
        std::vector<double> vals;
        // Caught here because an exception reaching the outer handler would reset the whole schema
        // over one unreadable sample.
        try {
            readChannels(vals, ISampleSelector(index_t(0)));
        } catch (const std::exception &) {
            // A damaged sample is reported when it is read, not here.
            vals.clear();
            m_isConstantIdentity = false;
        }
        size_t c = 0;
        for (const XformOp &op : m_ops) {
            for (size_t i = 0; i < op.getNumChannels() && c < vals.size(); ++i, ++c) {
                // The comparison is with each channel's own default, not with zero: where the
                // default is 1, a stored 1 keeps the identity and a stored 0 ends it.
                if (std::fabs(vals[c] - op.getDefaultChannelValue(i)) > kIdentityTolerance) {
                    m_isConstantIdentity = false;
                }
            }
        }
    }

    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

// Uses the same order of preference as getNumSamples(), so both describe the same property. The
// result is never null: without any of the three a default sampling is created.
AbcA::TimeSamplingPtr IXformSchema::getTimeSampling() const
{
    if (m_inheritsProperty) { return m_inheritsProperty.getTimeSampling(); }
    if (m_valsScalar) { return m_valsScalar.getTimeSampling(); }
    if (m_valsArray) { return m_valsArray.getTimeSampling(); }
    return AbcA::TimeSamplingPtr(new AbcA::TimeSampling());
}

size_t IXformSchema::getNumSamples() const
{
    if (m_inheritsProperty) { return m_inheritsProperty.getNumSamples(); }
    if (m_valsScalar) { return m_valsScalar.getNumSamples(); }
    if (m_valsArray) { return m_valsArray.getNumSamples(); }
    return 0;
}

// Delivers exactly m_numChannels values in op order or throws, so callers can index the result
// without further checks.
void IXformSchema::readChannels(std::vector<double> &oVals, const ISampleSelector &iSS) const
{
    oVals.assign(m_numChannels, 0.0);
    if (m_numChannels == 0) { return; }
    if (m_valsScalar) {
        if (m_valsScalar.getNumSamples() == 0) { ABCA_THROW("Xform .vals has no samples"); }
        m_valsScalar.get(oVals.data(), iSS);
        return;
    }
    if (m_valsArray) {
        ArraySamplePtr samp;
        m_valsArray.get(samp, iSS);
        // A null sample counts as 0 values. Since m_numChannels is above zero here, the check
        // below then fails on its first half and never touches the null pointer.
        const size_t n = samp ? samp->size() * samp->getDataType().getExtent() : 0;
        ABCA_ASSERT(n == m_numChannels && samp->getData() != nullptr,
                    "Xform .vals sample holds " << n << " channels but its ops need " << m_numChannels);
        const double *p = static_cast<const double *>(samp->getData());
        std::copy(p, p + n, oVals.begin());
        return;
    }
    ABCA_THROW("Xform has ops but no .vals");
}

// The output is reset first and filled only after all reads have succeeded, so an invalid schema
// or a failed read leaves a reset sample, not a partial one.
void IXformSchema::get(XformSample &oSamp, const ISampleSelector &iSS) const
{
    oSamp.reset();
    if (!valid()) { return; }

    ALEMBIC_ABCGEOM_CALL_BEGIN("IXformSchema::get()");

    std::vector<double> vals;
    readChannels(vals, iSS);
    // Works on a copy, because m_ops is the template shared by every read; the animated marks set
    // in init() come along with it.
    std::vector<XformOp> ops = m_ops;
    size_t c = 0;
    for (XformOp &op : ops) {
        // c keeps counting across the ops and ends at m_numChannels, the size of vals, because
        // init() summed the same op list.
        for (size_t i = 0; i < op.getNumChannels(); ++i, ++c) { op.setChannelValue(i, vals[c]); }
    }
    bool inherits = true;
    // Inheriting is the default when the property is unset or empty, the same rule that
    // getInheritsXforms() follows.
    if (m_inheritsProperty && m_inheritsProperty.getNumSamples() > 0) {
        // The property reads into the library's own bool_t type, so the value goes through one
        // before it becomes a plain bool.
        Util::bool_t b(true);
        m_inheritsProperty.get(b, iSS);
        inherits = b;
    }
    oSamp.m_ops.swap(ops);
    oSamp.m_setWithOpStack = oSamp.m_ops.empty() ? 0 : 1;
    oSamp.m_inherits = inherits;

    ALEMBIC_ABCGEOM_CALL_END();
}

XformSample IXformSchema::getValue(const ISampleSelector &iSS) const
{
    XformSample s;
    get(s, iSS);
    return s;
}

bool IXformSchema::getInheritsXforms(const ISampleSelector &iSS) const
{
    // There is no valid() test here: on an invalid schema the handle is unset and the answer is
    // true.
    if (!m_inheritsProperty || m_inheritsProperty.getNumSamples() == 0) { return true; }
    bool result = true;
    ALEMBIC_ABCGEOM_CALL_BEGIN("IXformSchema::getInheritsXforms()");
    Util::bool_t b(true);
    m_inheritsProperty.get(b, iSS);
    result = b;
    ALEMBIC_ABCGEOM_CALL_END();
    return result;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
