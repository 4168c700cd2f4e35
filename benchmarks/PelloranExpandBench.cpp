// Expansion benchmark of the Pelloran procedural: writes an archive of many
// grid meshes (half of them repeating one content), expands it through kick
// and prints the time per million faces written, the source nodes against the
// instances, kick's peak memory, and the time abcbench needs to read the same
// archive.
//
// usage: PelloranExpandBench [objects] [faces per object] [work folder]
// kick, abcbench and the plug-ins are looked up beside this program
// (bin/ and ../plugins/).

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

// Only the last slash counts: "/opt/bin/bench" gives "/opt/bin" and "bench" gives ".". For
// "/bench" the result is empty, which still works because callers append "/kick" and the like.
std::string Folder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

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

void WriteArchive(const std::string& path, int objects, int side)
{
    // The archive is finished when its last handle is destroyed, so the file is complete once this
    // function returns, and the caller's timing includes that work.
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OObject top = archive.getTop();
    for (int k = 0; k < objects; ++k)
    {
        OXform xform(top, "obj" + std::to_string(k));
        XformSample sample;
        // Forty objects to a row, one unit apart: with side 32, object 85 stands in column 5, row
        // 2, at (165, 66). The offset goes on the transform and not into the points, otherwise the
        // even meshes would no longer share one content.
        sample.setTranslation(V3d(k % 40 * (side + 1.0), k / 40 * (side + 1.0), 0));
        xform.getSchema().set(sample);
        // Even objects repeat one content; odd ones are all different.
        WriteGrid(xform, "shape", side, k % 2 == 0 ? 1.0f : 1.0f + 0.001f * k);
    }
}

// Result of one child process; the defaults are what a caller gets when no pipe could be made.
struct Run
{
    double seconds = 0;
    // The ru_maxrss value, which Linux gives in kilobytes.
    long peakKb = 0;
    // Exit code of the child, or -1 when it did not exit normally, for instance when a signal
    // ended it.
    int status = -1;
    std::string output;
};

