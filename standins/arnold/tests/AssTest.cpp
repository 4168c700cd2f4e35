// Scene files: the shared samples, round trips, the text rules and the
// encoded arrays.
#include "SceneSnapshot.h"
#include "TestSupport.h"

#include <dirent.h>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace
{

// Drives the scene loader and writer and checks the nodes, messages and text that come out.
// Samples found on disk become test parameters; each is loaded, written and reloaded in sessions
// the test opens itself, and damaged copies are tried too. Other tests pass small hand-written
// scenes through Load within the fixture's session and look nodes up by name. Node pointers die
// with AiEnd, so checks across sessions compare snapshots or repeat the lookup. The sample list is
// sorted because readdir promises no order, and is empty when the directory cannot be opened.
std::vector<std::string> SampleScenes()
{
   std::vector<std::string> files;
   std::string dir = SharedData("ass");
   if (DIR* d = opendir(dir.c_str()))
   {
      while (dirent* e = readdir(d))
      {
         std::string n = e->d_name;
         if (n.size() > 4 && n.substr(n.size() - 4) == ".ass")
            files.push_back(n);
      }
      closedir(d);
   }
   std::sort(files.begin(), files.end());
   return files;
}

class SampleSceneTest : public ::testing::TestWithParam<std::string>
{
};

// Each sample loads (the Arnold 4 ones without an error), and writing it and
// loading the result again gives the same nodes and values.
TEST_P(SampleSceneTest, LoadsAndRoundTrips)
{
   const std::string file = SharedData("ass/" + GetParam());
   const bool arnold5 = GetParam().find("rs_pbrt") != std::string::npos;
   const std::string out = TempPath("roundtrip_" + GetParam());

   AiBegin();
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   std::map<std::string, std::string> first;
   {
      AiStandinMessageCapture capture;
      ASSERT_EQ(AiASSLoad(file.c_str(), AI_NODE_ALL), 0) << file;
      if (!arnold5)
      {
         // The [0] after << is reached only when the expectation fails, that is when there is at
         // least one line to show.
         EXPECT_TRUE(capture.Lines(AI_LOG_ERRORS).empty()) << capture.Lines(AI_LOG_ERRORS)[0];
      }
      first = SnapshotUniverse();
      EXPECT_GE(first.size(), 1u);
      ASSERT_EQ(AiASSWrite(out.c_str(), AI_NODE_ALL, false, true), 0);
   }
   // A fresh session empties the universe. Without it the nodes of the first load would still be
   // there, and the second snapshot could match whatever the written file holds.
   AiEnd();

   AiBegin();
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   {
      AiStandinMessageCapture capture;
      ASSERT_EQ(AiASSLoad(out.c_str(), AI_NODE_ALL), 0);
      EXPECT_TRUE(capture.Lines(AI_LOG_ERRORS | AI_LOG_WARNINGS).empty())
         << "written file reloads with: " << capture.Lines(AI_LOG_ERRORS | AI_LOG_WARNINGS)[0];
   }
   std::map<std::string, std::string> second = SnapshotUniverse();
   AiEnd();

   // Equal sizes plus a match for each entry of first rule out extra nodes in second. A name
   // missing from second gets an empty string from operator[], which is then compared with the
   // expected values.
   ASSERT_EQ(first.size(), second.size());
   for (const auto& node : first)
      EXPECT_EQ(node.second, second[node.first]) << "node " << node.first;
}

INSTANTIATE_TEST_SUITE_P(SharedData, SampleSceneTest, ::testing::ValuesIn(SampleScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                            std::string n = info.param.substr(0, info.param.size() - 4);
                            // GoogleTest accepts only letters, digits and underscores here and
                            // wants each name once, so a-b.ass and a_b.ass could not both be
                            // samples. The cast matters because isalnum is undefined for negative
                            // char values.
                            for (char& c : n)
                               if (!isalnum(static_cast<unsigned char>(c)))
                                  c = '_';
                            return n;
                         });

// Damaged copies of every sample (cut short, bytes overwritten) load or fail
// cleanly, never crash or hang.
TEST_P(SampleSceneTest, DamagedCopiesFailCleanly)
{
   const std::string original = ReadFile(SharedData("ass/" + GetParam()));
   // Variants from 20 on take positions modulo text.size(), which would divide by zero on an empty
   // sample.
   ASSERT_FALSE(original.empty());
   const char junk[] = { '{', '}', '"', '#', '\n', ' ', '9', '-', 'z', '!', '[', '.', '\0' };
   uint32_t seed = 12345;
   // A linear congruential generator with a fixed seed repeats the same damage, so a failing
   // variant can be run again. Unsigned overflow wraps by definition, and the shift drops the low
   // bits, whose pattern repeats soonest.
   auto next = [&seed]() {
      seed = seed * 1103515245u + 12345u;
      return seed >> 8;
   };
   AiMsgSetConsoleFlags(AI_LOG_NONE);
   // Variants 0 to 19 cut the text, 20 to 39 overwrite eight places, some of which may coincide.
   // For a sample of 1000 bytes, variant 0 is an empty file, variant 7 keeps 350 bytes and variant
   // 19 keeps 950.
   for (int variant = 0; variant < 40; ++variant)
   {
      std::string text = original;
      if (variant < 20)
         text.resize(original.size() * static_cast<size_t>(variant) / 20);
      else
         for (int i = 0; i < 8; ++i)
            text[next() % text.size()] = junk[next() % sizeof junk];
      AiBegin();
      AiMsgSetConsoleFlags(AI_LOG_NONE);
      std::string path = WriteTemp("damaged_" + GetParam(), text);
      int status = AiASSLoad(path.c_str(), AI_NODE_ALL);
      // The file exists, so an opening error is not accepted here; the load either succeeds or
      // reports bad content.
      EXPECT_TRUE(status == AI_SUCCESS || status == AI_ERROR) << "variant " << variant;
      EXPECT_EQ(AiASSWrite(TempPath("damaged_out_" + GetParam()).c_str(), AI_NODE_ALL, false, true), AI_SUCCESS);
      AiEnd();
   }
   AiMsgSetConsoleFlags(AI_LOG_WARNINGS | AI_LOG_ERRORS);
}

// Guards the parameterised suite: with a wrong or empty directory it would have no samples to run
// and could pass unnoticed.
TEST(SampleScenes, AreThere)
{
   EXPECT_GE(SampleScenes().size(), 9u) << "expected the samples in " << SharedData("ass");
}

class AssLoadTest : public SessionTest
{
protected:
   // Returns the loader's status. Each call adds to the universe of the test's session, so a test
   // that loads twice still has the nodes of the first load.
   int Load(const std::string& name, const std::string& text, int mask = AI_NODE_ALL)
   {
      return AiASSLoad(WriteTemp(name, text).c_str(), mask);
   }
};

TEST_F(AssLoadTest, ReadsValuesOfEveryKind)
{
   ASSERT_EQ(Load("values.ass",
                  "# comment line\n"
                  "options\n{\n xres 100 # trailing comment\n bucket_scanning hilbert\n}\n"
                  "polymesh\n{\n name \"mesh|with|bars\"\n visibility 65522\n smoothing true\n"
                  " subdiv_type \"catclark\"\n subdiv_adaptive_metric 1\n"
                  " nsides 2 1 BYTE 3 3\n vlist 2 1 VECTOR\n 1 2 3\n 4 5 6\n"
                  " matrix\n 1 0 0 0\n 0 1 0 0\n 0 0 1 0\n 7 8 9 1\n"
                  " shader \"later\"\n"
                  " declare Cd varying RGB\n Cd 2 1 RGB 1 0 0 0 1 0\n"
                  " declare tag constant STRING\n tag bare_word\n"
                  " declare weights constant ARRAY FLOAT\n weights 0.5\n"
                  "}\n"
                  "lambert\n{\n name later\n Kd 0.25\n Kd_color 0.1 0.2 0.3\n}\n"),
             0);
   AtNode* options = AiUniverseGetOptions();
   EXPECT_EQ(AiNodeGetInt(options, "xres"), 100);
   EXPECT_STREQ(AiNodeGetStr(options, "bucket_scanning"), "hilbert");
   AtNode* mesh = AiNodeLookUpByName("mesh|with|bars");
   ASSERT_NE(mesh, nullptr);
   // 65522 is 0xFFF2 and the parameter is a BYTE, so only the low eight bits, 0xF2, remain.
   EXPECT_EQ(AiNodeGetByte(mesh, "visibility"), 0xF2);
   EXPECT_TRUE(AiNodeGetBool(mesh, "smoothing"));
   EXPECT_STREQ(AiNodeGetStr(mesh, "subdiv_type"), "catclark");
   EXPECT_STREQ(AiNodeGetStr(mesh, "subdiv_adaptive_metric"), "edge_length");
   AtArray* nsides = AiNodeGetArray(mesh, "nsides");
   // The file says BYTE, but the array takes the type of the parameter, as does the VECTOR data
   // given for vlist.
   ASSERT_EQ(nsides->type, AI_TYPE_UINT);
   EXPECT_EQ(AiArrayGetUInt(nsides, 1), 3u);
   AtArray* vlist = AiNodeGetArray(mesh, "vlist");
   ASSERT_EQ(vlist->nelements, 2u);
   EXPECT_EQ(AiArrayGetPnt(vlist, 1).z, 6.0f);
   AtMatrix m;
   AiNodeGetMatrix(mesh, "matrix", m);
   EXPECT_EQ(m[3][0], 7.0f);
   EXPECT_EQ(m[3][2], 9.0f);
   // The name refers to a node defined further down, so the reference can only be settled once
   // that block has been read. A single name fills a one-element array.
   AtArray* shader = AiNodeGetArray(mesh, "shader");
   ASSERT_EQ(shader->nelements, 1u);
   EXPECT_EQ(AiArrayGetPtr(shader, 0), AiNodeLookUpByName("later")) << "forward reference resolved";
   EXPECT_EQ(AiArrayGetRGB(AiNodeGetArray(mesh, "Cd"), 1).g, 1.0f);
   EXPECT_STREQ(AiNodeGetStr(mesh, "tag"), "bare_word");
   EXPECT_EQ(AiArrayGetFlt(AiNodeGetArray(mesh, "weights"), 0), 0.5f);
}

TEST_F(AssLoadTest, DeclarationsInEitherCase)
{
   // Other writers spell categories and types in upper or mixed case.
   ASSERT_EQ(Load("declare_case.ass",
                  "polymesh\n{\n name m\n"
                  " declare Cd UNIFORM rgb\n Cd 1 1 RGB 0.5 0.25 1\n"
                  " declare tag Constant String\n tag \"hi\"\n"
                  " declare w CONSTANT array float\n w 2 1 FLOAT 1 2\n"
                  " declare flag constant Bool\n flag on\n"
                  "}\n"),
             0);
   AtNode* mesh = AiNodeLookUpByName("m");
   ASSERT_NE(mesh, nullptr);
   const AtUserParamEntry* cd = AiNodeLookUpUserParameter(mesh, "Cd");
   ASSERT_NE(cd, nullptr);
   EXPECT_EQ(AiUserParamGetCategory(cd), AI_USERDEF_UNIFORM);
   EXPECT_EQ(AiArrayGetRGB(AiNodeGetArray(mesh, "Cd"), 0).g, 0.25f);
   EXPECT_STREQ(AiNodeGetStr(mesh, "tag"), "hi");
   EXPECT_EQ(AiArrayGetFlt(AiNodeGetArray(mesh, "w"), 1), 2.0f);
   EXPECT_TRUE(AiNodeGetBool(mesh, "flag"));
}

TEST_F(AssLoadTest, ResolvesLinksOfEveryFormInAnyOrder)
{
   ASSERT_EQ(Load("links.ass",
                  "standard\n{\n name target\n Kd_color whole\n Ks_color.r part.g\n emission_color part.r\n}\n"
                  "lambert\n{\n name whole\n}\n"
                  "flat\n{\n name part\n}\n"
                  "flat\n{\n name dotted.r\n}\n"
                  "lambert\n{\n name viaDot\n Kd_color dotted.r\n}\n"),
             0);
   AtNode* target = AiNodeLookUpByName("target");
   // 99 is no possible component, so a call that leaves comp untouched is noticed. The result is
   // -1 for a whole output and counts from 0 for r, then g.
   int comp = 99;
   EXPECT_EQ(AiNodeGetLink(target, "Kd_color", &comp), AiNodeLookUpByName("whole"));
   EXPECT_EQ(comp, -1);
   EXPECT_EQ(AiNodeGetLink(target, "Ks_color.r", &comp), AiNodeLookUpByName("part"));
   EXPECT_EQ(comp, 1);
   EXPECT_EQ(AiNodeGetLink(target, "emission_color", &comp), AiNodeLookUpByName("part"));
   EXPECT_EQ(comp, 0);
   // A name with a dot is taken whole before it is split.
   EXPECT_EQ(AiNodeGetLink(AiNodeLookUpByName("viaDot"), "Kd_color", &comp), AiNodeLookUpByName("dotted.r"));
   EXPECT_EQ(comp, -1);
}

TEST_F(AssLoadTest, SkipsUnknownTypesAndParametersWithWarnings)
{
   AiStandinMessageCapture capture;
   ASSERT_EQ(Load("unknown.ass",
                  "mystery_shader\n{\n name m\n color 1 2 3\n nested { } \n}\n"
                  "lambert\n{\n name l\n no_such_param 1 2 3\n other_unknown 3 1 FLOAT\n 1 2\n 3\n Kd 0.5\n}\n"),
             0);
   EXPECT_EQ(AiNodeLookUpByName("m"), nullptr);
   ASSERT_NE(AiNodeLookUpByName("l"), nullptr);
   EXPECT_FLOAT_EQ(AiNodeGetFlt(AiNodeLookUpByName("l"), "Kd"), 0.5f) << "values after skipped lines are read";
   std::vector<std::string> warnings = capture.Lines(AI_LOG_WARNINGS);
   // One warning for the skipped block and one for each unknown parameter. The inner braces must
   // be paired while skipping, or the block would seem to end early, and the values of
   // other_unknown must be skipped across two lines.
   ASSERT_EQ(warnings.size(), 3u);
   EXPECT_NE(warnings[0].find("unknown node type \"mystery_shader\""), std::string::npos) << warnings[0];
   EXPECT_NE(warnings[1].find(":10:"), std::string::npos) << "the warning names the line: " << warnings[1];
   EXPECT_TRUE(capture.Lines(AI_LOG_ERRORS).empty());
}

TEST_F(AssLoadTest, SkipsNodeTypesOutsideTheMask)
{
   ASSERT_EQ(Load("mask.ass",
                  "lambert\n{\n name shaderNode\n}\n"
                  "point_light\n{\n name lightNode\n}\n"
                  "gaussian_filter\n{\n name filterNode\n}\n",
                  AI_NODE_ALL & ~(AI_NODE_LIGHT | AI_NODE_FILTER)),
             0);
   EXPECT_NE(AiNodeLookUpByName("shaderNode"), nullptr);
   EXPECT_EQ(AiNodeLookUpByName("lightNode"), nullptr);
   EXPECT_EQ(AiNodeLookUpByName("filterNode"), nullptr);
}

// A scene that must fail to load, with the line, counted from 1, that its error has to name.
struct MalformedCase
{
   const char* label;
   const char* text;
   int line;
};

TEST_F(AssLoadTest, RefusesMalformedFilesNamingTheLine)
{
   const MalformedCase cases[] = {
      { "unclosed block", "lambert\n{\n name a\n Kd 0.5\n", 5 },
      { "missing brace", "lambert\n name a\n}\n", 2 },
      { "bad number", "lambert\n{\n name a\n Kd 0.5\n Kd_color 1 x2 3\n}\n", 5 },
      { "short array", "polymesh\n{\n name p\n nsides 4 1 UINT 3 3\n}\n", 5 },
      { "huge array", "polymesh\n{\n name p\n vlist 4000000000 1 POINT 1 2 3\n}\n", 4 },
      { "unterminated string", "lambert\n{\n name \"abc\n}\n", 5 },
      { "bad declaration", "lambert\n{\n declare x sometimes FLOAT\n}\n", 3 },
      { "bad b85", "polymesh\n{\n vlist 2 1 b85POINT\n aDq99\n}\n", 3 },
      { "stray brace", "}\n", 1 },
   };
   for (const MalformedCase& c : cases)
   {
      AiStandinMessageCapture capture;
      EXPECT_EQ(Load("malformed.ass", c.text), AI_ERROR) << c.label;
      std::vector<std::string> errors = capture.Lines(AI_LOG_ERRORS);
      ASSERT_EQ(errors.size(), 1u) << c.label;
      EXPECT_NE(errors[0].find("malformed.ass:" + std::to_string(c.line) + ":"), std::string::npos)
         << c.label << ": " << errors[0];
   }
}

TEST_F(AssLoadTest, MissingFileIsAnOpeningError)
{
   AiStandinMessageCapture capture;
   EXPECT_EQ(AiASSLoad(TempPath("does-not-exist.ass").c_str(), AI_NODE_ALL), AI_ERROR_OPENING_FILE);
   EXPECT_EQ(capture.Lines(AI_LOG_ERRORS).size(), 1u);
}

TEST_F(AssLoadTest, OnlyRegularFilesOfBoundedSizeAreRead)
{
   const std::string fifo = TempPath("scene.fifo");
   std::remove(fifo.c_str());
   ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
   const std::string folder = TempPath("scene-folder.ass");
   mkdir(folder.c_str(), 0755);
   // Sparse: past the size limit without taking the disk space.
   const std::string huge = TempPath("huge.ass");
   {
      FILE* f = std::fopen(huge.c_str(), "w");
      ASSERT_NE(f, nullptr);
      ASSERT_EQ(ftruncate(fileno(f), (off_t(1) << 30) + 1), 0);
      std::fclose(f);
   }
   const struct
   {
      std::string path;
      const char* why;
   } cases[] = {
      { fifo, "is not a regular file" },
      { folder, "is a folder" },
      { huge, "larger than the limit of 1073741824 bytes" },
   };
   for (const auto& c : cases)
   {
      AiStandinMessageCapture capture;
      EXPECT_EQ(AiASSLoad(c.path.c_str(), AI_NODE_ALL), AI_ERROR_OPENING_FILE) << c.path;
      const std::vector<std::string> errors = capture.Lines(AI_LOG_ERRORS);
      ASSERT_EQ(errors.size(), 1u) << c.path;
      EXPECT_NE(errors[0].find(c.path), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
   }
   // An include of one of them is skipped with a warning; the rest loads.
   AiStandinMessageCapture capture;
   EXPECT_EQ(Load("includes_fifo.ass", "include \"" + fifo + "\"\nflat\n{\n name afterFifo\n}\n"), 0);
   EXPECT_NE(AiNodeLookUpByName("afterFifo"), nullptr);
   ASSERT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 1u);
   EXPECT_NE(capture.Lines(AI_LOG_WARNINGS)[0].find("is not a regular file"), std::string::npos);
   std::remove(fifo.c_str());
   std::remove(huge.c_str());
}

// An encoded array and its expected values. One of floats and uints is left empty, and that
// decides how the result is compared; floats holds x, y and z of each element in turn.
struct B85Case
{
   const char* label;
   const char* param;
   const char* text;
   std::vector<float> floats;
   std::vector<unsigned> uints;
};

// Worked vectors of the encoding, decoded through the loader.
TEST_F(AssLoadTest, DecodesEncodedArrays)
{
   // 0.99999994f is the largest float below 1, so the nlist case shows that decoding keeps the
   // exact bits. The last case grows fifteen characters of data into 3910 values.
   const B85Case cases[] = {
      { "point groups and runs", "vlist",
        "vlist 8 1 b85POINT\n!aDq99$$$$&!89+]c$$$$&aDq9989+]caDq99!89+]c$$$$)aDq9989+]caDq99!89+]c$$$$&!aDq99$$$$("
        "89+]c!aDq99$$$$&\n",
        { -.5f, -.5f, .5f, .5f, -.5f, .5f, -.5f, .5f, .5f, .5f, .5f, .5f, -.5f, .5f, -.5f, .5f, .5f, -.5f,
          -.5f, -.5f, -.5f, .5f, -.5f, -.5f },
        {} },
      { "shortcuts and near-unit values", "nlist", "nlist 2 1 b85VECTOR\nzz8Fcb8aRT=dy8Fcb9\n",
        { 0, 0, 0.99999994f, -1.0f, 1.0f, 1.0f }, {} },
      { "8-bit packing", "vidxs", "vidxs 24 1 b85UINT\nB$ZuK*%<ho2%s\\>:$$-?2$vMr4%<MT0\n", {},
        { 0, 1, 3, 2, 2, 3, 5, 4, 4, 5, 7, 6, 6, 7, 1, 0, 1, 7, 5, 3, 6, 0, 2, 4 } },
      { "space after the packing letter", "vidxs", "vidxs 24 1 b85UINT\nB $?ZE*$vMi2%XA8:&9@i2&9e54$$6<0\n", {},
        { 0, 2, 3, 1, 2, 4, 5, 3, 4, 6, 7, 5, 6, 0, 1, 7, 1, 3, 5, 7, 6, 4, 2, 0 } },
      { "run with a partial tail", "nsides", "nsides 3910 1 b85UINT\nB!$v;Z0$$$/N$v;\n", {},
        std::vector<unsigned>(3910, 3u) },
   };
   for (const B85Case& c : cases)
   {
      AiStandinMessageCapture capture;
      std::string text = std::string("polymesh\n{\n name p\n ") + c.text + "}\n";
      ASSERT_EQ(Load("b85.ass", text), 0) << c.label;
      AtArray* a = AiNodeGetArray(AiNodeLookUpByName("p"), c.param);
      ASSERT_NE(a, nullptr);
      if (!c.floats.empty())
      {
         ASSERT_EQ(size_t(a->nelements) * 3, c.floats.size()) << c.label;
         // Value i is component i % 3 of element i / 3: value 7 is the y of element 2.
         for (size_t i = 0; i < c.floats.size(); ++i)
            EXPECT_EQ(AiArrayGetVec(a, AtUInt32(i / 3))[unsigned(i % 3)], c.floats[i]) << c.label << " value " << i;
      }
      else
      {
         ASSERT_EQ(a->nelements, c.uints.size()) << c.label;
         for (size_t i = 0; i < c.uints.size(); ++i)
            ASSERT_EQ(AiArrayGetUInt(a, AtUInt32(i)), c.uints[i]) << c.label << " value " << i;
      }
      EXPECT_TRUE(capture.Lines(AI_LOG_ERRORS | AI_LOG_WARNINGS).empty()) << c.label;
      // Each case names its node p, so the old one must go before the next lookup by that name.
      AiNodeDestroy(AiNodeLookUpByName("p"));
   }
}

TEST_F(AssLoadTest, TenBitPackingMasksTheTopBits)
{
   // Words carry three 10-bit values; bits 30-31 set by some writers are ignored.
   // 0xC0000000 | 3 << 20 | 2 << 10 | 1 and then 0x00000004.
   std::vector<uint32_t> words = { 0xC0000000u | (3u << 20) | (2u << 10) | 1u, 4u };
   std::string text = "F";
   for (uint32_t w : words)
   {
      char d[6] = {};
      // Writes the word as five base-85 digits, most significant first, each offset by 36, the
      // code of $. The word 4 becomes $$$$( since 36 + 4 is the code of the bracket. The sixth
      // char stays zero and ends the string for the append.
      for (int i = 4; i >= 0; --i, w /= 85)
         d[i] = static_cast<char>(36 + w % 85);
      text += d;
   }
   ASSERT_EQ(Load("ten.ass", "polymesh\n{\n name p\n vidxs 4 1 b85UINT\n" + text + "\n}\n"), 0);
   AtArray* a = AiNodeGetArray(AiNodeLookUpByName("p"), "vidxs");
   ASSERT_EQ(a->nelements, 4u);
   // The low ten bits come first, so the first word yields 1, 2 and 3, and the second yields 4
   // with its other two fields unused.
   EXPECT_EQ(AiArrayGetUInt(a, 0), 1u);
   EXPECT_EQ(AiArrayGetUInt(a, 1), 2u);
   EXPECT_EQ(AiArrayGetUInt(a, 2), 3u);
   EXPECT_EQ(AiArrayGetUInt(a, 3), 4u);
}

TEST_F(AssLoadTest, UnknownEncodingsAreSkippedWithAWarning)
{
   AiStandinMessageCapture capture;
   ASSERT_EQ(Load("b85unknown.ass", "polymesh\n{\n name p\n vidxs 3 1 b85UINT\nQ$$$$$\n shidxs 2 1 b85BYTE\n"
                                    "$$$$$\n smoothing on\n}\n"),
             0);
   AtNode* p = AiNodeLookUpByName("p");
   // The vidxs data starts with a letter that names no known packing, and shidxs has a type that
   // is not decoded. Both are passed over together with their data, and the load still returns 0.
   EXPECT_EQ(AiNodeGetArray(p, "vidxs")->nelements, 0u);
   EXPECT_TRUE(AiNodeGetBool(p, "smoothing")) << "reading goes on after the skipped values";
   EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 2u);
   EXPECT_TRUE(capture.Lines(AI_LOG_ERRORS).empty());
}

