// Procedural libraries and the expansion of procedural nodes.
//
// Expansion runs in waves: every procedural node not yet expanded, in
// creation order, is handed to a pool of threads; the nodes of one wave may
// run their callbacks at the same time, while one node's callbacks run one
// after another on one thread (bounds, Init, NumNodes, GetNode 0..n-1,
// Cleanup). Procedural nodes that a wave created are expanded by the next.
#include "Procedurals.h"

#include "MessageLog.h"
#include "PluginPaths.h"
#include "Universe.h"

#include <ai_msg.h>
#include <ai_nodes.h>
#include <ai_procedural.h>
#include <ai_dotass.h>
#include <ai_render.h>
#include <ai_standin_testing.h>
#include <ai_universe.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <limits.h>
#include <map>
#include <memory>
#include <mutex>
#include <stdlib.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace standin
{
namespace
{

// Expands procedural nodes into scene nodes and keeps the libraries that do it.
// AiStandinExpandProcedurals collects waves of nodes and its workers call ExpandOne, which either
// loads a scene file or finds a library through LoadLibrary and drives its callbacks. Libraries
// are shared by all nodes through one locked map, while plug-in data has a lock of its own per
// library. EndProcedurals closes a session by cleaning up that data, yet leaves the libraries
// loaded for the next one.
struct Libraries
{
   std::mutex mutex;
   std::map<std::string, std::unique_ptr<ProcLibrary>> byPath;
};

Libraries& TheLibraries()
{
   // Allocated once and not deleted, so the map and its mutexes are not torn down by static
   // destruction at exit.
   static Libraries* libraries = new Libraries;
   return *libraries;
}

bool IsFile(const std::string& path)
{
   // The test is for read permission, so an unreadable file counts as missing and the search goes
   // on.
   return !path.empty() && access(path.c_str(), R_OK) == 0;
}

/// Procedurals nested deeper than this (a procedural's nodes holding a
/// procedural, and so on) are not expanded: a scene file or library that
/// brings itself back would otherwise expand without end.
const int kMaxProceduralDepth = 16;

/// How many procedurals the node lies inside.
int ProceduralDepth(const AtNode* node)
{
   int depth = 0;
   for (const AtNode* p = node->parent; p && depth <= kMaxProceduralDepth; p = p->parent)
      ++depth;
   return depth;
}

/// The directories searched for a "dso": options "procedural_searchpath",
/// then those of AiLoadPlugins.
std::vector<std::string> SearchDirectories()
{
   std::vector<std::string> dirs;
   if (AtNode* options = AiUniverseGetOptions())
      for (const std::string& d : SplitPathList(AiNodeGetStr(options, "procedural_searchpath")))
         dirs.push_back(d);
   {
      Universe& u = TheUniverse();
      std::lock_guard<std::mutex> lock(u.mutex);
      dirs.insert(dirs.end(), u.pluginDirs.begin(), u.pluginDirs.end());
   }
   return dirs;
}

/// Where a search for the names looked, for a message.
std::string Searched(const std::vector<std::string>& names)
{
   std::string text = "looked for";
   for (size_t i = 0; i < names.size(); ++i)
      text += (i ? ", \"" : " \"") + names[i] + "\"";
   std::vector<std::string> dirs = SearchDirectories();
   if (dirs.empty())
      return text + " as given; no search folder is set (options \"procedural_searchpath\", AiLoadPlugins)";
   text += " as given and in";
   for (size_t i = 0; i < dirs.size(); ++i)
      text += (i ? ", " : " ") + dirs[i];
   return text;
}

/// The first of the names that is a file as it stands or in the search
/// directories.
std::string ResolveFile(const std::vector<std::string>& names)
{
   std::vector<std::string> dirs = SearchDirectories();
   for (const std::string& name : names)
   {
      if (IsFile(name))
         return name;
      if (!name.empty() && name[0] == '/')
         continue;
      for (const std::string& d : dirs)
         if (IsFile(d + "/" + name))
            return d + "/" + name;
   }
   return std::string();
}

/// The names tried for a "dso": as given, then with the platform's ".so" in
/// place of another extension (or appended).
std::vector<std::string> LibraryNames(const std::string& dso)
{
   std::vector<std::string> names{ dso };
   size_t slash = dso.rfind('/');
   size_t dot = dso.rfind('.');
   if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
   {
      if (dso.substr(dot) != ".so")
         names.push_back(dso.substr(0, dot) + ".so");
   }
   else
      names.push_back(dso + ".so");
   return names;
}

/// Loads a library once per process; null (with an error) on failure.
ProcLibrary* LoadLibrary(const AtNode* node, const std::string& dso)
{
   const std::vector<std::string> names = LibraryNames(dso);
   std::string file = ResolveFile(names);
   if (file.empty())
   {
      Error(Format("[proc] %s: cannot find procedural library \"%s\" (%s)", node->name.c_str(), dso.c_str(),
                   Searched(names).c_str()));
      return nullptr;
   }
   char real[PATH_MAX];
   std::string key = realpath(file.c_str(), real) ? std::string(real) : file;
   Libraries& libs = TheLibraries();
   std::lock_guard<std::mutex> lock(libs.mutex);
   auto it = libs.byPath.find(key);
   if (it != libs.byPath.end())
      return it->second->loaded ? it->second.get() : nullptr;
   auto lib = std::make_unique<ProcLibrary>();
   lib->path = key;
   ProcLibrary* result = lib.get();
   libs.byPath[key] = std::move(lib);
   result->handle = dlopen(key.c_str(), RTLD_NOW | RTLD_LOCAL);
   if (!result->handle)
   {
      const char* why = dlerror();
      Error(Format("[proc] %s: cannot load \"%s\": %s", node->name.c_str(), key.c_str(), why ? why : "unknown error"));
      return nullptr;
   }
   AtProcLoader loader = reinterpret_cast<AtProcLoader>(dlsym(result->handle, "ProcLoader"));
   if (!loader)
   {
      Error(Format("[proc] %s: \"%s\" exports no ProcLoader", node->name.c_str(), key.c_str()));
      return nullptr;
   }
   std::memset(&result->vtable, 0, sizeof result->vtable);
   int ok = 0;
   try
   {
      ok = loader(&result->vtable);
   }
   catch (...)
   {
      ok = 0;
   }
   result->vtable.version[AI_MAXSIZE_VERSION - 1] = '\0';
   if (!ok || !result->vtable.Init || !result->vtable.NumNodes || !result->vtable.GetNode || !result->vtable.Cleanup)
   {
      Error(Format("[proc] %s: ProcLoader of \"%s\" failed or left a callback empty", node->name.c_str(), key.c_str()));
      return nullptr;
   }
   result->loaded = true;
   LogText(AI_LOG_PLUGINS, 0, Format("[proc] loaded %s (version %s)", key.c_str(), result->vtable.version));
   return result;
}

// Keeps exceptions from plug-in code inside the worker, since one leaving a std::thread function
// would terminate the process. The result only says whether f ran to its end; what the callback
// returned travels through variables the lambda captures.
template <typename F> bool Guarded(const AtNode* node, const char* what, F f)
{
   try
   {
      f();
      return true;
   }
   catch (const std::exception& e)
   {
      Error(Format("[proc] %s: %s threw: %s", node->name.c_str(), what, e.what()));
   }
   catch (...)
   {
      Error(Format("[proc] %s: %s threw an exception", node->name.c_str(), what));
   }
   return false;
}

/// A scene-file procedural: its nodes (options blocks aside) join the
/// universe with the procedural as parent.
bool ExpandSceneFile(AtNode* node, const std::string& dso)
{
   std::string file = ResolveFile({ dso });
   if (file.empty())
   {
      Error(Format("[proc] %s: cannot find scene file \"%s\" (%s)", node->name.c_str(), dso.c_str(),
                   Searched({ dso }).c_str()));
      return false;
   }
   AtNode*& parent = LoadingParent();
   parent = node;
   int status = AiASSLoad(file.c_str(), AI_NODE_ALL & ~AI_NODE_OPTIONS);
   parent = nullptr;
   return status == AI_SUCCESS;
}

/// A thread's allocator arena (glibc gives each thread of the pool one of
/// its own) grows its heap a few pages at a time, each step an mprotect
/// call that takes the process's memory-map lock for writing: threads that
/// allocate much at once (expansion creates nodes and their arrays) then
/// queue on that lock and on each other's page faults. Taking and freeing
/// a large chunk when a pool thread starts grows the heap in one step;
/// growth within that span later takes no call, and the chunk is never
/// written, so it costs no memory until used. The allocator serves chunks
/// this large from its heaps only once a freed mapping of that size has
/// raised its mapping threshold (as any program freeing a large block
/// does), so one such block is taken and freed first.
void ReserveThreadHeap()
{
   constexpr size_t kRaiseBytes = 24u << 20; // above the default threshold, below its ceiling
   constexpr size_t kChunkBytes = 20u << 20; // under the raised threshold
   constexpr int kChunks = 2;                // 40 MiB, within one arena heap
   // Through volatile pointers: a block that is only freed may otherwise be
   // dropped by the compiler, allocation and all.
   static std::once_flag raised;
   std::call_once(raised, [] {
      void* volatile block = std::malloc(kRaiseBytes);
      std::free(block);
   });
   void* volatile chunks[kChunks];
   for (int i = 0; i < kChunks; ++i)
      chunks[i] = std::malloc(kChunkBytes);
   for (int i = 0; i < kChunks; ++i)
      std::free(chunks[i]);
}

/// Runs every callback of one procedural node; false on failure.
bool ExpandOne(AtNode* node)
{
   std::string dso = AiNodeGetStr(node, "dso");
   if (ProceduralDepth(node) >= kMaxProceduralDepth)
   {
      Error(Format("[proc] %s: procedurals nested more than %d deep, \"%s\" not expanded", node->name.c_str(),
                   kMaxProceduralDepth, dso.c_str()));
      return false;
   }
   if (EndsWith(dso, ".ass"))
      return ExpandSceneFile(node, dso);
   ProcLibrary* lib = dso.empty() ? nullptr : LoadLibrary(node, dso);
   if (!lib)
   {
      if (dso.empty())
         Error(Format("[proc] %s: empty \"dso\"", node->name.c_str()));
      return false;
   }
   node->procLibrary = lib;
   const AtProcVtable& vt = lib->vtable;
   {
      std::lock_guard<std::mutex> lock(lib->initMutex);
      if (!lib->pluginInitDone)
      {
         lib->pluginInitDone = true;
         lib->pluginData = nullptr;
         bool ok = true;
         if (vt.InitPlugin && !Guarded(node, "plug-in init", [&] { ok = vt.InitPlugin(&lib->pluginData); }))
            ok = false;
         lib->pluginInitFailed = !ok;
         if (!ok)
            Error(Format("[proc] plug-in init of %s failed; its procedural nodes are not expanded", lib->path.c_str()));
      }
      if (lib->pluginInitFailed)
         return false;
   }
   if (vt.InitBounds && !AiNodeGetBool(node, "load_at_init"))
   {
      AtBBox box;
      box.min = AiNodeGetPnt(node, "min");
      box.max = AiNodeGetPnt(node, "max");
      bool ok = false;
      Guarded(node, "bounds", [&] { ok = vt.InitBounds(node, &box); });
      node->bounds = box;
      node->hasBounds = true;
      Debug(Format("[proc] %s: bounds (%g %g %g) (%g %g %g)%s", node->name.c_str(), box.min.x, box.min.y, box.min.z,
                   box.max.x, box.max.y, box.max.z, ok ? "" : ", callback returned false"));
   }
   void* user = nullptr;
   int initOk = 0;
   bool good = Guarded(node, "Init", [&] { initOk = vt.Init(node, &user); });
   if (good && !initOk)
      Warn(Format("[proc] %s: Init returned 0", node->name.c_str()));
   int count = 0;
   Guarded(node, "NumNodes", [&] { count = vt.NumNodes(user); });
   for (int i = 0; i < count; ++i)
   {
      AtNode* child = nullptr;
      Guarded(node, "GetNode", [&] { child = vt.GetNode(user, i); });
      if (child && IsLiveNode(child) && child != node && !child->parent)
         child->parent = node;
   }
   Guarded(node, "Cleanup", [&] { vt.Cleanup(user); });
   return good && initOk;
}

} // namespace

// Takes the map lock, then each initMutex. ExpandOne has released the map lock before it takes
// initMutex, so the two never wait on each other in opposite order.
void EndProcedurals()
{
   Libraries& libs = TheLibraries();
   std::lock_guard<std::mutex> lock(libs.mutex);
   for (auto& entry : libs.byPath)
   {
      ProcLibrary* lib = entry.second.get();
      std::lock_guard<std::mutex> initLock(lib->initMutex);
      if (!lib->pluginInitDone)
         continue;
      // After a failed InitPlugin there is no set-up to undo, so the cleanup is left out.
      if (lib->vtable.CleanupPlugin && !lib->pluginInitFailed)
      {
         try
         {
            lib->vtable.CleanupPlugin(lib->pluginData);
         }
         catch (...)
         {
            Error(Format("[proc] plug-in cleanup of %s threw an exception", lib->path.c_str()));
         }
      }
      // Resetting these makes the next session run InitPlugin again on the library that is still
      // loaded.
      lib->pluginInitDone = false;
      lib->pluginInitFailed = false;
      lib->pluginData = nullptr;
   }
}

} // namespace standin

