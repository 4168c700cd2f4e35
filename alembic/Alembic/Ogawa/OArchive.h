#ifndef ALEMBIC_OGAWA_OARCHIVE_H
#define ALEMBIC_OGAWA_OARCHIVE_H

#include <Alembic/Ogawa/Foundation.h>

#include <cstdio>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

// An Ogawa file being written, append only. Data blobs are written when
// added; a group is written once all its children are known, so children
// precede their parents. close() writes the root group, patches its position
// into the header and marks the file as cleanly closed. The file is built
// under a temporary name beside its own and renamed when complete, so no
// reader ever sees a partial archive and concurrent writers of one path do
// not interleave; an archive never closed leaves nothing behind. Only a
// regular file the process may write is replaced; a symbolic link is
// followed and the file it names is replaced.
class OArchive : private noncopyable
{
public:
    // Throws, before writing anything, when the file cannot be created or
    // what stands at its path must not be replaced.
    explicit OArchive(const std::string &fileName);
    ~OArchive();

    const std::string &getFileName() const { return m_fileName; }

    // Writes a blob from pieces; returns its reference (EMPTY_DATA when empty).
    uint64_t addData(const void *bytes, uint64_t size);
    uint64_t addData(size_t numPieces, const void *const *pieces, const uint64_t *sizes);

    // Writes a group; returns its reference (EMPTY_GROUP when it has no children).
    uint64_t addGroup(const std::vector<uint64_t> &children);

    // Writes the root group and completes the file. Throws on I/O failure.
    void close(const std::vector<uint64_t> &rootChildren);
    bool isClosed() const { return m_file == nullptr; }

    uint64_t getPos() const { return m_pos; }

private:
    void write(const void *bytes, uint64_t size);

    std::string m_fileName;
    std::string m_targetName; // m_fileName with symbolic links followed
    std::string m_tempName;
    std::FILE *m_file;
    uint64_t m_pos;
};

typedef shared_ptr<OArchive> OArchivePtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic

#endif
