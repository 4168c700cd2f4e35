// Many procedural nodes over one archive, expanded in parallel by kick: the
// shared caches, the library lock and the material build under it.

#include "PelloranTestSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

using namespace pelloran_test;

namespace
{

// Writes scene files, runs kick on them as a separate process and judges it by exit code and log
// text. Running it outside the test process exercises the plugin under the renderer's own threads,
// and a crash there becomes a failed check. Each scene stream is closed by its inner scope before
// kick starts, so the process reads a complete file.
struct KickResult
{
    int status;
    std::string output;
};

KickResult RunKick(const std::string& scene, int threads)
{
    const std::string log = scene + ".log";
    // Both output streams go into one log beside the scene, so errors and statistics can be
    // searched together.
    const std::string command = std::string(PIPELINE_BIN_DIR) + "/kick -i " + scene + " -l " + PIPELINE_PLUGIN_DIR +
                                " -t " + std::to_string(threads) + " > " + log + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    // The result of std::system is a wait status and has to be unpacked. -1 marks a shell that did
    // not exit normally and matches neither exit code expected below.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// The index varies the holders: odd ones load at once, and every third one, from 0, sets matte to
// false. The doubled escapes leave backslashed quotes in the scene, which keep the JSON inside one
// quoted string.
std::string HolderBlock(int index, const std::string& archive, const std::string& document,
                        const std::string& materials)
{
    std::ostringstream block;
    block << "procedural\n{\n"
          << " name holder" << index << "\n"
          << " dso \"Pelloran\"\n"
          << " data \"-filename " << archive << " -objectpath /root -frame 1 -nameprefix crowd" << index << "\"\n"
          // Half of them answer a bounds query first.
          << " load_at_init " << (index % 2 ? "on" : "off") << "\n"
          << " declare jsonFile constant STRING\n"
          << " jsonFile \"" << document << "\"\n"
          << " declare Tindrals constant STRING\n"
          << " Tindrals \"" << materials << "\"\n"
          << " declare attributes constant STRING\n"
          << " attributes \"{\\\"/root\\\": {\\\"matte\\\": " << (index % 3 ? "true" : "false") << "}}\"\n"
          << "}\n";
    return block.str();
}

TEST(KickParallelTest, ManyHoldersOfOneArchiveExpandTogether)
{
    const std::string document = ScratchPath("looks.json");
    // Every holder names this same document and material archive, so they compete for the same
    // materials.
    WriteTextFile(document, R"({"shaders": {"metalShader": ["/root/geo"]},
                               "displacement": {"metalShader.message": ["/root/deform"]}})");
    const std::string scene = ScratchPath("crowd.ass");
    {
        std::ofstream out(scene);
        out << "options\n{\n name options\n threads 8\n}\n";
        for (int i = 0; i < 48; ++i)
            out << HolderBlock(i, SharedData("abc/ref_scene.abc"), document, SharedData("abc/ref_materials.abc"));
    }
    const KickResult result = RunKick(scene, 8);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output.find("ERROR"), std::string::npos) << result.output;
    // The two materials are built once for all 48 holders: one surface and
    // one displacement network of a standard shader and an image each.
    EXPECT_NE(result.output.find("       2 standard\n"), std::string::npos) << result.output;
    // The leading spaces are part of the match: a count of 42 would fill the column differently
    // and not be found. Building once per holder would give 96 images instead of 2.
    EXPECT_NE(result.output.find("       2 image\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("      48 procedural\n"), std::string::npos) << result.output;
}

TEST(KickParallelTest, HoldersOfAnUnreadableArchiveFailCleanly)
{
    const std::string scene = ScratchPath("broken.ass");
    {
        std::ofstream out(scene);
        out << "options\n{\n name options\n}\n";
        for (int i = 0; i < 16; ++i)
            out << "procedural\n{\n name broken" << i << "\n dso \"Pelloran\"\n data \"-filename "
                << SharedData("abc/alembic__fuzzer_issue24598.abc") << "\"\n load_at_init on\n}\n";
    }
    const KickResult result = RunKick(scene, 8);
    // The exact code 1 is required, not just a failure, so that a crash with another code does not
    // pass.
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("some procedurals could not be expanded"), std::string::npos) << result.output;
}

} // namespace
