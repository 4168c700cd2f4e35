#ifndef ALEMBIC_OGAWA_FOUNDATION_H
#define ALEMBIC_OGAWA_FOUNDATION_H

#include <Alembic/Util/All.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

using namespace ::Alembic::Util;

// A child reference: bit 63 set for data, clear for groups; the rest is the
// position. 0 with or without bit 63 is an empty group / empty data.
const uint64_t EMPTY_GROUP = 0x0000000000000000ULL;
const uint64_t EMPTY_DATA = 0x8000000000000000ULL;
const uint64_t DATA_BIT = 0x8000000000000000ULL;
const uint64_t POSITION_MASK = 0x7FFFFFFFFFFFFFFFULL;

// The 16-byte file header: magic, frozen flag, version (big-endian 1), root position.
const size_t HEADER_SIZE = 16;
const uint8_t FROZEN = 0xFF;
const uint16_t FORMAT_VERSION = 1;

inline bool isDataRef(uint64_t ref) { return (ref & DATA_BIT) != 0; }
inline uint64_t refPosition(uint64_t ref) { return ref & POSITION_MASK; }

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic

#endif
