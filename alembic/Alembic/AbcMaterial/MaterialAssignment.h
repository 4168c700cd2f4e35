#ifndef ALEMBIC_ABCMATERIAL_MATERIALASSIGNMENT_H
#define ALEMBIC_ABCMATERIAL_MATERIALASSIGNMENT_H

// Binding an object to a material object of the same archive: the string
// ".material.assign" in the object's top compound holds the material's path.

#include <Alembic/AbcMaterial/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcMaterial {

// Name of the assignment property.
const char *MaterialAssignmentPropertyName();

void addMaterialAssignment(Abc::OObject iObject, const std::string &iValue,
                           const std::string &iPropName = MaterialAssignmentPropertyName());

// False (oResult untouched) when the object has no readable assignment.
bool getMaterialAssignmentPath(Abc::IObject iObject, std::string &oResult,
                               const std::string &iPropName = MaterialAssignmentPropertyName());

} // namespace AbcMaterial
} // namespace Alembic

#endif
