#ifndef ALEMBIC_ABC_SOURCENAME_H
#define ALEMBIC_ABC_SOURCENAME_H

#include <Alembic/Abc/Foundation.h>

namespace Alembic {
namespace Abc {

// The "sourceName" metadata entry (e.g. the UV set a parameter came from).
void SetSourceName(AbcA::MetaData &md, const std::string &sourceName);
std::string GetSourceName(const AbcA::MetaData &md);

} // namespace Abc
} // namespace Alembic

#endif
