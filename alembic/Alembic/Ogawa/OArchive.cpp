#include <Alembic/Ogawa/OArchive.h>

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

OArchive::OArchive(const std::string &fileName) : m_fileName(fileName), m_file(nullptr), m_pos(0)
{
    // The rename at close must be able to replace what is there: refuse now
    // what it could not.
    struct stat st;
    if (::stat(fileName.c_str(), &st) == 0)
    {
        if (S_ISDIR(st.st_mode)) { ABCA_THROW("Cannot create " << fileName << ": " << std::strerror(EISDIR)); }
        if (::access(fileName.c_str(), W_OK) != 0)
        {
            ABCA_THROW("Cannot create " << fileName << ": " << std::strerror(errno));
        }
    }
    static std::atomic<unsigned> counter(0);
    m_tempName = fileName + ".writing-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    m_file = std::fopen(m_tempName.c_str(), "wb");
    if (!m_file) { ABCA_THROW("Cannot create " << fileName << ": " << std::strerror(errno)); }
    std::setvbuf(m_file, nullptr, _IOFBF, 1 << 20);
    const uint8_t header[HEADER_SIZE] = {'O', 'g', 'a', 'w', 'a', 0x00, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0};
    write(header, HEADER_SIZE);
}

OArchive::~OArchive()
{
    // An archive never completed is not left behind.
    if (m_file)
    {
        std::fclose(m_file);
        std::remove(m_tempName.c_str());
    }
}

void OArchive::write(const void *bytes, uint64_t size)
{
    if (!m_file) { ABCA_THROW("Writing to the closed Ogawa file " << m_fileName); }
    if (size && std::fwrite(bytes, 1, size_t(size), m_file) != size_t(size))
    {
        ABCA_THROW("Write failed in " << m_fileName << ": " << std::strerror(errno));
    }
    m_pos += size;
}

uint64_t OArchive::addData(const void *bytes, uint64_t size)
{
    return addData(1, &bytes, &size);
}

uint64_t OArchive::addData(size_t numPieces, const void *const *pieces, const uint64_t *sizes)
{
    uint64_t total = 0;
    for (size_t i = 0; i < numPieces; ++i) { total += sizes[i]; }
    if (total == 0) { return EMPTY_DATA; }
    const uint64_t pos = m_pos;
    write(&total, 8);
    for (size_t i = 0; i < numPieces; ++i) { write(pieces[i], sizes[i]); }
    return pos | DATA_BIT;
}

uint64_t OArchive::addGroup(const std::vector<uint64_t> &children)
{
    if (children.empty()) { return EMPTY_GROUP; }
    const uint64_t pos = m_pos;
    const uint64_t n = children.size();
    write(&n, 8);
    write(children.data(), n * 8);
    return pos;
}

void OArchive::close(const std::vector<uint64_t> &rootChildren)
{
    const uint64_t rootPos = m_pos;
    const uint64_t n = rootChildren.size();
    write(&n, 8);
    write(rootChildren.data(), n * 8);
    const uint8_t frozen = FROZEN;
    bool ok = std::fseek(m_file, 8, SEEK_SET) == 0 && std::fwrite(&rootPos, 8, 1, m_file) == 1 &&
              std::fflush(m_file) == 0 &&
              std::fseek(m_file, 5, SEEK_SET) == 0 && std::fwrite(&frozen, 1, 1, m_file) == 1;
    ok = std::fclose(m_file) == 0 && ok;
    m_file = nullptr;
    if (!ok)
    {
        std::remove(m_tempName.c_str());
        ABCA_THROW("Completing " << m_fileName << " failed: " << std::strerror(errno));
    }
    if (std::rename(m_tempName.c_str(), m_fileName.c_str()) != 0)
    {
        const int err = errno;
        std::remove(m_tempName.c_str());
        ABCA_THROW("Cannot move the completed archive to " << m_fileName << ": " << std::strerror(err));
    }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic
