/*
 * Forwards the two public function objects to the Ogawa implementation: writing goes to
 * AwImpl::create, and reading goes to ArImpl::open with the stream count and mapping choice stored
 * at construction.
 */
#include <Alembic/AbcCoreOgawa/ArImpl.h>
#include <Alembic/AbcCoreOgawa/AwImpl.h>
#include <Alembic/AbcCoreOgawa/ReadWrite.h>

namespace Alembic {
namespace AbcCoreOgawa {

AbcA::ArchiveWriterPtr WriteArchive::operator()(const std::string &fileName, const AbcA::MetaData &metaData) const
{
    return AwImpl::create(fileName, metaData);
}

AbcA::ArchiveReaderPtr ReadArchive::operator()(const std::string &fileName) const
{
    return ArImpl::open(fileName, m_numStreams, m_useMMap);
}

} // namespace AbcCoreOgawa
} // namespace Alembic
