// What a holder tells the user: each mistake that would otherwise render
// without its looks or its geometry gets one line naming the holder, and each
// holder ends with one info line saying what it did.

#include "PelloranTestSupport.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <string>
#include <vector>

using namespace pelloran_test;

namespace
{

const std::string kPlugin = std::string(PIPELINE_PLUGIN_DIR) + "/Pelloran.so";

size_t CountContaining(const std::vector<std::string>& lines, const std::string& text)
{
    size_t count = 0;
    for (const std::string& line : lines)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// An archive with a transform sampled at frames 1 to 3 (24 fps).
void WriteAnimatedArchive(const std::string& path)
{
    using namespace Alembic::AbcGeom;
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    const TimeSamplingPtr sampling(new TimeSampling(1.0 / 24.0, 1.0 / 24.0));
    const uint32_t index = archive.addTimeSampling(*sampling);
    OXform xform(archive.getTop(), "root", index);
    for (int frame = 1; frame <= 3; ++frame)
    {
        XformSample sample;
        sample.setTranslation(V3d(frame, 0, 0));
        xform.getSchema().set(sample);
    }
}

class HolderMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override { AiBegin(); }
    void TearDown() override { AiEnd(); }

    AtNode* Holder(const std::string& data)
    {
        AtNode* node = MakeProcedural("holder", data);
        AiNodeSetStr(node, "dso", kPlugin.c_str());
        AiNodeSetBool(node, "load_at_init", true);
        return node;
    }
};

TEST_F(HolderMessagesTest, EachMistakeIsToldOnceNamingTheHolder)
{
    const std::string archive = ScratchPath("plain.abc");
    WritePlainArchive(archive, {"root"});
    const std::string animated = ScratchPath("animated.abc");
    WriteAnimatedArchive(animated);
    const std::string looks = ScratchPath("looks.json");
    WriteTextFile(looks, R"({"shader": {"metal": ["/root"]}, "attributes": {"/root": "matte"}})");
    const std::string broken = ScratchPath("broken.json");
    WriteTextFile(broken, "{\"shaders\": {\"metal\": [\"/root\"]\n");

    struct Case
    {
        const char* what;
        std::string data;
        std::string jsonFile; // declared when not empty
        std::string line;     // the one warning expected, as a part of it
    };
    const Case cases[] = {
        {"misspelled flag", "-filename " + archive + " -fram 55",
         "", "[ABC] holder: the data string flag \"-fram 55\" is not known and is ignored"},
        {"shutter flag", "-filename " + archive + " -shutteropen 0.25", "",
         "[ABC] holder: the data string flag \"-shutteropen 0.25\" is not read: the shutter is the render camera's"},
        {"stray token", "-filename " + archive + " -excludexform 1", "",
         "[ABC] holder: the data string token \"1\" follows no flag and is ignored"},
        {"object path", "-filename " + archive + " -objectpath /nothing", "",
         "[ABC] holder: the object path \"/nothing\" names nothing in \"" + archive + "\"; nothing is emitted"},
        {"frame outside", "-filename " + animated + " -frame 100", "",
         "[ABC] holder: frame 100 (4.16667 s at 24 fps) is outside the archive's sampled range, frames 1 to 3 "
         "(0.0416667 to 0.125 s); the nearest samples are used"},
        {"missing document", "-filename " + archive, ScratchPath("nowhere.json"),
         "[ABC] holder: cannot read the override document \"" + ScratchPath("nowhere.json") +
             "\" (\"jsonFile\"): no such file; its overrides are not applied"},
        {"document syntax", "-filename " + archive, broken,
         "(\"jsonFile\") is not valid JSON (line 2, column 1: Missing ',' or '}' in object declaration)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AiEnd();
        AiBegin();
        AtNode* node = Holder(c.data);
        if (!c.jsonFile.empty())
            DeclareString(node, "jsonFile", c.jsonFile);
        AiStandinMessageCapture capture;
        EXPECT_EQ(AiStandinExpandProcedurals(1), AI_SUCCESS);
        const std::vector<std::string> warnings = Lines(capture, AI_LOG_WARNINGS);
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_NE(warnings[0].find(c.line), std::string::npos) << warnings[0];
    }

    // A document with a misspelt part and a part of the wrong kind: one line each.
    AiEnd();
    AiBegin();
    DeclareString(Holder("-filename " + archive), "jsonFile", looks);
    AiStandinMessageCapture capture;
    EXPECT_EQ(AiStandinExpandProcedurals(1), AI_SUCCESS);
    const std::vector<std::string> warnings = Lines(capture, AI_LOG_WARNINGS);
    EXPECT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);
    EXPECT_EQ(CountContaining(warnings, "[ABC] holder: the override document \"" + looks +
                                            "\" (\"jsonFile\"): the member \"shader\" is not known and is ignored "
                                            "(did you mean \"shaders\"?)"),
              1u);
    EXPECT_EQ(CountContaining(warnings, "\"attributes\": the entry of \"/root\" is a string"), 1u);
}

TEST_F(HolderMessagesTest, NoFilenameIsSaidBeforeTheUnreadableArchive)
{
    Holder("-frame 5");
    AiStandinMessageCapture capture;
    EXPECT_EQ(AiStandinExpandProcedurals(1), AI_ERROR);
    EXPECT_EQ(CountLines(capture, AI_LOG_WARNINGS,
                         "[ABC] holder: no \"-filename\" in the data string: there is no archive to read"),
              1u);
    EXPECT_EQ(CountLines(capture, AI_LOG_ERRORS, "Cannot read file "), 1u);
}

TEST_F(HolderMessagesTest, EveryHolderEndsWithOneSummaryLine)
{
    const std::string archive = SharedData("abc/ref_scene.abc");
    Holder("-filename " + archive + " -frame 1");
    AtNode* second = MakeProcedural("second", "-filename " + archive + " -frame 1 -nameprefix again_");
    AiNodeSetStr(second, "dso", kPlugin.c_str());
    AiNodeSetBool(second, "load_at_init", true);
    AiStandinMessageCapture capture;
    EXPECT_EQ(AiStandinExpandProcedurals(1), AI_SUCCESS);
    const std::vector<std::string> info = Lines(capture, AI_LOG_INFO);
    EXPECT_EQ(CountContaining(info, "[ABC] holder: walked \"" + archive + "\" at frame 1 in "), 1u)
        << ::testing::PrintToString(info);
    EXPECT_EQ(CountContaining(info, "[ABC] second: re-instanced \"" + archive + "\" at frame 1 in "), 1u)
        << ::testing::PrintToString(info);
    EXPECT_EQ(CountContaining(info, " sources written and "), 2u);
    EXPECT_EQ(CountContaining(info, " overrides assigned"), 2u);
}

} // namespace
