#include <Alembic/AbcGeom/OXform.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// An absolute difference, used both against the first sample and against the default values of the
// ops; a change has to exceed it to count.
const double kXformDeltaTolerance = 1e-12;

// Channel counts from which ".vals" (and op codes from which ".ops") become arrays:
// a scalar's extent is one byte.
const size_t kMaxScalarExtent = 255;

} // namespace

// The schema's state, shared by every copy of the schema handle.
class OXformSchema::Data
{
public:
    // Creates no properties: their sizes depend on the op stack, which is first known in set().
    Data(const OCompoundProperty &iSchema, uint32_t iTsIndex)
        : m_schema(iSchema), m_tsIndex(iTsIndex), m_numSamples(0)
    {}

    ~Data()
    {
        // An exception leaving a destructor would end the program, so failures are reported on
        // std::cerr. The body runs before the members are destroyed, hence the schema handle can
        // still be used here.
        try {
            writeAnimChans();
        } catch (const std::exception &exc) {
            std::cerr << "OXformSchema: cannot write .animChans: " << exc.what() << std::endl;
        } catch (...) {
            std::cerr << "OXformSchema: cannot write .animChans" << std::endl;
        }
    }

    void set(const XformSample &iSamp)
    {
        // Flattens the stack: codes has one entry per op, vals and defaults one per channel in op
        // order. A translate followed by a scale gives 2 codes and 6 channels, where channel 4 is
        // the y of the scale.
        std::vector<uint8_t> codes;
        std::vector<double> vals;
        std::vector<double> defaults;
        for (size_t i = 0; i < iSamp.getNumOps(); ++i) {
            const XformOp &op = iSamp[i];
            codes.push_back(op.getOpEncoding());
            for (size_t c = 0; c < op.getNumChannels(); ++c) {
                vals.push_back(op.getChannelValue(c));
                defaults.push_back(op.getDefaultChannelValue(c));
            }
        }

        if (m_numSamples == 0) {
            m_codes = codes;
            m_firstVals = vals;
            m_animated.assign(vals.size(), false);
            // Made even for an empty stack, which has neither ops nor values, so such a transform
            // still records its samples.
            m_inherits = Abc::OBoolProperty(m_schema, ".inherits", m_tsIndex);
            if (!codes.empty()) {
                // With 256 codes the cast to uint8_t would wrap to an extent of 0, hence the array
                // form. Both forms use time sampling 0, as the stack does not change over time.
                if (codes.size() <= kMaxScalarExtent) {
                    m_opsScalar = Abc::OScalarProperty(
                        m_schema, ".ops",
                        AbcA::DataType(Util::kUint8POD, static_cast<uint8_t>(codes.size())), uint32_t(0));
                } else {
                    m_opsArray = Abc::OArrayProperty(m_schema, ".ops", AbcA::DataType(Util::kUint8POD, 1),
                                                     uint32_t(0));
                }
            }
            if (!vals.empty()) {
                // Fifteen matrix ops have 240 channels and fit a scalar; a sixteenth makes 256 and
                // selects the array. At most one of the two handles is ever filled, and the code
                // below relies on that.
                if (vals.size() <= kMaxScalarExtent) {
                    m_valsScalar = Abc::OScalarProperty(
                        m_schema, ".vals",
                        AbcA::DataType(Util::kFloat64POD, static_cast<uint8_t>(vals.size())), m_tsIndex);
                } else {
                    m_valsArray = Abc::OArrayProperty(m_schema, ".vals", AbcA::DataType(Util::kFloat64POD, 1),
                                                      m_tsIndex);
                }
            }
        } else {
            // Checked before this sample is written, so a rejected sample leaves the sample counts
            // untouched.
            ABCA_ASSERT(codes == m_codes, "Xform sample " << m_numSamples
                                                          << " has another op stack than the first sample");
        }

        const Util::bool_t inherits(iSamp.getInheritsXforms());
        m_inherits.set(inherits);
        if (m_valsScalar) { m_valsScalar.set(vals.data()); }
        if (m_valsArray) {
            m_valsArray.set(AbcA::ArraySample(vals.data(), AbcA::DataType(Util::kFloat64POD, 1),
                                              Util::Dimensions(vals.size())));
        }
        if (m_opsScalar) { m_opsScalar.set(codes.data()); }
        if (m_opsArray) {
            m_opsArray.set(AbcA::ArraySample(codes.data(), AbcA::DataType(Util::kUint8POD, 1),
                                             Util::Dimensions(codes.size())));
        }

        for (size_t c = 0; c < vals.size(); ++c) {
            // Compares with the first sample rather than the previous one, so slow drift is
            // noticed: in steps of 4e-13 the third step is 1.2e-12 away and marks the channel. A
            // mark is never taken back, even if the value returns.
            if (std::fabs(vals[c] - m_firstVals[c]) > kXformDeltaTolerance) { m_animated[c] = true; }
        }
        // The property is created at most once, at the first value that departs from its op's
        // default. A scale of 1 1 1 does not create it, a scale of 1 2 1 does. For a transform
        // that stays identity it does not exist.
        if (!m_notConstantIdentity) {
            for (size_t c = 0; c < vals.size(); ++c) {
                if (std::fabs(vals[c] - defaults[c]) > kXformDeltaTolerance) {
                    m_notConstantIdentity = Abc::OBoolProperty(m_schema, "isNotConstantIdentity", uint32_t(0));
                    m_notConstantIdentity.set(Util::bool_t(true));
                    break;
                }
            }
        }
        ++m_numSamples;
    }

