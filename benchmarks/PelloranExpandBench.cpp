// Expansion benchmark of the Pelloran procedural, through kick.
//
// single:   one holder over a generated archive of many grid meshes (half of
//           them repeating one content). Each round reads the whole archive
//           in this process and then expands it through kick (less kick's own
//           start-up, measured in the same round); the rounds alternate, and
//           the median of expansion / read is the figure.
// parallel: many holders at once, at several thread counts: holders over
//           distinct generated archives (all work can run in parallel) and
//           holders of one archive (one walk, the others re-instance it).
//           Prints wall time, speed-up, walks done and source nodes.
//
// Everything is written to a temporary folder that is removed at the end.

#include "BenchSupport.h"

#include <ArchiveWalk.h>

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

const char* const kUsage =
    "usage: PelloranExpandBench [options]\n"
    "\n"
    "Expands generated archives through kick and the Pelloran procedural and\n"
    "prints the figures and whether each goal is met. kick and the plug-ins are\n"
    "taken from beside this program (bin/ and ../plugins/). Files go to a\n"
    "temporary folder under $TMPDIR (or /tmp) that is removed afterwards.\n"
    "\n"
    "  --mode single|parallel|all   what to run (default all)\n"
    "  single holder:\n"
    "    --objects N        meshes in the archive (default 1000)\n"
    "    --faces N          quads per mesh, rounded to a square (default 1024)\n"
    "    --rounds N         alternating read and expansion rounds (default 5)\n"
    "  parallel holders:\n"
    "    --holders N        holders in each scene (default 64)\n"
    "    --meshes N         meshes per archive (default 1000)\n"
    "    --mesh-faces N     quads per mesh (default 16)\n"
    "    --threads A,B,...  thread counts (default 1,4 and the number of cores)\n"
    "    --repeats N        runs per figure, the best one counts (default 2)\n"
    "  --keep DIR           write into the existing folder DIR and leave the files\n"
    "                       there (to profile kick on them)\n"
    "  --help, -h           this text\n"
    "\n"
    "Goals: single, median expansion / read at most 3; parallel, holders over\n"
    "distinct archives at least 0.53 x cores times faster on all cores than on\n"
    "one thread, and holders of one archive walking it once with the same\n"
    "source nodes at every thread count.\n";

// A side x side grid of quads; lifted by height so that objects differ.
void WriteGrid(OObject parent, const std::string& name, int side, float height)
{
    // A grid of side 2 has 3 x 3 points and 4 faces, as neighbouring quads share their points.
    std::vector<V3f> points;
    std::vector<int32_t> indices;
    std::vector<int32_t> counts;
    std::vector<V2f> uvs;
    for (int j = 0; j <= side; ++j)
        for (int i = 0; i <= side; ++i)
        {
            // height scales a sine wave, so two grids with different heights have different
            // positions but the same topology.
            points.push_back(V3f(static_cast<float>(i), static_cast<float>(j),
                                 height * std::sin(0.3f * static_cast<float>(i + j))));
            uvs.push_back(V2f(static_cast<float>(i) / side, static_cast<float>(j) / side));
        }
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
        {
            // Rows are side + 1 points wide. With side 2, the quad at i = 0, j = 1 starts at a = 3
            // and uses points 3, 4, 7, 6.
            const int a = j * (side + 1) + i;
            indices.insert(indices.end(), {a, a + 1, a + side + 2, a + side + 1});
            counts.push_back(4);
        }
    OPolyMesh mesh(parent, name);
    // Vertex scope needs one uv per point, which holds because uvs and points are filled in the
    // same loop. The array samples only refer to the vectors, so these must live until set() has
    // returned.
    OV2fGeomParam::Sample uvSample(V2fArraySample(uvs.data(), uvs.size()), kVertexScope);
    mesh.getSchema().set(OPolyMeshSchema::Sample(P3fArraySample(points.data(), points.size()),
                                                 Int32ArraySample(indices.data(), indices.size()),
                                                 Int32ArraySample(counts.data(), counts.size()), uvSample));
}

