#ifndef ALEMBIC_OGAWA_FILEKIND_H
#define ALEMBIC_OGAWA_FILEKIND_H

#include <Alembic/Ogawa/Foundation.h>

#include <sys/types.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

// Archives are read from and written to regular files only. For the mode
// of anything else, what it is, to follow "<path> is ": "a folder", "not a
// regular file (a FIFO)"...; null for a regular file.
const char *NonRegularFileKind(mode_t mode);

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic

#endif
