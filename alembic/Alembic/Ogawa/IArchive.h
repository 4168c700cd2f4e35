#ifndef ALEMBIC_OGAWA_IARCHIVE_H
#define ALEMBIC_OGAWA_IARCHIVE_H

#include <Alembic/Ogawa/IGroup.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

// An Ogawa file opened for reading: the header checked and the root group.
class IArchive
{
public:
    // Throws for anything that is not a cleanly closed Ogawa file of version 1.
    IArchive(const std::string &fileName, size_t numStreams = 1, bool useMMap = true);

    IGroupPtr getGroup() const { return m_root; }
    const IStreamsPtr &getStreams() const { return m_streams; }
    bool isFrozen() const { return true; }
    uint16_t getVersion() const { return FORMAT_VERSION; }

private:
    IStreamsPtr m_streams;
    IGroupPtr m_root;
};

typedef shared_ptr<IArchive> IArchivePtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic

#endif
