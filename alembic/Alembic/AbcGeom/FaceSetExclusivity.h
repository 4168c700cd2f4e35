#ifndef ALEMBIC_ABCGEOM_FACESETEXCLUSIVITY_H
#define ALEMBIC_ABCGEOM_FACESETEXCLUSIVITY_H

// Whether a face may belong to several face sets of one mesh.

namespace Alembic {
namespace AbcGeom {

enum FaceSetExclusivity
{
    kFaceSetNonExclusive = 0,
    kFaceSetExclusive = 1
};

} // namespace AbcGeom
} // namespace Alembic

#endif
