// Archives written by other applications, expanded through kick: each one
// loads, walks and writes its meshes without a crash, a sanitizer report or
// an unexpected error.

#include "PelloranTestSupport.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace pelloran_test;

namespace
{

struct KickRun
{
    // The exit code, or -1 when the command did not exit normally.
    int status;
    std::string output;
};

// Writes a scene with one procedural that loads the archive, runs kick on it and returns the exit
// status with everything it printed. The name keeps the scene, the log and the expanded scene of
// each archive apart.
KickRun Expand(const std::string& archive, const std::string& name)
{
    const std::string scene = ScratchPath(name + ".ass");
    const std::string expanded = ScratchPath(name + ".expanded.ass");
    {
        // The block closes the stream, so the scene is fully on disk before kick opens it.
        std::ofstream out(scene);
        out << "options\n{\n name options\n camera \"cam\"\n}\n\n"
            << "persp_camera\n{\n name cam\n shutter_start 0\n shutter_end 0.5\n}\n\n"
            << "procedural\n{\n name holder\n dso \"Pelloran\"\n data \"-filename " << archive
            << " -frame 1 -fps 24\"\n load_at_init on\n}\n";
    }
    const std::string log = scene + ".log";
    // The output goes to the log first and the error stream is then joined to it, so one file
    // holds both.
    const std::string command = std::string(PIPELINE_BIN_DIR) + "/kick -i " + scene + " -l " + PIPELINE_PLUGIN_DIR +
                                " -t 2 -v 1 -resave " + expanded + " > " + log + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    // A crash is seen either as an abnormal end, giving -1, or as the shell's own nonzero code,
    // such as 139 for signal 11. The caller's check for 0 catches both.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// The count kick prints for a node type, 0 when it prints none.
long Count(const std::string& output, const std::string& type)
{
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        long count = 0;
        std::string word;
        // A line matches when its first two words are a number and the type, so "3 polymesh" gives
        // 3. Other lines fail the read or the comparison, and the first match wins.
        if (words >> count >> word && word == type)
            return count;
    }
    return 0;
}

// The node counts expected for one archive, and the error text it may cause.
struct ArchiveCase
{
    const char* file;
    long sources;   // "polymesh" source nodes written
    long instances; // "ginstance" nodes, meshes and other shapes
    const char* allowedError; // the one kind of error line expected, or null
};

TEST(RealArchivesTest, ArchivesOfOtherApplicationsExpandThroughKick)
{
    // Sources and instances are separate counts because a mesh can be used more than once: the
    // nested instancing archive has 1 source and 12 instances. A shape that is not a mesh adds
    // only an instance, as the points archive shows with 0 and 1.
    const ArchiveCase cases[] = {
        {"HoudiniAlembicLoader__polymesh_attributes.abc", 1, 1, nullptr},
        {"HoudiniAlembicLoader__points_attributes.abc", 0, 1, nullptr},
        {"alembic-rs__heart.abc", 1, 1, nullptr},
        {"openusd__indexedTextureCoordinates.abc", 1, 1, nullptr},
        {"openusd__nestedInstancing.abc", 1, 12, nullptr},
        {"openusd__testUsdAbcP_OldEncoding.abc", 1, 1, nullptr},
        {"ref_scene.abc", 3, 5, nullptr},
        {"tinyabc__test_blender_light_with_custom_properties.abc", 0, 0, nullptr},
        {"tinyabc__test_blender_monkey.abc", 1, 1, nullptr},
        {"tinyabc__test_ogawa_empty.abc", 0, 0, nullptr},
        {"unity__MVPCloth.abc", 2, 4, nullptr},
        {"unity__camera_ztranslate_300f_24fps.abc", 0, 0, nullptr},
        {"unity__cubes_coloured.abc", 3, 3, nullptr},
        {"unity__staticSubdTest.abc", 1, 1, nullptr},
        {"unity__twoTris_twoFaceSets_1f_24fps.abc", 1, 1, nullptr},
        {"unity__uv_grid.abc", 3, 3, nullptr},
        {"unity__varTopo_bakedVelocity_0-1_30fps.abc", 1, 1, nullptr},
        // Schemas the walk does not know are reported and skipped.
        {"alembic__malformed_xform.abc", 0, 0, "could not determine type of "},
        {"ref_materials.abc", 0, 0, "could not determine type of "},
    };
    for (const ArchiveCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        const KickRun run = Expand(SharedData(std::string("abc/") + c.file), c.file);
        EXPECT_EQ(run.status, 0) << run.output;
        // The text is searched as well as the status, because a sanitizer can report a problem and
        // still let the program end with 0.
        EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
        EXPECT_EQ(Count(run.output, "polymesh"), c.sources) << run.output;
        EXPECT_EQ(Count(run.output, "ginstance"), c.instances) << run.output;
        std::istringstream lines(run.output);
        std::string line;
        while (std::getline(lines, line))
        {
            // Only lines that begin with "ERROR" are judged; the word further along in a line does
            // not count.
            if (line.rfind("ERROR", 0) != 0)
                continue;
            // The " has MetaData: " lines are accepted only for archives that expect an error at
            // all. With a null allowedError, each error line fails the test.
            const bool allowed = c.allowedError && (line.find(c.allowedError) != std::string::npos ||
                                                    line.find(" has MetaData: ") != std::string::npos);
            EXPECT_TRUE(allowed) << line;
        }
    }
}

} // namespace
