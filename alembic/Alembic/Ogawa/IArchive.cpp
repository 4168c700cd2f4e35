#include <Alembic/Ogawa/IArchive.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

IArchive::IArchive(const std::string &fileName, size_t numStreams, bool useMMap)
{
    m_streams = std::make_shared<IStreams>(fileName, numStreams, useMMap);
    if (m_streams->getSize() < HEADER_SIZE) { ABCA_THROW("Not an Ogawa file (too short): " << fileName); }
    uint8_t header[HEADER_SIZE];
    m_streams->read(0, HEADER_SIZE, header);
    if (std::memcmp(header, "Ogawa", 5) != 0) { ABCA_THROW("Not an Ogawa file: " << fileName); }
    if (header[5] != FROZEN) { ABCA_THROW("Ogawa file not cleanly closed while being written: " << fileName); }
    // The high byte comes first: 0x00 0x01 gives (0 << 8) | 1 = 1.
    const uint16_t version = uint16_t((uint16_t(header[6]) << 8) | header[7]);
    if (version != FORMAT_VERSION) { ABCA_THROW("Unsupported Ogawa version " << version << ": " << fileName); }
    uint64_t rootPos = 0;
    std::memcpy(&rootPos, header + 8, 8);
    // Only the root's 8-byte child count is checked here; IGroup checks the list behind it.
    if (rootPos < HEADER_SIZE || !m_streams->inside(rootPos, 8))
    {
        ABCA_THROW("Ogawa root group position " << rootPos << " lies outside " << fileName);
    }
    m_root = std::make_shared<IGroup>(m_streams, rootPos, shared_ptr<const IGroup>());
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic
