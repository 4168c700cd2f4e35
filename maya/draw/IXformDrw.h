#pragma once
// An archive transform: its matrix applies to everything below it.

#include "draw/IObjectDrw.h"

#include <Alembic/AbcGeom/IXform.h>

namespace Vantrel
{

class IXformDrw : public IObjectDrw
{
public:
    IXformDrw(Alembic::AbcGeom::IXform xform, std::vector<std::string> path);

    bool isValid() const override;
    void setTime(double time) override;
    Imath::Box3d bounds() override;
    unsigned int triangleCount() override;
    void draw(const DrawState& state) override;

    const Imath::M44d& matrix() const { return m_matrix; }

private:
    Imath::M44d matrixAt(double time) const;

    Alembic::AbcGeom::IXform m_xform;
    Imath::M44d m_matrix;
};

} // namespace Vantrel
