#ifndef ALEMBIC_ABCGEOM_FACESETEXCLUSIVITY_H
#define ALEMBIC_ABCGEOM_FACESETEXCLUSIVITY_H

#include <Alembic/Util/VersionNamespace.h>

// Whether a face may belong to several face sets of one mesh.

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

enum FaceSetExclusivity
{
    kFaceSetNonExclusive = 0,
    kFaceSetExclusive = 1
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
