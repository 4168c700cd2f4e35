#include <Alembic/AbcCoreOgawa/ReadWrite.h>

namespace Alembic {
namespace AbcCoreOgawa {

AbcA::ArchiveWriterPtr WriteArchive::operator()(const std::string &fileName, const AbcA::MetaData &) const
{
    ABCA_THROW("Writing Ogawa archives is not available yet: " << fileName);
}

AbcA::ArchiveReaderPtr ReadArchive::operator()(const std::string &fileName) const
{
    (void)m_numStreams;
    (void)m_useMMap;
    ABCA_THROW("Reading Ogawa archives is not available yet: " << fileName);
}

} // namespace AbcCoreOgawa
} // namespace Alembic
