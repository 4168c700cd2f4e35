#ifndef ALEMBIC_ABCCOREABSTRACT_TIMESAMPLINGTYPE_H
#define ALEMBIC_ABCCOREABSTRACT_TIMESAMPLINGTYPE_H

#include <Alembic/AbcCoreAbstract/Foundation.h>

#include <cfloat>
#include <ostream>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// How samples are spread in time: uniform (one per cycle), cyclic (several
// per cycle) or acyclic (every time given).
class TimeSamplingType
{
public:
    enum AcyclicFlag { kAcyclic };

    static uint32_t AcyclicNumSamples() { return std::numeric_limits<uint32_t>::max(); }
    static chrono_t AcyclicTimePerCycle() { return DBL_MAX / 32.0; }

    TimeSamplingType() : m_numSamplesPerCycle(1), m_timePerCycle(1.0) {}
    explicit TimeSamplingType(chrono_t timePerCycle);
    TimeSamplingType(uint32_t numSamplesPerCycle, chrono_t timePerCycle);
    // The argument only selects this constructor; its value is not read.
    explicit TimeSamplingType(AcyclicFlag)
        : m_numSamplesPerCycle(AcyclicNumSamples()), m_timePerCycle(AcyclicTimePerCycle()) {}

    bool isUniform() const { return m_numSamplesPerCycle == 1; }
    bool isCyclic() const { return m_numSamplesPerCycle > 1 && m_numSamplesPerCycle != AcyclicNumSamples(); }
    bool isAcyclic() const { return m_numSamplesPerCycle == AcyclicNumSamples(); }

    uint32_t getNumSamplesPerCycle() const { return m_numSamplesPerCycle; }
    chrono_t getTimePerCycle() const { return m_timePerCycle; }

    bool operator==(const TimeSamplingType &o) const;
    bool operator!=(const TimeSamplingType &o) const { return !(*this == o); }

private:
    uint32_t m_numSamplesPerCycle;
    // Greater than 0, and below AcyclicTimePerCycle() unless the type is acyclic.
    chrono_t m_timePerCycle;
};

std::ostream &operator<<(std::ostream &os, const TimeSamplingType &t);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
