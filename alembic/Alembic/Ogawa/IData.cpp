#include <Alembic/Ogawa/IData.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

IData::IData(const IStreamsPtr &streams, uint64_t pos) : m_streams(streams), m_pos(pos), m_size(0)
{
    if (!streams->inside(pos, 8)) { ABCA_THROW("Ogawa IData illegal position " << pos); }
    m_size = streams->readU64(pos);
    if (!streams->inside(pos + 8, m_size))
    {
        ABCA_THROW("Ogawa IData illegal size: " << m_size << " bytes at " << pos << " run past the end of the file");
    }
}

void IData::read(uint64_t n, void *out, uint64_t offset) const
{
    // Subtracting avoids the wraparound of offset + n: with m_size 10 and offset 8, n may be at
    // most 2.
    if (offset > m_size || n > m_size - offset)
    {
        ABCA_THROW("Ogawa IData read of " << n << " bytes at offset " << offset << " of a " << m_size
                   << "-byte blob");
    }
    // Empty data holds no stream, so a zero-byte read must end here.
    if (n == 0) { return; }
    m_streams->read(m_pos + 8 + offset, n, out);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic
