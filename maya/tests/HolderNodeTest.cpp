// The holder node through the stand-in's dependency graph: lazy outputs,
// shared scenes, bounds and time, the override road, reloads, and the ways a
// holder must neither leak nor drop a scene reference.

#include "HolderFixture.h"

#include "node/ShaderColors.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <set>

using namespace vantrel_test;
using Vantrel::SceneCache;

namespace
{

std::vector<float> Floats(float a, float b, float c)
{
    return {a, b, c};
}

TEST_F(HolderTest, AttributesHaveUniqueShortNames)
{
    const MObject node = Holder();
    const char* longNames[] = {"cacheFileName", "cacheGeomPath", "cacheSelectionPath", "boundingBoxExtendedMode",
                               "forceReload", "shaders", "time", "timeOffset", "jsonFile", "secondaryJsonFile",
                               "shadersNamespace", "shadersAttribute", "Tindrals", "uvsArchive",
                               "shadersAssignation", "attributes", "displacementsAssignation", "layersOverride",
                               "skipJsonFile", "skipShaders", "skipAttributes", "skipLayers", "skipDisplacements",
                               "updateAssign", "updateCache", "MinBoundingBox", "MaxBoundingBox"};
    std::set<std::string> shortNames;
    MFnDependencyNode fn(node);
    for (const char* name : longNames)
    {
        MStatus status;
        const MObject attribute = fn.attribute(name, &status);
        ASSERT_EQ(status, MS::kSuccess) << name;
        const std::string shortName = MFnAttribute(attribute).shortName().asChar();
        EXPECT_TRUE(shortNames.insert(shortName).second) << name << " shares " << shortName;
    }
    // The second of each formerly shared pair answers to a short name of its own.
    EXPECT_EQ(MFnAttribute(fn.attribute("secondaryJsonFile")).shortName(), "sjf");
    EXPECT_EQ(MFnAttribute(fn.attribute("shadersAssignation")).shortName(), "sa");
    EXPECT_NE(MFnAttribute(fn.attribute("skipJsonFile")).shortName(), "sjf");
    EXPECT_NE(MFnAttribute(fn.attribute("skipAttributes")).shortName(), "sa");
}

TEST_F(HolderTest, NewNodeKeepsTheDefaultBoxAndHoldsNoScene)
{
    for (bool editor : {true, false})
    {
        mayatest::setRenderEditorExists(editor);
        const MObject node = Holder();
        blvVantrel* holder = Node(node);
        ASSERT_TRUE(holder);
        const MBoundingBox box = holder->boundingBox();
        EXPECT_EQ(box.min(), MPoint(-1, -1, -1));
        EXPECT_EQ(box.max(), MPoint(1, 1, 1));
        EXPECT_TRUE(holder->isBounded());
        EXPECT_EQ(Corner(node, "MinBoundingBox"), Floats(-1, -1, -1));
        EXPECT_EQ(Corner(node, "MaxBoundingBox"), Floats(1, 1, 1));
        EXPECT_EQ(SceneCache::size(), 0u);
        if (editor)
        {
            ASSERT_TRUE(holder->geometry());
            EXPECT_TRUE(holder->geometry()->cacheKey.empty());
            EXPECT_FALSE(holder->geometry()->overrides->hasAttributes);
        }
        else
        {
            EXPECT_EQ(holder->geometry(), nullptr);
            EXPECT_EQ(Computes(node, "updateCache"), 0) << "nothing is computed without the render editor";
        }
        EXPECT_EQ(Out(), "");
    }
}

TEST_F(HolderTest, BatchModeOpensNoScene)
{
    mayatest::setRenderEditorExists(false);
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    blvVantrel* holder = Node(node);
    EXPECT_EQ(holder->boundingBox().max(), MPoint(1, 1, 1));
    holder->updateTime();
    const MObject copy = mayatest::duplicateNode(node);
    EXPECT_EQ(SceneCache::size(), 0u);
    EXPECT_EQ(Out(), "");
    (void)copy;
}

TEST_F(HolderTest, TwoHoldersShareOneScene)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const std::string key = file + "|";
    const MObject first = Holder("first");
    const MObject second = Holder("second");
    Set(first, "cacheFileName", file);
    Set(second, "cacheFileName", file);
    ASSERT_TRUE(Node(first)->geometry());
    ASSERT_TRUE(Node(second)->geometry());
    EXPECT_EQ(Out(), "[blvVantrel] Opened archive: " + key + "\n") << "opened once";
    EXPECT_EQ(SceneCache::refCount(key), 2);
    EXPECT_EQ(Node(first)->geometry()->cacheKey, key);
    EXPECT_TRUE(Node(first)->geometry()->holdsReference);

