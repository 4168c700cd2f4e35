// kick: the command line, its counts, -resave, and refusal of bad input.
#include "TestSupport.h"

#include <cstdio>
#include <sys/wait.h>

namespace
{

// Runs the built kick program through a shell and judges it by its exit code and printed text.
// Kick returns both in a KickRun, and the scenes are written to temporary files first. A status of
// -1 stands for a command that could not be started or did not exit normally.
struct KickRun
{
   int status;
   std::string output;
};

/// Runs kick with the arguments; `env` ("NAME=value ") goes before it.
KickRun Kick(const std::string& args, const std::string& env = std::string())
{
   std::string command = env + std::string(PIPELINE_BIN_DIR) + "/kick " + args + " 2>&1";
   KickRun run{ -1, std::string() };
   FILE* p = popen(command.c_str(), "r");
   if (!p)
      return run;
   char buf[4096];
   size_t n;
   while ((n = fread(buf, 1, sizeof buf, p)) > 0)
      run.output.append(buf, n);
   int status = pclose(p);
   run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
   return run;
}

const char* kScene = "options\n{\n name options\n}\n"
                     "lambert\n{\n name s\n}\n"
                     "procedural\n{\n name proc\n dso \"StandinTestProcedural.dll\"\n data \"count=2\"\n"
                     " load_at_init on\n}\n";

TEST(KickTest, ExpandsCountsAndResaves)
{
   std::string scene = WriteTemp("kick_scene.ass", kScene);
   std::string out = TempPath("kick_resaved.ass");
   // A file left by an earlier run must not satisfy the check of the written text.
   std::remove(out.c_str());
   KickRun run = Kick("-i " + scene + " -l " + STANDIN_TEST_PLUGIN_DIR + " -t 2 -v 1 -resave " + out);
   ASSERT_EQ(run.status, 0) << run.output;
   EXPECT_NE(run.output.find("nodes by type:\n"), std::string::npos) << run.output;
   EXPECT_NE(run.output.find("       1 lambert\n"), std::string::npos) << run.output;
   EXPECT_NE(run.output.find("       2 polymesh\n"), std::string::npos) << run.output;
   // The options node, the lambert, the procedural itself and the two meshes it makes for count=2.
   EXPECT_NE(run.output.find("       5 total\n"), std::string::npos) << run.output;
   std::string text = ReadFile(out);
   EXPECT_NE(text.find("name proc_mesh0"), std::string::npos) << "the expanded universe is written";
}

struct BadRun
{
   const char* label;
   std::string args;
   const char* message;
};

TEST(KickTest, BadInputGetsAMessageAndAFailureStatus)
{
   std::string malformed = WriteTemp("kick_malformed.ass", "lambert\n{\n Kd 0.5\n");
   // This scene is well formed; the failure has to come from expanding the procedural, not from
   // parsing.
   std::string unloadable = WriteTemp("kick_unloadable.ass", "procedural\n{\n name p\n dso \"Missing.so\"\n}\n");
   const BadRun cases[] = {
      { "missing file", "-i " + TempPath("kick_missing.ass"), "cannot load scene file" },
      { "malformed scene", "-i " + malformed, "cannot load scene file" },
      { "unknown flag", "-i " + malformed + " -frobnicate", "unknown flag -frobnicate" },
      { "no scene", "-t 2", "no scene file" },
      { "flag without value", "-i", "-i needs a value" },
      { "bad thread count", "-i " + malformed + " -t many", "-t needs a thread count" },
      { "procedural that cannot load", "-i " + unloadable, "could not be expanded" },
      { "unwritable resave", "-i " + WriteTemp("kick_ok.ass", "lambert\n{\n name s\n}\n") + " -resave " +
                                TempPath("no-such-dir/out.ass"),
        "cannot write" },
   };
   for (const BadRun& c : cases)
   {
      KickRun run = Kick(c.args);
      EXPECT_NE(run.status, 0) << c.label;
      EXPECT_NE(run.output.find(c.message), std::string::npos) << c.label << ":\n" << run.output;
   }
}

TEST(KickTest, HelpPrintsUsage)
{
   KickRun run = Kick("-h");
   EXPECT_EQ(run.status, 0);
   EXPECT_NE(run.output.find("usage: kick [-i] scene.ass"), std::string::npos);
}

TEST(KickTest, BareSceneArgumentAndPluginPathFromTheEnvironment)
{
   std::string scene = WriteTemp("kick_bare.ass", kScene);
   const std::string pluginPath = std::string("ARNOLD_PLUGIN_PATH=/nonexistent:") + STANDIN_TEST_PLUGIN_DIR + " ";
   const struct
   {
      const char* label;
      std::string args;
      std::string env;
      int status;
      const char* expect;
   } cases[] = {
      { "bare scene with -l", scene + " -l " + STANDIN_TEST_PLUGIN_DIR, "", 0, "       2 polymesh\n" },
      { "plug-ins from ARNOLD_PLUGIN_PATH", "-t 1 " + scene, pluginPath, 0, "       2 polymesh\n" },
      { "two scenes", scene + " -i " + scene, "", 1, "two scene files" },
   };
   for (const auto& c : cases)
   {
      KickRun run = Kick(c.args, c.env);
      EXPECT_EQ(run.status, c.status) << c.label << ":\n" << run.output;
      EXPECT_NE(run.output.find(c.expect), std::string::npos) << c.label << ":\n" << run.output;
   }
   KickRun without = Kick(scene, "ARNOLD_PLUGIN_PATH= ");
   EXPECT_EQ(without.status, 1) << "no plug-in path: the procedural's library is not found";
   EXPECT_NE(without.output.find("looked for"), std::string::npos) << without.output;
}

} // namespace
