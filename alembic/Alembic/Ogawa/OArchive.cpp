#include <Alembic/Ogawa/FileKind.h>
#include <Alembic/Ogawa/OArchive.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// The path a symbolic link leads to, links followed to their end: the
// archive replaces the file a link names and the link stays.
std::string followLinks(const std::string &fileName)
{
    std::string path = fileName;
    for (int hops = 0; hops < 40; ++hops)
    {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) { return path; }
        char target[PATH_MAX + 1];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof(target));
        if (n <= 0 || size_t(n) >= sizeof(target))
        {
            ABCA_THROW("Cannot create " << fileName << ": the symbolic link " << path << " cannot be read");
        }
        std::string next(target, size_t(n));
        const size_t slash = path.rfind('/');
        if (next[0] != '/' && slash != std::string::npos) { next = path.substr(0, slash + 1) + next; }
        path = next;
    }
    ABCA_THROW("Cannot create " << fileName << ": " << std::strerror(ELOOP));
}

bool inGroup(gid_t gid)
{
    if (gid == ::getegid()) { return true; }
    const int n = ::getgroups(0, nullptr);
    if (n <= 0) { return false; }
    std::vector<gid_t> groups(static_cast<size_t>(n));
    const int got = ::getgroups(n, groups.data());
    for (int i = 0; i < got; ++i)
    {
        if (groups[size_t(i)] == gid) { return true; }
    }
    return false;
}

// Whether the file's mode lets this process write it. Root passes every
// permission check, so for root the mode must grant writing to someone: a
// file made read-only is never replaced.
bool modeAllowsWriting(const struct stat &st)
{
    const uid_t uid = ::geteuid();
    if (uid == 0) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }
    if (st.st_uid == uid) { return (st.st_mode & S_IWUSR) != 0; }
    if (inGroup(st.st_gid)) { return (st.st_mode & S_IWGRP) != 0; }
    return (st.st_mode & S_IWOTH) != 0;
}

// Throws when what stands at `path` must not be replaced by an archive:
// anything but a regular file (a folder, a device, a FIFO, a socket), or a
// file whose mode denies writing. Nothing there is fine. Returns whether a
// file is there, with its status.
bool checkReplaceable(const std::string &fileName, const std::string &path, struct stat &st)
{
    if (::lstat(path.c_str(), &st) != 0) { return false; }
    const char *kind = NonRegularFileKind(st.st_mode);
    if (kind) { ABCA_THROW("Cannot create " << fileName << ": " << path << " is " << kind); }
    if (!modeAllowsWriting(st))
    {
        ABCA_THROW("Cannot create " << fileName << ": " << path << " is write-protected (mode " << std::oct
                   << (st.st_mode & 07777) << std::dec << ")");
    }
    return true;
}

} // namespace

OArchive::OArchive(const std::string &fileName) : m_fileName(fileName), m_file(nullptr), m_pos(0)
{
    // The completed archive replaces what stands at the path: refuse now,
    // before anything is written, what it must not replace.
    m_targetName = followLinks(fileName);
    struct stat st;
    const bool exists = checkReplaceable(fileName, m_targetName, st);
    static std::atomic<unsigned> counter(0);
    m_tempName = m_targetName + ".writing-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL: never write through something already standing at the temporary name.
    const int fd = ::open(m_tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) { ABCA_THROW("Cannot create " << fileName << ": " << std::strerror(errno)); }
    // A replaced file keeps its permissions.
    if (exists) { (void)::fchmod(fd, st.st_mode & 07777); }
    m_file = ::fdopen(fd, "wb");
    if (!m_file)
    {
        const int err = errno;
        ::close(fd);
        ::unlink(m_tempName.c_str());
        ABCA_THROW("Cannot create " << fileName << ": " << std::strerror(err));
    }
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
    // The reference is the position of the size field, not of the payload: 5 bytes added at 16
    // return 16 | DATA_BIT and move m_pos to 16 + 8 + 5 = 29.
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
    // What stands at the path may have changed while the archive was written.
    try
    {
        struct stat st;
        checkReplaceable(m_fileName, m_targetName, st);
    }
    catch (...)
    {
        std::remove(m_tempName.c_str());
        throw;
    }
    if (std::rename(m_tempName.c_str(), m_targetName.c_str()) != 0)
    {
        const int err = errno;
        std::remove(m_tempName.c_str());
        ABCA_THROW("Cannot move the completed archive to " << m_fileName << ": " << std::strerror(err));
    }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic
