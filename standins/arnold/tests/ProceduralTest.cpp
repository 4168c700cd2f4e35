// Procedurals: the table layout, the callback order, plug-in data and the
// parallel expansion of many nodes (with the test procedural library).
#include "TestSupport.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <dlfcn.h>
#include <thread>

namespace
{

// Tests procedural nodes, which create child nodes through callbacks in a library or from a scene
// file. Most tests build nodes with Procedural(), whose data string tells the test library what to
// do, then expand them directly, by rendering or by writing the scene. The library logs its
// callbacks, and ProcLines() turns the captured log into a list that shows their order and number.
// That list is read after AiEnd, because the plugin-cleanup line closes it. This full path lets
// nodes find the library without a call to AiLoadPlugins.
const std::string kLibrary = std::string(STANDIN_TEST_PLUGIN_DIR) + "/StandinTestProcedural.so";

// The library fills this table through a pointer, so both sides must agree on its layout; a
// mismatch stops the build here.
static_assert(sizeof(AtProcVtable) == 88, "the table is 88 bytes");
// Four 8-byte pointers fill bytes 0 to 31, the version text has room up to 63, and three more
// pointers end at 88.
static_assert(offsetof(AtProcVtable, Init) == 0 && offsetof(AtProcVtable, Cleanup) == 8 &&
                 offsetof(AtProcVtable, NumNodes) == 16 && offsetof(AtProcVtable, GetNode) == 24 &&
                 offsetof(AtProcVtable, version) == 32 && offsetof(AtProcVtable, InitPlugin) == 64 &&
                 offsetof(AtProcVtable, CleanupPlugin) == 72 && offsetof(AtProcVtable, InitBounds) == 80,
              "field offsets of the procedural table");

TEST(ProcTableTest, LoaderFillsTheSlotsAtTheirOffsets)
{
   // RTLD_NOW resolves the library's undefined functions at once, so a missing one fails here with
   // a dlerror text and not at a later call.
   void* handle = dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
   ASSERT_NE(handle, nullptr) << dlerror();
   AtProcLoader loader = reinterpret_cast<AtProcLoader>(dlsym(handle, "ProcLoader"));
   ASSERT_NE(loader, nullptr);
   // Raw bytes let the test check offsets without relying on the struct. Zeroing them makes a slot
   // the loader skipped read as null, and the alignment suits the pointers stored in it.
   alignas(8) unsigned char table[88];
   std::memset(table, 0, sizeof table);
   EXPECT_EQ(loader(reinterpret_cast<AtProcVtable*>(table)), 1);
   // Offset 32 is left out because it holds the version text, not a pointer.
   for (size_t offset : { 0, 8, 16, 24, 64, 72, 80 })
   {
      void* slot = nullptr;
      std::memcpy(&slot, table + offset, sizeof slot);
      EXPECT_NE(slot, nullptr) << "slot at " << offset;
   }
   EXPECT_STREQ(reinterpret_cast<const char*>(table + 32), "4.2.13.6");
   // The version has 8 characters in bytes 32 to 39 and its NUL in byte 40, so byte 41 must still
   // be zero.
   EXPECT_EQ(table[41], 0) << "nothing written after the version's NUL";
}

/// The "[testproc]" lines, in order.
std::vector<std::string> ProcLines(const AiStandinMessageCapture& capture)
{
   // The tag is 10 characters long; cutting at 11 also drops the space, so "[testproc] init p"
   // becomes "init p".
   std::vector<std::string> out;
   for (const std::string& l : capture.Lines(AI_LOG_INFO))
      if (l.compare(0, 10, "[testproc]") == 0)
         out.push_back(l.substr(11));
   return out;
}

// Only creates the node; nothing is loaded or run until an expansion. With loadAtInit false, the
// library is asked for bounds before Init.
AtNode* Procedural(const char* name, const char* data, bool loadAtInit, const std::string& dso = kLibrary)
{
   AtNode* n = AiNode("procedural");
   AiNodeSetStr(n, "name", name);
   AiNodeSetStr(n, "dso", dso.c_str());
   AiNodeSetStr(n, "data", data);
   AiNodeSetBool(n, "load_at_init", loadAtInit);
   return n;
}

TEST(ProceduralTest, CallbacksRunInOrderAndNestedProceduralsExpandInTurn)
{
   AiStandinMessageCapture capture;
   AiBegin();
   // Two meshes and one nested procedural make the 3 nodes that num-nodes reports below.
   AtNode* p = Procedural("p", "count=2 nested=1", false);
   ASSERT_EQ(AiStandinExpandProcedurals(1), AI_SUCCESS);
   AtBBox box;
   ASSERT_TRUE(AiStandinGetProceduralBounds(p, &box));
   EXPECT_EQ(box.max.z, 3.0f);
   AtNode* mesh = AiNodeLookUpByName("p_mesh1");
   ASSERT_NE(mesh, nullptr);
   EXPECT_EQ(AiNodeGetParent(mesh), p);
   AtNode* nested = AiNodeLookUpByName("p_nested");
   ASSERT_NE(nested, nullptr);
   // A child's parent is the procedural that made it directly, so this mesh belongs to p_nested
   // and not to p.
   EXPECT_EQ(AiNodeGetParent(AiNodeLookUpByName("p_nested_mesh0")), nested);
   EXPECT_EQ(AiStandinExpandProcedurals(1), AI_SUCCESS) << "nothing left to expand";
   AiEnd();
   EXPECT_EQ(ProcLines(capture),
             (std::vector<std::string>{ "plugin-init", "bounds p", "init p", "num-nodes 3", "get-node 0", "get-node 1",
                                        "get-node 2", "cleanup",
                                        // load_at_init on the nested node: no bounds query
                                        "init p_nested", "num-nodes 1", "get-node 0", "cleanup",
                                        "plugin-cleanup inits=2 max-concurrent=1" }));
}

TEST(ProceduralTest, FailedInitStillCountsAndCleansUp)
{
   AiStandinMessageCapture capture;
   AiBegin();
   // Silences the expected warning on the console; the capture still receives it. The flags are
   // set back below for the tests that follow.
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   Procedural("bad", "fail count=4", true);
   EXPECT_EQ(AiStandinExpandProcedurals(1), AI_ERROR);
   AiEnd();
   AiMsgSetConsoleFlags(AI_LOG_WARNINGS | AI_LOG_ERRORS);
   std::vector<std::string> lines = ProcLines(capture);
   // After Init returns 0 the node count is still asked for, and is 0 despite count=4, so no
   // get-node follows. Cleanup runs all the same, and the failed Init is included in inits=1.
   EXPECT_EQ(lines, (std::vector<std::string>{ "plugin-init", "init bad", "num-nodes 0", "cleanup",
                                               "plugin-cleanup inits=1 max-concurrent=1" }));
   EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS), (std::vector<std::string>{ "[proc] bad: Init returned 0" }));
}

TEST(ProceduralTest, FailedPluginInitStopsTheLibrarysNodes)
{
   // Must be set before expansion, which is when the plug-in init runs. It is a process-wide
   // setting, so it is removed again below; otherwise later tests would fail too.
   setenv("STANDIN_TESTPROC_FAIL_PLUGIN_INIT", "1", 1);
   AiStandinMessageCapture capture;
   AiBegin();
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   Procedural("a", "count=1", true);
   Procedural("b", "count=1", true);
   EXPECT_EQ(AiStandinExpandProcedurals(2), AI_ERROR);
   EXPECT_EQ(AiNodeLookUpByName("a_mesh0"), nullptr);
   AiEnd();
   unsetenv("STANDIN_TESTPROC_FAIL_PLUGIN_INIT");
   AiMsgSetConsoleFlags(AI_LOG_WARNINGS | AI_LOG_ERRORS);
   EXPECT_EQ(ProcLines(capture), std::vector<std::string>{ "plugin-init" }) << "no Init, no plug-in cleanup";
   // Two nodes use the library, but its init is tried once and reported once, not per node.
   EXPECT_EQ(capture.Lines(AI_LOG_ERRORS).size(), 1u);
}

TEST(ProceduralTest, LibraryIsFoundByNameInThePluginDirectories)
{
   AiBegin();
   // Gives the search its directories, as the dso values below have no path. Both a .dll name and
   // a bare name must lead to the .so file.
   AiLoadPlugins(STANDIN_TEST_PLUGIN_DIR);
   Procedural("dll", "count=1", true, "StandinTestProcedural.dll");
   Procedural("bare", "count=1", true, "StandinTestProcedural");
   EXPECT_EQ(AiStandinExpandProcedurals(2), AI_SUCCESS);
   EXPECT_NE(AiNodeLookUpByName("dll_mesh0"), nullptr);
   EXPECT_NE(AiNodeLookUpByName("bare_mesh0"), nullptr);
   AiEnd();
}

