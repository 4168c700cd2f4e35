#ifndef ALEMBIC_ABCGEOM_SCHEMAINFODECLARATIONS_H
#define ALEMBIC_ABCGEOM_SCHEMAINFODECLARATIONS_H

// Titles, base types and default compound names of the geometry schemas.

#include <Alembic/AbcGeom/Foundation.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_PolyMesh_v1", "AbcGeom_GeomBase_v1", ".geom", false, PolyMeshSchemaInfo);
ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_SubD_v1", "AbcGeom_GeomBase_v1", ".geom", false, SubDSchemaInfo);
ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_Curve_v2", "AbcGeom_GeomBase_v1", ".geom", false, CurvesSchemaInfo);
ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_Points_v1", "AbcGeom_GeomBase_v1", ".geom", false, PointsSchemaInfo);
ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_NuPatch_v2", "AbcGeom_GeomBase_v1", ".geom", false, NuPatchSchemaInfo);
ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_FaceSet_v1", "AbcGeom_GeomBase_v1", ".faceset", false, FaceSetSchemaInfo);
ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_Xform_v3", "", ".xform", true, XformSchemaInfo);
// Cameras and lights use the same compound name as the meshes, so ".geom" alone does not tell
// which schema a compound holds; the title does.
ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_Camera_v1", "", ".geom", true, CameraSchemaInfo);
ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_Light_v1", "", ".geom", true, LightSchemaInfo);
// The geometry schemas above repeat this title as their base type, so the strings have to change
// together.
ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcGeom_GeomBase_v1", "", "", false, GeomBaseSchemaInfo);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
