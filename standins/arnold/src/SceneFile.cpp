// Scene files by name: opened without blocking, checked, read to a limit.
#include "SceneFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standin
{
namespace
{

std::string LimitText(std::size_t limit)
{
   return "larger than the limit of " + std::to_string(limit) + " bytes";
}

/// Reads `fd` to its end; false (errno kept) on a read error, or when more
/// than `limit` bytes come (`tooLarge` set).
bool ReadAll(int fd, std::size_t limit, std::string& text, bool& tooLarge)
{
   tooLarge = false;
   char buffer[1 << 16];
   for (;;)
   {
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0)
      {
         if (errno == EINTR)
            continue;
         return false;
      }
      if (n == 0)
         return true;
      if (text.size() + std::size_t(n) > limit)
      {
         tooLarge = true;
         return false;
      }
      text.append(buffer, std::size_t(n));
   }
}

} // namespace

bool ReadSceneFile(const std::string& path, std::string& text, std::string& why, std::size_t limit)
{
   text.clear();
   why.clear();
   bool tooLarge = false;
   if (path == "-")
   {
      if (ReadAll(0, limit, text, tooLarge))
         return true;
      why = tooLarge ? "the standard input is " + LimitText(limit) : std::strerror(errno);
      return false;
   }
   // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
   int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
   if (fd < 0)
   {
      why = std::strerror(errno);
      return false;
   }
   struct stat st;
   bool ok = false;
   if (fstat(fd, &st) != 0)
      why = std::strerror(errno);
   else if (!S_ISREG(st.st_mode))
      why = S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file";
   else if (std::size_t(st.st_size) > limit)
      why = "is " + LimitText(limit);
   else
   {
      // A regular file never blocks; reads go on as usual.
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      text.reserve(std::size_t(st.st_size));
      ok = ReadAll(fd, limit, text, tooLarge);
      if (!ok)
         why = tooLarge ? "is " + LimitText(limit) : std::strerror(errno);
   }
   close(fd);
   if (!ok)
      text.clear();
   return ok;
}

} // namespace standin
