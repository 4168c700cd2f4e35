#ifndef ALEMBIC_UTIL_MURMUR3_H
#define ALEMBIC_UTIL_MURMUR3_H

#include <Alembic/Util/Digest.h>

namespace Alembic {
namespace Util {
inline namespace ALEMBIC_VERSION_NS {

// 128-bit MurmurHash3 (x64 variant), seed 0: the key of every stored sample.
void MurmurHash3_x64_128(const void *data, size_t numBytes, Digest &out);

} // namespace ALEMBIC_VERSION_NS
} // namespace Util
} // namespace Alembic

#endif
