#include "draw/IPointsDrw.h"

namespace Vantrel
{

IPointsDrw::IPointsDrw(Alembic::AbcGeom::IPoints points, std::vector<std::string> path)
    : PointShapeDrw(points, std::move(path)), m_points(points)
{
    if (!isValid())
        return;
    const Alembic::AbcGeom::IPointsSchema& schema = m_points.getSchema();
    finishConstruction(schema.getSelfBoundsProperty(), schema.getTimeSampling(), schema.getNumSamples());
}

bool IPointsDrw::isValid() const
{
    return m_object.valid() && m_points.valid() && m_points.getSchema().valid();
}

bool IPointsDrw::varies() const
{
    const Alembic::AbcGeom::IPointsSchema& schema = m_points.getSchema();
    const Alembic::Abc::IUInt64ArrayProperty ids = schema.getIdsProperty();
    return !schema.getPositionsProperty().isConstant() || (ids.valid() && !ids.isConstant());
}

bool IPointsDrw::hasSamples() const
{
    return m_points.getSchema().getNumSamples() > 0;
}

Alembic::Abc::P3fArraySamplePtr IPointsDrw::readPositions(const Alembic::Abc::ISampleSelector& selector)
{
    return m_points.getSchema().getPositionsProperty().getValue(selector);
}

void IPointsDrw::resetShape()
{
    m_points.getSchema().reset();
    m_points.reset();
}

} // namespace Vantrel