TEST(ProceduralTest, MissingLibraryIsAnError)
{
   AiStandinMessageCapture capture;
   AiBegin();
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   Procedural("lost", "", true, "NoSuchLibrary.dll");
   EXPECT_EQ(AiStandinExpandProcedurals(1), AI_ERROR);
   AiEnd();
   AiMsgSetConsoleFlags(AI_LOG_WARNINGS | AI_LOG_ERRORS);
   ASSERT_EQ(capture.Lines(AI_LOG_ERRORS).size(), 1u);
   const std::string line = capture.Lines(AI_LOG_ERRORS)[0];
   EXPECT_NE(line.find("NoSuchLibrary.dll"), std::string::npos);
   EXPECT_NE(line.find("\"NoSuchLibrary.so\""), std::string::npos) << "the names tried: " << line;
   EXPECT_NE(line.find("no search folder"), std::string::npos) << line;

   // With search folders, the message names them.
   capture.Clear();
   AiBegin();
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   AiNodeSetStr(AiUniverseGetOptions(), "procedural_searchpath", "/nonexistent/procs");
   AiLoadPlugins(STANDIN_TEST_PLUGIN_DIR);
   Procedural("lost", "", true, "NoSuchLibrary.dll");
   EXPECT_EQ(AiStandinExpandProcedurals(1), AI_ERROR);
   AiEnd();
   AiMsgSetConsoleFlags(AI_LOG_WARNINGS | AI_LOG_ERRORS);
   ASSERT_EQ(capture.Lines(AI_LOG_ERRORS).size(), 1u);
   const std::string searched = capture.Lines(AI_LOG_ERRORS)[0];
   EXPECT_NE(searched.find("/nonexistent/procs"), std::string::npos) << searched;
   EXPECT_NE(searched.find(STANDIN_TEST_PLUGIN_DIR), std::string::npos) << searched;
}

TEST(ProceduralTest, ManyNodesExpandInParallelWithOnePluginInit)
{
   const int nodes = 48;
   AiStandinMessageCapture capture;
   AiBegin();
   // Even-numbered nodes load at init, so the 24 odd ones are the ones asked for bounds.
   for (int i = 0; i < nodes; ++i)
      Procedural(("n" + std::to_string(i)).c_str(), "count=3 sleep=10", i % 2 == 0);
   AiNodeSetInt(AiUniverseGetOptions(), "threads", 8);
   // No explicit expansion here: the render has to do it, using the thread count from the options.
   EXPECT_EQ(AiRender(AI_RENDER_MODE_CAMERA), AI_SUCCESS);
   int meshes = 0;
   AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_SHAPE);
   // The shape mask can also yield shapes that are not meshes, so the type name decides what is
   // counted.
   while (!AiNodeIteratorFinished(it))
      if (AiNodeIs(AiNodeIteratorGetNext(it), "polymesh"))
         ++meshes;
   AiNodeIteratorDestroy(it);
   EXPECT_EQ(meshes, nodes * 3);
   // The total of 144 would not reveal a child given to the wrong parent by another thread, so
   // each mesh is also checked by name and parent.
   for (int i = 0; i < nodes; ++i)
      for (int m = 0; m < 3; ++m)
      {
         AtNode* mesh = AiNodeLookUpByName(("n" + std::to_string(i) + "_mesh" + std::to_string(m)).c_str());
         ASSERT_NE(mesh, nullptr);
         EXPECT_EQ(AiNodeGetParent(mesh), AiNodeLookUpByName(("n" + std::to_string(i)).c_str()));
      }
   AiEnd();
   std::vector<std::string> lines = ProcLines(capture);
   EXPECT_EQ(std::count(lines.begin(), lines.end(), "plugin-init"), 1);
   EXPECT_EQ(std::count(lines.begin(), lines.end(), "cleanup"), nodes);
   // rfind with position 0 can match only at the start of the string, which makes it a prefix
   // test.
   EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("bounds ", 0) == 0; }),
             nodes / 2)
      << "only nodes without load_at_init are asked for bounds";
   ASSERT_FALSE(lines.empty());
   EXPECT_EQ(lines.front(), "plugin-init");
   const std::string last = lines.back();
   // The concurrency figure depends on thread scheduling, so only the text before it is compared;
   // the number after the last "=" just has to exceed 1.
   EXPECT_EQ(last.rfind("plugin-cleanup inits=48 max-concurrent=", 0), 0u) << last;
   EXPECT_GT(std::atoi(last.substr(last.rfind('=') + 1).c_str()), 1) << "Init of several nodes ran at the same time";
}