TEST_F(AssLoadTest, IncludesAFileBesideTheIncludingOne)
{
   WriteTemp("included.ass", "lambert\n{\n name fromInclude\n}\n");
   ASSERT_EQ(Load("including.ass", "include \"included.ass\"\nflat\n{\n name own\n}\n"), 0);
   EXPECT_NE(AiNodeLookUpByName("fromInclude"), nullptr);
   EXPECT_NE(AiNodeLookUpByName("own"), nullptr);
}

TEST_F(AssLoadTest, WritesOnlyMaskedNodesAndReadsThemBack)
{
   AtNode* light = AiNode("point_light");
   AiNodeSetStr(light, "name", "lamp");
   AiNodeSetFlt(light, "intensity", 3);
   AtNode* shader = AiNode("flat");
   AiNodeSetStr(shader, "name", "quoted \"name\"");
   AiNodeSetRGB(shader, "color", 0.1f, 0.2f, 0.3f);
   // The light's color is fed by the shader, so the write limited to lights meets a link to a node
   // outside the mask and must not write that node.
   AiNodeLink(shader, "color", light);
   std::string path = TempPath("masked.ass");
   ASSERT_EQ(AiASSWrite(path.c_str(), AI_NODE_LIGHT, false, true), 0);
   std::string text = ReadFile(path);
   EXPECT_NE(text.find("point_light"), std::string::npos);
   EXPECT_EQ(text.find("flat"), std::string::npos);
   EXPECT_EQ(text.find("options"), std::string::npos);

   ASSERT_EQ(AiASSWrite(path.c_str(), AI_NODE_ALL, false, true), 0);
   // Ends the fixture's session and opens another. The pointers light and shader are dead from
   // here on, so the nodes are found again by name, quotes included.
   AiEnd();
   AiBegin();
   ASSERT_EQ(AiASSLoad(path.c_str(), AI_NODE_ALL), 0);
   AtNode* back = AiNodeLookUpByName("quoted \"name\"");
   ASSERT_NE(back, nullptr);
   EXPECT_FLOAT_EQ(AiNodeGetRGB(back, "color").g, 0.2f);
   EXPECT_FLOAT_EQ(AiNodeGetFlt(AiNodeLookUpByName("lamp"), "intensity"), 3.0f);
   EXPECT_EQ(AiNodeGetLink(AiNodeLookUpByName("lamp"), "color"), back);
}

