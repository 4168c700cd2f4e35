#pragma once
// An archive curves object, drawn as one OpenGL point per control point.

#include "draw/PointShapeDrw.h"

#include <Alembic/AbcGeom/ICurves.h>

namespace Vantrel
{

class ICurvesDrw : public PointShapeDrw
{
public:
    ICurvesDrw(Alembic::AbcGeom::ICurves curves, std::vector<std::string> path);
    bool isValid() const override;

protected:
    const Alembic::Abc::IObject& shapeObject() const override { return m_curves; }
    bool varies() const override;
    bool hasSamples() const override;
    Alembic::Abc::P3fArraySamplePtr readPositions(const Alembic::Abc::ISampleSelector& selector) override;
    void resetShape() override;

private:
    Alembic::AbcGeom::ICurves m_curves;
};

} // namespace Vantrel
