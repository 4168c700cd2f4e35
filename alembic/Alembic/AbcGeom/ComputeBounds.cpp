#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

Abc::Box3d ComputeBoundsFromPositions(const AbcA::ArraySample &iPositions)
{
    Abc::Box3d bounds;
    const AbcA::DataType &dt = iPositions.getDataType();
    // Null data, or a type other than float32[3], yields the default empty box rather than an
    // error.
    if (!iPositions.getData() || dt.getPod() != Util::kFloat32POD || dt.getExtent() != 3) {
        return bounds;
    }
    const float *p = static_cast<const float *>(iPositions.getData());
    const size_t n = iPositions.size();
    for (size_t i = 0; i < n; ++i) {
        bounds.extendBy(Abc::V3d(p[3 * i], p[3 * i + 1], p[3 * i + 2]));
    }
    return bounds;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
