#include <Alembic/Abc/ArchiveInfo.h>

#include <cstdlib>
#include <ctime>
#include <sstream>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

AbcA::MetaData ArchiveInfoMetaData(const std::string &application, const std::string &description, double fps,
                                   const AbcA::MetaData &md)
{
    // Working on a copy lets the values set below replace entries of md under the same keys, while
    // an empty application or description leaves md's entry in place.
    AbcA::MetaData out = md;
    if (!application.empty()) { out.set(kApplicationNameKey, application); }
    std::time_t now = std::time(nullptr);
    char buf[64] = {0};
    std::tm tmNow;
    localtime_r(&now, &tmNow);
    std::strftime(buf, sizeof(buf), "%a %b %e %H:%M:%S %Y", &tmNow);
    out.set(kDateWrittenKey, buf);
    if (!description.empty()) { out.set(kUserDescriptionKey, description); }
    // Zero or a negative rate adds no entry; 24.0 is stored as the text "24".
    if (fps > 0.0)
    {
        std::ostringstream s;
        s << fps;
        out.set(kDCCFPSKey, s.str());
    }
    return out;
}

void GetArchiveInfo(IArchive &archive, std::string &application, std::string &alembicVersion,
                    Util::uint32_t &alembicApiVersion, std::string &dateWritten, std::string &description)
{
    double fps = 0.0;
    GetArchiveInfo(archive, application, alembicVersion, alembicApiVersion, dateWritten, description, fps);
}

void GetArchiveInfo(IArchive &archive, std::string &application, std::string &alembicVersion,
                    Util::uint32_t &alembicApiVersion, std::string &dateWritten, std::string &description,
                    double &dccFPS)
{
    const AbcA::MetaData &md = archive.getMetaData();
    application = md.get(kApplicationNameKey);
    alembicVersion = md.get("_ai_AlembicVersion");
    alembicApiVersion = Util::uint32_t(archive.getArchiveVersion());
    dateWritten = md.get(kDateWrittenKey);
    description = md.get(kUserDescriptionKey);
    const std::string fps = md.get(kDCCFPSKey);
    dccFPS = fps.empty() ? 0.0 : std::atof(fps.c_str());
}

void GetArchiveStartAndEndTime(IArchive &archive, double &start, double &end)
{
    // The inverted range lets the first usable sampling replace both ends, and start > end
    // afterwards means that none was found.
    start = std::numeric_limits<double>::max();
    end = -std::numeric_limits<double>::max();
    const uint32_t n = archive.getNumTimeSamplings();
    // Index 0 is Alembic's default sampling, which counts samples rather than real times, so it is
    // left for the fallback below.
    for (uint32_t i = 1; i < n; ++i)
    {
        const index_t maxSamples = archive.getMaxNumSamplesForTimeSamplingIndex(i);
        AbcA::TimeSamplingPtr ts = archive.getTimeSampling(i);
        if (!ts || maxSamples < 1) { continue; }
        start = std::min(start, ts->getSampleTime(0));
        // Acyclic sampling has no rule for times past the stored ones: with 10 samples but 4
        // stored times, the fourth stored time is the end.
        if (ts->getTimeSamplingType().isAcyclic() && size_t(maxSamples) > ts->getNumStoredTimes())
        {
            end = std::max(end, ts->getStoredTimes().back());
        }
        else
        {
            end = std::max(end, ts->getSampleTime(maxSamples - 1));
        }
    }
    // With nothing but the default sampling in use, 5 samples give the range 0 to 4.
    if (start > end && n > 0 && archive.getMaxNumSamplesForTimeSamplingIndex(0) > 0)
    {
        AbcA::TimeSamplingPtr ts = archive.getTimeSampling(0);
        start = ts->getSampleTime(0);
        end = ts->getSampleTime(archive.getMaxNumSamplesForTimeSamplingIndex(0) - 1);
    }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic
