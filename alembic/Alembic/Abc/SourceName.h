#ifndef ALEMBIC_ABC_SOURCENAME_H
#define ALEMBIC_ABC_SOURCENAME_H

#include <Alembic/Abc/Foundation.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// The "sourceName" metadata entry (e.g. the UV set a parameter came from).
void SetSourceName(AbcA::MetaData &md, const std::string &sourceName);
std::string GetSourceName(const AbcA::MetaData &md);

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