// Runs a command line, capturing its standard output, with its wall time and
// the peak resident memory of the child.
Run RunCommand(const std::vector<std::string>& argv)
{
    Run run;
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        // Only standard output goes into the pipe; the child's error output still reaches the
        // terminal.
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        close(pipeFd[1]);
        // These pointers refer to the strings in argv, which outlive them; execv needs the list to
        // end with a null pointer.
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv failed. _exit skips the flush of stdio buffers copied from the
        // parent, which would otherwise print the parent's pending lines twice.
        _exit(127);
    }
    // The parent has to drop its write end, or read() would never report the end of the output.
    close(pipeFd[1]);
    char buffer[4096];
    ssize_t n;
    // The pipe is emptied before waiting: a child that fills it blocks until someone reads, and
    // waiting first would then never end.
    while ((n = read(pipeFd[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    struct rusage usage;
    // wait4 reports the usage of this one child, so the peak is not mixed with that of earlier
    // runs.
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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
        std::string type;
        if (words >> count >> type)
            counts[type] = count;
    }
    return counts;
}

// Reads the number after the first "archive read". Returns 0 when the label or the number is
// missing, which main takes as no measurement.
double ArchiveReadSeconds(const std::string& output)
{
    const size_t at = output.find("archive read");
    if (at == std::string::npos)
        return 0;
    return std::atof(output.c_str() + at + std::string("archive read").size());
}

} // namespace

int main(int argc, char** argv)
{
    const int objects = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int facesPerObject = argc > 2 ? std::atoi(argv[2]) : 1024;
    const std::string work = argc > 3 ? argv[3] : ".";
    // Faces per object are rounded to a square grid: 1000 has a root of about 31.6, so side is 32
    // and each object gets 1024 faces.
    const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(facesPerObject)))));
    // Widened before multiplying, so that large products are not computed in int.
    const long faces = static_cast<long>(objects) * side * side;

    const std::string bin = Folder(argv[0]);
    const std::string kick = bin + "/kick";
    const std::string abcbench = bin + "/abcbench";
    const std::string plugins = bin + "/../plugins";
    const std::string archive = work + "/pelloran_bench.abc";
    const std::string scene = work + "/pelloran_bench.ass";
    const std::string emptyScene = work + "/pelloran_bench_empty.ass";

    try
    {
        const auto start = std::chrono::steady_clock::now();
        WriteArchive(archive, objects, side);
        std::printf("archive         %s: %d objects, %ld faces (%d x %d quads each), half repeated\n",
                    archive.c_str(), objects, faces, side, side);
        std::printf("written in      %.3f s\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "cannot write %s: %s\n", archive.c_str(), e.what());
        return 1;
    }
    {
        // The block closes the stream, so the scene is fully written before kick opens it.
        std::ofstream out(scene);
        out << "options\n{\n name options\n}\n\nprocedural\n{\n name bench\n dso \"Pelloran\"\n data \"-filename "
            << archive << " -frame 1 -fps 24\"\n load_at_init on\n}\n";
    }

    {
        std::ofstream out(emptyScene);
        out << "options\n{\n name options\n}\n";
    }
    // kick's own start-up and plug-in loading, taken off the expansion time.
    // Best of three runs each, as the machine may be busy.
    Run baseline, expansion;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const Run b = RunCommand({kick, "-i", emptyScene, "-l", plugins, "-t", "1", "-v", "1"});
        const Run e = RunCommand({kick, "-i", scene, "-l", plugins, "-t", "1", "-v", "1"});
        // The first attempt is taken unconditionally, since the default of 0 seconds would beat
        // every real run.
        if (attempt == 0 || b.seconds < baseline.seconds)
            baseline = b;
        // A failed run replaces even a faster good one, so that its status and output reach the
        // error message below.
        if (attempt == 0 || e.status != 0 || e.seconds < expansion.seconds)
            expansion = e;
        if (e.status != 0)
            break;
    }
    if (expansion.status != 0)
    {
        std::fprintf(stderr, "kick failed (status %d):\n%s", expansion.status, expansion.output.c_str());
        return 1;
    }
    const std::map<std::string, long> counts = NodeCounts(expansion.output);
    const long sources = counts.count("polymesh") ? counts.at("polymesh") : 0;
    const long instances = counts.count("ginstance") ? counts.at("ginstance") : 0;
    // The two minima come from separate runs and may cross on a tiny archive, hence the clamp at
    // 0. With 2.5 s and 0.4 s the expansion counts as 2.1 s.
    const double expandSeconds = std::max(0.0, expansion.seconds - baseline.seconds);
    std::printf("expansion       %.3f s through kick, %.3f s without kick's start-up (%.3f s), best of 3\n", expansion.seconds,
                expandSeconds, baseline.seconds);
    std::printf("per million     %.3f s per million faces\n", expandSeconds * 1e6 / static_cast<double>(faces));
    // The even objects share one content and each odd one adds its own: 1000 objects give 500 + 1
    // = 501.
    std::printf("source nodes    %ld for %ld instances (%d distinct contents expected)\n", sources, instances,
                objects / 2 + 1);
    std::printf("kick peak       %.1f MB resident\n", static_cast<double>(expansion.peakKb) / 1024.0);

    // abcbench is optional; without it the other figures still stand and the program succeeds.
    if (access(abcbench.c_str(), X_OK) == 0)
    {
        const Run read = RunCommand({abcbench, archive});
        const double readSeconds = ArchiveReadSeconds(read.output);
        std::printf("abcbench read   %.3f s (open and read everything)\n", readSeconds);
        if (readSeconds > 0)
            std::printf("expand / read   %.2f (goal: at most 3)\n", expandSeconds / readSeconds);
    }
    else
        std::printf("abcbench read   not built\n");
    return 0;
}
