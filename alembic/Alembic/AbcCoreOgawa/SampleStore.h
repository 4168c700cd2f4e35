#ifndef ALEMBIC_ABCCOREOGAWA_SAMPLESTORE_H
#define ALEMBIC_ABCCOREOGAWA_SAMPLESTORE_H

#include <Alembic/AbcCoreOgawa/WriteUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class AwImpl;

// The samples of one scalar or array property being written: stores sample
// 0 and the run from the first to the last change, shares identical blobs
// across the archive, and keeps the property's running hash.
class SampleStore
{
public:
    SampleStore(AwImpl &archive, PropertyRecordPtr record, bool isArray);

    // values: count values of the property's POD (std::string / std::wstring
    // objects for strings); dims: the array sample's dimensions.
    void add(const void *values, size_t count, const Dimensions &dims);
    // Repeats the previous sample; throws when there is none.
    void repeat();

    size_t getNumSamples() const { return m_next; }
    void setTimeSamplingIndex(uint32_t index);

    // Writes the property's group and completes its record.
    void close();

private:
    uint64_t writeDims(const Dimensions &dims);
    void storeCopies();

    AwImpl &m_archive;
    PropertyRecordPtr m_record;
    bool m_isArray;
    PlainOldDataType m_pod;
    std::vector<uint64_t> m_children;

    uint32_t m_next = 0;
    uint32_t m_first = 0;
    uint32_t m_last = 0;

    // The last stored sample.
    uint64_t m_prevRef = Ogawa::EMPTY_DATA;
    uint64_t m_prevSize = 0;
    Digest m_prevCompare;
    Digest m_prevHashInput;
    Dimensions m_prevDims;

    Digest m_running;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
