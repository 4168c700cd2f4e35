// Node plug-ins: NodeLoader registration, metadata and evaluation through
// links (with the test shader library).
#include "TestSupport.h"

#include <atomic>
#include <fstream>
#include <cmath>
#include <thread>

#include <sys/stat.h>

namespace
{

// Exercises shader node types that come from a plug-in directory, from their registration to the
// colours they compute. The fixture loads the library into the session for each of its tests,
// which look up type entries or build small networks of test_mix, test_value and flat nodes.
// Evaluation writes its result into a shader globals object that the test creates and destroys.
// The PluginSessionTest cases open and close sessions themselves, because they check what starts
// and ends with one. Where callbacks or errors matter, the proof is the captured log text.
class PluginTest : public SessionTest
{
protected:
   // The base set-up comes first because loaded types belong to the current session.
   void SetUp() override
   {
      SessionTest::SetUp();
      AiLoadPlugins(STANDIN_TEST_PLUGIN_DIR);
   }
};

TEST_F(PluginTest, NodeLoaderRegistersEachTypeWithItsParameters)
{
   const AtNodeEntry* mix = AiNodeEntryLookUp("test_mix");
   const AtNodeEntry* value = AiNodeEntryLookUp("test_value");
   ASSERT_NE(mix, nullptr);
   ASSERT_NE(value, nullptr);
   EXPECT_EQ(AiNodeEntryGetType(mix), AI_NODE_SHADER);
   EXPECT_EQ(AiNodeEntryGetOutputType(mix), AI_TYPE_RGB);
   EXPECT_EQ(AiNodeEntryGetOutputType(value), AI_TYPE_FLOAT);
   EXPECT_STREQ(AiNodeEntryGetVersion(mix), AI_VERSION);
   EXPECT_NE(std::string(AiNodeEntryGetFilename(mix)).find("StandinTestShaders.so"), std::string::npos);
   // The type entry counts "name" as a parameter, so weight sits at index 3 here.
   const char* expected[] = { "name", "a", "b", "weight", "label", "mode" };
   ASSERT_EQ(AiNodeEntryGetNumParams(mix), 6);
   for (int i = 0; i < 6; ++i)
      EXPECT_STREQ(AiParamGetName(AiNodeEntryGetParameter(mix, i)), expected[i]);
   EXPECT_EQ(AiParamGetType(AiNodeEntryLookUpParameter(mix, "mode")), AI_TYPE_ENUM);
   EXPECT_FLOAT_EQ(AiParamGetDefault(AiNodeEntryLookUpParameter(mix, "weight"))->FLT, 0.5f);
   EXPECT_STREQ(AiParamGetDefault(AiNodeEntryLookUpParameter(mix, "label"))->STR, "mix");

   AtNode* node = AiNode("test_mix");
   ASSERT_NE(node, nullptr);
   AiNodeSetFlt(node, "weight", 0.125f);
   // The node's value array leaves "name" out: a is 0, b is 1 and weight is 2, one less than in
   // the type entry.
   EXPECT_FLOAT_EQ(AiNodeGetParams(node)[2].FLT, 0.125f) << "params are indexed like the shader's enum";
}

TEST_F(PluginTest, MetadataOfTheTypeAndOfParameters)
{
   const AtNodeEntry* mix = AiNodeEntryLookUp("test_mix");
   // Each variable starts with a value that differs from the expected one, so a call that returns
   // true without writing its result still fails the test.
   int id = 0;
   float min = -1, max = -1;
   bool linkable = true;
   EXPECT_TRUE(AiMetaDataGetInt(mix, nullptr, "maya.id", &id));
   EXPECT_EQ(id, 4242);
   EXPECT_TRUE(AiMetaDataGetFlt(mix, "weight", "min", &min));
   EXPECT_TRUE(AiMetaDataGetFlt(mix, "weight", "max", &max));
   EXPECT_EQ(min, 0.0f);
   EXPECT_EQ(max, 1.0f);
   EXPECT_TRUE(AiMetaDataGetBool(mix, "label", "linkable", &linkable));
   EXPECT_FALSE(linkable);
   EXPECT_FALSE(AiMetaDataGetFlt(mix, nullptr, "maya.id", &min)) << "no conversion from INT";
   EXPECT_FALSE(AiMetaDataGetFlt(mix, "weight", "softmin", &min));
   EXPECT_FALSE(AiMetaDataGetInt(mix, "a", "maya.id", &id)) << "type metadata is not a parameter's";
   // The weight parameter carries just min and max, hence the count of 2. The caller has to
   // destroy the iterator.
   AtMetaDataIterator* it = AiNodeEntryGetMetaDataIterator(mix, "weight");
   int count = 0;
   while (!AiMetaDataIteratorFinished(it))
   {
      const AtMetaDataEntry* e = AiMetaDataIteratorGetNext(it);
      EXPECT_STREQ(e->param, "weight");
      ++count;
   }
   AiMetaDataIteratorDestroy(it);
   EXPECT_EQ(count, 2);
}

// The label names the failing step, since a failure is reported at these shared lines and not at
// the call. EXPECT lets all three channels be reported.
void ExpectRGB(const AtRGB& c, float r, float g, float b, const char* label)
{
   EXPECT_NEAR(c.r, r, 1e-6f) << label;
   EXPECT_NEAR(c.g, g, 1e-6f) << label;
   EXPECT_NEAR(c.b, b, 1e-6f) << label;
}

TEST_F(PluginTest, EvaluatesOwnValuesAndLinkedShaders)
{
   AtNode* mix = AiNode("test_mix");
   AtShaderGlobals* sg = AiShaderGlobals();
   AiShaderEvaluate(mix, sg);
   // The mix is a * (1 - weight) + b * weight; with red in a, blue in b and weight 0.5 this gives
   // (0.5, 0, 0.5).
   ExpectRGB(sg->out.RGB, 0.5f, 0, 0.5f, "own values");

   AtNode* value = AiNode("test_value");
   AiNodeSetFlt(value, "value", 0.75f);
   // The link overrides the parameter's own 0.5, so weight becomes 0.75.
   ASSERT_TRUE(AiNodeLink(value, "weight", mix));
   AiShaderEvaluate(mix, sg);
   ExpectRGB(sg->out.RGB, 0.25f, 0, 0.75f, "weight through a link");

   AtNode* flat = AiNode("flat");
   AiNodeSetRGB(flat, "color", 0.2f, 0.4f, 0.6f);
   ASSERT_TRUE(AiNodeLink(flat, "b", mix));
   // Only the green component of a is linked; red and blue keep the node's own values.
   ASSERT_TRUE(AiNodeLinkOutput(flat, "b", mix, "a.g")); // a = (1, 0.6, 0)
   AiShaderEvaluate(mix, sg);
   // With weight still 0.75 this comes to (0.4, 0.45, 0.45).
   ExpectRGB(sg->out.RGB, 0.25f + 0.75f * 0.2f, 0.25f * 0.6f + 0.75f * 0.4f, 0.75f * 0.6f, "colour links");

   // This link replaces the one from test_value, so weight is now flat's red, 0.2. Index 2 in the
   // next call is weight in the value array's numbering.
   ASSERT_TRUE(AiNodeLinkOutput(flat, "r", mix, "weight"));
   EXPECT_NEAR(AiShaderEvalParamFuncFlt(sg, mix, 2), 0.2f, 1e-6f) << "output component into a float";
   AiNodeSetStr(mix, "mode", "first");
   AiShaderEvaluate(mix, sg);
   // Mode "first" returns a alone, whatever the weight, including its linked green.
   ExpectRGB(sg->out.RGB, 1, 0.6f, 0, "enum read through evaluation");
   AiShaderGlobalsDestroy(sg);
}

TEST_F(PluginTest, EvaluationFromManyThreadsInitialisesOnce)
{
   AtNode* mix = AiNode("test_mix");
   AiNodeSetStr(mix, "name", "shared");
   AtNode* value = AiNode("test_value");
   AiNodeLink(value, "weight", mix);
   // The capture must exist before the first evaluation, because that is what triggers the node's
   // initialisation.
   AiStandinMessageCapture capture;
   std::vector<std::thread> threads;
   std::atomic<int> wrong{ 0 };
   for (int t = 0; t < 8; ++t)
      threads.emplace_back([&] {
         // Each thread needs its own globals, as evaluation writes its result there; only the
         // nodes are shared.
         AtShaderGlobals* sg = AiShaderGlobals();
         for (int i = 0; i < 200; ++i)
         {
            AiShaderEvaluate(mix, sg);
            // The blue channel equals the weight, here test_value's default of 0.25.
            if (std::fabs(sg->out.RGB.b - 0.25f) > 1e-6f)
               ++wrong;
         }
         AiShaderGlobalsDestroy(sg);
      });
   for (std::thread& t : threads)
      t.join();
   EXPECT_EQ(wrong, 0);
   // Eight threads race for the first evaluation, yet exactly one initialize line may appear.
   EXPECT_EQ(capture.Lines(AI_LOG_INFO), std::vector<std::string>{ "[testshader] initialize shared" });
}

TEST_F(PluginTest, LinkCyclesStopWithAnError)
{
   AtNode* a = AiNode("test_mix");
   AtNode* b = AiNode("test_mix");
   // Each node feeds the other's a input, so evaluation must cut the recursion itself for this
   // test to return at all.
   AiNodeLink(a, "a", b);
   AiNodeLink(b, "a", a);
   AtShaderGlobals* sg = AiShaderGlobals();
   AiStandinMessageCapture capture;
   AiShaderEvaluate(a, sg);
   EXPECT_FALSE(capture.Lines(AI_LOG_ERRORS).empty());
   AiShaderGlobalsDestroy(sg);
}

// A folder of plug-ins may hold other hosts' libraries (a Maya plug-in, an
// extension of a bridge): scanning it passes them over quietly, while one
// named on its own is worth a warning.
TEST_F(PluginTest, LibrariesThatAreNoPluginsAreQuietInAFolderScan)
{
   const std::string folder = TempPath("foreign-plugins");
   mkdir(folder.c_str(), 0755);
   const std::string foreign = folder + "/ForeignHostPlugin.so";
   {
      std::ifstream in("/lib/x86_64-linux-gnu/libm.so.6", std::ios::binary);
      if (!in)
         GTEST_SKIP() << "no shared library to stand for a foreign plug-in";
      std::ofstream(foreign, std::ios::binary) << in.rdbuf();
   }
   AiStandinMessageCapture capture;
   AiLoadPlugins(folder.c_str());
   EXPECT_TRUE(capture.Lines(AI_LOG_WARNINGS).empty());
   AiLoadPlugin(foreign.c_str());
   ASSERT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 1u);
   EXPECT_NE(capture.Lines(AI_LOG_WARNINGS)[0].find("exports no NodeLoader"), std::string::npos);
}

