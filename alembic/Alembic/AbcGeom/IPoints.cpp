#include <Alembic/AbcGeom/IPoints.h>
#include <Alembic/AbcGeom/SchemaProperties.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void IPointsSchema::init(const Argument &iArg0, const Argument &iArg1)
{
    if (!IGeomBaseSchema<PointsSchemaInfo>::valid()) { return; }
    Arguments args(getErrorHandlerPolicy());
    iArg0.setInto(args);
    iArg1.setInto(args);
    const ErrorHandler::Policy policy = args.getErrorHandlerPolicy();
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IPointsSchema::init()");
    const ICompoundProperty self(*this);
    m_positionsProperty = OpenSchemaProperty<Abc::IP3fArrayProperty>(self, "P", true, policy);
    m_idsProperty = OpenSchemaProperty<Abc::IUInt64ArrayProperty>(self, ".pointIds", false, policy);
    m_velocitiesProperty = OpenSchemaProperty<Abc::IV3fArrayProperty>(self, ".velocities", false, policy);
    m_widthsParam = OpenSchemaGeomParam<IFloatGeomParam>(self, ".widths", policy);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

void IPointsSchema::get(Sample &oSample, const ISampleSelector &iSS) const
{
    oSample.reset();
    if (!valid()) { return; }
    ALEMBIC_ABCGEOM_CALL_BEGIN("IPointsSchema::get()");
    m_positionsProperty.get(oSample.m_positions, iSS);
    // A property can exist without holding a sample, so both conditions are tested; when either
    // fails, the ids pointer stays null from the reset above.
    if (m_idsProperty && m_idsProperty.getNumSamples() > 0) { m_idsProperty.get(oSample.m_ids, iSS); }
    if (m_velocitiesProperty && m_velocitiesProperty.getNumSamples() > 0) {
        m_velocitiesProperty.get(oSample.m_velocities, iSS);
    }
    if (m_selfBoundsProperty && m_selfBoundsProperty.getNumSamples() > 0) {
        m_selfBoundsProperty.get(oSample.m_selfBounds, iSS);
    }
    ALEMBIC_ABCGEOM_CALL_END();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
