#ifndef ALEMBIC_UTIL_SPOOKYV2_H
#define ALEMBIC_UTIL_SPOOKYV2_H

#include <Alembic/Util/Digest.h>

namespace Alembic {
namespace Util {
inline namespace ALEMBIC_VERSION_NS {

// 128-bit SpookyHash (version 2, Bob Jenkins, public domain), both seeds 0.
// The incremental form gathers the message and hashes it on Final(); the
// structural hashes it serves are short.
class SpookyHash
{
public:
    static void Hash128(const void *message, size_t length, uint64_t *hash1, uint64_t *hash2);

    static void ShortEnd(uint64_t &h0, uint64_t &h1, uint64_t &h2, uint64_t &h3);

    void Init(uint64_t seed1 = 0, uint64_t seed2 = 0)
    {
        m_seed1 = seed1;
        m_seed2 = seed2;
        m_data.clear();
    }
    void Update(const void *message, size_t length)
    {
        if (length) { m_data.append(static_cast<const char *>(message), length); }
    }
    void Final(uint64_t *hash1, uint64_t *hash2) const
    {
        *hash1 = m_seed1;
        *hash2 = m_seed2;
        Hash128(m_data.data(), m_data.size(), hash1, hash2);
    }
    void Final(Digest &d) const { Final(&d.words[0], &d.words[1]); }

private:
    uint64_t m_seed1 = 0;
    uint64_t m_seed2 = 0;
    std::string m_data;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Util
} // namespace Alembic

#endif