    EXPECT_EQ(mayatest::deleteNode(first), MS::kSuccess);
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(SceneCache::refCount(key), 1);
    EXPECT_EQ(mayatest::deleteNode(second), MS::kSuccess);
    EXPECT_EQ(Out(), "[blvVantrel] Closed: " + key + "\n");
    EXPECT_EQ(SceneCache::size(), 0u);
}

TEST_F(HolderTest, ChangingThePathMovesTheReference)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject first = Holder();
    const MObject second = Holder();
    Set(first, "cacheFileName", file);
    Set(second, "cacheFileName", file);
    Node(first)->checkUpdates();
    Node(second)->checkUpdates();
    Set(first, "cacheGeomPath", "|group");
    Node(first)->checkUpdates();
    EXPECT_EQ(SceneCache::refCount(file + "|"), 1);
    EXPECT_EQ(SceneCache::refCount(file + "||group"), 1);
    Out();
    // Clearing both names (key "|") keeps the reference and the key.
    Set(first, "cacheFileName", "");
    Set(first, "cacheGeomPath", "");
    Node(first)->checkUpdates();
    EXPECT_EQ(Node(first)->geometry()->cacheKey, file + "||group");
    EXPECT_EQ(SceneCache::refCount(file + "||group"), 1);
    EXPECT_EQ(Out(), "");
}

TEST_F(HolderTest, BoundsAndTimeOnAnAnimatedArchive)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    blvVantrel* holder = Node(node);
    SetFrame(node, 1);
    holder->checkUpdates();
    EXPECT_FALSE(holder->constantScene());
    EXPECT_EQ(Corner(node, "MinBoundingBox"), Floats(0, 0, 0));
    EXPECT_EQ(Corner(node, "MaxBoundingBox"), Floats(1, 1, 0));

    struct Step
    {
        double frame;
        double offset;
        float minX;
    };
    const Step steps[] = {{2, 0, 1}, {3, 0, 2}, {1, 1, 1}, {1, 0, 0}};
    for (const Step& step : steps)
    {
        const int dirtyBefore = mayatest::geometryDrawDirtyCount();
        const int computesBefore = Computes(node, "updateCache");
        SetFrame(node, step.frame);
        SetFrame(node, step.offset, "timeOffset");
        EXPECT_TRUE(mayatest::isDirty(Plug(node, "updateCache")));
        const MBoundingBox box = holder->boundingBox();
        EXPECT_DOUBLE_EQ(box.min().x, step.minX) << step.frame;
        EXPECT_DOUBLE_EQ(box.max().x, step.minX + 1) << step.frame;
        EXPECT_EQ(Corner(node, "MinBoundingBox")[0], step.minX);
        EXPECT_EQ(Computes(node, "updateCache"), computesBefore + 1);
        EXPECT_EQ(mayatest::geometryDrawDirtyCount(), dirtyBefore + 1) << "one notification per change";
        EXPECT_DOUBLE_EQ(holder->geometry()->sceneTime, (step.frame + step.offset) / 24.0);
        // Pulling again computes nothing.
        holder->boundingBox();
        EXPECT_EQ(Computes(node, "updateCache"), computesBefore + 1);
    }
    EXPECT_TRUE(mayatest::standinLog().empty()) << mayatest::standinLog().front();
}

