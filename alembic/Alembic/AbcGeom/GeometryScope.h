#ifndef ALEMBIC_ABCGEOM_GEOMETRYSCOPE_H
#define ALEMBIC_ABCGEOM_GEOMETRYSCOPE_H

// Which element of a shape a geometry parameter's values belong to, and its
// "geoScope" metadata text.

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

enum GeometryScope
{
    kConstantScope = 0,
    kUniformScope = 1,
    kVaryingScope = 2,
    kVertexScope = 3,
    kFacevaryingScope = 4,
    kUnknownScope = 127
};

// The scope stored in "geoScope"; absent means constant, unknown text kUnknownScope.
GeometryScope GetGeometryScope(const AbcA::MetaData &iMetaData);

// Writes "geoScope" for iScope (nothing for kUnknownScope).
void SetGeometryScope(AbcA::MetaData &ioMetaData, GeometryScope iScope);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
