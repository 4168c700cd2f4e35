#include <Alembic/AbcGeom/OLight.h>
#include <Alembic/AbcGeom/SchemaTimeSampling.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

OLightSchema::OLightSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                           const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
                           const Argument &iArg3)
    : Abc::OSchema<LightSchemaInfo>(iParent, iName, iArg0, iArg1, iArg2, iArg3), m_timeSamplingIndex(0)
{
    // The base constructor can fail without throwing, depending on the error policy; there is then
    // no compound to work with.
    if (!Abc::OSchema<LightSchemaInfo>::valid()) { return; }
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OLightSchema::OLightSchema()");
    m_timeSamplingIndex = ResolveTimeSamplingIndex(*this, iArg0, iArg1, iArg2, iArg3);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

void OLightSchema::setCameraSample(const CameraSample &iSamp)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OLightSchema::setCameraSample()");
    ABCA_ASSERT(valid(), "OLightSchema::setCameraSample() on an invalid schema");
    // The first sample creates the camera, and later ones reuse it, so a light without camera
    // samples stores no ".camera" at all.
    if (!m_cameraSchema) {
        m_cameraSchema = OCameraSchema(getPtr(), ".camera", getErrorHandlerPolicy(), m_timeSamplingIndex);
    }
    m_cameraSchema.set(iSamp);
    ALEMBIC_ABCGEOM_CALL_END();
}

AbcA::TimeSamplingPtr OLightSchema::getTimeSampling() const
{
    if (m_childBoundsProperty) { return m_childBoundsProperty.getTimeSampling(); }
    if (m_cameraSchema) { return m_cameraSchema.getTimeSampling(); }
    if (!valid()) { return AbcA::TimeSamplingPtr(); }
    OCompoundProperty self(*this);
    // With no part to ask, the stored index is looked up in the archive, which gives an answer
    // even before the first sample.
    return self.getObject().getArchive().getTimeSampling(m_timeSamplingIndex);
}

size_t OLightSchema::getNumSamples() const
{
    if (m_childBoundsProperty) { return m_childBoundsProperty.getNumSamples(); }
    if (m_cameraSchema) { return m_cameraSchema.getNumSamples(); }
    return 0;
}

void OLightSchema::setTimeSampling(uint32_t iIndex)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OLightSchema::setTimeSampling()");
    // Kept for parts that do not exist yet; the ones that do are moved over below.
    m_timeSamplingIndex = iIndex;
    if (m_cameraSchema) { m_cameraSchema.setTimeSampling(iIndex); }
    if (m_childBoundsProperty) { m_childBoundsProperty.setTimeSampling(iIndex); }
    ALEMBIC_ABCGEOM_CALL_END();
}

void OLightSchema::setTimeSampling(AbcA::TimeSamplingPtr iTime)
{
    if (!iTime || !valid()) { return; }
    uint32_t index = 0;
    ALEMBIC_ABCGEOM_CALL_BEGIN("OLightSchema::setTimeSampling(TimeSamplingPtr)");
    // Registers the sampling with the archive to get an index, then leaves the work to the index
    // overload.
    index = AddTimeSampling(*this, *iTime);
    ALEMBIC_ABCGEOM_CALL_END();
    setTimeSampling(index);
}

Abc::OBox3dProperty OLightSchema::getChildBoundsProperty()
{
    if (!m_childBoundsProperty && valid()) {
        m_childBoundsProperty = Abc::OBox3dProperty(OCompoundProperty(*this), ".childBnds", m_timeSamplingIndex);
    }
    // For an invalid schema this is an empty property, which callers can test for.
    return m_childBoundsProperty;
}

OCompoundProperty OLightSchema::getArbGeomParams()
{
    if (!m_arbGeomParams && valid()) { m_arbGeomParams = OCompoundProperty(OCompoundProperty(*this), ".arbGeomParams"); }
    return m_arbGeomParams;
}

OCompoundProperty OLightSchema::getUserProperties()
{
    if (!m_userProperties && valid()) {
        m_userProperties = OCompoundProperty(OCompoundProperty(*this), ".userProperties");
    }
    return m_userProperties;
}

void OLightSchema::reset()
{
    // The parts go first, while the compound that contains them is still held by the base.
    m_cameraSchema.reset();
    m_childBoundsProperty.reset();
    m_arbGeomParams.reset();
    m_userProperties.reset();
    Abc::OSchema<LightSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