TEST_F(HolderTest, ConstantSceneIgnoresTime)
{
    const std::string file = WriteConstantArchive("const.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    blvVantrel* holder = Node(node);
    holder->checkUpdates();
    EXPECT_TRUE(holder->constantScene());
    EXPECT_EQ(Corner(node, "MinBoundingBox"), Floats(5, 0, 0));
    const int computes = Computes(node, "updateCache");
    const int dirty = mayatest::geometryDrawDirtyCount();
    for (double frame : {2.0, 7.0, 100.0})
    {
        SetFrame(node, frame);
        SetFrame(node, frame, "timeOffset");
        holder->checkUpdates();
    }
    EXPECT_EQ(Computes(node, "updateCache"), computes);
    EXPECT_EQ(mayatest::geometryDrawDirtyCount(), dirty);
}

TEST_F(HolderTest, TimeUpdateSeesNoSpuriousChange)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    SetFrame(node, 1.5);
    SetFrame(node, 0.25, "timeOffset");
    blvVantrel* holder = Node(node);
    holder->checkUpdates();
    const double seconds = holder->geometry()->sceneTime;
    EXPECT_DOUBLE_EQ(seconds, 1.75 / 24.0);
    holder->geometry()->dirty = false;
    holder->updateTime();
    EXPECT_EQ(holder->geometry()->sceneTime, seconds);
    const int computes = Computes(node, "updateCache");
    holder->checkUpdates();
    EXPECT_EQ(Computes(node, "updateCache"), computes);
    EXPECT_FALSE(holder->geometry()->dirty);
    EXPECT_DOUBLE_EQ(SceneCache::get(file + "|")->currentTime(), seconds);
}

TEST_F(HolderTest, ForceReloadRerunsTheCacheRoadWithoutReopening)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    blvVantrel* holder = Node(node);
    holder->checkUpdates();
    Out();
    const int cacheComputes = Computes(node, "updateCache");
    const int assignComputes = Computes(node, "updateAssign");
    SetBool(node, "forceReload", true);
    holder->checkUpdates();
    EXPECT_EQ(Computes(node, "updateCache"), cacheComputes + 1);
    EXPECT_EQ(Computes(node, "updateAssign"), assignComputes);
    EXPECT_FALSE(Plug(node, "forceReload").asBool()) << "reads false again after the compute";
    EXPECT_EQ(Out(), "") << "the archive is not reopened";
}

TEST_F(HolderTest, FilesThatAreNoArchiveKeepTheBox)
{
    const std::string text = ScratchPath("notes.abc");
    WriteTextFile(text, "no archive\n");
    const std::string files[] = {text, SharedData("abc/unity__animatedXformedMesh.abc"),
                                 SharedData("abc/alembic__fuzzer_issue24598.abc"),
                                 SharedData("abc/alembic__malformed_xform.abc"),
                                 ScratchDir() + "/missing.abc"};
    for (const std::string& file : files)
    {
        const MObject node = Holder();
        Set(node, "cacheFileName", file);
        blvVantrel* holder = Node(node);
        ASSERT_NO_THROW(holder->checkUpdates());
        EXPECT_EQ(holder->boundingBox().min(), MPoint(-1, -1, -1)) << file;
        EXPECT_EQ(holder->boundingBox().max(), MPoint(1, 1, 1)) << file;
        SetFrame(node, 12);
        ASSERT_NO_THROW(holder->updateTime());
        ASSERT_NO_THROW(holder->checkUpdates());
        EXPECT_EQ(Corner(node, "MaxBoundingBox"), Floats(1, 1, 1));
        EXPECT_EQ(mayatest::deleteNode(node), MS::kSuccess);
        EXPECT_EQ(SceneCache::size(), 0u) << file;
        Out();
    }
}

