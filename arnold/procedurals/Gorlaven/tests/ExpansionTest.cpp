// Procedural nodes expanded by the renderer: the library loaded by name,
// Init on readable and unreadable archives, and the callbacks that follow.

#include "PelloranTestSupport.h"

using namespace pelloran_test;

namespace
{

// Expands procedural nodes that point at the built plugin and checks the return code, the logged
// lines and the resulting bounds. The fixture keeps one renderer session open around each test,
// and its helper prepares a node that loads at once unless the test switches that off. Message and
// stream captures begin before the expansion call, because what they check is written during it.
const std::string kPlugin = std::string(PIPELINE_PLUGIN_DIR) + "/Pelloran.so";

class ExpansionTest : public ::testing::Test
{
protected:
    void SetUp() override { AiBegin(); }
    void TearDown() override { AiEnd(); }

    AtNode* Holder(const std::string& name, const std::string& data)
    {
        // The plugin is given by full path, so no search path is needed. With load_at_init on,
        // expansion goes to Init directly; the bounds tests switch it off to have the box asked
        // for first.
        AtNode* node = MakeProcedural(name, data);
        AiNodeSetStr(node, "dso", kPlugin.c_str());
        AiNodeSetBool(node, "load_at_init", true);
        return node;
    }
};

TEST_F(ExpansionTest, AnUnreadableMainArchiveFailsInitWithOneErrorLine)
{
    const std::string garbage = ScratchPath("garbage.abc");
    WriteTextFile(garbage, "Ogawa? no, just text that is long enough to look at twice.\n");
    const std::string empty = ScratchPath("empty.abc");
    WriteTextFile(empty, "");
    const std::string directory = ScratchDir();
    // Each with the reason that the line naming the holder gives.
    const std::pair<std::string, std::string> archives[] = {
        {ScratchPath("missing.abc"), "no such file"},
        {garbage, "is damaged"}, // it begins like an Ogawa archive
        {empty, "is empty"},
        {directory, "is a folder"},
        {SharedData("abc/alembic__badver.abc"), "is damaged"},
        {SharedData("abc/alembic__fuzzer_issue24598.abc"), "is damaged"},
        {SharedData("abc/alembic__issue283.abc"), "is damaged"},
        {SharedData("abc/unity__animatedXformedMesh.abc"), "is an HDF5 archive (only Ogawa archives are read)"},
    };
    for (const auto& entry : archives)
    {
        const std::string& archive = entry.first;
        SCOPED_TRACE(archive);
        AiEnd();
        AiBegin();
        Holder("holder", "-filename " + archive);
        AiStandinMessageCapture capture;
        EXPECT_EQ(AiStandinExpandProcedurals(1), AI_ERROR);
        const std::vector<std::string> errors = Lines(capture, AI_LOG_ERRORS);
        ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
        EXPECT_EQ(errors[0], "Cannot read file " + archive);
        const std::string named = "[ABC] holder: the archive \"" + archive + "\" (\"-filename\") cannot be read: ";
        EXPECT_EQ(errors[1].substr(0, named.size()), named);
        EXPECT_EQ(errors[1].substr(named.size(), entry.second.size()), entry.second);
        EXPECT_EQ(CountLines(capture, AI_LOG_DEBUG, "got 0 nodes"), 1u);
        EXPECT_EQ(CountLines(capture, AI_LOG_DEBUG, "ProcCleanup done"), 1u);
    }
}

TEST_F(ExpansionTest, AReadableArchiveInitialises)
{
    const std::string archive = SharedData("abc/ref_scene.abc");
    Holder("holder", "-filename " + archive + " -frame 1");
    AiStandinMessageCapture capture;
    EXPECT_EQ(AiStandinExpandProcedurals(1), AI_SUCCESS);
    EXPECT_TRUE(Lines(capture, AI_LOG_ERRORS | AI_LOG_WARNINGS).empty());
}

TEST_F(ExpansionTest, AnInstancerArchiveItCannotReadTakesTheNormalRoad)
{
    // Both holders share a missing main archive, so its error appearing twice proves that each of
    // them went on to the normal road. The bad instancer path costs a warning, and the empty one
    // adds nothing.
    const std::string missing = ScratchPath("missing-main.abc");
    const std::string noInstancer = ScratchPath("missing-instancer.abc");
    AtNode* declaredEmpty = Holder("emptyInstancer", "-filename " + missing);
    DeclareString(declaredEmpty, "instancerArchive", "");
    AtNode* unreadable = Holder("unreadableInstancer", "-filename " + missing);
    DeclareString(unreadable, "instancerArchive", noInstancer);

    AiStandinMessageCapture capture;
    EXPECT_EQ(AiStandinExpandProcedurals(1), AI_ERROR);
    EXPECT_EQ(CountLines(capture, AI_LOG_ERRORS, "Cannot read file " + missing), 2u);
    EXPECT_EQ(CountLines(capture, AI_LOG_WARNINGS, "Cannot read file " + noInstancer), 1u);
    EXPECT_EQ(CountLines(capture, AI_LOG_INFO, "Using Instancer archive " + noInstancer), 0u);
}

TEST_F(ExpansionTest, BoundsWithoutAnArchivePrintTheUsageAndKeepTheBox)
{
    AtNode* node = Holder("holder", "");
    // Expansion now begins with a bounds query, and the empty data string gives it no archive to
    // measure.
    AiNodeSetBool(node, "load_at_init", false);
    AiNodeSetPnt(node, "min", -1, -2, -3);
    AiNodeSetPnt(node, "max", 1, 2, 3);
    testing::internal::CaptureStderr();
    AiStandinExpandProcedurals(1);
    const std::string err = testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(err.rfind("Fennimar usage:\n", 0), 0u) << err.substr(0, 200);
    AtBBox box;
    ASSERT_TRUE(AiStandinGetProceduralBounds(node, &box));
    EXPECT_EQ(box.min.x, -1);
    EXPECT_EQ(box.min.z, -3);
    EXPECT_EQ(box.max.y, 2);
}

TEST_F(ExpansionTest, BoundsOnAnIncompatibleRendererReportTheMismatch)
{
    AtNode* node = Holder("holder", "");
    AiNodeSetBool(node, "load_at_init", false);
    AiNodeSetPnt(node, "max", 1, 1, 1);
    setenv(AI_STANDIN_VERSION_ENV, "4.1.3.3", 1);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    AiStandinExpandProcedurals(1);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // The variable belongs to the whole process, so it is removed before the checks to keep later
    // tests on the normal version.
    unsetenv(AI_STANDIN_VERSION_ENV);
    EXPECT_NE(out.find("Gorlaven compiled with arnold-4.2.13.6 but is running with incompatible arnold-4.1.3.3\n"),
              std::string::npos)
        << out;
    // The data string is empty here as well, so missing usage text shows that the version check
    // comes before the search for an archive.
    EXPECT_EQ(err.find("Fennimar usage:"), std::string::npos);
}

} // namespace
