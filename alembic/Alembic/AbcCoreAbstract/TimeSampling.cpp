#include <Alembic/AbcCoreAbstract/TimeSampling.h>

#include <algorithm>
#include <cmath>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

namespace {
// Slack for the searches, so that a time which rounding left just short of a sample still finds
// it.
const chrono_t kTimeEpsilon = 1.0e-5;
const chrono_t kTypeEpsilon = 1.0e-9;
} // namespace

TimeSamplingType::TimeSamplingType(chrono_t timePerCycle)
    : m_numSamplesPerCycle(1), m_timePerCycle(timePerCycle)
{
    // The upper bound keeps the acyclic marker out; NaN fails too, since both comparisons are
    // false for it.
    ABCA_ASSERT(timePerCycle > 0.0 && timePerCycle < AcyclicTimePerCycle(),
                "Time per cycle must be greater than 0: " << timePerCycle);
}

TimeSamplingType::TimeSamplingType(uint32_t numSamplesPerCycle, chrono_t timePerCycle)
    : m_numSamplesPerCycle(numSamplesPerCycle), m_timePerCycle(timePerCycle)
{
    // Either marker alone makes the type acyclic. Both members are then set, because isAcyclic
    // looks only at the sample count.
    if (numSamplesPerCycle == AcyclicNumSamples() || timePerCycle == AcyclicTimePerCycle())
    {
        m_numSamplesPerCycle = AcyclicNumSamples();
        m_timePerCycle = AcyclicTimePerCycle();
        return;
    }
    ABCA_ASSERT(numSamplesPerCycle > 0, "A time sampling needs at least one sample per cycle");
    ABCA_ASSERT(timePerCycle > 0.0 && timePerCycle < AcyclicTimePerCycle(),
                "Time per cycle must be greater than 0: " << timePerCycle);
}

bool TimeSamplingType::operator==(const TimeSamplingType &o) const
{
    if (m_numSamplesPerCycle != o.m_numSamplesPerCycle) { return false; }
    // Acyclic types all carry the same marker as cycle length, so nothing is left to compare.
    if (isAcyclic()) { return true; }
    return std::fabs(m_timePerCycle - o.m_timePerCycle) <= kTypeEpsilon;
}

std::ostream &operator<<(std::ostream &os, const TimeSamplingType &t)
{
    if (t.isUniform()) { os << "Uniform Sampling. " << t.getTimePerCycle() << " chrono_ts/cycle"; }
    else if (t.isCyclic())
    {
        os << "Cyclic Sampling. " << t.getNumSamplesPerCycle() << " samples per "
           << t.getTimePerCycle() << " chrono_ts/cycle";
    }
    else { os << "Acyclic Sampling."; }
    return os;
}

TimeSampling::TimeSampling() : m_type(), m_storedTimes(1, 0.0) {}

TimeSampling::TimeSampling(chrono_t timePerCycle, chrono_t startTime)
    : m_type(timePerCycle), m_storedTimes(1, startTime)
{
}

TimeSampling::TimeSampling(const TimeSamplingType &type, const std::vector<chrono_t> &times)
    : m_type(type), m_storedTimes(times)
{
    validate();
}

void TimeSampling::validate() const
{
    ABCA_ASSERT(!m_storedTimes.empty(), "A time sampling needs at least one stored time");
    for (chrono_t t : m_storedTimes)
    {
        ABCA_ASSERT(std::isfinite(t), "Stored sample times must be finite");
    }
    // Equal neighbours are refused as well. The binary search in getFloorIndex depends on this
    // order.
    for (size_t i = 1; i < m_storedTimes.size(); ++i)
    {
        ABCA_ASSERT(m_storedTimes[i - 1] < m_storedTimes[i],
                    "Sample times must be strictly increasing: " << m_storedTimes[i - 1]
                    << " then " << m_storedTimes[i]);
    }
    // A uniform type has one sample per cycle, so it must come with exactly one stored time.
    if (!m_type.isAcyclic())
    {
        ABCA_ASSERT(m_type.getNumSamplesPerCycle() == m_storedTimes.size(),
                    "A cyclic time sampling needs one stored time per sample of its cycle");
        ABCA_ASSERT(m_storedTimes.back() - m_storedTimes.front() <= m_type.getTimePerCycle(),
                    "The stored times span more than one cycle");
    }
}

