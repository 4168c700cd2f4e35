#ifndef ALEMBIC_ABCCOREOGAWA_FOUNDATION_H
#define ALEMBIC_ABCCOREOGAWA_FOUNDATION_H

#include <Alembic/AbcCoreAbstract/All.h>
#include <Alembic/Ogawa/All.h>

#include <mutex>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

namespace AbcA = ::Alembic::AbcCoreAbstract;
using namespace ::Alembic::Util;
using AbcA::index_t;
using AbcA::chrono_t;

// Root group children of an archive.
enum RootChild
{
    kRootArchiveVersion = 0,
    kRootLibraryVersion = 1,
    kRootTopObject = 2,
    kRootMetaData = 3,
    kRootTimeSamplings = 4,
    kRootIndexedMetaData = 5,
    kRootNumChildren = 6
};

// The archive layer version, always 0.
const int32_t ARCHIVE_VERSION = 0;
// The library version this writer claims: 1.8.6.
const int32_t LIBRARY_VERSION = 10806;
// Metadata index meaning "stored inline".
const uint8_t INLINE_METADATA = 0xFF;
const size_t MAX_INDEXED_METADATA = 254;

// A property's header with what the headers block says about its samples.
struct PropertyHeaderAndFriends
{
    AbcA::PropertyHeader header;
    bool isScalarLike = false;
    bool isHomogenous = false;
    uint32_t numSamples = 0;
    uint32_t firstChangedIndex = 0;
    uint32_t lastChangedIndex = 0;
    uint32_t timeSamplingIndex = 0;
};
typedef shared_ptr<PropertyHeaderAndFriends> PropertyHeaderAndFriendsPtr;
typedef std::vector<PropertyHeaderAndFriends> PropertyHeaderList;

// Maps a sample index to its stored slot (constant, repeated leading and
// trailing samples share a slot).
inline size_t StoredSlot(const PropertyHeaderAndFriends &h, index_t i)
{
    const uint64_t first = h.firstChangedIndex;
    const uint64_t last = h.lastChangedIndex;
    const uint64_t idx = uint64_t(i);
    if (idx < first || (first == 0 && last == 0)) { return 0; }
    if (idx >= last) { return size_t(last - first + 1); }
    return size_t(idx - first + 1);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
