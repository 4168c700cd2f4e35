// Node plug-in libraries: AiLoadPlugins and NodeLoader registration.
#include "MessageLog.h"
#include "NodeEntry.h"
#include "PluginPaths.h"
#include "Universe.h"

#include <ai_msg.h>
#include <ai_plugins.h>
#include <ai_version.h>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace standin
{

// Turns path lists into registered node types. AiLoadPlugins splits its argument, records each
// part in the universe's pluginDirs, then passes single libraries and the sorted ".so" files of
// directories to AiLoadPlugin. That function opens a library and calls its NodeLoader with rising
// indices until it returns false, handing each named result to InstallEntry. The recorded
// directories and the two string helpers also serve the lookup of procedural files, so a change to
// the splitting rules affects both searches.
std::vector<std::string> SplitPathList(const std::string& list)
{
   std::vector<std::string> parts;
   size_t start = 0;
   while (start <= list.size())
   {
      size_t sep = list.find_first_of(":;", start);
      std::string part = list.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
      if (!part.empty())
         parts.push_back(part);
      if (sep == std::string::npos)
         break;
      start = sep + 1;
   }
   return parts;
}

bool EndsWith(const std::string& s, const std::string& suffix)
{
   // The size test must come first: with a shorter s the subtraction would wrap around.
   return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace standin

using namespace standin;

namespace standin
{
// Loads one library. A library found by scanning a folder that is no Arnold
// plug-in at all (a folder of plug-ins may hold other hosts' plug-ins too) is
// passed over with a debug line; one named on its own gets a warning.
void LoadPluginLibrary(const char* path, bool foundInFolder);
} // namespace standin

AI_API void AiLoadPlugin(const char* path)
{
   LoadPluginLibrary(path, false);
}

void standin::LoadPluginLibrary(const char* path, bool foundInFolder)
{
   if (!path || !*path)
      return;
   void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
   if (!handle)
   {
      const char* why = dlerror();
      Warn(Format("cannot load plug-in library %s: %s", path, why ? why : "unknown error"));
      return;
   }
   void* symbol = dlsym(handle, "NodeLoader");
   if (!symbol)
   {
      // Procedural libraries live beside node plug-ins; they export ProcLoader.
      if (!dlsym(handle, "ProcLoader"))
      {
         const std::string text = Format("plug-in library %s exports no NodeLoader", path);
         if (foundInFolder)
            AiMsgDebug("%s", text.c_str());
         else
            Warn(text);
      }
      return;
   }
   AtNodeLoader loader = reinterpret_cast<AtNodeLoader>(symbol);
   for (int i = 0; i < 100000; ++i)
   {
      AtNodeLib lib;
      std::memset(&lib, 0, sizeof lib);
      bool more = false;
      try
      {
         more = loader(i, &lib);
      }
      catch (...)
      {
         Error(Format("plug-in library %s: NodeLoader(%d) threw an exception", path, i));
         return;
      }
      if (!more)
         break;
      lib.version[AI_MAXSIZE_VERSION - 1] = '\0';
      if (!lib.name || !*lib.name)
      {
         Warn(Format("plug-in library %s: NodeLoader(%d) gave a node type without a name", path, i));
         continue;
      }
      InstallEntry(lib.node_type, lib.output_type, lib.name, path, static_cast<const AtNodeMethods*>(lib.methods),
                   lib.version, false);
      LogText(AI_LOG_PLUGINS, 0, Format("loaded node type %s from %s", lib.name, path));
   }
}

AI_API void AiLoadPlugins(const char* directory)
{
   if (!directory)
      return;
   for (const std::string& dir : SplitPathList(directory))
   {
      {
         Universe& u = TheUniverse();
         std::lock_guard<std::mutex> lock(u.mutex);
         if (std::find(u.pluginDirs.begin(), u.pluginDirs.end(), dir) == u.pluginDirs.end())
            u.pluginDirs.push_back(dir);
      }
      if (EndsWith(dir, ".so"))
      {
         AiLoadPlugin(dir.c_str());
         continue;
      }
      DIR* d = opendir(dir.c_str());
      if (!d)
      {
         Warn(Format("AiLoadPlugins: cannot read directory %s", dir.c_str()));
         continue;
      }
      std::vector<std::string> files;
      while (dirent* e = readdir(d))
         if (EndsWith(e->d_name, ".so"))
            files.push_back(dir + "/" + e->d_name);
      closedir(d);
      std::sort(files.begin(), files.end());
      for (const std::string& f : files)
         LoadPluginLibrary(f.c_str(), true);
   }
}