TEST(PluginSessionTest, InitialiseOnceUpdateOnRenderFinishAtEnd)
{
   AiStandinMessageCapture capture;
   AiBegin();
   AiLoadPlugins(STANDIN_TEST_PLUGIN_DIR);
   AtNode* mix = AiNode("test_mix");
   AiNodeSetStr(mix, "name", "m");
   auto shaderLines = [&capture] {
      std::vector<std::string> lines;
      for (const std::string& l : capture.Lines(AI_LOG_INFO))
         if (l.compare(0, 12, "[testshader]") == 0)
            lines.push_back(l);
      return lines;
   };
   EXPECT_EQ(AiRender(AI_RENDER_MODE_CAMERA), AI_SUCCESS);
   ASSERT_NE(AiNodeGetLocalData(mix), nullptr);
   EXPECT_EQ(*static_cast<int*>(AiNodeGetLocalData(mix)), 7);
   EXPECT_EQ(shaderLines(), (std::vector<std::string>{ "[testshader] initialize m", "[testshader] update m" }))
      << "the first render updates what it initialises";
   AiRender(AI_RENDER_MODE_CAMERA);
   AiEnd();
   EXPECT_EQ(shaderLines(), (std::vector<std::string>{ "[testshader] initialize m", "[testshader] update m",
                                                      "[testshader] update m", "[testshader] finish m" }));
   // Plug-in types belong to the session.
   AiBegin();
   EXPECT_EQ(AiNodeEntryLookUp("test_mix"), nullptr);
   AiLoadPlugins(std::string(std::string("/nonexistent:") + STANDIN_TEST_PLUGIN_DIR).c_str());
   EXPECT_NE(AiNodeEntryLookUp("test_mix"), nullptr) << "a list of directories";
   AiEnd();
}

