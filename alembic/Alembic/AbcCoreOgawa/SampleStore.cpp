#include <Alembic/AbcCoreAbstract/SampleBytes.h>
#include <Alembic/AbcCoreOgawa/AwImpl.h>
#include <Alembic/AbcCoreOgawa/SampleStore.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// Numeric PODs share blobs across types; strings are kept apart.
int podClass(PlainOldDataType pod)
{
    if (pod == kStringPOD) { return 1; }
    if (pod == kWstringPOD) { return 2; }
    return 0;
}

// A rank 1 array of fixed-size numbers can get its length back from the payload size, so its
// dimensions are not stored. Strings vary in length and higher ranks need each extent, so both
// store them.
bool needsDims(PlainOldDataType pod, const Dimensions &dims)
{
    return pod == kStringPOD || pod == kWstringPOD || dims.rank() > 1;
}

} // namespace

SampleStore::SampleStore(AwImpl &archive, PropertyRecordPtr record, bool isArray)
    : m_archive(archive), m_record(record), m_isArray(isArray), m_pod(record->header->getDataType().getPod())
{
}

void SampleStore::setTimeSamplingIndex(uint32_t index)
{
    // Looked up before the record is touched, so a throw here leaves the index and the header's
    // sampling in step. add() reads the header's pointer and close() reads the index.
    AbcA::TimeSamplingPtr ts = m_archive.getTimeSampling(index);
    m_record->timeSamplingIndex = index;
    m_record->header->setTimeSampling(ts);
}

uint64_t SampleStore::writeDims(const Dimensions &dims)
{
    if (!needsDims(m_pod, dims)) { return Ogawa::EMPTY_DATA; }
    return m_archive.ogawa().addData(dims.rootPtr(), dims.rank() * 8);
}

// Writes out the repeats between the last stored sample and the current one. With A A A B B C,
// nothing is filled in before B, since the first changed index 3 implies it, but storing C at
// index 5 first adds a copy of B for index 4. The children are then A, B, B, C.
void SampleStore::storeCopies()
{
    if (m_first == 0) { return; }
    for (uint32_t k = m_last + 1; k < m_next; ++k)
    {
        m_children.push_back(m_prevRef);
        if (m_isArray) { m_children.push_back(writeDims(m_prevDims)); }
    }
}

void SampleStore::add(const void *values, size_t count, const Dimensions &dims)
{
    const AbcA::TimeSamplingPtr &ts = m_record->header->getTimeSampling();
    if (ts->getTimeSamplingType().isAcyclic())
    {
        ABCA_ASSERT(m_next < ts->getNumStoredTimes(),
                    "Property \"" << m_record->header->getName() << "\" has more samples than its acyclic time "
                    "sampling has times");
    }
    std::string bytes;
    AbcA::SampleBytes(m_pod, values, count, bytes);
    Digest digest;
    AbcA::SampleDigest(m_pod, bytes, count, digest);
    // Repeats and sharing compare the whole payload (the stored digest of
    // wide strings covers only part of it).
    Digest compare = digest;
    if (m_pod == kWstringPOD) { MurmurHash3_x64_128(bytes.data(), bytes.size(), compare); }

    // An array's hash also covers its dimensions, so the same values in another shape count as
    // different in the property hash.
    Digest hashInput = digest;
    if (m_isArray)
    {
        std::string msg(reinterpret_cast<const char *>(dims.rootPtr()), dims.rank() * 8);
        msg.append(reinterpret_cast<const char *>(digest.d), 16);
        SpookyOf(msg, hashInput);
    }

    const bool same = m_next > 0 && bytes.size() == m_prevSize && compare == m_prevCompare &&
                      (!m_isArray || dims == m_prevDims);
    if (!same)
    {
        // Must run before the m_prev fields are overwritten below, since the copies refer to the
        // previous blob and dimensions.
        storeCopies();
        uint64_t ref = Ogawa::EMPTY_DATA;
        // An empty array stores no blob, just the empty reference. A scalar takes this branch even
        // when its payload is empty.
        if (!(m_isArray && bytes.empty()))
        {
            uint64_t valueCount = 0;
            ref = m_archive.findShared(bytes.size(), podClass(m_pod), compare, valueCount);
            if (!ref)
            {
                // The blob starts with the 16-byte digest, followed by the payload.
                const void *pieces[2] = {digest.d, bytes.data()};
                const uint64_t sizes[2] = {16, bytes.size()};
                ref = m_archive.ogawa().addData(2, pieces, sizes);
                valueCount = count;
                m_archive.addShared(bytes.size(), podClass(m_pod), compare, ref, valueCount);
            }
            if (m_isArray && valueCount != dims.numPoints()) { m_record->isHomogenous = false; }
        }
        m_children.push_back(ref);
        if (m_isArray) { m_children.push_back(writeDims(dims)); }
        if (m_isArray && dims.numPoints() != 1) { m_record->isScalarLike = false; }
        // Sample 0 leaves m_first at 0, so 0 means that nothing has changed yet. The first later
        // change sets it once.
        if (m_first == 0) { m_first = m_next; }
        m_last = m_next;
        m_prevRef = ref;
        m_prevSize = bytes.size();
        m_prevCompare = compare;
        m_prevDims = dims;
        m_prevHashInput = hashInput;
    }
    // The first sample seeds the running hash and each later one is mixed in, repeats included, so
    // the sample count and order affect the result.
    if (m_next == 0) { m_running = hashInput; }
    else { HashCombine(m_running, hashInput); }
    ++m_next;
}

void SampleStore::repeat()
{
    ABCA_ASSERT(m_next > 0, "Property \"" << m_record->header->getName() << "\" has no previous sample to repeat");
    HashCombine(m_running, m_prevHashInput);
    ++m_next;
}

void SampleStore::close()
{
    // Trailing repeats are implied by the last changed index.
    m_record->numSamples = m_next;
    m_record->firstChangedIndex = m_first;
    m_record->lastChangedIndex = m_first == 0 ? 0 : m_last;
    m_record->groupRef = m_archive.ogawa().addGroup(m_children);
    std::string h = PropertyHashHeader(*m_record);
    if (m_next > 0) { h.append(reinterpret_cast<const char *>(m_running.d), 16); }
    SpookyOf(h, m_record->hash);
    // A constant property counts as one sample towards the sampling's maximum however often it was
    // set: five equal samples report 1, and none report 0.
    const index_t counted = m_first == 0 ? (m_next > 0 ? 1 : 0) : index_t(m_next);
    m_archive.setMaxNumSamplesForTimeSamplingIndex(m_record->timeSamplingIndex, counted);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
