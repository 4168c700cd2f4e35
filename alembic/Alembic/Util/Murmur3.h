#ifndef ALEMBIC_UTIL_MURMUR3_H
#define ALEMBIC_UTIL_MURMUR3_H

#include <Alembic/Util/Digest.h>

namespace Alembic {
namespace Util {

// 128-bit MurmurHash3 (x64 variant), seed 0: the key of every stored sample.
void MurmurHash3_x64_128(const void *data, size_t numBytes, Digest &out);

} // namespace Util
} // namespace Alembic

#endif