TEST(ProceduralTest, PluginDataBelongsToTheSession)
{
   for (int session = 0; session < 2; ++session)
   {
      // A new capture per pass keeps the sessions' lines apart, so the second must show its own
      // plugin-init and a count that starts again at 1.
      AiStandinMessageCapture capture;
      AiBegin();
      // With count=0 no children are made, but the library is still initialised and has data to
      // return.
      AtNode* p = Procedural("p", "count=0", true);
      EXPECT_EQ(AiProceduralGetPluginData(p), nullptr) << "before expansion";
      AiStandinExpandProcedurals(1);
      EXPECT_NE(AiProceduralGetPluginData(p), nullptr);
      // The options node is not a procedural, so it has no plug-in data even while the library is
      // loaded.
      EXPECT_EQ(AiProceduralGetPluginData(AiUniverseGetOptions()), nullptr);
      AiEnd();
      std::vector<std::string> lines = ProcLines(capture);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), "plugin-init") << "session " << session;
      EXPECT_EQ(lines.back(), "plugin-cleanup inits=1 max-concurrent=1") << "session " << session;
   }
}

TEST(ProceduralTest, SceneFileProceduralsAddTheirNodes)
{
   // The xres of 7 differs from the 320 expected below, so a file that overwrote the session's
   // options would be noticed.
   std::string sub = WriteTemp("sub_scene.ass", "options\n{\n xres 7\n}\n"
                                                "lambert\n{\n name subShader\n}\n"
                                                "polymesh\n{\n name subMesh\n shader subShader\n}\n");
   AiBegin();
   AtNode* p = Procedural("fromFile", "", true, sub);
   EXPECT_EQ(AiStandinExpandProcedurals(1), AI_SUCCESS);
   AtNode* mesh = AiNodeLookUpByName("subMesh");
   ASSERT_NE(mesh, nullptr);
   EXPECT_EQ(AiNodeGetParent(mesh), p);
   EXPECT_EQ(AiNodeGetPtr(mesh, "shader"), AiNodeLookUpByName("subShader"));
   EXPECT_EQ(AiNodeGetInt(AiUniverseGetOptions(), "xres"), 320) << "the file's options block is ignored";
   // A node created after the expansion must have no parent, which shows that the parent
   // assignment ends with the file's load.
   EXPECT_EQ(AiNodeGetParent(AiNode("flat")), nullptr) << "only nodes of the file get the parent";
   AiEnd();
}

