#include <Alembic/Util/Murmur3.h>

namespace Alembic {
namespace Util {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// r must lie in 1 to 63, since a shift by 64 is undefined.
inline uint64_t rotl64(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

inline uint64_t fmix64(uint64_t k)
{
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return k;
}

inline uint64_t load64(const uint8_t *p)
{
    uint64_t v;
    // Copying avoids an unaligned read, because the caller's pointer may have any alignment.
    std::memcpy(&v, p, 8);
    return v;
}

} // namespace

void MurmurHash3_x64_128(const void *data, size_t len, Digest &out)
{
    const uint8_t *bytes = static_cast<const uint8_t *>(data);
    const size_t nblocks = len / 16;
    uint64_t h1 = 0;
    uint64_t h2 = 0;
    const uint64_t c1 = 0x87c37b91114253d5ULL;
    const uint64_t c2 = 0x4cf5ad432745937fULL;

    for (size_t i = 0; i < nblocks; ++i)
    {
        uint64_t k1 = load64(bytes + i * 16);
        uint64_t k2 = load64(bytes + i * 16 + 8);
        k1 *= c1; k1 = rotl64(k1, 31); k1 *= c2; h1 ^= k1;
        h1 = rotl64(h1, 27); h1 += h2; h1 = h1 * 5 + 0x52dce729;
        k2 *= c2; k2 = rotl64(k2, 33); k2 *= c1; h2 ^= k2;
        h2 = rotl64(h2, 31); h2 += h1; h2 = h2 * 5 + 0x38495ab5;
    }

    const uint8_t *tail = bytes + nblocks * 16;
    uint64_t k1 = 0;
    uint64_t k2 = 0;
    const size_t rest = len & 15;
    // Bytes 8 and up of the tail go to k2, lowest byte first. With rest = 11, tail[10], tail[9]
    // and tail[8] land at bits 16, 8 and 0.
    for (size_t i = rest; i > 8; --i) { k2 ^= uint64_t(tail[i - 1]) << ((i - 9) * 8); }
    if (rest > 8)
    {
        k2 *= c2; k2 = rotl64(k2, 33); k2 *= c1; h2 ^= k2;
    }
    for (size_t i = (rest > 8 ? 8 : rest); i > 0; --i) { k1 ^= uint64_t(tail[i - 1]) << ((i - 1) * 8); }
    if (rest > 0)
    {
        k1 *= c1; k1 = rotl64(k1, 31); k1 *= c2; h1 ^= k1;
    }

    // Zero bytes in the tail leave k1 and k2 unchanged, so the length is what separates inputs
    // that differ only in trailing zeros.
    h1 ^= uint64_t(len);
    h2 ^= uint64_t(len);
    h1 += h2;
    h2 += h1;
    h1 = fmix64(h1);
    h2 = fmix64(h2);
    h1 += h2;
    h2 += h1;

    out.words[0] = h1;
    out.words[1] = h2;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Util
} // namespace Alembic
