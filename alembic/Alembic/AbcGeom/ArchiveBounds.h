#ifndef ALEMBIC_ABCGEOM_ARCHIVEBOUNDS_H
#define ALEMBIC_ABCGEOM_ARCHIVEBOUNDS_H

// The bounds of a whole archive: a Box3d ".childBnds" in the top object's
// own properties.

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

// Invalid when the archive stores no such bounds (or they are not a Box3d).
Abc::IBox3dProperty GetIArchiveBounds(const IArchive &iArchive, const Argument &iArg0 = Argument());

// Makes the property; its time sampling comes from the argument (index 0 by default).
Abc::OBox3dProperty CreateOArchiveBounds(const OArchive &iArchive, const Argument &iArg0 = Argument());

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