    // Repeated values cannot make a channel animated, so m_animated needs no update here. Child
    // bounds are not advanced either; their samples after the padding are up to whoever holds the
    // property.
    void setFromPrevious()
    {
        ABCA_ASSERT(m_numSamples > 0, "Xform: setFromPrevious() before any sample was set");
        m_inherits.setFromPrevious();
        if (m_valsScalar) { m_valsScalar.setFromPrevious(); }
        if (m_valsArray) { m_valsArray.setFromPrevious(); }
        if (m_opsScalar) { m_opsScalar.setFromPrevious(); }
        if (m_opsArray) { m_opsArray.setFromPrevious(); }
        ++m_numSamples;
    }

    void setTimeSampling(uint32_t iIndex)
    {
        // Kept for the properties made later, including the channel list written at the end. The
        // ops and the identity flag stay on time sampling 0.
        m_tsIndex = iIndex;
        if (m_inherits) { m_inherits.setTimeSampling(iIndex); }
        if (m_valsScalar) { m_valsScalar.setTimeSampling(iIndex); }
        if (m_valsArray) { m_valsArray.setTimeSampling(iIndex); }
        if (m_childBounds) { m_childBounds.setTimeSampling(iIndex); }
    }

    Abc::OBox3dProperty getChildBounds()
    {
        // Made on first request, with one empty box for each sample already set, so the caller's
        // next write belongs to the next sample.
        if (!m_childBounds) {
            m_childBounds = Abc::OBox3dProperty(m_schema, ".childBnds", m_tsIndex);
            const Abc::Box3d empty;
            for (size_t i = 0; i < m_numSamples; ++i) { m_childBounds.set(empty); }
        }
        return m_childBounds;
    }

    OCompoundProperty getArbGeomParams()
    {
        // Created on demand, so a transform without such parameters gets no empty compound; later
        // calls return the same one.
        if (!m_arbGeomParams) { m_arbGeomParams = OCompoundProperty(m_schema, ".arbGeomParams"); }
        return m_arbGeomParams;
    }

    OCompoundProperty getUserProperties()
    {
        if (!m_userProperties) { m_userProperties = OCompoundProperty(m_schema, ".userProperties"); }
        return m_userProperties;
    }

    size_t numSamples() const { return m_numSamples; }
    uint32_t tsIndex() const { return m_tsIndex; }
    const OCompoundProperty &schema() const { return m_schema; }

private:
    // Stores the indices of the moving channels as a single array sample. If the first sample has
    // a translate of 1 2 3 and a later one 1 5 3, the list holds just channel 1. If nothing moved,
    // the property is not made.
    void writeAnimChans()
    {
        std::vector<uint32_t> chans;
        for (size_t c = 0; c < m_animated.size(); ++c) {
            if (m_animated[c]) { chans.push_back(static_cast<uint32_t>(c)); }
        }
        if (chans.empty() || !m_schema.valid()) { return; }
        Abc::OUInt32ArrayProperty anim(m_schema, ".animChans", m_tsIndex);
        anim.set(Abc::UInt32ArraySample(chans));
    }

    OCompoundProperty m_schema;
    uint32_t m_tsIndex;
    size_t m_numSamples;
    // Codes and values of the first sample: the codes are what later stacks must equal, the values
    // what the animation test measures against.
    std::vector<uint8_t> m_codes;
    std::vector<double> m_firstVals;
    // One flag per channel, sized by the first sample.
    std::vector<bool> m_animated;

