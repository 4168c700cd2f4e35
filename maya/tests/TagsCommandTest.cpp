// ABCGetTags: the JSON text of an archive's tags, object paths, missing and
// damaged files, tag values of every shape, and archives of other writers.

#include "VantrelTestSupport.h"

#include "node/ABCGetTags.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <maya/MArgList.h>
#include <maya/MPxCommand.h>

#include <MayaStandin.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace vantrel_test;
using namespace Alembic::AbcGeom;

namespace
{

struct CommandRun
{
    MStatus status;
    std::string result;
    std::string out;
};

CommandRun RunTags(const std::vector<std::string>& arguments)
{
    MArgList args;
    for (const std::string& argument : arguments)
        args.addArg(MString(argument.c_str()));
    std::unique_ptr<ABCGetTags> command(static_cast<ABCGetTags*>(ABCGetTags::creator()));
    MPxCommand::setResult("");
    CommandRun run;
    ::testing::internal::CaptureStdout();
    run.status = command->doIt(args);
    run.out = ::testing::internal::GetCapturedStdout();
    run.result = MPxCommand::currentStringResult().asChar();
    EXPECT_FALSE(command->isUndoable());
    return run;
}

TEST(TagsCommandTest, WholeArchiveByteForByte)
{
    const std::string file = WriteTaggedArchive("tagged.abc");
    const CommandRun run = RunTags({file});
    EXPECT_EQ(run.status, MS::kSuccess);
    // Transforms before their children, members by name; curves give none, and a
    // plain-word tag text is no JSON array.
    EXPECT_EQ(run.result, R"({"RENDER":["/group1/body","/render"],"hero":["/group1","/group1/body"]})" "\n");
    EXPECT_EQ(run.out, "");
}

TEST(TagsCommandTest, ObjectPaths)
{
    const std::string file = WriteTaggedArchive("tagged.abc");
    struct Case
    {
        const char* path;
        bool found;
        const char* result;
    };
    const Case cases[] = {
        {"group1|body", true, R"({"RENDER":["/group1/body"],"hero":["/group1/body"]})" "\n"},
        {"|group1|body", true, R"({"RENDER":["/group1/body"],"hero":["/group1/body"]})" "\n"},
        {"|group1", true, R"({"RENDER":["/group1/body"],"hero":["/group1","/group1/body"]})" "\n"},
        {"|", true, R"({"RENDER":["/group1/body","/render"],"hero":["/group1","/group1/body"]})" "\n"},
        {"|other|mesh", true, "null\n"},
        {"|group1|nope", false, ""},
        {"|nope", false, ""},
    };
    for (const Case& c : cases)
    {
        mayatest::resetRecorders();
        const CommandRun run = RunTags({file, c.path, "ignored"});
        EXPECT_TRUE(mayatest::displayedMessages().empty()) << c.path;
        EXPECT_EQ(run.status == MS::kSuccess, c.found) << c.path;
        EXPECT_EQ(run.result, c.result) << c.path;
        EXPECT_EQ(run.out, "") << c.path;
    }
}

TEST(TagsCommandTest, TagValuesOfEveryShape)
{
    struct Case
    {
        const char* tags;
        const char* result;
    };
    const Case cases[] = {
        {R"(["a", "a"])", R"({"RENDER":["/group1/body","/render"],"a":["/other/mesh","/other/mesh"],"hero":["/group1","/group1/body"]})" "\n"},
        {R"({"a": ["b"]})", nullptr},
        {R"([["x"], {"y": 1}, "z", 5, true])", R"({"5":["/other/mesh"],"RENDER":["/group1/body","/render"],"hero":["/group1","/group1/body"],"true":["/other/mesh"],"z":["/other/mesh"]})" "\n"},
        {"[]", nullptr},
        {R"("RENDER")", nullptr},
        {"42", nullptr},
        {"not json", nullptr},
        {"// a comment\n[\"c\"]", R"({"RENDER":["/group1/body","/render"],"c":["/other/mesh"],"hero":["/group1","/group1/body"]})" "\n"},
    };
    const std::string base = R"({"RENDER":["/group1/body","/render"],"hero":["/group1","/group1/body"]})" "\n";
    for (const Case& c : cases)
    {
        const std::string file = WriteTaggedArchive("tagged.abc", c.tags);
        const CommandRun run = RunTags({file});
        EXPECT_EQ(run.status, MS::kSuccess) << c.tags;
        EXPECT_EQ(run.result, c.result ? c.result : base) << c.tags;
    }
}

// /a (mesh): empty tag sample; /b (mesh): varying scope; /c: a tag parameter
// with no samples; /d: tags ["d"].
TEST(TagsCommandTest, EmptySamplesScopesAndParametersWithoutSamples)
{
    const std::string file = ScratchPath("odd.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), file);
        auto mesh = [&](const std::string& name) {
            OPolyMesh polyMesh(archive.getTop(), name);
            const V3f points[3] = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(0, 1, 0)};
            const int32_t indices[3] = {0, 1, 2};
            const int32_t counts[1] = {3};
            polyMesh.getSchema().set(OPolyMeshSchema::Sample(
                V3fArraySample(points, 3), Int32ArraySample(indices, 3), Int32ArraySample(counts, 1)));
            return polyMesh;
        };
        {
            OPolyMesh a = mesh("a");
            OStringGeomParam param(a.getSchema().getArbGeomParams(), "mtoa_constant_tags", false, kConstantScope, 1);
            param.set(OStringGeomParam::Sample(StringArraySample(nullptr, 0), kConstantScope));
        }
        {
            OPolyMesh b = mesh("b");
            OStringGeomParam param(b.getSchema().getArbGeomParams(), "mtoa_constant_tags", false, kVaryingScope, 1);
            const std::string values[1] = {R"(["b"])"};
            param.set(OStringGeomParam::Sample(StringArraySample(values, 1), kVaryingScope));
        }
        {
            OPolyMesh c = mesh("c");
            OStringGeomParam param(c.getSchema().getArbGeomParams(), "mtoa_constant_tags", false, kConstantScope, 1);
        }
        {
            OPolyMesh d = mesh("d");
            OStringGeomParam param(d.getSchema().getArbGeomParams(), "mtoa_constant_tags", false, kConstantScope, 1);
            const std::string values[1] = {R"(["d"])"};
            param.set(OStringGeomParam::Sample(StringArraySample(values, 1), kConstantScope));
        }
    }
    const CommandRun run = RunTags({file});
    EXPECT_EQ(run.status, MS::kSuccess);
    EXPECT_EQ(run.result, R"({"d":["/d"]})" "\n");
}

