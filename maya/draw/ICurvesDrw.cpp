#include "draw/ICurvesDrw.h"

namespace Vantrel
{

ICurvesDrw::ICurvesDrw(Alembic::AbcGeom::ICurves curves, std::vector<std::string> path)
    : PointShapeDrw(curves, std::move(path)), m_curves(curves)
{
    if (!isValid())
        return;
    const Alembic::AbcGeom::ICurvesSchema& schema = m_curves.getSchema();
    const Alembic::Abc::IP3fArrayProperty positions = schema.getPositionsProperty();
    finishConstruction(schema.getSelfBoundsProperty(), positions.getTimeSampling(),
                       positions.getNumSamples());
}

bool ICurvesDrw::isValid() const
{
    return m_object.valid() && m_curves.valid() && m_curves.getSchema().valid();
}

bool ICurvesDrw::varies() const
{
    return m_curves.getSchema().getTopologyVariance() != Alembic::AbcGeom::kConstantTopology;
}

bool ICurvesDrw::hasSamples() const
{
    return m_curves.getSchema().getPositionsProperty().getNumSamples() > 0;
}

Alembic::Abc::P3fArraySamplePtr ICurvesDrw::readPositions(const Alembic::Abc::ISampleSelector& selector)
{
    return m_curves.getSchema().getPositionsProperty().getValue(selector);
}

void ICurvesDrw::resetShape()
{
    m_curves.getSchema().reset();
    m_curves.reset();
}

} // namespace Vantrel
