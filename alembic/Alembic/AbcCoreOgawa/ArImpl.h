#ifndef ALEMBIC_ABCCOREOGAWA_ARIMPL_H
#define ALEMBIC_ABCCOREOGAWA_ARIMPL_H

#include <Alembic/AbcCoreOgawa/GroupClaims.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class OrData;

// An Ogawa archive being read. Opening parses what every reader needs: the
// root group, versions, time samplings, the metadata table and the top
// object's headers. The rest is read when visited.
class ArImpl : public AbcA::ArchiveReader, public enable_shared_from_this<ArImpl>
{
public:
    // Throws for anything that is not a readable archive.
    static shared_ptr<ArImpl> open(const std::string &fileName, size_t numStreams, bool useMMap);

    ~ArImpl() override;

    const std::string &getName() const override { return m_fileName; }
    const AbcA::MetaData &getMetaData() const override { return m_metaData; }
    AbcA::ObjectReaderPtr getTop() override;
    uint32_t getNumTimeSamplings() override { return uint32_t(m_timeSamplings.size()); }
    AbcA::TimeSamplingPtr getTimeSampling(uint32_t index) override;
    index_t getMaxNumSamplesForTimeSamplingIndex(uint32_t index) override;
    int32_t getArchiveVersion() override { return m_libraryVersion; }
    AbcA::ArchiveReaderPtr asArchivePtr() override { return shared_from_this(); }

    const std::vector<AbcA::MetaData> &getIndexedMetaData() const { return m_indexedMetaData; }

    // Records that the object or compound group at `pos` is child
    // `childIndex` of the group at `parentPos`; false when it was reached
    // before from another place (see GroupClaims).
    bool claimGroup(uint64_t pos, uint64_t parentPos, size_t childIndex)
    {
        return m_claims.claim(pos, parentPos, childIndex);
    }
    const std::vector<AbcA::TimeSamplingPtr> &getTimeSamplings() const { return m_timeSamplings; }

private:
    ArImpl(const std::string &fileName, size_t numStreams, bool useMMap);
    void init();

    std::string m_fileName;
    Ogawa::IArchive m_ogawa;
    int32_t m_archiveVersion = -1;
    int32_t m_libraryVersion = -1;
    AbcA::MetaData m_metaData;
    std::vector<AbcA::TimeSamplingPtr> m_timeSamplings;
    std::vector<index_t> m_maxSamples;
    std::vector<AbcA::MetaData> m_indexedMetaData;
    shared_ptr<OrData> m_topData;
    AbcA::ObjectHeaderPtr m_topHeader;

    GroupClaims m_claims;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
