#ifndef ALEMBIC_ABCCOREABSTRACT_SAMPLEBYTES_H
#define ALEMBIC_ABCCOREABSTRACT_SAMPLEBYTES_H

#include <Alembic/AbcCoreAbstract/Foundation.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// The stored form of count values of a POD: raw little-endian bytes, strings
// each followed by a NUL, wide strings as 32-bit units each followed by a 0.
void SampleBytes(PlainOldDataType pod, const void *values, size_t count, std::string &out);

// The sample key digest of stored bytes. Wide strings hash only as many bytes
// as they have 32-bit units, as archives have always done.
void SampleDigest(PlainOldDataType pod, const std::string &bytes, size_t count, Digest &out);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
