#ifndef ALEMBIC_ABCCOREOGAWA_AWIMPL_H
#define ALEMBIC_ABCCOREOGAWA_AWIMPL_H

#include <Alembic/AbcCoreOgawa/WriteUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class OwData;

// An Ogawa archive being written. It completes the file when the last
// handle to it, and so to everything in it, is released.
class AwImpl : public AbcA::ArchiveWriter, public enable_shared_from_this<AwImpl>
{
public:
    static shared_ptr<AwImpl> create(const std::string &fileName, const AbcA::MetaData &metaData);
    ~AwImpl() override;

    const std::string &getName() const override { return m_fileName; }
    const AbcA::MetaData &getMetaData() const override { return m_metaData; }
    AbcA::ObjectWriterPtr getTop() override;
    // Returns the index of an equal sampling if there is one, otherwise appends a copy.
    uint32_t addTimeSampling(const AbcA::TimeSampling &ts) override;
    AbcA::TimeSamplingPtr getTimeSampling(uint32_t index) override;
    uint32_t getNumTimeSamplings() override { return uint32_t(m_timeSamplings.size()); }
    index_t getMaxNumSamplesForTimeSamplingIndex(uint32_t index) override;
    void setMaxNumSamplesForTimeSamplingIndex(uint32_t index, index_t maxSamples) override;
    AbcA::ArchiveWriterPtr asArchivePtr() override { return shared_from_this(); }

    Ogawa::OArchive &ogawa() { return m_ogawa; }
    MetaDataMap &metaDataMap() { return m_metaDataMap; }

    // The reference of an identical blob written before, or 0.
    uint64_t findShared(uint64_t size, int podClass, const Digest &digest, uint64_t &valueCount) const;
    void addShared(uint64_t size, int podClass, const Digest &digest, uint64_t ref, uint64_t valueCount);

private:
    AwImpl(const std::string &fileName, const AbcA::MetaData &metaData);
    // Closes the stream, so it runs once, from the destructor.
    void finish();

    std::string m_fileName;
    AbcA::MetaData m_metaData;
    Ogawa::OArchive m_ogawa;
    uint64_t m_versionRef = 0;
    uint64_t m_libraryRef = 0;
    std::vector<AbcA::TimeSamplingPtr> m_timeSamplings;
    // Parallel to m_timeSamplings: entry i is the largest sample count reported for sampling i.
    std::vector<index_t> m_maxSamples;
    MetaDataMap m_metaDataMap;
    shared_ptr<OwData> m_topData;
    // Weak because the top writer is handed a shared pointer to this archive, and a strong pointer
    // back could keep both alive forever.
    weak_ptr<AbcA::ObjectWriter> m_top;

    // Size and POD class are part of the key, so equal digests alone do not make two blobs the
    // same.
    struct SharedKey
    {
        uint64_t size;
        int podClass;
        Digest digest;
        // A strict ordering over all three fields, as std::map needs; the cheap integers are
        // compared before the digest.
        bool operator<(const SharedKey &o) const
        {
            if (size != o.size) { return size < o.size; }
            if (podClass != o.podClass) { return podClass < o.podClass; }
            return digest < o.digest;
        }
    };
    // Maps a key to the blob's reference and its value count.
    std::map<SharedKey, std::pair<uint64_t, uint64_t>> m_shared;
};

typedef shared_ptr<AwImpl> AwImplPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