TEST(ProceduralTest, SceneFileThatNamesItselfStopsAtTheDepthLimit)
{
   const std::string self = TempPath("self_scene.ass");
   WriteTemp("self_scene.ass", "polymesh\n{\n name again\n}\n"
                               "procedural\n{\n name inner\n dso \"" + self + "\"\n load_at_init on\n}\n");
   AiStandinMessageCapture capture;
   AiBegin();
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   Procedural("outer", "", true, self);
   EXPECT_EQ(AiStandinExpandProcedurals(4), AI_ERROR);
   int procedurals = 0;
   AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_SHAPE);
   while (!AiNodeIteratorFinished(it))
      if (AiNodeIs(AiNodeIteratorGetNext(it), "procedural"))
         ++procedurals;
   AiNodeIteratorDestroy(it);
   AiEnd();
   AiMsgSetConsoleFlags(AI_LOG_WARNINGS | AI_LOG_ERRORS);
   EXPECT_EQ(procedurals, 17) << "the outer node and sixteen levels below it";
   const std::vector<std::string> errors = capture.Lines(AI_LOG_ERRORS);
   ASSERT_EQ(errors.size(), 1u);
   EXPECT_NE(errors[0].find("nested more than 16 deep"), std::string::npos) << errors[0];
}

/// Which of a thread's nodes the many-threads test destroys (20 of them).
bool Destroyed(int i) { return i < 140 && i % 7 == 3; }

TEST(ProceduralTest, NodesMadeAndLookedUpFromManyThreads)
{
   AiBegin();
   // Enough nodes that the session end frees them on several threads.
   const int threads = 8, perThread = 700;
   std::atomic<int> wrong{ 0 };
   std::vector<std::thread> pool;
   for (int t = 0; t < threads; ++t)
      pool.emplace_back([t, &wrong] {
         for (int i = 0; i < perThread; ++i)
         {
            const std::string name = "t" + std::to_string(t) + "_" + std::to_string(i);
            AtNode* n = AiNode("polymesh");
            AiNodeSetStr(n, "name", name.c_str());
            AiNodeSetArray(n, "vlist", AiArrayAllocate(3, 1, AI_TYPE_POINT));
            if (AiNodeLookUpByName(name.c_str()) != n)
               ++wrong;
            // Another thread's node, whether it exists yet or not.
            const std::string other = "t" + std::to_string((t + 1) % threads) + "_" + std::to_string(i);
            AtNode* o = AiNodeLookUpByName(other.c_str());
            if (o && std::string(AiNodeGetName(o)) != other)
               ++wrong;
         }
      });
   for (std::thread& th : pool)
      th.join();
   EXPECT_EQ(wrong, 0);
   for (int t = 0; t < threads; ++t)
      for (int i = 0; i < perThread; ++i)
      {
         const std::string name = "t" + std::to_string(t) + "_" + std::to_string(i);
         if (Destroyed(i))
         {
            EXPECT_TRUE(AiNodeDestroy(AiNodeLookUpByName(name.c_str()))) << name;
         }
      }
   AtNode* last = AiNode("sphere");
   AiNodeSetStr(last, "name", "last");
   // Every thread's nodes in the order it made them, the destroyed ones
   // gone, and the node made after the threads ended last.
   std::vector<int> seen(threads, -1);
   int meshes = 0;
   AtNode* final = nullptr;
   AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_SHAPE);
   while (!AiNodeIteratorFinished(it))
      if (AtNode* n = AiNodeIteratorGetNext(it))
      {
         final = n;
         int t = -1, i = -1;
         if (std::sscanf(AiNodeGetName(n), "t%d_%d", &t, &i) != 2)
            continue;
         ++meshes;
         ASSERT_TRUE(t >= 0 && t < threads) << AiNodeGetName(n);
         EXPECT_GT(i, seen[t]) << AiNodeGetName(n);
         EXPECT_FALSE(Destroyed(i)) << AiNodeGetName(n) << " was destroyed";
         seen[t] = i;
      }
   AiNodeIteratorDestroy(it);
   EXPECT_EQ(final, last);
   EXPECT_EQ(meshes, threads * (perThread - 20));
   AiEnd();
}

TEST(ProceduralTest, WriteWithOpenProceduralsExpandsFirst)
{
   AiBegin();
   Procedural("w", "count=2", true);
   std::string path = TempPath("open_procs.ass");
   // Nothing was expanded before this call, so the write itself must create the children.
   ASSERT_EQ(AiASSWrite(path.c_str(), AI_NODE_ALL, true, true), 0);
   std::string text = ReadFile(path);
   // Numbering starts at 0, so w_mesh1 is the last of the two children.
   EXPECT_NE(text.find("name w_mesh1"), std::string::npos);
   AiEnd();
}

} // namespace
