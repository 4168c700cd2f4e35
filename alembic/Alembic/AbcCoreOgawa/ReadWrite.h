#ifndef ALEMBIC_ABCCOREOGAWA_READWRITE_H
#define ALEMBIC_ABCCOREOGAWA_READWRITE_H

#include <Alembic/AbcCoreAbstract/All.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

namespace AbcA = ::Alembic::AbcCoreAbstract;

// Creates Ogawa archive writers: WriteArchive()(fileName, metaData).
class WriteArchive
{
public:
    WriteArchive() {}
    explicit WriteArchive(bool cacheHierarchy) { (void)cacheHierarchy; }

    // Throws when the file cannot be created.
    AbcA::ArchiveWriterPtr operator()(const std::string &fileName, const AbcA::MetaData &metaData) const;
};

// Opens Ogawa archives: ReadArchive(numStreams)(fileName). numStreams is how
// many threads may read at once without waiting; the file is mapped into
// memory (or read with positioned reads when mapping is not wanted).
class ReadArchive
{
public:
    ReadArchive() : m_numStreams(1), m_useMMap(true) {}
    explicit ReadArchive(size_t numStreams, bool useMMap = true)
        : m_numStreams(numStreams ? numStreams : 1), m_useMMap(useMMap) {}

    // Throws Alembic::Util::Exception for anything that is not a readable
    // Ogawa archive.
    AbcA::ArchiveReaderPtr operator()(const std::string &fileName) const;

private:
    size_t m_numStreams;
    bool m_useMMap;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
