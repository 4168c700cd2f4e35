#ifndef ALEMBIC_ABCCOREOGAWA_ARIMPL_H
#define ALEMBIC_ABCCOREOGAWA_ARIMPL_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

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

    // Writers never share object or compound groups, so a group reached as
    // two different objects or compounds is damage (and would let a small
    // file present an exponential tree). Throws when `pos` already belongs
    // to another owner.
    void claimGroup(uint64_t pos, const std::string &owner);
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

    std::mutex m_claimMutex;
    std::map<uint64_t, std::string> m_groupOwners;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