chrono_t TimeSampling::getSampleTime(index_t index) const
{
    if (index < 0) { index = 0; }
    if (m_type.isUniform()) { return m_storedTimes[0] + m_type.getTimePerCycle() * chrono_t(index); }
    if (m_type.isAcyclic())
    {
        ABCA_ASSERT(size_t(index) < m_storedTimes.size(),
                    "Sample index " << index << " is past the acyclic time sampling's "
                    << m_storedTimes.size() << " stored times");
        return m_storedTimes[size_t(index)];
    }
    // The remainder picks the stored time and the quotient the cycle: with times {0, 0.25} and a
    // cycle of 1, index 5 gives 0.25 + 1 * 2 = 2.25.
    const index_t n = index_t(m_storedTimes.size());
    return m_storedTimes[size_t(index % n)] + m_type.getTimePerCycle() * chrono_t(index / n);
}

// Times outside the sampled range are clamped first, so the searches further down only see a t
// between the first and last sample. The time returned can lie slightly above t, because a sample
// within tolerance after t is preferred to the one before it.
std::pair<index_t, chrono_t> TimeSampling::getFloorIndex(chrono_t t, index_t numSamples) const
{
    if (numSamples < 1) { return std::make_pair(index_t(0), chrono_t(0.0)); }
    const index_t maxIndex = numSamples - 1;
    const chrono_t minTime = getSampleTime(0);
    if (t <= minTime) { return std::make_pair(index_t(0), minTime); }
    if (m_type.isAcyclic() && size_t(maxIndex) >= m_storedTimes.size())
    {
        // More samples claimed than times stored: only the stored ones are reachable.
        // (Only damaged files get here.)
        const index_t last = index_t(m_storedTimes.size()) - 1;
        // An earlier t goes on to the acyclic search, whose limit also stops at the stored times.
        if (t >= m_storedTimes.back()) { return std::make_pair(last, m_storedTimes.back()); }
    }
    else
    {
        const chrono_t maxTime = getSampleTime(maxIndex);
        if (t >= maxTime) { return std::make_pair(maxIndex, maxTime); }
    }

    if (m_type.isAcyclic())
    {
        // Largest stored time <= t, stepping up when the next one is within tolerance.
        const std::vector<chrono_t> &st = m_storedTimes;
        const size_t limit = std::min(st.size(), size_t(numSamples));
        auto endIt = st.begin() + limit;
        // This finds the first time after t, so lo is the last one not after it: for {0, 1, 3} and
        // t = 2, hi is 2 and lo is 1.
        auto it = std::upper_bound(st.begin(), endIt, t);
        size_t hi = size_t(it - st.begin());
        size_t lo = hi == 0 ? 0 : hi - 1;
        if (st[lo] == t) { return std::make_pair(index_t(lo), st[lo]); }
        if (hi < limit && std::fabs(st[hi] - t) <= kTimeEpsilon) { return std::make_pair(index_t(hi), st[hi]); }
        return std::make_pair(index_t(lo), st[lo]);
    }

    const chrono_t tpc = m_type.getTimePerCycle();
    if (m_type.isUniform())
    {
        const chrono_t start = m_storedTimes[0];
        // The cast truncates: with start 0 and a cycle of 1, t = 2.999995 gives 2. Sample 3 is
        // only 0.000005 away, so the tolerance test below moves on to it.
        index_t i = index_t((t - start) / tpc);
        if (i < 0) { i = 0; }
        if (i > maxIndex) { i = maxIndex; }
        chrono_t ti = start + tpc * chrono_t(i);
        // Undoes a division that rounded up past t.
        if (ti > t + kTimeEpsilon && i > 0)
        {
            --i;
            ti = start + tpc * chrono_t(i);
        }
        else if (i < maxIndex)
        {
            const chrono_t tn = start + tpc * chrono_t(i + 1);
            if (std::fabs(tn - t) <= kTimeEpsilon)
            {
                ++i;
                ti = tn;
            }
        }
        return std::make_pair(i, ti);
    }

    // Cyclic.
    const index_t n = index_t(m_storedTimes.size());
    const chrono_t start = m_storedTimes[0];
    const chrono_t cyclesF = (t - start) / tpc;
    chrono_t cyclesFloor = std::floor(cyclesF);
    // A t just short of a cycle boundary counts as being on it. The tolerance is a fraction of a
    // cycle here, not a time.
    if (std::fabs((cyclesF - cyclesFloor) - 1.0) <= kTimeEpsilon) { cyclesFloor += 1.0; }
    const index_t cycles = index_t(cyclesFloor);
    const chrono_t r = t - chrono_t(cycles) * tpc;
    index_t pos = n - 1;
    // Looks for the first stored time at or after r, which is t moved back by whole cycles. With
    // times {0, 0.25}, a cycle of 1 and t = 1.1, r is 0.1 and pos becomes 1; 1.25 is past t, so
    // the step below returns to pos 0, giving index 2 * 1 + 0 = 2 at time 1.0.
    for (index_t k = 0; k < n; ++k)
    {
        if (m_storedTimes[size_t(k)] >= r)
        {
            pos = k;
            break;
        }
    }
    chrono_t ti = chrono_t(cycles) * tpc + m_storedTimes[size_t(pos)];
    if (ti > t + kTimeEpsilon && pos > 0)
    {
        --pos;
        ti = chrono_t(cycles) * tpc + m_storedTimes[size_t(pos)];
    }
    index_t idx = n * cycles + pos;
    if (idx < 0) { idx = 0; }
    if (idx > maxIndex) { idx = maxIndex; }
    return std::make_pair(idx, getSampleTime(idx));
}

