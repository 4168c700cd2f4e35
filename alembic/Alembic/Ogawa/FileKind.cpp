#include <Alembic/Ogawa/FileKind.h>

#include <sys/stat.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

const char *NonRegularFileKind(mode_t mode)
{
    if (S_ISREG(mode)) { return nullptr; }
    if (S_ISDIR(mode)) { return "a folder"; }
    if (S_ISCHR(mode) || S_ISBLK(mode)) { return "not a regular file (a device file)"; }
    if (S_ISFIFO(mode)) { return "not a regular file (a FIFO)"; }
    if (S_ISSOCK(mode)) { return "not a regular file (a socket)"; }
    if (S_ISLNK(mode)) { return "not a regular file (a symbolic link)"; }
    return "not a regular file";
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic
