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

void GroupClaims::grow()
{
    std::vector<Entry> old;
    old.swap(m_table);
    m_table.assign(old.empty() ? 1024 : old.size() * 2, Entry{0, 0});
    const size_t mask = m_table.size() - 1;
    for (const Entry &e : old)
    {
        if (e.pos == 0) { continue; }
        size_t i = size_t(mix(e.pos)) & mask;
        while (m_table[i].pos != 0) { i = (i + 1) & mask; }
        m_table[i] = e;
    }
}

bool GroupClaims::claim(uint64_t pos, uint64_t parentPos, size_t childIndex)
{
    if (pos == 0) { return true; }
    const uint64_t from = place(parentPos, childIndex);
    std::lock_guard<std::mutex> lock(m_mutex);
    // At most three quarters full, so probes stay short.
    if ((m_used + 1) * 4 > m_table.size() * 3) { grow(); }
    const size_t mask = m_table.size() - 1;
    size_t i = size_t(mix(pos)) & mask;
    while (m_table[i].pos != 0)
    {
        if (m_table[i].pos == pos) { return m_table[i].from == from; }
        i = (i + 1) & mask;
    }
    m_table[i] = Entry{pos, from};
    ++m_used;
    return true;
}

size_t GroupClaims::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_used;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