TEST_F(HolderTest, EmptySceneBoundsKeepTheDefaultBox)
{
    const std::string file = WriteEmptyArchive("empty.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    blvVantrel* holder = Node(node);
    holder->checkUpdates();
    ASSERT_TRUE(SceneCache::get(file + "|"));
    EXPECT_TRUE(SceneCache::get(file + "|")->usable());
    for (const char* corner : {"MinBoundingBox", "MaxBoundingBox"})
    {
        for (float value : Corner(node, corner))
        {
            EXPECT_TRUE(std::isfinite(value)) << corner;
            EXPECT_LE(std::fabs(value), 1.0f) << corner;
        }
    }
    EXPECT_EQ(holder->boundingBox().min(), MPoint(-1, -1, -1));
    EXPECT_EQ(holder->boundingBox().max(), MPoint(1, 1, 1));
}

TEST_F(HolderTest, FailedAddNeitherDropsNorLeaks)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject keeper = Holder();
    Set(keeper, "cacheFileName", file);
    Node(keeper)->checkUpdates();
    // The second holder names the same file, then a missing one: its add fails.
    const MObject other = Holder();
    Set(other, "cacheFileName", file);
    Node(other)->checkUpdates();
    Set(other, "cacheFileName", ScratchDir() + "/missing.abc");
    Node(other)->checkUpdates();
    EXPECT_FALSE(Node(other)->geometry()->holdsReference);
    EXPECT_EQ(SceneCache::refCount(file + "|"), 1);
    mayatest::deleteNode(other);
    EXPECT_EQ(SceneCache::refCount(file + "|"), 1) << "the failed holder gives back nothing";
    mayatest::deleteNode(keeper);
    EXPECT_EQ(SceneCache::size(), 0u);
}

TEST_F(HolderTest, PathChangedWithoutRecomputeReleasesTheHeldKey)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject first = Holder();
    const MObject second = Holder();
    for (const MObject& node : {first, second})
    {
        Set(node, "cacheFileName", file);
        Node(node)->checkUpdates();
    }
    Set(first, "cacheGeomPath", "|group");
    // Removed before anything pulls the new path.
    mayatest::deleteNode(first);
    EXPECT_EQ(SceneCache::refCount(file + "|"), 1);
    EXPECT_EQ(SceneCache::count(file + "||group"), 0);
    mayatest::deleteNode(second);
    EXPECT_EQ(SceneCache::size(), 0u);
}

TEST_F(HolderTest, VanishedFileStillReleasesItsReference)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    mayatest::setWorkspace(ScratchDir());
    const MObject node = Holder();
    Set(node, "cacheFileName", "anim.abc");
    Node(node)->checkUpdates();
    EXPECT_EQ(Node(node)->geometry()->cacheKey, file + "|");
    std::filesystem::remove(file);
    Out();
    mayatest::deleteNode(node);
    EXPECT_EQ(Out(), "[blvVantrel] Closed: " + file + "|\n");
}

TEST_F(HolderTest, DuplicateTakesTheSourcesResolvedKey)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    mayatest::setWorkspace(ScratchDir());
    const MObject node = Holder();
    Set(node, "cacheFileName", "anim.abc");
    Set(node, "cacheSelectionPath", R"(["/group"])");
    SetBool(node, "boundingBoxExtendedMode", true);
    Node(node)->checkUpdates();
    MStatus status;
    Out();
    const MObject copy = mayatest::duplicateNode(node, &status);
    ASSERT_EQ(status, MS::kSuccess);
    EXPECT_EQ(Out(), "") << "the shared scene is neither closed nor opened again";
    EXPECT_EQ(SceneCache::refCount(file + "|"), 2);
    blvVantrel* duplicate = Node(copy);
    EXPECT_EQ(duplicate->geometry()->cacheKey, file + "|");
    EXPECT_EQ(duplicate->geometry()->selectionPath, R"(["/group"])");
    EXPECT_TRUE(duplicate->geometry()->boundingBoxExtendedMode);
    EXPECT_EQ(SceneCache::refCount(file + "|"), 2) << "its first compute takes no second reference";
    mayatest::deleteNode(node);
    EXPECT_EQ(SceneCache::refCount(file + "|"), 1);
    mayatest::deleteNode(copy);
    EXPECT_EQ(SceneCache::size(), 0u);
}

