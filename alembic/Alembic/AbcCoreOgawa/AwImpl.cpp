#include <Alembic/AbcCoreOgawa/AwImpl.h>
#include <Alembic/AbcCoreOgawa/OwData.h>
#include <Alembic/AbcCoreOgawa/OwImpl.h>

#include <iostream>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

shared_ptr<AwImpl> AwImpl::create(const std::string &fileName, const AbcA::MetaData &metaData)
{
    // The constructor is private, so std::make_shared cannot reach it. The shared pointer must
    // exist before getTop() runs, since that calls shared_from_this().
    return shared_ptr<AwImpl>(new AwImpl(fileName, metaData));
}

AwImpl::AwImpl(const std::string &fileName, const AbcA::MetaData &metaData)
    : m_fileName(fileName), m_metaData(metaData), m_ogawa(fileName)
{
    // Set on the archive's own copy before anything uses it, so both the top object's header built
    // below and the root metadata written by finish() get this entry.
    m_metaData.set("_ai_AlembicVersion", std::string("Alembic 1.8.6 (built ") + __DATE__ + " " + __TIME__ + ")");
    const int32_t version = ARCHIVE_VERSION;
    const int32_t library = LIBRARY_VERSION;
    m_versionRef = m_ogawa.addData(&version, 4);
    m_libraryRef = m_ogawa.addData(&library, 4);
    // The default-constructed sampling takes index 0, so index 0 is valid even if
    // addTimeSampling() is never called.
    m_timeSamplings.push_back(std::make_shared<AbcA::TimeSampling>());
    m_maxSamples.push_back(0);
    m_topData = std::make_shared<OwData>(std::make_shared<AbcA::ObjectHeader>("ABC", "/", m_metaData));
}

AwImpl::~AwImpl()
{
    // An exception leaving a destructor would end the process, so a failed finish is only reported
    // on stderr and the caller gets no error.
    try
    {
        finish();
    }
    catch (std::exception &e)
    {
        std::cerr << "Alembic: could not complete " << m_fileName << ": " << e.what() << std::endl;
    }
}

void AwImpl::finish()
{
    Digest topHash;
    // Written before the metadata table is serialized below, because writing property headers
    // works through metaDataMap().
    const uint64_t topRef = m_topData->write(*this, topHash);
    // Sized up front and filled by index, so each reference lands in the slot its RootChild value
    // names, whatever order the data is written in.
    std::vector<uint64_t> root(kRootNumChildren);
    root[kRootArchiveVersion] = m_versionRef;
    root[kRootLibraryVersion] = m_libraryRef;
    root[kRootTopObject] = topRef;
    const std::string md = m_metaData.serialize();
    root[kRootMetaData] = m_ogawa.addData(md.data(), md.size());
    std::string ts;
    for (size_t i = 0; i < m_timeSamplings.size(); ++i)
    {
        // The count is stored in 32 bits, so larger values are clamped instead of wrapping:
        // 5,000,000,000 becomes 4,294,967,295.
        const uint32_t maxSample = uint32_t(std::min<index_t>(m_maxSamples[i], 0xFFFFFFFFLL));
        const AbcA::TimeSamplingType &type = m_timeSamplings[i]->getTimeSamplingType();
        const double tpc = type.getTimePerCycle();
        const uint32_t n = uint32_t(m_timeSamplings[i]->getNumStoredTimes());
        // Fields are appended one by one, so no struct padding gets in. A record takes 16 bytes
        // plus 8 for each stored time: 24 bytes with one time, 40 with three.
        ts.append(reinterpret_cast<const char *>(&maxSample), 4);
        ts.append(reinterpret_cast<const char *>(&tpc), 8);
        ts.append(reinterpret_cast<const char *>(&n), 4);
        for (chrono_t t : m_timeSamplings[i]->getStoredTimes()) { ts.append(reinterpret_cast<const char *>(&t), 8); }
    }
    root[kRootTimeSamplings] = m_ogawa.addData(ts.data(), ts.size());
    const std::string table = m_metaDataMap.serialize();
    root[kRootIndexedMetaData] = m_ogawa.addData(table.data(), table.size());
    m_ogawa.close(root);
}

AbcA::ObjectWriterPtr AwImpl::getTop()
{
    // m_top is weak, so once the caller drops the top writer a new one is built here. It works on
    // the same m_topData, so what was collected so far is kept.
    AbcA::ObjectWriterPtr top = m_top.lock();
    if (!top)
    {
        top = std::make_shared<OwImpl>(shared_from_this(), shared_ptr<OwImpl>(), m_topData, 0);
        m_top = top;
    }
    return top;
}

uint32_t AwImpl::addTimeSampling(const AbcA::TimeSampling &ts)
{
    for (size_t i = 0; i < m_timeSamplings.size(); ++i)
    {
        // An equal sampling is reused, so adding one twice gives the same index and a single
        // record in the file.
        if (*m_timeSamplings[i] == ts) { return uint32_t(i); }
    }
    m_timeSamplings.push_back(std::make_shared<AbcA::TimeSampling>(ts));
    // Must grow together with m_timeSamplings, because finish() reads both with the same index.
    m_maxSamples.push_back(0);
    return uint32_t(m_timeSamplings.size() - 1);
}

AbcA::TimeSamplingPtr AwImpl::getTimeSampling(uint32_t index)
{
    ABCA_ASSERT(index < m_timeSamplings.size(), "Invalid time sampling index " << index);
    return m_timeSamplings[index];
}

index_t AwImpl::getMaxNumSamplesForTimeSamplingIndex(uint32_t index)
{
    // An unknown index gives -1 here, whereas getTimeSampling() throws for it.
    return index < m_maxSamples.size() ? m_maxSamples[index] : index_t(-1);
}

void AwImpl::setMaxNumSamplesForTimeSamplingIndex(uint32_t index, index_t maxSamples)
{
    // The count only grows: after 5, a call with 3 leaves 5 and a call with 8 makes it 8. An
    // unknown index is ignored.
    if (index < m_maxSamples.size() && maxSamples > m_maxSamples[index]) { m_maxSamples[index] = maxSamples; }
}

uint64_t AwImpl::findShared(uint64_t size, int podClass, const Digest &digest, uint64_t &valueCount) const
{
    auto it = m_shared.find(SharedKey{size, podClass, digest});
    // On a miss valueCount is left untouched, so callers must test the returned reference before
    // using it.
    if (it == m_shared.end()) { return 0; }
    valueCount = it->second.second;
    return it->second.first;
}

void AwImpl::addShared(uint64_t size, int podClass, const Digest &digest, uint64_t ref, uint64_t valueCount)
{
    // Adding the same key again replaces the earlier reference and count.
    m_shared[SharedKey{size, podClass, digest}] = std::make_pair(ref, valueCount);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
