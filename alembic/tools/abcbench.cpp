// abcbench FILE [THREADS]: reads every sample of every property and prints
// the archive's size, the time taken, the rate, and the raw read rate of
// the same file measured in the same run.
// abcbench --hierarchy [OBJECTS]: writes an archive of that many objects in
// a temporary folder, then walks every object and property header (no
// samples) and prints the time, the peak memory and whether the goals are met.
// abcbench --generate FILE MEGABYTES: writes an animated test archive of
// about that size to benchmark with.
#include "ArchiveWalk.h"
#include "CommandLine.h"

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreFactory/All.h>
#include <Alembic/AbcGeom/All.h>
#include <Alembic/AbcCoreOgawa/All.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Alembic::Abc;

namespace {

// Seconds on the steady clock, which does not jump when the system time is set, so the difference
// of two calls is a usable duration.
double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The process's highest resident size so far, which Linux gives in kilobytes. It never falls, so
// main takes one reading before the archive passes and one after them to show what they added.
long peakRssKb()
{
    struct rusage ru;
    ::getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

// Sequential read of the whole file: the physical limit for reading it.
double rawRead(const std::string &path, uint64_t &bytes)
{
    // Reset on each call, so repeated passes give the file's size and not a running sum.
    bytes = 0;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) { return -1.0; }
    std::vector<char> buf(1 << 20);
    // The clock starts after the open and the buffer's allocation, so only the reads are timed.
    const double t0 = now();
    ssize_t n;
    while ((n = ::read(fd, buf.data(), buf.size())) > 0) { bytes += uint64_t(n); }
    const double t = now() - t0;
    ::close(fd);
    return t;
}

int generate(const std::string &path, double megabytes)
{
    const size_t pointsPerMesh = 100000;
    // Per point 12 bytes of position, 12 of velocity and 4 of width: 2,800,000 bytes a sample. For
    // 100 megabytes that gives 104857600 / 2800000 = 37.4, cut to 37, plus one: 38 samples. The
    // added one also means that a size of 0 still writes a sample.
    const size_t bytesPerSample = pointsPerMesh * (12 + 12) + pointsPerMesh * 4;
    const size_t samples = size_t(megabytes * 1024 * 1024 / double(bytesPerSample)) + 1;
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    const uint32_t ts = archive.addTimeSampling(TimeSampling(1.0 / 24.0, 1.0 / 24.0));
    OObject mesh(archive.getTop(), "mesh");
    OCompoundProperty geom(mesh.getProperties(), ".geom");
    OP3fArrayProperty p(geom, "P", ts);
    OV3fArrayProperty v(geom, ".velocities", ts);
    OFloatArrayProperty w(geom, "width", ts);
    OBox3dProperty b(geom, ".selfBnds", ts);
    std::vector<V3f> pts(pointsPerMesh), vel(pointsPerMesh);
    std::vector<float> widths(pointsPerMesh);
    for (size_t s = 0; s < samples; ++s)
    {
        Box3d box;
        for (size_t i = 0; i < pointsPerMesh; ++i)
        {
            // The points form a grid 1000 wide and 100 high: point 2345 lies at x 345, y 2. The
            // sample number enters z, the velocity and the width because Ogawa stores equal
            // samples just once, which would leave the file far smaller than asked for.
            pts[i] = V3f(float(i % 1000), float(i / 1000), float(s) * 0.01f + float(i) * 1e-6f);
            vel[i] = V3f(0.0f, 0.0f, float(s));
            widths[i] = float(s + i) * 1e-3f;
            box.extendBy(V3d(pts[i]));
        }
        p.set(P3fArraySample(pts));
        v.set(V3fArraySample(vel));
        w.set(FloatArraySample(widths));
        b.set(box);
    }
    std::cout << "wrote " << path << ": " << samples << " samples of " << pointsPerMesh << " points" << std::endl;
    return 0;
}

// The hierarchy walk's goals at 100,000 objects: the public library's own
// figures on the reference machine.
const unsigned long long kGoalObjects = 100000;
const double kGoalSeconds = 0.288;
const double kGoalMiB = 49.0;

// Objects below the top: groups of 200 shapes, each shape a transform
// holding a one-quad mesh.
void writeHierarchy(const std::string &path, size_t objects)
{
    using namespace Alembic::AbcGeom;
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    const std::vector<V3f> points = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(1, 1, 0), V3f(0, 1, 0)};
    const std::vector<int32_t> indices = {0, 1, 2, 3};
    const std::vector<int32_t> counts = {4};
    OXform group;
    size_t made = 0, groups = 0, shapes = 0;
    while (made < objects)
    {
        if (shapes % 200 == 0)
        {
            group = OXform(archive.getTop(), "group" + std::to_string(groups++));
            ++made;
            ++shapes;
            continue;
        }
        OXform xform(group, "xform" + std::to_string(shapes++));
        XformSample xs;
        xs.setTranslation(V3d(double(shapes), 0.0, 0.0));
        xform.getSchema().set(xs);
        if (++made == objects) { break; }
        OPolyMesh mesh(xform, "shape");
        mesh.getSchema().set(OPolyMeshSchema::Sample(P3fArraySample(points), Int32ArraySample(indices),
                                                     Int32ArraySample(counts)));
        ++made;
    }
}

