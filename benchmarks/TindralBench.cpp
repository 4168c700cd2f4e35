// Prints how long Tindral nodes take to rebuild a material network at
// initialisation and how fast a rebuilt network shades.
//
//   TindralBench [--chain N] [--nodes N] [--samples N]
//
// The material is a chain of flat shaders, each colour linked from the next
// one, written to a temporary archive first.

#include "BenchSupport.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcMaterial/All.h>
#include <ai.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Abc = Alembic::Abc;
namespace Mat = Alembic::AbcMaterial;

namespace
{

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void WriteChain(const std::string& path, int length)
{
    Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    Abc::OObject materials(archive.getTop(), "materials");
    Mat::OMaterial material(materials, "chain");
    Mat::OMaterialSchema& schema = material.getSchema();
    for (int i = 0; i < length; ++i)
    {
        const std::string name = "chain:n" + std::to_string(i);
        schema.addNetworkNode(name, "arnold", "flat");
        if (i + 1 < length)
            schema.setNetworkNodeConnection(name, "color", "chain:n" + std::to_string(i + 1), "");
        else
            Abc::OC3fProperty(schema.getNetworkNodeParameters(name), "color").set(Imath::C3f(0.25f, 0.5f, 0.75f));
    }
    schema.setNetworkTerminal("arnold", "surface", "chain:n0", "out");
}

} // namespace

const char* const kUsage =
    "usage: TindralBench [--chain N] [--nodes N] [--samples N]\n"
    "\n"
    "Writes a material of a chain of N flat shaders (default 50) into an archive in\n"
    "a temporary folder, builds it in --nodes Tindral nodes (default 200) and shades\n"
    "--samples samples (default 2000000) through the first; prints the time per\n"
    "node built and the samples per second. No goal: the figures are printed only.\n";

int main(int argc, char** argv)
{
    bench::Arguments args(argc, argv, {"chain", "nodes", "samples"}, {"help"});
    if (args.Has("help"))
    {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const int length = static_cast<int>(args.Integer("chain", 50, 1, 100000));
    const int count = static_cast<int>(args.Integer("nodes", 200, 1, 1000000));
    const long samples = args.Integer("samples", 2000000, 1, 2000000000);
    if (!args.ok())
    {
        std::fprintf(stderr, "error: %s\n%s", args.error().c_str(), kUsage);
        return 1;
    }
    bench::TempFolder folder("TindralBench");
    if (!folder.ok())
    {
        std::fprintf(stderr, "error: cannot make a temporary folder\n");
        return 1;
    }
    const std::filesystem::path path = std::filesystem::path(folder.path()) / "chain.abc";
    WriteChain(path.string(), length);

    AiBegin();
    AiMsgSetConsoleFlags(AI_LOG_ERRORS);
    AiLoadPlugin(PIPELINE_PLUGIN_DIR "/Lumbrix.so");
    AtNode* first = nullptr;
    for (int i = 0; i < count; ++i)
    {
        AtNode* node = AiNode("Tindral");
        if (!node)
        {
            std::fprintf(stderr, "Tindral is not available\n");
            AiEnd();
            return 1;
        }
        AiNodeSetStr(node, "name", ("look" + std::to_string(i)).c_str());
        AiNodeSetStr(node, "file", path.string().c_str());
        AiNodeSetStr(node, "shader", "chain");
        if (!first)
            first = node;
    }

    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    AiRender();
    const double build = Seconds(start);

    AtShaderGlobals* sg = AiShaderGlobals();
    AiShaderEvaluate(first, sg);
    start = std::chrono::steady_clock::now();
    float sum = 0.0f;
    for (long i = 0; i < samples; ++i)
    {
        AiShaderEvaluate(first, sg);
        sum += sg->out.RGB.g;
    }
    const double shade = Seconds(start);
    AiShaderGlobalsDestroy(sg);

    std::printf("network build: %d Tindral nodes x %d network nodes in %.3f s (%.1f us per node, %.2f us per network node)\n",
                count, length, build, 1e6 * build / count, 1e6 * build / (double(count) * length));
    std::printf("shading: %ld samples through a chain of %d in %.3f s (%.0f samples/s, mean green %.3f)\n", samples,
                length, shade, samples / shade, sum / samples);
    AiEnd();
    return 0;
}
