#ifndef ALEMBIC_ABC_ISAMPLESELECTOR_H
#define ALEMBIC_ABC_ISAMPLESELECTOR_H

#include <Alembic/Abc/Foundation.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// Chooses a sample by index, or by time with the floor, ceil or near rule.
class ISampleSelector
{
public:
    enum TimeIndexType
    {
        kFloorIndex,
        kCeilIndex,
        kNearIndex
    };

    ISampleSelector() : m_requestedIndex(0), m_requestedTime(0.0), m_requestedTimeIndexType(kNearIndex), m_useIndex(true) {}
    // This and the time constructor are not explicit, so an index_t or chrono_t can be passed
    // directly where a selector is expected.
    ISampleSelector(index_t index)
        : m_requestedIndex(index), m_requestedTime(0.0), m_requestedTimeIndexType(kNearIndex), m_useIndex(true) {}
    ISampleSelector(chrono_t time, TimeIndexType type = kNearIndex)
        : m_requestedIndex(0), m_requestedTime(time), m_requestedTimeIndexType(type), m_useIndex(false) {}

    // The index for a property with that time sampling and sample count,
    // always within [0, numSamples - 1].
    index_t getIndex(const AbcA::TimeSamplingPtr &ts, index_t numSamples) const
    {
        index_t idx = 0;
        // Without a time sampling, a time request falls back to its stored index, 0.
        if (m_useIndex || !ts) { idx = m_requestedIndex; }
        else if (m_requestedTimeIndexType == kFloorIndex) { idx = ts->getFloorIndex(m_requestedTime, numSamples).first; }
        else if (m_requestedTimeIndexType == kCeilIndex) { idx = ts->getCeilIndex(m_requestedTime, numSamples).first; }
        else { idx = ts->getNearIndex(m_requestedTime, numSamples).first; }
        // With 10 samples, index 12 becomes 9 and -3 becomes 0. The order matters for an empty
        // property: 0 becomes -1 here, and the next line brings it back to 0.
        if (idx >= numSamples) { idx = numSamples - 1; }
        if (idx < 0) { idx = 0; }
        return idx;
    }

    index_t getRequestedIndex() const { return m_requestedIndex; }
    chrono_t getRequestedTime() const { return m_requestedTime; }
    TimeIndexType getRequestedTimeIndexType() const { return m_requestedTimeIndexType; }
    bool isIndexRequest() const { return m_useIndex; }

private:
    index_t m_requestedIndex;
    chrono_t m_requestedTime;
    TimeIndexType m_requestedTimeIndexType;
    bool m_useIndex;
};

typedef ISampleSelector ISS;

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