TEST(TagsCommandTest, FilesThatCannotBeRead)
{
    const std::string text = ScratchPath("notes.abc");
    WriteTextFile(text, "plain text\n");
    const std::vector<std::vector<std::string>> calls = {
        {},
        {ScratchDir() + "/missing.abc"},
        {text},
        {SharedData("abc/unity__animatedXformedMesh.abc")},
        {SharedData("abc/alembic__issue283.abc")},
        {SharedData("abc/alembic__badver.abc")},
        {ScratchDir()},
    };
    for (const std::vector<std::string>& call : calls)
    {
        mayatest::resetRecorders();
        const CommandRun run = RunTags(call);
        EXPECT_EQ(mayatest::displayedMessages(), std::vector<std::string>{"error: Unable to read file"});
        EXPECT_EQ(run.status, MS::kFailure) << (call.empty() ? "no argument" : call[0]);
        EXPECT_EQ(run.out, "error reading archive\n");
        EXPECT_EQ(run.result, "");
    }
}

TEST(TagsCommandTest, FileArgumentIsExpandedAndResolved)
{
    const std::string file = WriteTaggedArchive("tagged.abc");
    setenv("VANTREL_TAGS_TEST_DIR", ScratchDir().c_str(), 1);
    const CommandRun run = RunTags({"$VANTREL_TAGS_TEST_DIR/tagged.abc", "|group1|body"});
    EXPECT_EQ(run.status, MS::kSuccess);
    EXPECT_EQ(run.result, R"({"RENDER":["/group1/body"],"hero":["/group1/body"]})" "\n");
    unsetenv("VANTREL_TAGS_TEST_DIR");
}

TEST(TagsCommandTest, ArchivesOfOtherWriters)
{
    const std::filesystem::path folder = SharedData("abc");
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no shared archives at " << folder;
    size_t archives = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().extension() != ".abc")
            continue;
        ++archives;
        const CommandRun run = RunTags({entry.path().string()});
        if (run.status == MS::kSuccess)
        {
            EXPECT_FALSE(run.result.empty()) << entry.path();
            EXPECT_EQ(run.result.back(), '\n');
        }
        else
        {
            EXPECT_EQ(run.out, "error reading archive\n") << entry.path();
        }
    }
    EXPECT_GT(archives, 10u);
    EXPECT_EQ(RunTags({SharedData("abc/ref_scene.abc")}).result,
              R"({"hero":["/root/geo/cubeShape"],"metal":["/root/geo/cubeShape"]})" "\n");
    EXPECT_EQ(RunTags({SharedData("abc/tinyabc__test_blender_monkey.abc")}).result, "null\n");
}

TEST(TagsCommandTest, DamagedCopiesFailCleanly)
{
    const std::string original = WriteTaggedArchive("tagged.abc");
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(original, bytes));
    const std::string damaged = ScratchDir() + "/damaged.abc";
    size_t failures = 0;
    for (size_t offset = 16; offset < bytes.size(); offset += 7)
    {
        std::string copy = bytes;
        copy[offset] = static_cast<char>(copy[offset] ^ 0x5A);
        WriteTextFile(damaged, copy);
        const CommandRun run = RunTags({damaged});
        if (run.status == MS::kSuccess)
        {
            ASSERT_FALSE(run.result.empty()) << offset;
            EXPECT_EQ(run.result.back(), '\n') << offset;
        }
        else
        {
            ++failures;
            EXPECT_EQ(run.out, "error reading archive\n") << offset;
        }
    }
    EXPECT_GT(failures, 0u);
}

} // namespace