// Writes the archive in a child process, so that writing adds nothing to
// this process's peak memory.
bool writeHierarchyApart(const std::string &path, size_t objects)
{
    const pid_t pid = ::fork();
    if (pid < 0) { return false; }
    if (pid == 0)
    {
        int status = 0;
        try
        {
            writeHierarchy(path, objects);
        }
        catch (std::exception &e)
        {
            std::cerr << "abcbench: " << e.what() << std::endl;
            status = 1;
        }
        std::_Exit(status);
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int hierarchy(size_t objects)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/abcbench-XXXXXX";
    if (!::mkdtemp(&folder[0]))
    {
        std::cerr << "abcbench: cannot create a temporary folder: " << std::strerror(errno) << std::endl;
        return 1;
    }
    const std::string path = folder + "/hierarchy.abc";
    struct Cleanup
    {
        std::string folder;
        ~Cleanup()
        {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    } cleanup{folder};
    if (!writeHierarchyApart(path, objects))
    {
        std::cerr << "abcbench: cannot write " << path << std::endl;
        return 1;
    }
    struct stat st;
    const double mb = ::stat(path.c_str(), &st) == 0 ? double(st.st_size) / (1024.0 * 1024.0) : 0.0;
    const long rssBefore = peakRssKb();
    const int passes = 5;
    std::vector<double> times;
    AlembicTools::HeaderCounts c;
    for (int i = 0; i < passes; ++i)
    {
        const double t0 = now();
        Alembic::AbcCoreFactory::IFactory factory;
        IArchive archive = factory.getArchive(path);
        if (!archive.valid())
        {
            std::cerr << "abcbench: cannot read " << path << ": " << factory.getLastError() << std::endl;
            return 1;
        }
        c = AlembicTools::WalkHeaders(archive.getPtr());
        times.push_back(now() - t0);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double peakMiB = double(peakRssKb()) / 1024.0;
    std::printf("archive         %zu objects written (%.1f MB), removed afterwards\n", objects, mb);
    std::printf("walked          %zu objects, %zu property headers, %zu failures\n", c.objects, c.properties,
                c.failures);
    std::printf("hierarchy walk  %.1f ms (open and walk, median of %d; best %.1f ms)\n", median * 1e3, passes,
                times.front() * 1e3);
    std::printf("peak memory     %.1f MiB (%.1f MiB before the walks)\n", peakMiB, double(rssBefore) / 1024.0);
    if (objects != kGoalObjects)
    {
        std::printf("goal            set at %llu objects, not judged at %zu\n", kGoalObjects, objects);
        return c.failures ? 1 : 0;
    }
    const bool fast = median <= kGoalSeconds;
    const bool small = peakMiB <= kGoalMiB;
    std::printf("goal            hierarchy walk at most %.0f ms: %s\n", kGoalSeconds * 1e3, fast ? "met" : "NOT met");
    std::printf("goal            peak memory at most %.0f MiB: %s\n", kGoalMiB, small ? "met" : "NOT met");
    if (c.failures) { return 1; }
    return fast && small ? 0 : 2;
}

const char *const kUsage =
    "usage: abcbench FILE [THREADS]\n"
    "       abcbench --hierarchy [OBJECTS]\n"
    "       abcbench --generate FILE MEGABYTES\n"
    "FILE [THREADS]      read every sample of the archive FILE with THREADS streams\n"
    "                    (1 to 64, default 1); print the time, the rate and the\n"
    "                    raw read rate of the file\n"
    "--hierarchy         write an archive of OBJECTS objects (default 100000) in a\n"
    "                    temporary folder, walk every object and property header,\n"
    "                    print the time, the peak memory and whether each goal is met\n"
    "--generate          write an animated archive of about MEGABYTES to FILE\n"
    "-h, --help          print this text\n"
    "Errors go to standard error with exit status 1; a goal not met gives 2.\n";

int usageError(const std::string &message)
{
    std::cerr << "abcbench: " << message << "\n" << kUsage;
    return 1;
}

int readBench(const std::string &path, size_t streams)
{
    const std::string why = AlembicTools::WhyNotAFile(path);
    if (!why.empty())
    {
        std::cerr << "abcbench: " << why << std::endl;
        return 1;
    }
    // Each figure is the best of several passes; the first raw pass brings
    // the file into the page cache, as the archive passes will find it.
    uint64_t fileBytes = 0;
    if (rawRead(path, fileBytes) < 0)
    {
        std::cerr << "abcbench: cannot read " << path << ": " << std::strerror(errno) << std::endl;
        return 1;
    }
    const int passes = fileBytes < (64u << 20) ? 50 : 3;
    double rawTime = 1e30;
    for (int i = 0; i < passes; ++i) { rawTime = std::min(rawTime, rawRead(path, fileBytes)); }
    const long rssBefore = peakRssKb();
    double abcTime = 1e30;
    AlembicTools::WalkCounts c;
    for (int i = 0; i < passes; ++i)
    {
        const double t0 = now();
        c = AlembicTools::ReadEverything(path, streams, false);
        abcTime = std::min(abcTime, now() - t0);
    }
    const double mb = double(fileBytes) / (1024.0 * 1024.0);
    const double rawRate = rawTime > 0 ? mb / rawTime : 0.0;
    const double abcRate = abcTime > 0 ? mb / abcTime : 0.0;
    std::printf("file            %s\n", path.c_str());
    std::printf("size            %.1f MB (%llu bytes)\n", mb, static_cast<unsigned long long>(fileBytes));
    std::printf("objects         %zu\n", c.objects);
    std::printf("properties      %zu\n", c.properties);
    std::printf("samples read    %zu (%.1f MB of values)\n", c.samples, double(c.bytes) / (1024.0 * 1024.0));
    std::printf("read failures   %zu\n", c.failures);
    std::printf("archive read    %.4f s, %.1f MB/s (open and read everything, best of %d)\n", abcTime, abcRate,
                passes);
    std::printf("raw read        %.4f s, %.1f MB/s (sequential read of the file, best of %d)\n", rawTime, rawRate,
                passes);
    std::printf("archive / raw   %.2f\n", rawRate > 0 ? abcRate / rawRate : 0.0);
    std::printf("peak memory     %.1f MB (%.1f MB before the archive read)\n", double(peakRssKb()) / 1024.0,
                double(rssBefore) / 1024.0);
    if (c.failures) { std::cerr << "abcbench: " << c.failures << " reads failed in " << path << std::endl; }
    return c.failures ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) { return usageError("no file given"); }
    const std::string &first = args[0];
    if (first == "-h" || first == "--help")
    {
        std::cout << kUsage;
        return 0;
    }
    if (first == "--generate")
    {
        double megabytes = 0;
        if (args.size() != 3) { return usageError("--generate takes FILE and MEGABYTES"); }
        if (!AlembicTools::ParsePositive(args[2], 1024.0 * 1024.0, megabytes))
        {
            return usageError("MEGABYTES must be a number above 0: " + args[2]);
        }
        try
        {
            return generate(args[1], megabytes);
        }
        catch (std::exception &e)
        {
            std::cerr << "abcbench: " << e.what() << std::endl;
            return 1;
        }
    }
    if (first == "--hierarchy")
    {
        unsigned long long objects = kGoalObjects;
        if (args.size() > 2) { return usageError("--hierarchy takes at most OBJECTS"); }
        if (args.size() == 2 && !AlembicTools::ParseCount(args[1], 1, 100000000, objects))
        {
            return usageError("OBJECTS must be a whole number from 1 to 100000000: " + args[1]);
        }
        return hierarchy(size_t(objects));
    }
    if (first.size() > 1 && first[0] == '-') { return usageError("unknown option " + first); }
    if (args.size() > 2) { return usageError("too many arguments"); }
    unsigned long long streams = 1;
    if (args.size() == 2 && !AlembicTools::ParseCount(args[1], 1, 64, streams))
    {
        return usageError("THREADS must be a whole number from 1 to 64: " + args[1]);
    }
    return readBench(first, size_t(streams));
}
