#include <Alembic/Abc/SourceName.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

void SetSourceName(AbcA::MetaData &md, const std::string &sourceName)
{
    md.set("sourceName", sourceName);
}

std::string GetSourceName(const AbcA::MetaData &md)
{
    return md.get("sourceName");
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
