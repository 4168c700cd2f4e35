#include <Alembic/AbcGeom/OPoints.h>
#include <Alembic/AbcGeom/SchemaTimeSampling.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

OPointsSchema::OPointsSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                             const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
                             const Argument &iArg3)
    : OGeomBaseSchema<PointsSchemaInfo>(iParent, iName, iArg0, iArg1, iArg2, iArg3), m_numSamples(0)
{
    if (!OGeomBaseSchema<PointsSchemaInfo>::valid()) { return; }
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OPointsSchema::OPointsSchema()");
    m_timeSamplingIndex = ResolveTimeSamplingIndex(*this, iArg0, iArg1, iArg2, iArg3);
    const OCompoundProperty self(*this);
    // No padding is needed, as no sample can have been written yet.
    createSelfBoundsProperty(m_timeSamplingIndex, 0);
    AbcA::MetaData md;
    SetGeometryScope(md, kVaryingScope);
    m_positionsProperty = Abc::OP3fArrayProperty(self, "P", md, m_timeSamplingIndex);
    m_idsProperty = Abc::OUInt64ArrayProperty(self, ".pointIds", md, m_timeSamplingIndex);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

AbcA::TimeSamplingPtr OPointsSchema::getTimeSampling() const
{
    return m_positionsProperty ? m_positionsProperty.getTimeSampling() : AbcA::TimeSamplingPtr();
}

void OPointsSchema::setSelfBounds(const Sample &iSamp)
{
    // An empty box in the sample means that no bounds were given.
    if (!iSamp.getSelfBounds().isEmpty()) {
        m_selfBoundsProperty.set(iSamp.getSelfBounds());
    } else if (iSamp.getPositions().getData() || m_selfBoundsProperty.getNumSamples() == 0) {
        m_selfBoundsProperty.set(ComputeBoundsFromPositions(iSamp.getPositions()));
    } else {
        m_selfBoundsProperty.setFromPrevious();
    }
}

void OPointsSchema::set(const Sample &iSamp)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OPointsSchema::set()");
    ABCA_ASSERT(m_positionsProperty, "OPointsSchema::set() on an invalid schema");

    SetPropUsePrevIfNull(m_positionsProperty, iSamp.getPositions());
    // Positions and ids are handled separately, so a moving cloud may give its ids once and then
    // leave them out; the earlier ids are repeated.
    SetPropUsePrevIfNull(m_idsProperty, iSamp.getIds());

    if (iSamp.getVelocities().getData() && !m_velocitiesProperty) {
        m_velocitiesProperty = Abc::OV3fArrayProperty(OCompoundProperty(*this), ".velocities", m_timeSamplingIndex);
        const Abc::V3fArraySample empty;
        // Padding keeps sample numbers aligned. If velocities first come with the third sample,
        // m_numSamples is 2, two empty entries are written, and the real data lands at index 2
        // beside its positions.
        for (size_t i = 0; i < m_numSamples; ++i) { m_velocitiesProperty.set(empty); }
    }
    if (m_velocitiesProperty) { SetPropUsePrevIfNull(m_velocitiesProperty, iSamp.getVelocities()); }

    // The first sample stores its widths before its bounds, later ones after.
    if (m_numSamples > 0) { setSelfBounds(iSamp); }

    if (iSamp.getWidths().getVals().getData() && !m_widthsParam) {
        // Layout and scope are taken from this first sample with widths and hold for all later
        // ones.
        m_widthsParam = OFloatGeomParam(OCompoundProperty(*this), ".widths", iSamp.getWidths().isIndexed(),
                                        iSamp.getWidths().getScope(), 1, m_timeSamplingIndex);
        OFloatGeomParam::Sample empty;
        // The blank sample carries the scope of the parameter it pads.
        empty.setScope(iSamp.getWidths().getScope());
        for (size_t i = 0; i < m_numSamples; ++i) { m_widthsParam.set(empty); }
    }
    if (m_widthsParam) { m_widthsParam.set(iSamp.getWidths()); }
    if (m_numSamples == 0) { setSelfBounds(iSamp); }

    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OPointsSchema::setFromPrevious()
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OPointsSchema::setFromPrevious()");
    // Repeating needs an earlier sample in each property, which a count above zero stands for.
    ABCA_ASSERT(m_numSamples > 0, "OPointsSchema::setFromPrevious() before any sample was set");
    m_positionsProperty.setFromPrevious();
    m_idsProperty.setFromPrevious();
    if (m_velocitiesProperty) { m_velocitiesProperty.setFromPrevious(); }
    if (m_widthsParam) { m_widthsParam.setFromPrevious(); }
    // Child bounds are not repeated here; they are written by the caller through
    // getChildBoundsProperty().
    m_selfBoundsProperty.setFromPrevious();
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OPointsSchema::setTimeSampling(uint32_t iIndex)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OPointsSchema::setTimeSampling()");
    // Also serves properties made later: velocities and widths in set(), and the child bounds
    // through boundsTimeSamplingIndex().
    m_timeSamplingIndex = iIndex;
    // A generic lambda, because the handles have different types (arrays, a box and a geometry
    // parameter) that share only the test and the setter. Properties not made yet are skipped.
    const auto retime = [iIndex](auto &prop) {
        if (prop) { prop.setTimeSampling(iIndex); }
    };
    retime(m_positionsProperty);
    retime(m_idsProperty);
    retime(m_velocitiesProperty);
    retime(m_widthsParam);
    retime(m_selfBoundsProperty);
    retime(m_childBoundsProperty);
    ALEMBIC_ABCGEOM_CALL_END();
}

void OPointsSchema::setTimeSampling(AbcA::TimeSamplingPtr iTime)
{
    // A null sampling or an invalid schema leaves everything as it was, without an error.
    if (!iTime || !valid()) { return; }
    uint32_t index = 0;
    ALEMBIC_ABCGEOM_CALL_BEGIN("OPointsSchema::setTimeSampling(TimeSamplingPtr)");
    index = AddTimeSampling(*this, *iTime);
    ALEMBIC_ABCGEOM_CALL_END();
    setTimeSampling(index);
}

void OPointsSchema::reset()
{
    m_positionsProperty.reset();
    m_idsProperty.reset();
    m_velocitiesProperty.reset();
    m_widthsParam.reset();
    m_numSamples = 0;
    // Comes last, as the base releases the bounds and then the schema compound that holds the
    // properties dropped above.
    OGeomBaseSchema<PointsSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
