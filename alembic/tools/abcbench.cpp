// abcbench FILE: reads every sample of every property and prints the
// archive's size, the time taken, the rate, and the raw read rate of the
// same file measured in the same run.
// abcbench --generate FILE MEGABYTES: writes an animated test archive of
// about that size to benchmark with.
#include "ArchiveWalk.h"

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreOgawa/All.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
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

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--generate") { return generate(argv[2], std::atof(argv[3])); }
    if (argc < 2)
    {
        std::cerr << "usage: abcbench FILE [THREADS]\n       abcbench --generate FILE MEGABYTES" << std::endl;
        return 2;
    }
    const std::string path = argv[1];
    const size_t streams = argc > 2 ? size_t(std::atoi(argv[2])) : 1;

    // Each figure is the best of several passes; the first raw pass brings
    // the file into the page cache, as the archive passes will find it.
    uint64_t fileBytes = 0;
    if (rawRead(path, fileBytes) < 0)
    {
        std::cerr << "abcbench: cannot read " << path << std::endl;
        return 1;
    }
    // Below 64 MB a pass is short and its time easily disturbed, so 50 are run; larger files get
    // 3.
    const int passes = fileBytes < (64u << 20) ? 50 : 3;
    double rawTime = 1e30;
    for (int i = 0; i < passes; ++i) { rawTime = std::min(rawTime, rawRead(path, fileBytes)); }
    const long rssBefore = peakRssKb();
    double abcTime = 1e30;
    AlembicTools::WalkCounts c;
    for (int i = 0; i < passes; ++i)
    {
        const double t0 = now();
        // This overload opens the file itself, so opening counts in the time. Keys are left out,
        // and c keeps the counts of the last pass.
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
    // A ratio of 1 means the archive is read as fast as the plain file; 500 MB/s against 2000
    // prints 0.25.
    std::printf("archive / raw   %.2f\n", rawRate > 0 ? abcRate / rawRate : 0.0);
    std::printf("peak memory     %.1f MB (%.1f MB before the archive read)\n", double(peakRssKb()) / 1024.0,
                double(rssBefore) / 1024.0);
    return c.failures ? 1 : 0;
}