// objects grids under transforms; with repeated, even objects share one content.
void WriteArchive(const std::string& path, int objects, int side, bool repeated, float lift)
{
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OObject top = archive.getTop();
    for (int k = 0; k < objects; ++k)
    {
        OXform xform(top, "obj" + std::to_string(k));
        XformSample sample;
        sample.setTranslation(V3d(k % 40 * (side + 1.0), k / 40 * (side + 1.0), 0));
        xform.getSchema().set(sample);
        const float height = repeated && k % 2 == 0 ? 1.0f : 1.0f + 0.001f * static_cast<float>(k + 1);
        WriteGrid(xform, "shape", side, height + lift);
    }
}

std::string HolderBlock(const std::string& name, const std::string& archive)
{
    return "procedural\n{\n name " + name + "\n dso \"Pelloran\"\n data \"-filename " + archive +
           " -frame 1 -fps 24 -nameprefix " + name + "_\"\n load_at_init on\n}\n";
}

void WriteScene(const std::string& path, const std::vector<std::string>& holders, const std::vector<std::string>& archives)
{
    std::ofstream out(path);
    out << "options\n{\n name options\n}\n\n";
    for (size_t i = 0; i < holders.size(); ++i)
        out << HolderBlock(holders[i], archives[i % archives.size()]);
}

// kick's "nodes by type" counts.
std::map<std::string, long> NodeCounts(const std::string& output)
{
    std::map<std::string, long> counts;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        long count = 0;
        std::string type, rest;
        if (words >> count >> type && !(words >> rest))
            counts[type] = count;
    }
    return counts;
}

long CountOf(const std::map<std::string, long>& counts, const std::string& type)
{
    auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
}

// The procedural's summary line at info level says how each holder got its
// nodes; these are the holders that walked their archive.
long WalksDone(const std::string& output)
{
    long walks = 0;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
        if (line.find("[ABC] ") != std::string::npos && line.find(": walked \"") != std::string::npos)
            ++walks;
    return walks;
}

struct Kick
{
    std::string program;
    std::string plugins;

    bench::Run Expand(const std::string& scene, int threads, int verbosity,
                      const std::vector<std::string>& settings = {}) const
    {
        return bench::RunCommand(
            {program, "-i", scene, "-l", plugins, "-t", std::to_string(threads), "-v", std::to_string(verbosity)},
            settings);
    }
};

bool Failed(const bench::Run& run, const char* what)
{
    if (run.status == 0)
        return false;
    std::fprintf(stderr, "PelloranExpandBench: kick failed on %s (status %d):\n%s", what, run.status,
                 run.output.c_str());
    return true;
}

// The least any expansion of the archive costs beyond reading it: a fresh
// process (so that its memory is new, as the renderer's is) allocating the
// arrays that the expansion writes for each distinct mesh and copying them
// in. Seconds, measured in a child, or a negative number when it failed.
double FreshMemoryFloor(int distinctMeshes, int side, size_t* bytes)
{
    const size_t points = static_cast<size_t>(side + 1) * static_cast<size_t>(side + 1);
    const size_t faces = static_cast<size_t>(side) * static_cast<size_t>(side);
    // vlist, vidxs, nsides, uvlist (vertex UVs) and uvidxs.
    const std::vector<size_t> sizes = {points * 12, faces * 16, faces * 4, points * 8, faces * 16};
    *bytes = 0;
    for (size_t size : sizes)
        *bytes += size * static_cast<size_t>(distinctMeshes);
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid < 0)
    {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (pid == 0)
    {
        close(fds[0]);
        const size_t largest = *std::max_element(sizes.begin(), sizes.end());
        std::vector<char> source(largest, 1);
        std::vector<void*> kept;
        kept.reserve(sizes.size() * static_cast<size_t>(distinctMeshes));
        const double start = bench::Now();
        for (int m = 0; m < distinctMeshes; ++m)
            for (size_t size : sizes)
            {
                void* block = std::malloc(size);
                if (block)
                    std::memcpy(block, source.data(), size);
                kept.push_back(block);
            }
        const double seconds = bench::SecondsSince(start);
        const ssize_t written = write(fds[1], &seconds, sizeof seconds);
        _exit(written == static_cast<ssize_t>(sizeof seconds) ? 0 : 1);
    }
    close(fds[1]);
    double seconds = -1;
    if (read(fds[0], &seconds, sizeof seconds) != static_cast<ssize_t>(sizeof seconds))
        seconds = -1;
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    return seconds;
}

