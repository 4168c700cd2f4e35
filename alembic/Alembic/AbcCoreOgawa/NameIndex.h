#ifndef ALEMBIC_ABCCOREOGAWA_NAMEINDEX_H
#define ALEMBIC_ABCCOREOGAWA_NAMEINDEX_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

#include <algorithm>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// Lookup by name over headers kept in stored order: one vector of indices
// sorted by name, instead of a map holding a copy of every name.

// Fills `out` with 0..n-1 sorted by nameOf(i); calls duplicate(name), which
// must throw, for a name given twice.
template <class NameOf, class Duplicate>
void SortByName(size_t n, NameOf nameOf, std::vector<uint32_t> &out, Duplicate duplicate)
{
    ABCA_ASSERT(n <= UINT32_MAX, "Too many headers: " << n);
    out.resize(n);
    for (size_t i = 0; i < n; ++i) { out[i] = uint32_t(i); }
    std::sort(out.begin(), out.end(), [&](uint32_t a, uint32_t b) { return nameOf(a) < nameOf(b); });
    for (size_t k = 1; k < n; ++k)
    {
        if (nameOf(out[k - 1]) == nameOf(out[k])) { duplicate(nameOf(out[k])); }
    }
}

// The index of the header of that name, -1 when there is none.
template <class NameOf>
int64_t FindByName(const std::vector<uint32_t> &sorted, NameOf nameOf, const std::string &name)
{
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [&](uint32_t i, const std::string &n) { return nameOf(i) < n; });
    return it != sorted.end() && nameOf(*it) == name ? int64_t(*it) : -1;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