    // Released in the reverse of this order when the schema closes.
    Abc::OBox3dProperty m_childBounds;
    Abc::OScalarProperty m_opsScalar;
    Abc::OArrayProperty m_opsArray;
    Abc::OScalarProperty m_valsScalar;
    Abc::OArrayProperty m_valsArray;
    Abc::OBoolProperty m_inherits;
    Abc::OBoolProperty m_notConstantIdentity;
    OCompoundProperty m_arbGeomParams;
    OCompoundProperty m_userProperties;
};

OXformSchema::OXformSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                           const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
                           const Argument &iArg3)
    : Abc::OSchema<XformSchemaInfo>(iParent, iName, iArg0, iArg1, iArg2, iArg3)
{
    init(iArg0, iArg1, iArg2, iArg3);
}

// Uses the schema's default name; the missing fourth argument is passed to init() as an empty one.
OXformSchema::OXformSchema(OCompoundProperty iParent, const Argument &iArg0, const Argument &iArg1,
                           const Argument &iArg2)
    : Abc::OSchema<XformSchemaInfo>(iParent.getPtr(), XformSchemaInfo::defaultName(), iArg0, iArg1, iArg2)
{
    init(iArg0, iArg1, iArg2, Argument());
}

void OXformSchema::init(const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
                        const Argument &iArg3)
{
    // If the base could not be built, m_data stays null, and the methods below treat that as an
    // invalid schema.
    if (!Abc::OSchema<XformSchemaInfo>::valid()) { return; }
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OXformSchema::init()");
    Arguments args(getErrorHandlerPolicy());
    iArg0.setInto(args);
    iArg1.setInto(args);
    iArg2.setInto(args);
    iArg3.setInto(args);
    // A time sampling object takes precedence over an index: it is added to the archive and the
    // index returned for it replaces the other.
    uint32_t tsIndex = args.getTimeSamplingIndex();
    if (args.getTimeSampling()) {
        tsIndex = getObject().getArchive().addTimeSampling(*args.getTimeSampling());
    }
    m_data.reset(new Data(OCompoundProperty(*this), tsIndex));
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

AbcA::TimeSamplingPtr OXformSchema::getTimeSampling() const
{
    // Looks the sampling up in the archive by index, so it also works before the first sample,
    // when no property exists yet.
    if (!m_data) { return AbcA::TimeSamplingPtr(); }
    OCompoundProperty self = m_data->schema();
    return self.getObject().getArchive().getTimeSampling(m_data->tsIndex());
}

size_t OXformSchema::getNumSamples() const { return m_data ? m_data->numSamples() : 0; }

void OXformSchema::set(XformSample &ioSamp)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OXformSchema::set()");
    // Writing without Data is an error, whereas the getters and setTimeSampling() accept a null
    // m_data quietly.
    ABCA_ASSERT(m_data, "OXformSchema::set() on an invalid schema");
    m_data->set(ioSamp);
    ALEMBIC_ABCGEOM_CALL_END();
}

void OXformSchema::setFromPrevious()
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OXformSchema::setFromPrevious()");
    ABCA_ASSERT(m_data, "OXformSchema::setFromPrevious() on an invalid schema");
    m_data->setFromPrevious();
    ALEMBIC_ABCGEOM_CALL_END();
}

void OXformSchema::setTimeSampling(uint32_t iIndex)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OXformSchema::setTimeSampling()");
    if (m_data) { m_data->setTimeSampling(iIndex); }
    ALEMBIC_ABCGEOM_CALL_END();
}

void OXformSchema::setTimeSampling(AbcA::TimeSamplingPtr iTime)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OXformSchema::setTimeSampling(TimeSamplingPtr)");
    // A null time sampling is ignored and the current one stays in force.
    if (m_data && iTime) {
        OCompoundProperty self = m_data->schema();
        m_data->setTimeSampling(self.getObject().getArchive().addTimeSampling(*iTime));
    }
    ALEMBIC_ABCGEOM_CALL_END();
}

Abc::OBox3dProperty OXformSchema::getChildBoundsProperty()
{
    // May create the property, so calling this changes the archive even if nothing is then written
    // to it.
    return m_data ? m_data->getChildBounds() : Abc::OBox3dProperty();
}

OCompoundProperty OXformSchema::getArbGeomParams()
{
    return m_data ? m_data->getArbGeomParams() : OCompoundProperty();
}

OCompoundProperty OXformSchema::getUserProperties()
{
    return m_data ? m_data->getUserProperties() : OCompoundProperty();
}

void OXformSchema::reset()
{
    // Let go before the base, so that if this was the last holder of Data, the channel list is
    // written ahead of the schema's own reset.
    m_data.reset();
    Abc::OSchema<XformSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