std::pair<index_t, chrono_t> TimeSampling::getCeilIndex(chrono_t t, index_t numSamples) const
{
    if (numSamples < 1) { return std::make_pair(index_t(0), chrono_t(0.0)); }
    const index_t maxIndex = numSamples - 1;
    const chrono_t minTime = getSampleTime(0);
    if (t <= minTime) { return std::make_pair(index_t(0), minTime); }
    std::pair<index_t, chrono_t> fl = getFloorIndex(t, numSamples);
    // The floor is already the answer when it is the last sample or within tolerance of t: with
    // samples at 0, 1 and 2, t = 1.000001 gives index 1, not 2.
    if (fl.first >= maxIndex || std::fabs(fl.second - t) <= kTimeEpsilon) { return fl; }
    // The next sample has no stored time, and getSampleTime would throw for it.
    if (m_type.isAcyclic() && size_t(fl.first + 1) >= m_storedTimes.size()) { return fl; }
    return std::make_pair(fl.first + 1, getSampleTime(fl.first + 1));
}

std::pair<index_t, chrono_t> TimeSampling::getNearIndex(chrono_t t, index_t numSamples) const
{
    if (numSamples < 1) { return std::make_pair(index_t(0), chrono_t(0.0)); }
    std::pair<index_t, chrono_t> fl = getFloorIndex(t, numSamples);
    if (fl.first >= numSamples - 1) { return fl; }
    if (m_type.isAcyclic() && size_t(fl.first + 1) >= m_storedTimes.size()) { return fl; }
    const chrono_t next = getSampleTime(fl.first + 1);
    // For a t before the first sample the floor is index 0, which wins here because the next
    // sample is farther away.
    if (std::fabs(t - fl.second) <= std::fabs(next - t)) { return fl; }
    return std::make_pair(fl.first + 1, next);
}

bool TimeSampling::operator==(const TimeSampling &o) const
{
    // Stored times must match exactly; only the cycle length is compared with a tolerance.
    return m_type == o.m_type && m_storedTimes == o.m_storedTimes;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic
