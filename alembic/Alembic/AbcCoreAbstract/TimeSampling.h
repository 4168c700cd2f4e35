#ifndef ALEMBIC_ABCCOREABSTRACT_TIMESAMPLING_H
#define ALEMBIC_ABCCOREABSTRACT_TIMESAMPLING_H

#include <Alembic/AbcCoreAbstract/TimeSamplingType.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// A time sampling type plus its stored times: maps sample indices to times
// and back (floor, ceil and nearest, within 1e-5 s).
class TimeSampling
{
public:
    // Throws for stored times that do not fit the type (empty, not strictly
    // increasing, a non-positive time per cycle, a cycle longer than its time).
    TimeSampling(const TimeSamplingType &type, const std::vector<chrono_t> &storedTimes);
    // Uniform sampling starting at startTime.
    TimeSampling(chrono_t timePerCycle, chrono_t startTime);
    // Identity sampling: uniform, one per second, starting at 0.
    TimeSampling();

    size_t getNumStoredTimes() const { return m_storedTimes.size(); }
    const std::vector<chrono_t> &getStoredTimes() const { return m_storedTimes; }
    const TimeSamplingType &getTimeSamplingType() const { return m_type; }

    chrono_t getSampleTime(index_t index) const;

    // Largest sample time <= t; returns (index, time).
    std::pair<index_t, chrono_t> getFloorIndex(chrono_t t, index_t numSamples) const;
    // Smallest sample time >= t.
    std::pair<index_t, chrono_t> getCeilIndex(chrono_t t, index_t numSamples) const;
    // Closest sample time; the earlier one on ties.
    std::pair<index_t, chrono_t> getNearIndex(chrono_t t, index_t numSamples) const;

    bool operator==(const TimeSampling &o) const;
    bool operator!=(const TimeSampling &o) const { return !(*this == o); }

private:
    void validate() const;

    TimeSamplingType m_type;
    std::vector<chrono_t> m_storedTimes;
};

typedef Util::shared_ptr<TimeSampling> TimeSamplingPtr;
typedef std::vector<TimeSamplingPtr> TimeSamplingVec;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