TEST_F(AssLoadTest, WritesLargeArraysEncodedWhenAskedAndReadsThemBack)
{
   AtNode* mesh = AiNode("polymesh");
   AiNodeSetStr(mesh, "name", "m");
   // 301 leaves a remainder of 1 when divided by 2, 3 or 4, so a word packed with that many values
   // ends up partly filled at the tail. The largest value decides the packing: 6 in small, 30000
   // in wide, and 30000000 in huge, which is beyond 16 bits.
   const AtUInt32 n = 301;
   AtArray* points = AiArrayAllocate(n, 2, AI_TYPE_POINT);
   AtArray* small = AiArrayAllocate(n, 1, AI_TYPE_UINT);
   AtArray* wide = AiArrayAllocate(n, 1, AI_TYPE_UINT);
   AtArray* huge = AiArrayAllocate(n, 1, AI_TYPE_UINT);
   AtArray* uvs = AiArrayAllocate(n, 1, AI_TYPE_POINT2);
   for (AtUInt32 i = 0; i < n; ++i)
   {
      AiArraySetPnt(points, i, AiPoint(i * 0.1f, -1.0f, i % 3 == 0 ? 1.0f : 0.0f));
      // The second motion key follows the first in the same array: with n at 301, element 2 of
      // that key is at index 303.
      AiArraySetPnt(points, n + i, AiPoint(1e-30f, 3.0f, -0.0f));
      AiArraySetUInt(small, i, i % 7);
      AiArraySetUInt(wide, i, i * 100);
      AiArraySetUInt(huge, i, i * 100000);
      AiArraySetPnt2(uvs, i, AiPoint2(0.5f, i / 301.0f));
   }
   AiNodeSetArray(mesh, "vlist", points);
   AiNodeSetArray(mesh, "vidxs", small);
   AiNodeSetArray(mesh, "nidxs", wide);
   AiNodeSetArray(mesh, "uvidxs", huge);
   AiNodeSetArray(mesh, "uvlist", uvs);
   AiNodeSetArray(mesh, "nsides", AiArray(4, 1, AI_TYPE_UINT, 3, 3, 3, 3));
   std::map<std::string, std::string> before = SnapshotUniverse();

   std::string encoded = TempPath("encoded.ass"), plain = TempPath("plain.ass");
   ASSERT_EQ(AiASSWrite(encoded.c_str(), AI_NODE_ALL, false, true), 0);
   ASSERT_EQ(AiASSWrite(plain.c_str(), AI_NODE_ALL, false, false), 0);
   std::string text = ReadFile(encoded);
   EXPECT_NE(text.find("vlist 301 2 b85POINT\n"), std::string::npos);
   EXPECT_NE(text.find("uvlist 301 1 b85POINT2\n"), std::string::npos);
   EXPECT_NE(text.find("vidxs 301 1 b85UINT\n B"), std::string::npos);
   EXPECT_NE(text.find("nidxs 301 1 b85UINT\n C"), std::string::npos);
   EXPECT_NE(text.find("uvidxs 301 1 UINT\n"), std::string::npos) << "values of 65536 and more stay text";
   EXPECT_NE(text.find("nsides 4 1 UINT\n"), std::string::npos) << "small arrays stay text";
   EXPECT_EQ(ReadFile(plain).find("b85"), std::string::npos);
   // Both forms must give back the snapshot taken before writing, so the plain text has to carry
   // enough digits for each float.
   for (const std::string& file : { encoded, plain })
   {
      AiEnd();
      AiBegin();
      ASSERT_EQ(AiASSLoad(file.c_str(), AI_NODE_ALL), 0) << file;
      EXPECT_EQ(SnapshotUniverse(), before) << file;
   }
}

TEST_F(AssLoadTest, WriteToAnUnwritablePathFails)
{
   AiStandinMessageCapture capture;
   EXPECT_EQ(AiASSWrite(TempPath("no-such-dir/out.ass").c_str(), AI_NODE_ALL, false, true), AI_ERROR);
   EXPECT_EQ(capture.Lines(AI_LOG_ERRORS).size(), 1u);
}

TEST_F(AssLoadTest, SetAttributesParsesSceneText)
{
   AtNode* n = AiNode("standard");
   // The same syntax as inside a node block, without braces or line breaks; the type of the
   // parameter tells how many values to take.
   AiNodeSetAttributes(n, "Kd 0.25 Kd_color 1 0.5 0 specular_brdf \"ward_duer\"");
   EXPECT_FLOAT_EQ(AiNodeGetFlt(n, "Kd"), 0.25f);
   EXPECT_FLOAT_EQ(AiNodeGetRGB(n, "Kd_color").g, 0.5f);
   EXPECT_STREQ(AiNodeGetStr(n, "specular_brdf"), "ward_duer");
}

} // namespace
