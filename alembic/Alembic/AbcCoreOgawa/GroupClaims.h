#ifndef ALEMBIC_ABCCOREOGAWA_GROUPCLAIMS_H
#define ALEMBIC_ABCCOREOGAWA_GROUPCLAIMS_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// Writers never share object or compound groups, so a group reached from
// two places (two children of one group, or children of two groups) is
// damage, and following it would let a small file present an exponential
// tree. Each group is recorded with the one place it was first reached
// from: the group that refers to it and the child index there. Reaching it
// again from the same place costs one lookup; nothing is built per visit.
// Thread-safe: the records are split in shards of their own lock, small
// tables that grow one at a time.
class GroupClaims : private noncopyable
{
public:
    // False when the group at `pos` was reached before from another place.
    // Empty groups (position 0) are never claimed.
    bool claim(uint64_t pos, uint64_t parentPos, size_t childIndex);

private:
    struct Entry
    {
        uint64_t pos; // 0: free
        uint64_t from;
    };

    // Open addressing with linear probes, a power of two in size.
    struct Shard
    {
        std::mutex mutex;
        std::vector<Entry> table;
        size_t used = 0;

        void grow();
    };

    static const size_t kShards = 64;

    static uint64_t place(uint64_t parentPos, size_t childIndex);

    Shard m_shards[kShards];
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
