// What a Tindral node does with archives it cannot use: each failure is
// reported (or not) as the node's contract says, no exception reaches the
// renderer, and the node shades with the default of "shaderIn".

#include "MaterialFixture.h"
#include "TindralSession.h"

#include <ai.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace fixture;

namespace
{

const std::string kSharedData = PIPELINE_SHARED_DATA;

// A valid one-node material "mat", with or without its terminal.
std::string WriteSmallLibrary(const std::string& fileName, bool withTerminal = true)
{
    const std::string path = TempPath(fileName);
    MaterialLibraryWriter writer(path);
    Mat::OMaterialSchema& mat = writer.AddMaterial("mat");
    mat.addNetworkNode("mat:mat", "arnold", "tindral_probe");
    AddScalar<Abc::OC3fProperty>(mat.getNetworkNodeParameters("mat:mat"), "color", Imath::C3f(0, 1, 0));
    if (withTerminal)
        mat.setNetworkTerminal("arnold", "surface", "mat:mat", "out");
    writer.AddPlainChild("plain");
    return path;
}

void ExpectDefaultShading(TindralSession* session, AtNode* look, AtRGB shaded)
{
    (void)session;
    EXPECT_FALSE(AiNodeIsLinked(look, "shaderIn"));
    EXPECT_FLOAT_EQ(shaded.r, 1.0f);
    EXPECT_FLOAT_EQ(shaded.g, 0.0f);
    EXPECT_FLOAT_EQ(shaded.b, 0.0f);
}

struct FailureCase
{
    const char* label;
    std::function<std::string()> file;
    const char* shader;
    const char* error;  // the one error expected, or null for none
    bool networkBuilt;  // the material's node exists, unlinked
    bool namesNode = false; // the error names the node (and the file, when a material is named)
};

class TindralFailure : public TindralSession
{
};

TEST_F(TindralFailure, EachUnusableInputLeavesTheDefaultColour)
{
    const FailureCase cases[] = {
        {"missing file",
         [] {
             const std::string path = TempPath("missing.abc");
             std::filesystem::remove(path);
             return path;
         },
         "mat", "[Tindral] Cannot read file ", false},
        {"empty file name", [] { return std::string(); }, "mat", "[Tindral] Cannot read file", false},
        {"no materials object",
         [] {
             const std::string path = TempPath("nolibrary.abc");
             MaterialLibraryWriter writer(path, false);
             writer.AddMaterial("mat").addNetworkNode("mat:mat", "arnold", "tindral_probe");
             return path;
         },
         "mat", "[Tindral] No material library found", false},
        {"geometry archive", [] { return kSharedData + "/abc/ref_scene.abc"; }, "mat",
         "[Tindral] No material library found", false},
        {"empty shader name", [] { return WriteSmallLibrary("emptyname.abc"); }, "", ": no material name given",
         false, true},
        {"unknown material", [] { return WriteSmallLibrary("unknown.abc"); }, "nope", ": no material nope in ",
         false, true},
        {"child that is no material", [] { return WriteSmallLibrary("plain.abc"); }, "plain",
         ": plain in ", false, true},
        {"no terminal", [] { return WriteSmallLibrary("noterminal.abc", false); }, "mat", nullptr, true},
    };
    for (const FailureCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        ClearLog();
        const std::string name = std::string("look_") + std::to_string(&c - cases);
        const std::string file = c.file();
        AtNode* look = MakeTindral(name, file, c.shader);
        Render();
        if (c.error)
        {
            EXPECT_EQ(CountKind(AI_LOG_ERRORS), 1) << LogText();
            EXPECT_EQ(CountLogged(AI_LOG_ERRORS, c.error), 1) << LogText();
            if (c.namesNode)
            {
                EXPECT_EQ(CountLogged(AI_LOG_ERRORS, "[Tindral] " + name + ": "), 1) << LogText();
            }
            if (c.namesNode && *c.shader)
            {
                EXPECT_EQ(CountLogged(AI_LOG_ERRORS, file), 1) << LogText();
            }
        }
        else
        {
            EXPECT_EQ(CountKind(AI_LOG_ERRORS | AI_LOG_WARNINGS), 0) << LogText();
        }
        EXPECT_EQ(Node(name + "_mat:mat") != nullptr, c.networkBuilt);
        ExpectDefaultShading(this, look, Evaluate(look));
    }
}

TEST_F(TindralFailure, MissingShaderValueIsReported)
{
    AtNode* look = MakeTindral("look", WriteSmallLibrary("nullname.abc"), "mat");
    AiNodeSetStr(look, "shader", nullptr);
    if (AiNodeGetStr(look, "shader") != nullptr)
        GTEST_SKIP() << "this renderer keeps no null strings";
    Render();
    EXPECT_EQ(CountLogged(AI_LOG_ERRORS, "no material name given"), 1) << LogText();
    ExpectDefaultShading(this, look, Evaluate(look));
}

// Archives that are damaged or no Ogawa archive at all: the node reports an
// error naming its file and shades with its default, whatever the archive
// library raised.
TEST_F(TindralFailure, DamagedArchivesNeverReachTheRenderer)
{
    std::vector<std::string> files = {
        kSharedData + "/abc/alembic__badver.abc",
        kSharedData + "/abc/alembic__fuzzer_issue24598.abc",
        kSharedData + "/abc/alembic__issue283.abc",
        kSharedData + "/abc/unity__animatedXformedMesh.abc",
    };
    // The small library cut short at several lengths.
    const std::string whole = WriteSmallLibrary("whole.abc");
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (double fraction : {0.1, 0.4, 0.75, 0.95})
    {
        const std::string path = TempPath("cut" + std::to_string(static_cast<int>(fraction * 100)) + ".abc");
        std::ofstream(path, std::ios::binary) << bytes.substr(0, static_cast<size_t>(bytes.size() * fraction));
        files.push_back(path);
    }
    // The size of a stored sample that is read while the network is built
    // (the node type, the target) made to reach far beyond the file's end.
    for (const std::string& stored : {std::string("tindral_probe"), std::string("arnold")})
    {
        const size_t at = bytes.find(stored);
        ASSERT_NE(at, std::string::npos) << stored;
        ASSERT_GE(at, 24u);
        std::string damaged = bytes;
        for (size_t k = at - 24; k < at - 16; ++k)
            damaged[k] = static_cast<char>(0x7f);
        const std::string path = TempPath("size_" + stored + ".abc");
        std::ofstream(path, std::ios::binary) << damaged;
        files.push_back(path);
    }
    for (size_t i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE(files[i]);
        ClearLog();
        AtNode* look = MakeTindral("damaged" + std::to_string(i), files[i], "mat");
        Render();
        EXPECT_GE(CountKind(AI_LOG_ERRORS), 1) << LogText();
        EXPECT_GE(CountLogged(AI_LOG_ERRORS, files[i]), 1) << LogText();
        ExpectDefaultShading(this, look, Evaluate(look));
    }
}

// Bytes of a valid library overwritten here and there: whatever the archive
// library makes of them, the render goes on.
TEST_F(TindralFailure, CorruptedBytesAreSurvived)
{
    const std::string whole = WriteSmallLibrary("source.abc");
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 64u);
    for (size_t step = 1; step <= 12; ++step)
    {
        std::string damaged = bytes;
        for (size_t at = 16 + step; at < damaged.size(); at += 7 * step + 3)
            damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
        const std::string path = TempPath("flip" + std::to_string(step) + ".abc");
        std::ofstream(path, std::ios::binary) << damaged;
        AtNode* look = MakeTindral("flip" + std::to_string(step), path, "mat");
        Render();
        const AtRGB shaded = Evaluate(look);
        EXPECT_TRUE(shaded.r >= 0.0f && shaded.r <= 1.0f);
    }
}

TEST_F(TindralFailure, NodeWithoutNetworkFinishesCleanly)
{
    AtNode* never = MakeTindral("never", "", "");
    AtNodeLib record;
    ASSERT_TRUE(LoadTindralRecord(0, &record));
    // Finishing a node that holds no record does nothing, also twice.
    const AtCommonMethods* methods = static_cast<const AtNodeMethods*>(record.methods)->cmethods;
    methods->Finish(never);
    methods->Finish(never);
    EXPECT_EQ(AiNodeGetLocalData(never), nullptr);
    EXPECT_TRUE(AiNodeDestroy(never));
    AtNode* empty = MakeTindral("empty", TempPath("absent.abc"), "mat");
    Render();
    EXPECT_TRUE(AiNodeDestroy(empty));
}

} // namespace
