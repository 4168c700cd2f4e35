#include <Alembic/AbcCoreOgawa/GroupClaims.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

namespace {

uint64_t mix(uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return x;
}

} // namespace

uint64_t GroupClaims::place(uint64_t parentPos, size_t childIndex)
{
    // Exact for files below 16 TB and groups of up to a million children;
    // beyond that a mixed value, where two places could only ever be taken
    // for one (hiding damage, never inventing it).
    const uint64_t index = uint64_t(childIndex);
    if (parentPos < (1ULL << 44) && index < (1ULL << 20)) { return (parentPos << 20) | index; }
    return mix(parentPos) ^ mix(index + 0x9e3779b97f4a7c15ULL);
}

void GroupClaims::Shard::grow()
{
    std::vector<Entry> old;
    old.swap(table);
    table.assign(old.empty() ? 64 : old.size() * 2, Entry{0, 0});
    const size_t mask = table.size() - 1;
    for (const Entry &e : old)
    {
        if (e.pos == 0) { continue; }
        size_t i = size_t(mix(e.pos)) & mask;
        while (table[i].pos != 0) { i = (i + 1) & mask; }
        table[i] = e;
    }
}

bool GroupClaims::claim(uint64_t pos, uint64_t parentPos, size_t childIndex)
{
    if (pos == 0) { return true; }
    const uint64_t from = place(parentPos, childIndex);
    const uint64_t h = mix(pos);
    // The top bits choose the shard, the low bits the slot in it.
    Shard &shard = m_shards[size_t(h >> 58) % kShards];
    std::lock_guard<std::mutex> lock(shard.mutex);
    // At most three quarters full, so probes stay short.
    if ((shard.used + 1) * 4 > shard.table.size() * 3) { shard.grow(); }
    const size_t mask = shard.table.size() - 1;
    size_t i = size_t(h) & mask;
    while (shard.table[i].pos != 0)
    {
        if (shard.table[i].pos == pos) { return shard.table[i].from == from; }
        i = (i + 1) & mask;
    }
    shard.table[i] = Entry{pos, from};
    ++shard.used;
    return true;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
