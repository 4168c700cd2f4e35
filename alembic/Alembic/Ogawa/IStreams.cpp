#include <Alembic/Ogawa/FileKind.h>
#include <Alembic/Ogawa/IStreams.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

namespace {
const uint64_t kLargeRead = 64 * 1024;
const uint64_t kMaxMappedSize = 64ULL << 20;
} // namespace

IStreams::IStreams(const std::string &fileName, size_t numStreams, bool useMMap)
    : m_fileName(fileName), m_numStreams(numStreams ? numStreams : 1), m_fd(-1), m_size(0), m_map(nullptr)
{
    // Opened without blocking, so that a FIFO or a device at the path is
    // refused below instead of hanging the open.
    m_fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) { ABCA_THROW("Cannot open " << fileName << ": " << std::strerror(errno)); }
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
    {
        const int err = errno;
        ::close(m_fd);
        m_fd = -1;
        ABCA_THROW("Cannot open " << fileName << ": " << std::strerror(err));
    }
    if (const char *kind = NonRegularFileKind(st.st_mode))
    {
        ::close(m_fd);
        m_fd = -1;
        ABCA_THROW("Cannot open " << fileName << ": it is " << kind);
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    m_size = uint64_t(st.st_size);
    // Large files are read with pread only: a mapping would count every
    // page it touched (whole large pages) towards the reader's memory.
    if (useMMap && m_size > 0 && m_size <= kMaxMappedSize)
    {
        void *p = ::mmap(nullptr, size_t(m_size), PROT_READ, MAP_SHARED, m_fd, 0);
        if (p != MAP_FAILED) { m_map = static_cast<const uint8_t *>(p); }
    }
}

IStreams::~IStreams()
{
    if (m_map) { ::munmap(const_cast<uint8_t *>(m_map), size_t(m_size)); }
    if (m_fd >= 0) { ::close(m_fd); }
}

void IStreams::read(uint64_t pos, uint64_t n, void *out) const
{
    if (!inside(pos, n))
    {
        ABCA_THROW("Ogawa IStreams::read failed: " << n << " bytes at " << pos << " are past the end of "
                   << m_fileName << " (" << m_size << " bytes)");
    }
    if (n == 0) { return; }
    // Small reads copy from the mapping; large ones are cheaper as one
    // positioned read than as page faults on the mapping.
    if (m_map && n < kLargeRead)
    {
        std::memcpy(out, m_map + pos, size_t(n));
        return;
    }
    uint8_t *dst = static_cast<uint8_t *>(out);
    while (n > 0)
    {
        ssize_t got = ::pread(m_fd, dst, size_t(n), off_t(pos));
        if (got < 0 && errno == EINTR) { continue; }
        if (got <= 0) { ABCA_THROW("Ogawa IStreams::read failed in " << m_fileName << " at " << pos); }
        dst += got;
        pos += uint64_t(got);
        n -= uint64_t(got);
    }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic
