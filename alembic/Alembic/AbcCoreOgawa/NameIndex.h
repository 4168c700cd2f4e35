#ifndef ALEMBIC_ABCCOREOGAWA_NAMEINDEX_H
#define ALEMBIC_ABCCOREOGAWA_NAMEINDEX_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

#include <algorithm>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// Lookup by name over headers kept in stored order: a few headers are
// searched in turn; more have one vector of indices sorted by name,
// instead of a map holding a copy of every name.

const size_t kFewHeaders = 8;

// Fills `out` with 0..n-1 sorted by nameOf(i) (left empty for a few
// headers); calls duplicate(name), which must throw, for a name given twice.
template <class NameOf, class Duplicate>
void SortByName(size_t n, NameOf nameOf, std::vector<uint32_t> &out, Duplicate duplicate)
{
    out.clear();
    if (n <= kFewHeaders)
    {
        for (size_t a = 1; a < n; ++a)
        {
            for (size_t b = 0; b < a; ++b)
            {
                if (nameOf(a) == nameOf(b)) { duplicate(nameOf(a)); }
            }
        }
        return;
    }
    ABCA_ASSERT(n <= UINT32_MAX, "Too many headers: " << n);
    out.resize(n);
    for (size_t i = 0; i < n; ++i) { out[i] = uint32_t(i); }
    std::sort(out.begin(), out.end(), [&](uint32_t a, uint32_t b) { return nameOf(a) < nameOf(b); });
    for (size_t k = 1; k < n; ++k)
    {
        if (nameOf(out[k - 1]) == nameOf(out[k])) { duplicate(nameOf(out[k])); }
    }
}

// The index of the header of that name among n, -1 when there is none.
template <class NameOf>
int64_t FindByName(const std::vector<uint32_t> &sorted, size_t n, NameOf nameOf, const std::string &name)
{
    if (sorted.empty())
    {
        for (size_t i = 0; i < n; ++i)
        {
            if (nameOf(i) == name) { return int64_t(i); }
        }
        return -1;
    }
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [&](uint32_t i, const std::string &k) { return nameOf(i) < k; });
    return it != sorted.end() && nameOf(*it) == name ? int64_t(*it) : -1;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
