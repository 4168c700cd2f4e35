#ifndef ALEMBIC_ABCMATERIAL_MATERIALASSIGNMENT_H
#define ALEMBIC_ABCMATERIAL_MATERIALASSIGNMENT_H

// Binding an object to a material object of the same archive: the string
// ".material.assign" in the object's top compound holds the material's path.

#include <Alembic/AbcMaterial/IMaterial.h>
#include <Alembic/AbcMaterial/OMaterial.h>

namespace Alembic {
namespace AbcMaterial {
inline namespace ALEMBIC_VERSION_NS {

// Name of the assignment property.
const char *MaterialAssignmentPropertyName();

void addMaterialAssignment(Abc::OObject iObject, const std::string &iValue,
                           const std::string &iPropName = MaterialAssignmentPropertyName());

// False (oResult untouched) when the object has no readable assignment.
bool getMaterialAssignmentPath(Abc::IObject iObject, std::string &oResult,
                               const std::string &iPropName = MaterialAssignmentPropertyName());

// A material held by an object ("has a"), as opposed to a material object ("is a").
OMaterialSchema addMaterial(Abc::OObject iObject, const std::string &iPropName = ".material");
OMaterialSchema addMaterial(Abc::OCompoundProperty iProp, const std::string &iPropName = ".material");

// False (oResult untouched) when the object holds no readable material of that name.
bool hasMaterial(Abc::IObject iObject, IMaterialSchema &oResult, const std::string &iPropName = ".material");
bool hasMaterial(Abc::ICompoundProperty iCompound, IMaterialSchema &oResult,
                 const std::string &iPropName = ".material");

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcMaterial
} // namespace Alembic

#endif
