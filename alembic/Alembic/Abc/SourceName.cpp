/*
 * Stores and reads one metadata entry; both functions must use the same key.
 */
#include <Alembic/Abc/SourceName.h>

namespace Alembic {
namespace Abc {

void SetSourceName(AbcA::MetaData &md, const std::string &sourceName)
{
    md.set("sourceName", sourceName);
}

std::string GetSourceName(const AbcA::MetaData &md)
{
    return md.get("sourceName");
}

} // namespace Abc
} // namespace Alembic