TEST_F(HolderTest, DuplicateOfAnUncomputedSourceOpensTheSceneOnce)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    const MObject copy = mayatest::duplicateNode(node);
    EXPECT_EQ(Out(), "[blvVantrel] Opened archive: " + file + "|\n");
    EXPECT_EQ(SceneCache::refCount(file + "|"), 1);
    Node(node)->checkUpdates();
    EXPECT_EQ(SceneCache::refCount(file + "|"), 2);
    mayatest::deleteNode(copy);
    mayatest::deleteNode(node);
    EXPECT_EQ(SceneCache::size(), 0u);
}

TEST_F(HolderTest, LastHolderQueuesItsDisplayListInsteadOfDeletingIt)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    Node(node)->checkUpdates();
    Vantrel::DisplayLists()[file + "|"] = 12;
    // The key changes: the old key's list is queued, not deleted.
    Set(node, "cacheGeomPath", "|group");
    Node(node)->checkUpdates();
    EXPECT_EQ(Vantrel::DisplayLists().count(file + "|"), 0u);
    Vantrel::DisplayLists()[file + "||group"] = 13;
    mayatest::deleteNode(node);
    EXPECT_TRUE(Vantrel::DisplayLists().empty());
    EXPECT_EQ(Vantrel::TakeQueuedGLDeletions().displayLists, (std::vector<unsigned int>{12, 13}));
}

TEST_F(HolderTest, ShaderAssignationAloneUpdatesTheColours)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    blvVantrel* holder = Node(node);
    holder->checkUpdates();
    Set(node, "shadersAssignation", R"({"unknownSG": ["/group", "*mesh"], "otherSG": ["/other"]})");
    EXPECT_TRUE(mayatest::isDirty(Plug(node, "updateCache")));
    std::map<std::string, MColor>& colors = holder->geometry()->overrides->shaderColors;
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_EQ(colors["/group"], PseudoRandomColor("unknownSG"));
    EXPECT_EQ(colors["/other"], PseudoRandomColor("otherSG"));
    Set(node, "shadersAssignation", R"({"unknownSG": ["/group"]})");
    EXPECT_EQ(holder->geometry()->overrides->shaderColors.size(), 1u) << "removed keys lose their colour";
    Set(node, "shadersAssignation", "");
    EXPECT_TRUE(holder->geometry()->overrides->shaderColors.empty());
    Set(node, "shadersAssignation", R"({"unknownSG": "/group", "x": [1, null]})");
    EXPECT_TRUE(holder->geometry()->overrides->shaderColors.empty());
}

} // namespace

namespace
{

// Copies of a small animated archive with one byte changed at a time: whatever
// the damage, the holder's compute, time updates and removal raise nothing.
TEST_F(HolderTest, DamagedCopiesNeverEscape)
{
    const std::string original = WriteAnimatedArchive("anim.abc");
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(original, bytes));
    ASSERT_GT(bytes.size(), 64u);
    const std::string damaged = ScratchDir() + "/damaged.abc";
    size_t usable = 0;
    for (size_t offset = 16; offset < bytes.size(); offset += 5)
    {
        std::string copy = bytes;
        copy[offset] = static_cast<char>(copy[offset] ^ 0x5A);
        WriteTextFile(damaged, copy);
        const MObject node = Holder();
        Set(node, "cacheFileName", damaged);
        blvVantrel* holder = Node(node);
        for (double frame : {1.0, 2.0, 3.0, 2.5})
        {
            SetFrame(node, frame);
            ASSERT_NO_THROW(holder->boundingBox()) << offset;
            ASSERT_NO_THROW(holder->updateTime()) << offset;
            for (float value : Corner(node, "MaxBoundingBox"))
                ASSERT_TRUE(std::isfinite(value)) << offset;
        }
        const Vantrel::ScenePtr scene = SceneCache::get(holder->geometry()->cacheKey);
        if (scene && scene->usable())
            ++usable;
        ASSERT_EQ(mayatest::deleteNode(node), MS::kSuccess);
        ASSERT_EQ(SceneCache::size(), 0u) << offset;
        Out();
    }
    EXPECT_GT(usable, 0u) << "some damage leaves the archive readable";
}

} // namespace
