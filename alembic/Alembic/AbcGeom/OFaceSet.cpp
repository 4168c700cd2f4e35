#include <Alembic/AbcGeom/OFaceSet.h>
#include <Alembic/AbcGeom/SchemaTimeSampling.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

OFaceSetSchema::OFaceSetSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                               const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
                               const Argument &iArg3)
    : OGeomBaseSchema<FaceSetSchemaInfo>(iParent, iName, iArg0, iArg1, iArg2, iArg3),
      m_numSamples(0), m_exclusivity(kFaceSetNonExclusive)
{
    if (!OGeomBaseSchema<FaceSetSchemaInfo>::valid()) { return; }
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OFaceSetSchema::OFaceSetSchema()");
    m_timeSamplingIndex = ResolveTimeSamplingIndex(*this, iArg0, iArg1, iArg2, iArg3);
    createSelfBoundsProperty(m_timeSamplingIndex, 0);
    m_facesProperty = Abc::OInt32ArrayProperty(OCompoundProperty(*this), ".faces", m_timeSamplingIndex);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

AbcA::TimeSamplingPtr OFaceSetSchema::getTimeSampling() const
{
    return m_facesProperty ? m_facesProperty.getTimeSampling() : AbcA::TimeSamplingPtr();
}

void OFaceSetSchema::set(const Sample &iSamp)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OFaceSetSchema::set()");
    ABCA_ASSERT(m_facesProperty, "OFaceSetSchema::set() on an invalid schema");
    // A sample without faces repeats the previous list, so callers can change the bounds alone.
    SetPropUsePrevIfNull(m_facesProperty, iSamp.getFaces());
    // Written just as the caller gave it, even if empty: face numbers hold no positions to compute
    // a box from.
    m_selfBoundsProperty.set(iSamp.getSelfBounds());
    if (m_exclusiveProperty) { m_exclusiveProperty.set(uint32_t(m_exclusivity)); }
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OFaceSetSchema::setFromPrevious()
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OFaceSetSchema::setFromPrevious()");
    // The first sample has nothing to repeat, so it has to come through set().
    ABCA_ASSERT(m_numSamples > 0, "OFaceSetSchema::setFromPrevious() before any sample was set");
    m_facesProperty.setFromPrevious();
    m_selfBoundsProperty.setFromPrevious();
    if (m_exclusiveProperty) { m_exclusiveProperty.setFromPrevious(); }
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OFaceSetSchema::setTimeSampling(uint32_t iIndex)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OFaceSetSchema::setTimeSampling()");
    // Stored for the exclusivity property too, which may be made after this call.
    m_timeSamplingIndex = iIndex;
    if (m_facesProperty) { m_facesProperty.setTimeSampling(iIndex); }
    if (m_selfBoundsProperty) { m_selfBoundsProperty.setTimeSampling(iIndex); }
    if (m_exclusiveProperty) { m_exclusiveProperty.setTimeSampling(iIndex); }
    if (m_childBoundsProperty) { m_childBoundsProperty.setTimeSampling(iIndex); }
    ALEMBIC_ABCGEOM_CALL_END();
}

void OFaceSetSchema::setTimeSampling(AbcA::TimeSamplingPtr iTime)
{
    // A null sampling or an invalid schema is ignored silently, without reaching the error
    // handling below.
    if (!iTime || !valid()) { return; }
    uint32_t index = 0;
    ALEMBIC_ABCGEOM_CALL_BEGIN("OFaceSetSchema::setTimeSampling(TimeSamplingPtr)");
    index = AddTimeSampling(*this, *iTime);
    ALEMBIC_ABCGEOM_CALL_END();
    setTimeSampling(index);
}

void OFaceSetSchema::setFaceExclusivity(FaceSetExclusivity iFacesExclusive)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OFaceSetSchema::setFaceExclusivity()");
    // Asking for the default while no property exists needs no write, so such a face set stays
    // without one. Once the property is there, returning to the default does get written, since
    // the stored value would otherwise remain the old one.
    if (iFacesExclusive == m_exclusivity && !m_exclusiveProperty) { return; }
    m_exclusivity = iFacesExclusive;
    if (!m_exclusiveProperty) {
        m_exclusiveProperty = Abc::OUInt32Property(OCompoundProperty(*this), ".facesExclusive",
                                                   m_timeSamplingIndex);
    }
    m_exclusiveProperty.set(uint32_t(m_exclusivity));
    ALEMBIC_ABCGEOM_CALL_END();
}

void OFaceSetSchema::reset()
{
    m_facesProperty.reset();
    m_exclusiveProperty.reset();
    m_numSamples = 0;
    // Goes back to the constructor's default, so that a hint from earlier use does not carry over.
    m_exclusivity = kFaceSetNonExclusive;
    OGeomBaseSchema<FaceSetSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
