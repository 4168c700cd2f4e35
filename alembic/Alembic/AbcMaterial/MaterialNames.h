#ifndef ALEMBIC_ABCMATERIAL_MATERIALNAMES_H
#define ALEMBIC_ABCMATERIAL_MATERIALNAMES_H

// The naming rules of materials: targets, shader types and node names are
// joined with "." into table keys, so they may hold neither "." nor "/".

#include <Alembic/AbcMaterial/SchemaInfoDeclarations.h>

#include <string>
#include <vector>

namespace Alembic {
namespace AbcMaterial {
inline namespace ALEMBIC_VERSION_NS {

// Throws Alembic::Util::Exception for a name holding "." or "/".
void ValidateName(const std::string &iName, const std::string &iWhat);

// "a.b.c" -> {"a", "b", "c"}.
std::vector<std::string> SplitOnDots(const std::string &iText);

// "node.output" -> ("node", "output"), split at the first "."; no dot -> ("node", "").
void SplitNodeAndOutput(const std::string &iText, std::string &oNode, std::string &oOutput);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcMaterial
} // namespace Alembic

#endif
