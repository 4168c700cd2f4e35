#ifndef ALEMBIC_ABCGEOM_BASIS_H
#define ALEMBIC_ABCGEOM_BASIS_H

// Cubic curve bases, as stored in the third byte of "curveBasisAndType".

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

enum BasisType
{
    kNoBasis = 0,
    kBezierBasis = 1,
    kBsplineBasis = 2,
    kCatmullromBasis = 3,
    kHermiteBasis = 4,
    kPowerBasis = 5
};

// Number of control points to step from one cubic segment to the next.
inline int32_t GetBasisStepForBasis(BasisType iBasis)
{
    switch (iBasis) {
    case kBezierBasis: return 3;
    case kBsplineBasis: return 1;
    case kCatmullromBasis: return 1;
    case kHermiteBasis: return 2;
    case kPowerBasis: return 4;
    default: return 0;
    }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
