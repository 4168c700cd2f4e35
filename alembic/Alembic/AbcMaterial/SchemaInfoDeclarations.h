#ifndef ALEMBIC_ABCMATERIAL_SCHEMAINFODECLARATIONS_H
#define ALEMBIC_ABCMATERIAL_SCHEMAINFODECLARATIONS_H

// Title and default compound name of the material schema.

#include <Alembic/Abc/All.h>

namespace Alembic {
namespace AbcMaterial {
inline namespace ALEMBIC_VERSION_NS {

namespace AbcA = ::Alembic::AbcCoreAbstract;

ALEMBIC_ABC_DECLARE_SCHEMA_INFO("AbcMaterial_Material_v1", "", ".material", false, MaterialSchemaInfo);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcMaterial
} // namespace Alembic

#endif
