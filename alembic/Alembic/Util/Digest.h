#ifndef ALEMBIC_UTIL_DIGEST_H
#define ALEMBIC_UTIL_DIGEST_H

#include <Alembic/Util/Foundation.h>

#include <cstdio>

namespace Alembic {
namespace Util {
inline namespace ALEMBIC_VERSION_NS {

// A 128-bit hash value, stored as its 16 bytes in file order.
struct Digest
{
    union
    {
        uint8_t d[16];
        uint64_t words[2];
    };

    Digest() { words[0] = 0; words[1] = 0; }
    Digest(const Digest &o) { std::memcpy(d, o.d, 16); }
    Digest &operator=(const Digest &o) { std::memcpy(d, o.d, 16); return *this; }

    uint8_t &operator[](size_t i) { return d[i]; }
    const uint8_t &operator[](size_t i) const { return d[i]; }

    std::string str() const
    {
        char buf[33];
        // Each call writes two digits and a terminator that the next call overwrites; the last one
        // fills buf[32].
        for (int i = 0; i < 16; ++i) { std::snprintf(buf + 2 * i, 3, "%02x", unsigned(d[i])); }
        return std::string(buf, 32);
    }

    bool operator==(const Digest &o) const { return std::memcmp(d, o.d, 16) == 0; }
    bool operator!=(const Digest &o) const { return !(*this == o); }
    // Bytes compare as unsigned from d[0] on, which gives the same order as comparing the str()
    // forms.
    bool operator<(const Digest &o) const { return std::memcmp(d, o.d, 16) < 0; }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Util
} // namespace Alembic

#endif
