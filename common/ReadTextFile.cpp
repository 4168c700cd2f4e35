#include "ReadTextFile.h"

#include <cerrno>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common
{

namespace
{

// What kind of file the mode names, for a refusal; empty for a regular file.
std::string NotRegularReason(mode_t mode)
{
    if (S_ISREG(mode))
        return std::string();
    if (S_ISDIR(mode))
        return "is a folder";
    if (S_ISFIFO(mode))
        return "is not a regular file (a FIFO)";
    if (S_ISSOCK(mode))
        return "is not a regular file (a socket)";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is not a regular file (a device)";
    return "is not a regular file";
}

std::string OpenFailureReason(int error)
{
    if (error == ENOENT)
        return "no such file";
    if (error == ENOTDIR)
        return "no such file (a part of its path is not a folder)";
    return std::string("cannot be opened: ") + std::strerror(error);
}

std::string TooLargeReason(std::uint64_t size, std::uint64_t limit, bool grew)
{
    return (grew ? "grew past " : "is " + std::to_string(size) + " bytes, above ") + std::string("the limit of ") +
           std::to_string(limit) + " bytes";
}

bool Fail(std::string* why, const std::string& reason)
{
    if (why)
        *why = reason;
    return false;
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool ReadRegularFile(const std::string& path, std::string& text, std::string* why, std::uint64_t limit)
{
    if (path.empty())
        return Fail(why, "no file name given");

    // Checked before opening: opening some devices already has effects.
    struct stat before;
    if (::stat(path.c_str(), &before) != 0)
        return Fail(why, OpenFailureReason(errno));
    std::string reason = NotRegularReason(before.st_mode);
    if (!reason.empty())
        return Fail(why, reason);

    // Opened without blocking (a FIFO swapped in meanwhile would otherwise wait
    // for a writer) and checked again on what was opened.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return Fail(why, OpenFailureReason(errno));
    struct stat opened;
    if (::fstat(file.get(), &opened) != 0)
        return Fail(why, std::string("cannot be read: ") + std::strerror(errno));
    reason = NotRegularReason(opened.st_mode);
    if (!reason.empty())
        return Fail(why, reason);
    const std::uint64_t size = opened.st_size > 0 ? static_cast<std::uint64_t>(opened.st_size) : 0;
    if (size > limit)
        return Fail(why, TooLargeReason(size, limit, false));

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    while (true)
    {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return Fail(why, std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<std::uint64_t>(n) > limit)
            return Fail(why, TooLargeReason(0, limit, true));
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    text.swap(bytes);
    return true;
}

} // namespace

std::string FileKindProblem(const std::string& path)
{
    if (path.empty())
        return "no file name given";
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return OpenFailureReason(errno);
    return NotRegularReason(info.st_mode);
}

bool ReadTextFile(const std::string& path, std::string& text, std::string* why, std::uint64_t limit)
{
    try
    {
        return ReadRegularFile(path, text, why, limit);
    }
    catch (const std::exception& e)
    {
        return Fail(why, std::string("cannot be read: ") + e.what());
    }
}

} // namespace common
