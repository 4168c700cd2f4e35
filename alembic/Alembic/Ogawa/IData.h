#ifndef ALEMBIC_OGAWA_IDATA_H
#define ALEMBIC_OGAWA_IDATA_H

#include <Alembic/Ogawa/IStreams.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

// A data blob of an Ogawa file: a size and that many bytes.
class IData
{
public:
    // Empty data (nothing stored).
    IData() : m_pos(0), m_size(0) {}
    // Throws when the blob does not lie inside the file.
    IData(const IStreamsPtr &streams, uint64_t pos);

    uint64_t getSize() const { return m_size; }
    uint64_t getPos() const { return m_pos; }

    // Copies n bytes starting at offset into the payload; throws outside the blob.
    void read(uint64_t n, void *out, uint64_t offset = 0) const;

    // The whole payload in place when the file is mapped, else null (then
    // read() it). Valid while the file is open.
    const uint8_t *view() const { return m_streams && m_size ? m_streams->view(m_pos + 8, m_size) : nullptr; }

private:
    IStreamsPtr m_streams;
    uint64_t m_pos;
    uint64_t m_size;
};

typedef shared_ptr<IData> IDataPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic

#endif