TEST(PluginSessionTest, PluginNodesInAScene)
{
   AiBegin();
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   AiLoadPlugins(STANDIN_TEST_PLUGIN_DIR);
   // The weight names a node that is defined later in the file, so the loader has to resolve it as
   // a link after reading on.
   std::string path = WriteTemp("plugin_nodes.ass", "test_mix\n{\n name m\n weight v\n mode add\n label \"hi\"\n}\n"
                                                     "test_value\n{\n name v\n value 0.5\n}\n");
   ASSERT_EQ(AiASSLoad(path.c_str(), AI_NODE_ALL), 0);
   AtNode* m = AiNodeLookUpByName("m");
   ASSERT_NE(m, nullptr);
   EXPECT_EQ(AiNodeGetLink(m, "weight"), AiNodeLookUpByName("v"));
   EXPECT_EQ(AiNodeGetInt(m, "mode"), 1);
   AiEnd();
   // The new session does not load the plug-ins, so both node types in the file are unknown. Each
   // costs one warning, and the load still returns 0.
   AiBegin();
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   AiStandinMessageCapture capture;
   ASSERT_EQ(AiASSLoad(path.c_str(), AI_NODE_ALL), 0) << "without the plug-ins the nodes are skipped";
   EXPECT_EQ(AiNodeLookUpByName("m"), nullptr);
   EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 2u);
   AiEnd();
}

} // namespace