// The glibc setting that puts a process's heap on transparent huge pages,
// when the kernel offers them (always or on request): a setting of the host
// that runs the renderer, shown beside the figure for what it is worth.
const char* const kHugePageHeap = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";

bool HugePagesOffered()
{
    std::FILE* file = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!file)
        return false;
    char text[128] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    return n > 0 && std::strstr(text, "[never]") == nullptr;
}

int RunSingle(const Kick& kick, const bench::TempFolder& folder, int objects, int facesPerObject, int rounds)
{
    const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(facesPerObject)))));
    const long faces = static_cast<long>(objects) * side * side;
    const std::string archive = folder.File("single.abc");
    const std::string scene = folder.File("single.ass");
    const std::string empty = folder.File("empty.ass");
    const double writeStart = bench::Now();
    WriteArchive(archive, objects, side, true, 0.0f);
    std::printf("single holder\n");
    std::printf("archive         %d objects, %ld faces (%d x %d quads each), half repeated, written in %.3f s\n",
                objects, faces, side, side, bench::SecondsSince(writeStart));
    WriteScene(scene, {"bench"}, {archive});
    WriteScene(empty, {}, {archive});

    std::vector<double> ratios, reads, expansions, floors, hugeRatios, faults;
    bench::Run last;
    size_t floorBytes = 0;
    const bool hugePages = HugePagesOffered();
    for (int round = 0; round < rounds; ++round)
    {
        const double readStart = bench::Now();
        const AlembicTools::WalkCounts read = AlembicTools::ReadEverything(archive);
        const double readSeconds = bench::SecondsSince(readStart);
        if (read.failures)
        {
            std::fprintf(stderr, "PelloranExpandBench: %zu read failures in %s\n", read.failures, archive.c_str());
            return 1;
        }
        const bench::Run baseline = kick.Expand(empty, 1, 1);
        last = kick.Expand(scene, 1, 1);
        if (Failed(baseline, "an empty scene") || Failed(last, "the single holder"))
            return 1;
        const double expandSeconds = std::max(0.0, last.seconds - baseline.seconds);
        reads.push_back(readSeconds);
        expansions.push_back(expandSeconds);
        faults.push_back(static_cast<double>(last.minorFaults - baseline.minorFaults));
        const double floor = FreshMemoryFloor(objects / 2 + 1, side, &floorBytes);
        if (floor >= 0 && readSeconds > 0)
            floors.push_back(floor);
        ratios.push_back(readSeconds > 0 ? expandSeconds / readSeconds : 0.0);
        if (hugePages)
        {
            const bench::Run hugeBaseline = kick.Expand(empty, 1, 1, {kHugePageHeap});
            const bench::Run huge = kick.Expand(scene, 1, 1, {kHugePageHeap});
            if (hugeBaseline.status == 0 && huge.status == 0 && readSeconds > 0)
                hugeRatios.push_back(std::max(0.0, huge.seconds - hugeBaseline.seconds) / readSeconds);
        }
    }
    const std::map<std::string, long> counts = NodeCounts(last.output);
    const double ratio = bench::Median(ratios);
    std::printf("read            %.3f s median (this process: open and read every sample)\n", bench::Median(reads));
    std::printf("expansion       %.3f s median (kick -t 1, less kick's start-up on an empty scene)\n",
                bench::Median(expansions));
    std::printf("per million     %.3f s per million faces\n",
                bench::Median(expansions) * 1e6 / static_cast<double>(faces));
    std::printf("expand / read   %.2f median of %d alternating rounds (", ratio, rounds);
    for (size_t i = 0; i < ratios.size(); ++i)
        std::printf("%s%.2f", i ? ", " : "", ratios[i]);
    std::printf(")\n");
    if (!floors.empty())
    {
        const double floor = bench::Median(floors);
        const double read = bench::Median(reads);
        std::printf("fresh memory    %.3f s median to allocate and fill the %.1f MB of arrays written, in a new "
                    "process\n",
                    floor, static_cast<double>(floorBytes) / 1e6);
        std::printf("floor / read    %.2f (half the read, for the distinct meshes, plus fresh memory: about the "
                    "least an expansion can take)\n",
                    read > 0 ? (0.5 * read + floor) / read : 0.0);
    }
    // Each first touch of a 4 KiB page is a fault of its own; the arrays
    // written account for most of them, and no expansion can touch fewer.
    std::printf("page faults     %.0f median more than the empty scene (%zu pages of arrays written)\n",
                bench::Median(faults), (floorBytes + 4095) / 4096);
    if (!hugeRatios.empty())
        std::printf("on huge pages   %.2f median expansion / read with kick's heap on transparent huge pages (%s, "
                    "a setting of the host; not the goal's figure)\n",
                    bench::Median(hugeRatios), kHugePageHeap);
    std::printf("source nodes    %ld for %ld instances (%d distinct contents)\n", CountOf(counts, "polymesh"),
                CountOf(counts, "ginstance"), objects / 2 + 1);
    std::printf("kick peak       %.1f MB resident\n", static_cast<double>(last.peakKb) / 1024.0);
    char goal[96];
    std::snprintf(goal, sizeof goal, "median expansion / read at most 3 (%.2f)", ratio);
    return bench::PrintGoal(goal, ratio <= 3.0) ? 0 : 2;
}