using namespace standin;

AI_API void* AiProceduralGetPluginData(const AtNode* node)
{
   if (!node || !node->procLibrary)
      return nullptr;
   // Plug-in data belongs to the library, so all nodes using that library get the same pointer.
   return node->procLibrary->pluginData;
}

AI_API bool AiStandinGetProceduralBounds(const AtNode* node, AtBBox* box)
{
   if (!node || !node->hasBounds)
      return false;
   // A null box is allowed and just asks whether bounds exist.
   if (box)
      *box = node->bounds;
   return true;
}

AI_API int AiStandinExpandProcedurals(int threads)
{
   if (!AiUniverseIsActive())
      return AI_ERROR;
   AtNode* options = AiUniverseGetOptions();
   if (threads <= 0)
      threads = AiNodeGetInt(options, "threads");
   if (threads <= 0)
      threads = static_cast<int>(std::thread::hardware_concurrency());
   if (threads <= 0 || !AiNodeGetBool(options, "enable_threaded_procedurals"))
      threads = 1;
   const AtNodeEntry* procEntry = AiNodeEntryLookUp("procedural");
   std::atomic<bool> failed{ false };
   for (;;)
   {
      std::vector<AtNode*> wave;
      for (AtNode* n : NodesOfEntry(procEntry))
         if (!n->expanded)
         {
            n->expanded = true;
            wave.push_back(n);
         }
      if (wave.empty())
         break;
      std::atomic<size_t> next{ 0 };
      auto work = [&] {
         for (size_t i = next++; i < wave.size(); i = next++)
            if (!ExpandOne(wave[i]))
               failed = true;
      };
      size_t workers = std::min(wave.size(), static_cast<size_t>(threads));
      if (workers <= 1)
         work();
      else
      {
         std::vector<std::thread> pool;
         for (size_t w = 0; w < workers; ++w)
            pool.emplace_back([&work] {
               ReserveThreadHeap();
               work();
            });
         for (std::thread& t : pool)
            t.join();
      }
   }
   return failed ? AI_ERROR : AI_SUCCESS;
}
