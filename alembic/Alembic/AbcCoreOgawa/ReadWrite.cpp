#include <Alembic/AbcCoreOgawa/ArImpl.h>
#include <Alembic/AbcCoreOgawa/AwImpl.h>
#include <Alembic/AbcCoreOgawa/ReadWrite.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

AbcA::ArchiveWriterPtr WriteArchive::operator()(const std::string &fileName, const AbcA::MetaData &metaData) const
{
    return AwImpl::create(fileName, metaData);
}

AbcA::ArchiveReaderPtr ReadArchive::operator()(const std::string &fileName) const
{
    return ArImpl::open(fileName, m_numStreams, m_useMMap);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