// The holders of a scene split over one kick -t 1 process each, all started
// together: seconds until the last ends, or a negative number when one
// failed. Nothing is shared between them but the machine, so their speed-up
// is what the machine itself gives this work at that moment.
double SeparateProcessesSeconds(const Kick& kick, const std::vector<std::string>& scenes)
{
    std::vector<bench::Run> runs(scenes.size());
    std::vector<std::thread> starters;
    const double start = bench::Now();
    for (size_t i = 0; i < scenes.size(); ++i)
        starters.emplace_back([&kick, &scenes, &runs, i] { runs[i] = kick.Expand(scenes[i], 1, 2); });
    for (std::thread& starter : starters)
        starter.join();
    const double seconds = bench::SecondsSince(start);
    for (size_t i = 0; i < runs.size(); ++i)
        if (Failed(runs[i], scenes[i].c_str()))
            return -1;
    return seconds;
}

struct ParallelFigure
{
    int threads = 0;
    double seconds = 0; // less kick's start-up
    double wall = 0;
    long walks = 0;
    long sources = 0;
};

int RunParallel(const Kick& kick, const bench::TempFolder& folder, int holders, int meshes, int meshFaces,
                const std::vector<long>& threadCounts, int repeats)
{
    const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(meshFaces)))));
    const int cores = bench::Cores();
    std::vector<std::string> names, distinct;
    const double writeStart = bench::Now();
    for (int h = 0; h < holders; ++h)
    {
        names.push_back("holder" + std::to_string(h));
        distinct.push_back(folder.File("distinct" + std::to_string(h) + ".abc"));
        WriteArchive(distinct.back(), meshes, side, false, static_cast<float>(h));
    }
    std::printf("parallel holders (%d cores)\n", cores);
    std::printf("archives        %d of %d meshes (%d x %d quads each), written in %.3f s\n", holders, meshes, side,
                side, bench::SecondsSince(writeStart));
    const std::string distinctScene = folder.File("distinct.ass");
    const std::string oneScene = folder.File("one.ass");
    const std::string empty = folder.File("empty.ass");
    WriteScene(distinctScene, names, distinct);
    WriteScene(oneScene, names, {distinct.front()});
    WriteScene(empty, {}, distinct);
    // The distinct holders dealt out over one scene per core.
    std::vector<std::string> parts;
    for (int p = 0; p < std::min(cores, holders); ++p)
    {
        std::vector<std::string> partNames, partArchives;
        for (int h = p; h < holders; h += cores)
        {
            partNames.push_back(names[static_cast<size_t>(h)]);
            partArchives.push_back(distinct[static_cast<size_t>(h)]);
        }
        parts.push_back(folder.File("part" + std::to_string(p) + ".ass"));
        WriteScene(parts.back(), partNames, partArchives);
    }

    bool allMet = true;
    for (int oneArchive = 0; oneArchive < 2; ++oneArchive)
    {
        const std::string& scene = oneArchive ? oneScene : distinctScene;
        std::printf("%s\n", oneArchive ? "one archive" : "distinct archives");
        std::printf("  %-8s %10s %10s %8s %8s %10s\n", "threads", "wall s", "expand s", "speed-up", "walks", "sources");
        // The repeats go round the thread counts in turn, so that the machine
        // slowing down or speeding up during the run weighs on every count
        // alike; the best run of each count counts.
        std::vector<ParallelFigure> figures(threadCounts.size());
        // The separate processes stand beside -t 1, so they run when it does.
        const bool separateToo = !oneArchive && threadCounts.front() == 1;
        double separate = 0; // best seconds of the separate processes, less one start-up
        for (int r = 0; r < repeats; ++r)
        {
            if (separateToo)
            {
                const bench::Run baseline = kick.Expand(empty, 1, 2);
                const double seconds = SeparateProcessesSeconds(kick, parts);
                if (Failed(baseline, "an empty scene") || seconds < 0)
                    return 1;
                const double less = std::max(1e-6, seconds - baseline.seconds);
                separate = r == 0 ? less : std::min(separate, less);
            }
            for (size_t i = 0; i < threadCounts.size(); ++i)
            {
                const int threads = static_cast<int>(threadCounts[i]);
                ParallelFigure& best = figures[i];
                best.threads = threads;
                const bench::Run baseline = kick.Expand(empty, threads, 2);
                const bench::Run run = kick.Expand(scene, threads, 2);
                if (Failed(baseline, "an empty scene") || Failed(run, scene.c_str()))
                    return 1;
                const double seconds = std::max(1e-6, run.seconds - baseline.seconds);
                if (r == 0 || seconds < best.seconds)
                {
                    best.seconds = seconds;
                    best.wall = run.seconds;
                }
                // Walks and sources must agree between repeats too: keep the worst.
                best.walks = std::max(best.walks, WalksDone(run.output));
                const long sources = CountOf(NodeCounts(run.output), "polymesh");
                best.sources = r == 0 ? sources : (sources != best.sources ? -1 : sources);
            }
        }
        for (const ParallelFigure& figure : figures)
            std::printf("  %-8d %10.3f %10.3f %8.2f %8ld %10ld\n", figure.threads, figure.wall, figure.seconds,
                        figures.front().seconds / figure.seconds, figure.walks, figure.sources);
        if (separateToo)
            std::printf("  %zu separate kick -t 1 processes over the same holders, started together: %.3f s, "
                        "speed-up %.2f (what the machine gives this work now, nothing shared)\n",
                        parts.size(), separate, figures.front().seconds / separate);
        if (!oneArchive)
        {
            // Speed-up on all cores against one thread.
            const ParallelFigure* one = nullptr;
            const ParallelFigure* all = nullptr;
            for (const ParallelFigure& f : figures)
            {
                if (f.threads == 1)
                    one = &f;
                if (f.threads == cores)
                    all = &f;
            }
            if (one && all)
            {
                char text[160];
                std::snprintf(text, sizeof text,
                              "distinct archives at least %.2f times faster at -t %d than at -t 1 (%.2f)", 0.53 * cores,
                              cores, one->seconds / all->seconds);
                allMet &= bench::PrintGoal(text, one->seconds / all->seconds >= 0.53 * cores);
            }
            else
                std::printf("goal            distinct archives: not measured (give --threads with 1 and %d)\n", cores);
            bool sourcesEqual = true;
            for (const ParallelFigure& f : figures)
                sourcesEqual &= f.sources == static_cast<long>(holders) * meshes;
            allMet &= bench::PrintGoal("distinct archives: one source node per mesh at every thread count",
                                       sourcesEqual);
        }
        else
        {
            bool once = true, sameSources = true;
            for (const ParallelFigure& f : figures)
            {
                once &= f.walks == 1;
                sameSources &= f.sources == figures.front().sources && f.sources >= 0;
            }
            allMet &= bench::PrintGoal("one archive walked once at every thread count", once);
            allMet &= bench::PrintGoal("one archive: the same source nodes at every thread count", sameSources);
        }
    }
    return allMet ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    bench::Arguments args(argc, argv,
                          {"mode", "objects", "faces", "rounds", "holders", "meshes", "mesh-faces", "threads",
                           "repeats", "keep"},
                          {"help"});
    if (args.Has("help") && args.ok())
    {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const int cores = bench::Cores();
    const std::string mode = args.Text("mode", "all");
    const int objects = static_cast<int>(args.Integer("objects", 1000, 1, 1000000));
    const int faces = static_cast<int>(args.Integer("faces", 1024, 1, 1000000));
    const int rounds = static_cast<int>(args.Integer("rounds", 5, 1, 100));
    const int holders = static_cast<int>(args.Integer("holders", 64, 1, 4096));
    const int meshes = static_cast<int>(args.Integer("meshes", 1000, 1, 100000));
    const int meshFaces = static_cast<int>(args.Integer("mesh-faces", 16, 1, 1000000));
    std::vector<long> threads = {1, 4, cores};
    threads.erase(std::unique(threads.begin(), threads.end()), threads.end());
    threads = args.IntegerList("threads", threads, 1, 1024);
    const int repeats = static_cast<int>(args.Integer("repeats", 2, 1, 20));
    if (args.ok() && mode != "single" && mode != "parallel" && mode != "all")
    {
        std::fprintf(stderr, "%sPelloranExpandBench: --mode needs single, parallel or all, not \"%s\"\n", kUsage,
                     mode.c_str());
        return 2;
    }
    if (!args.ok())
    {
        std::fprintf(stderr, "%sPelloranExpandBench: %s\n", kUsage, args.error().c_str());
        return 2;
    }

    const std::string bin = bench::ProgramFolder();
    const Kick kick{bin + "/kick", bin + "/../plugins"};
    if (access(kick.program.c_str(), X_OK) != 0)
    {
        std::fprintf(stderr, "PelloranExpandBench: no kick beside this program (%s)\n", kick.program.c_str());
        return 1;
    }
    bench::TempFolder folder = args.Has("keep") ? bench::TempFolder::Existing(args.Text("keep", ""))
                                                : bench::TempFolder("PelloranExpandBench");
    if (!folder.ok())
    {
        std::fprintf(stderr, "PelloranExpandBench: %s\n",
                     args.Has("keep") ? "--keep needs an existing folder" : "cannot make a temporary folder");
        return 1;
    }
    try
    {
        int status = 0;
        if (mode == "single" || mode == "all")
            status = std::max(status, RunSingle(kick, folder, objects, faces, rounds));
        if (status != 1 && (mode == "parallel" || mode == "all"))
            status = std::max(status, RunParallel(kick, folder, holders, meshes, meshFaces, threads, repeats));
        // 0: every goal met; 2: a goal missed; 1: the benchmark could not run.
        return status;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "PelloranExpandBench: %s\n", e.what());
        return 1;
    }
}
