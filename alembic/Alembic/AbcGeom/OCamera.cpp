#include <Alembic/AbcGeom/OCamera.h>
#include <Alembic/AbcGeom/SchemaTimeSampling.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// A scalar's extent is one byte; more values go to an array.
const size_t kMaxScalarExtent = 255;

} // namespace

OCameraSchema::OCameraSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                             const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
                             const Argument &iArg3)
    : Abc::OSchema<CameraSchemaInfo>(iParent, iName, iArg0, iArg1, iArg2, iArg3), m_timeSamplingIndex(0),
      m_numSamples(0)
{
    // The base constructor may have failed without throwing, depending on the error policy, and
    // then there is no compound to add properties to.
    if (!Abc::OSchema<CameraSchemaInfo>::valid()) { return; }
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OCameraSchema::OCameraSchema()");
    m_timeSamplingIndex = ResolveTimeSamplingIndex(*this, iArg0, iArg1, iArg2, iArg3);
    m_coreProperty = Abc::OScalarProperty(OCompoundProperty(*this), ".core", AbcA::DataType(Util::kFloat64POD, 16),
                                          m_timeSamplingIndex);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

AbcA::TimeSamplingPtr OCameraSchema::getTimeSampling() const
{
    return m_coreProperty ? m_coreProperty.getTimeSampling() : AbcA::TimeSamplingPtr();
}

void OCameraSchema::set(const CameraSample &iSamp)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OCameraSchema::set()");
    ABCA_ASSERT(m_coreProperty, "OCameraSchema::set() on an invalid schema");

    std::vector<std::string> codes;
    std::vector<double> channels;
    // Flattens the op stack in order: a two-channel op followed by a one-channel op gives two
    // codes and three doubles. The doubles carry no op names, so only the order of the codes tells
    // which op a value belongs to.
    for (const FilmBackXformOp &op : iSamp.m_ops) {
        codes.push_back(op.getTypeAndHint());
        for (size_t i = 0; i < op.getNumChannels(); ++i) { channels.push_back(op.getChannelValue(i)); }
    }

    // A first sample without ops makes neither film-back property, and later samples must then
    // come without ops too.
    if (m_numSamples == 0) {
        m_opCodes = codes;
        const OCompoundProperty self(*this);
        if (!codes.empty()) {
            // The extent has to survive the cast to uint8_t: 255 codes still give 255, but 256
            // would wrap to 0, so from there on an array property of the same name is used.
            if (codes.size() <= kMaxScalarExtent) {
                m_opsProperty = Abc::OScalarProperty(
                    self, ".filmBackOps", AbcA::DataType(Util::kStringPOD, static_cast<uint8_t>(codes.size())),
                    uint32_t(0));
                m_opsProperty.set(codes.data());
            } else {
                m_opsArray = Abc::OStringArrayProperty(self, ".filmBackOps", uint32_t(0));
                m_opsArray.set(Abc::StringArraySample(codes));
            }
        }
        if (!channels.empty()) {
            if (channels.size() <= kMaxScalarExtent) {
                m_channelsScalar = Abc::OScalarProperty(
                    self, ".filmBackChannels",
                    AbcA::DataType(Util::kFloat64POD, static_cast<uint8_t>(channels.size())), uint32_t(0));
            } else {
                m_channelsArray = Abc::ODoubleArrayProperty(self, ".filmBackChannels", uint32_t(0));
            }
        }
    } else {
        // This check runs before anything is written, so a rejected sample leaves the core, the
        // channels and the count as they were.
        ABCA_ASSERT(codes == m_opCodes,
                    "Camera sample " << m_numSamples << " has other film-back ops than the first sample");
    }

    m_coreProperty.set(iSamp.m_core);
    if (m_channelsScalar) { m_channelsScalar.set(channels.data()); }
    if (m_channelsArray) { m_channelsArray.set(Abc::DoubleArraySample(channels)); }
    // Counted last, since the code above relies on the old value to recognise the first sample.
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OCameraSchema::setFromPrevious()
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OCameraSchema::setFromPrevious()");
    ABCA_ASSERT(m_numSamples > 0, "OCameraSchema::setFromPrevious() before any sample was set");
    m_coreProperty.setFromPrevious();
    if (m_channelsScalar) { m_channelsScalar.setFromPrevious(); }
    if (m_channelsArray) { m_channelsArray.setFromPrevious(); }
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OCameraSchema::setTimeSampling(uint32_t iIndex)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OCameraSchema::setTimeSampling()");
    // Kept even when no property is there to retime, because a child bounds property made later
    // starts with this index.
    m_timeSamplingIndex = iIndex;
    if (m_coreProperty) { m_coreProperty.setTimeSampling(iIndex); }
    if (m_childBoundsProperty) { m_childBoundsProperty.setTimeSampling(iIndex); }
    ALEMBIC_ABCGEOM_CALL_END();
}

void OCameraSchema::setTimeSampling(AbcA::TimeSamplingPtr iTime)
{
    if (!iTime || !valid()) { return; }
    uint32_t index = 0;
    ALEMBIC_ABCGEOM_CALL_BEGIN("OCameraSchema::setTimeSampling(TimeSamplingPtr)");
    index = AddTimeSampling(*this, *iTime);
    ALEMBIC_ABCGEOM_CALL_END();
    setTimeSampling(index);
}

Abc::OBox3dProperty OCameraSchema::getChildBoundsProperty()
{
    if (!m_childBoundsProperty && valid()) {
        m_childBoundsProperty = Abc::OBox3dProperty(OCompoundProperty(*this), ".childBnds", m_timeSamplingIndex);
        const Abc::Box3d empty;
        // Fills the samples already written with empty boxes so that indices line up: after three
        // camera samples the caller's first box becomes sample 3. From then on the caller writes
        // the boxes, as set() does not touch this property.
        for (size_t i = 0; i < m_numSamples; ++i) { m_childBoundsProperty.set(empty); }
    }
    return m_childBoundsProperty;
}

OCompoundProperty OCameraSchema::getArbGeomParams()
{
    if (!m_arbGeomParams && valid()) { m_arbGeomParams = OCompoundProperty(OCompoundProperty(*this), ".arbGeomParams"); }
    return m_arbGeomParams;
}

OCompoundProperty OCameraSchema::getUserProperties()
{
    if (!m_userProperties && valid()) {
        m_userProperties = OCompoundProperty(OCompoundProperty(*this), ".userProperties");
    }
    return m_userProperties;
}

void OCameraSchema::reset()
{
    // The property handles are dropped before the base compound they were made in. Clearing the
    // count along with the codes makes the next set() count as a first sample again.
    m_coreProperty.reset();
    m_opsProperty.reset();
    m_opsArray.reset();
    m_channelsScalar.reset();
    m_channelsArray.reset();
    m_childBoundsProperty.reset();
    m_arbGeomParams.reset();
    m_userProperties.reset();
    m_opCodes.clear();
    m_numSamples = 0;
    Abc::OSchema<CameraSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
