// kick: loads a scene, expands its procedurals (no pixels are rendered),
// prints the nodes by type and can write the expanded scene back.
//
//   kick [-i] scene.ass [-l plugin_dir]... [-t threads] [-v verbosity] [-resave out.ass]
//
// Plug-ins come from the folders of ARNOLD_PLUGIN_PATH, then from each -l.
#include <ai.h>
#include <ai_standin_testing.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{

const char* kUsage =
   "usage: kick [-i] scene.ass [-l plugin_dir]... [-t threads] [-v verbosity] [-resave out.ass]\n"
   "  -i file       scene file to load (\"-\" reads the standard input); -i may be left out\n"
   "  -l dir        load the plug-ins of a directory (or of a \":\"-separated list); repeatable;\n"
   "                the folders of ARNOLD_PLUGIN_PATH are loaded first\n"
   "  -t n          threads for procedural expansion (0: all cores)\n"
   "  -v n          verbosity 0 (errors) .. 4 (debug); default 2\n"
   "  -resave file  write the expanded scene to file\n";

struct Options
{
   std::string scene;
   std::vector<std::string> pluginDirs;
   // -1 means that -t was not given, so Run leaves the scene's own setting alone; 0 is a real
   // request for all cores.
   int threads = -1;
   int verbosity = 2;
   std::string resave;
};

// Writes value only on success, so a rejected argument leaves the default in place.
bool ParseInt(const char* text, int& value)
{
   char* end = nullptr;
   long v = std::strtol(text, &end, 10);
   // Rejects empty text, trailing characters ("12x" stops at the x) and anything outside 0 to
   // 1000000; a number too big for long is clamped by strtol and fails the same range test.
   if (!*text || *end || v < 0 || v > 1000000)
      return false;
   value = static_cast<int>(v);
   return true;
}

/// False (with a message on stderr) on a bad command line.
bool ParseArguments(int argc, char** argv, Options& opts, bool& help)
{
   help = false;
   for (int i = 1; i < argc; ++i)
   {
      std::string flag = argv[i];
      if (flag == "-h" || flag == "--help")
      {
         help = true;
         return true;
      }
      bool takesValue = flag == "-i" || flag == "-l" || flag == "-t" || flag == "-v" || flag == "-resave";
      if (!takesValue && (flag.empty() || flag[0] != '-' || flag == "-"))
      {
         // A bare argument is the scene file.
         if (!opts.scene.empty())
         {
            std::fprintf(stderr, "kick: two scene files given (%s and %s)\n", opts.scene.c_str(), flag.c_str());
            return false;
         }
         opts.scene = flag;
         continue;
      }
      if (!takesValue)
      {
         std::fprintf(stderr, "kick: unknown flag %s\n", flag.c_str());
         return false;
      }
      if (i + 1 >= argc)
      {
         std::fprintf(stderr, "kick: %s needs a value\n", flag.c_str());
         return false;
      }
      const char* value = argv[++i];
      if (flag == "-i" && !opts.scene.empty())
      {
         std::fprintf(stderr, "kick: two scene files given (%s and %s)\n", opts.scene.c_str(), value);
         return false;
      }
      if (flag == "-i")
         opts.scene = value;
      else if (flag == "-l")
         opts.pluginDirs.push_back(value);
      else if (flag == "-resave")
         opts.resave = value;
      else if (flag == "-t" && !ParseInt(value, opts.threads))
      {
         std::fprintf(stderr, "kick: -t needs a thread count, not \"%s\"\n", value);
         return false;
      }
      else if (flag == "-v" && !ParseInt(value, opts.verbosity))
      {
         std::fprintf(stderr, "kick: -v needs a verbosity level, not \"%s\"\n", value);
         return false;
      }
   }
   if (opts.scene.empty())
   {
      std::fprintf(stderr, "kick: no scene file given\n");
      return false;
   }
   return true;
}

// Levels are cumulative: 2 gives errors, warnings and info. From 4 upwards AI_LOG_ALL replaces the
// set, so larger numbers change nothing more.
int ConsoleFlags(int verbosity)
{
   int flags = AI_LOG_ERRORS;
   if (verbosity >= 1)
      flags |= AI_LOG_WARNINGS;
   if (verbosity >= 2)
      flags |= AI_LOG_INFO;
   if (verbosity >= 3)
      flags |= AI_LOG_PLUGINS | AI_LOG_PROGRESS | AI_LOG_STATS | AI_LOG_ASS_PARSE;
   if (verbosity >= 4)
      flags = AI_LOG_ALL;
   return flags;
}

void PrintCounts()
{
   // Each type keeps its own count: nothing walks the nodes themselves.
   std::map<std::string, int> counts;
   int total = 0;
   AtNodeEntryIterator* it = AiUniverseGetNodeEntryIterator(AI_NODE_ALL);
   while (!AiNodeEntryIteratorFinished(it))
   {
      const AtNodeEntry* entry = AiNodeEntryIteratorGetNext(it);
      const int count = entry ? AiNodeEntryGetCount(entry) : 0;
      if (count <= 0)
         continue;
      counts[AiNodeEntryGetName(entry)] += count;
      total += count;
   }
   AiNodeEntryIteratorDestroy(it);
   std::printf("nodes by type:\n");
   for (const auto& c : counts)
      std::printf("%8d %s\n", c.second, c.first.c_str());
   std::printf("%8d total\n", total);
   std::fflush(stdout);
}

int Run(const Options& opts)
{
   AiBegin();
   AiMsgSetConsoleFlags(ConsoleFlags(opts.verbosity));
   if (const char* path = std::getenv("ARNOLD_PLUGIN_PATH"))
      if (*path)
         AiLoadPlugins(path);
   for (const std::string& dir : opts.pluginDirs)
      AiLoadPlugins(dir.c_str());
   int status = AiASSLoad(opts.scene.c_str(), AI_NODE_ALL);
   if (status != AI_SUCCESS)
   {
      std::fprintf(stderr, "kick: cannot load scene file %s (error %d)\n", opts.scene.c_str(), status);
      AiEnd();
      return 1;
   }
   if (opts.threads >= 0)
      AiNodeSetInt(AiUniverseGetOptions(), "threads", opts.threads);
   int expanded = AiRender(AI_RENDER_MODE_CAMERA);
   PrintCounts();
   int exitCode = 0;
   if (expanded != AI_SUCCESS)
   {
      std::fprintf(stderr, "kick: some procedurals could not be expanded\n");
      exitCode = 1;
   }
   if (!opts.resave.empty() && AiASSWrite(opts.resave.c_str(), AI_NODE_ALL, false, true) != AI_SUCCESS)
   {
      std::fprintf(stderr, "kick: cannot write %s\n", opts.resave.c_str());
      exitCode = 1;
   }
   AiEnd();
   return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
   Options opts;
   bool help = false;
   // A bad command line prints the usage to stderr and exits with 1, whereas requested help goes
   // to stdout and exits with 0.
   if (!ParseArguments(argc, argv, opts, help))
   {
      std::fputs(kUsage, stderr);
      return 1;
   }
   if (help)
   {
      std::fputs(kUsage, stdout);
      return 0;
   }
   // Exceptions from Run become a message and exit code 1 instead of terminating the program.
   try
   {
      return Run(opts);
   }
   catch (const std::exception& e)
   {
      std::fprintf(stderr, "kick: %s\n", e.what());
   }
   catch (...)
   {
      std::fprintf(stderr, "kick: unexpected failure\n");
   }
   return 1;
}
