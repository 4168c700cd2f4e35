#pragma once
// An archive points object, drawn as one OpenGL point per position.

#include "draw/PointShapeDrw.h"

#include <Alembic/AbcGeom/IPoints.h>

namespace Vantrel
{

class IPointsDrw : public PointShapeDrw
{
public:
    IPointsDrw(Alembic::AbcGeom::IPoints points, std::vector<std::string> path);
    bool isValid() const override;

protected:
    const Alembic::Abc::IObject& shapeObject() const override { return m_points; }
    bool varies() const override;
    bool hasSamples() const override;
    Alembic::Abc::P3fArraySamplePtr readPositions(const Alembic::Abc::ISampleSelector& selector) override;
    void resetShape() override;

private:
    Alembic::AbcGeom::IPoints m_points;
};

} // namespace Vantrel
