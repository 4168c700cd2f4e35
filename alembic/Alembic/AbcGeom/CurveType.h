#ifndef ALEMBIC_ABCGEOM_CURVETYPE_H
#define ALEMBIC_ABCGEOM_CURVETYPE_H

// Curve degree and periodicity, the first two bytes of "curveBasisAndType".

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

enum CurveType
{
    kCubic = 0,
    kLinear = 1,
    kVariableOrder = 2
};

enum CurvePeriodicity
{
    kNonPeriodic = 0,
    kPeriodic = 1
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
