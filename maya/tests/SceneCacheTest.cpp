// The scene cache: reference counts, files that are missing or no archives,
// time ranges, object paths and the scene's own failures.

#include "VantrelTestSupport.h"

#include "draw/IObjectDrw.h"
#include "scene/DisplayLists.h"
#include "scene/GLDeletionQueue.h"
#include "scene/SceneCache.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vantrel_test;
using Vantrel::SceneCache;

namespace
{

class SceneCacheTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SceneCache::clear();
        Vantrel::DisplayLists().clear();
        Vantrel::DropQueuedGLDeletions();
    }

    // Runs f and returns what it printed on standard output.
    template <typename F>
    std::string Stdout(F f)
    {
        ::testing::internal::CaptureStdout();
        f();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(SceneCacheTest, ReferenceCountSequence)
{
    const std::string file = WriteAnimatedArchive("anim.abc");
    const std::string key = SceneCache::key(file, "|group");
    EXPECT_EQ(key, file + "||group");

    std::string out = Stdout([&] { EXPECT_TRUE(SceneCache::add(file, "|group")); });
    EXPECT_EQ(out, "[blvVantrel] Opened archive: " + file + "||group\n");
    const Vantrel::ScenePtr scene = SceneCache::get(key);
    ASSERT_TRUE(scene);

    out = Stdout([&] { EXPECT_TRUE(SceneCache::add(file, "|group")); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(SceneCache::get(key), scene) << "the second add shares the scene";
    EXPECT_EQ(SceneCache::refCount(key), 2);

    out = Stdout([&] { SceneCache::release(key); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(SceneCache::count(key), 1);
    EXPECT_EQ(SceneCache::refCount(key), 1);

    out = Stdout([&] { SceneCache::release(key); });
    EXPECT_EQ(out, "[blvVantrel] Closed: " + key + "\n");
    EXPECT_EQ(SceneCache::count(key), 0);

    out = Stdout([&] { SceneCache::release(key); });
    EXPECT_EQ(out, "") << "a key not held changes nothing";
}

TEST_F(SceneCacheTest, GetNeverMakesAnEntry)
{
    EXPECT_FALSE(SceneCache::get("/no/such.abc|"));
    EXPECT_EQ(SceneCache::count("/no/such.abc|"), 0);
    EXPECT_EQ(SceneCache::size(), 0u);
}

TEST_F(SceneCacheTest, FilesThatCannotBeOpenedAddNothing)
{
    const std::string missing = ScratchDir() + "/missing.abc";
    const std::string folder = ScratchPath("folder.abc");
    std::filesystem::create_directories(folder);
    for (const std::string& file : {missing, folder, std::string()})
    {
        const std::string out = Stdout([&] { EXPECT_FALSE(SceneCache::add(file, "")); });
        EXPECT_EQ(out, "[blvVantrel] Can't open file: " + file + "\n");
        EXPECT_EQ(SceneCache::size(), 0u);
        Stdout([&] { SceneCache::release(SceneCache::key(file, "")); });
        EXPECT_EQ(SceneCache::size(), 0u);
    }
}

TEST_F(SceneCacheTest, FilesThatAreNoArchiveGiveAnUnusableScene)
{
    const std::string text = ScratchPath("notes.abc");
    WriteTextFile(text, "these are not the samples you are looking for\n");
    const std::string files[] = {text, SharedData("abc/unity__animatedXformedMesh.abc"),
                                 SharedData("abc/alembic__badver.abc"), SharedData("abc/alembic__issue283.abc")};
    for (const std::string& file : files)
    {
        const std::string out = Stdout([&] { EXPECT_TRUE(SceneCache::add(file, "")); });
        EXPECT_EQ(out, "[blvVantrel] ERROR : Can't open file : " + file + "\n");
        const Vantrel::ScenePtr scene = SceneCache::get(SceneCache::key(file, ""));
        ASSERT_TRUE(scene) << file;
        EXPECT_FALSE(scene->usable());
        EXPECT_EQ(scene->triangleCount(), 0u);
        EXPECT_TRUE(scene->bounds().isEmpty());
        try
        {
            scene->setTime(1.0);
            ADD_FAILURE() << "setTime on an unusable scene must raise";
        }
        catch (const Alembic::Util::Exception& e)
        {
            EXPECT_EQ(std::string(e.what()), "Invalid Scene: " + file);
        }
        EXPECT_THROW(scene->draw("", 1.0, nullptr, false), Alembic::Util::Exception);
    }
}

TEST_F(SceneCacheTest, DamagedArchivesNeverEscape)
{
    const char* files[] = {"abc/alembic__fuzzer_issue24598.abc", "abc/alembic__malformed_xform.abc",
                           "abc/tinyabc__test_ogawa_empty.abc"};
    for (const char* name : files)
    {
        const std::string file = SharedData(name);
        Stdout([&] { SceneCache::add(file, ""); });
        const Vantrel::ScenePtr scene = SceneCache::get(SceneCache::key(file, ""));
        if (scene && scene->usable())
        {
            EXPECT_NO_THROW(scene->bounds());
        }
        Stdout([&] { SceneCache::release(SceneCache::key(file, "")); });
        EXPECT_EQ(SceneCache::size(), 0u) << name;
    }
}

TEST_F(SceneCacheTest, TimeRangeOfTheTree)
{
    const std::string animated = WriteAnimatedArchive("anim.abc");
    const std::string constant = WriteConstantArchive("const.abc");
    Stdout([&] {
        SceneCache::add(animated, "");
        SceneCache::add(constant, "");
    });
    const Vantrel::ScenePtr moving = SceneCache::get(SceneCache::key(animated, ""));
    ASSERT_TRUE(moving && moving->usable());
    EXPECT_DOUBLE_EQ(moving->minTime(), 1.0 / 24.0);
    EXPECT_DOUBLE_EQ(moving->maxTime(), 3.0 / 24.0);
    // The tree stands at its start time: the triangle at x 0..1.
    EXPECT_DOUBLE_EQ(moving->bounds().min.x, 0.0);
    EXPECT_DOUBLE_EQ(moving->bounds().max.x, 1.0);
    moving->setTime(3.0 / 24.0);
    EXPECT_DOUBLE_EQ(moving->currentTime(), 3.0 / 24.0);
    EXPECT_DOUBLE_EQ(moving->bounds().min.x, 2.0);
    EXPECT_DOUBLE_EQ(moving->bounds().max.x, 3.0);

    const Vantrel::ScenePtr still = SceneCache::get(SceneCache::key(constant, ""));
    ASSERT_TRUE(still && still->usable());
    EXPECT_EQ(still->minTime(), 0.0);
    EXPECT_EQ(still->maxTime(), 0.0);
    EXPECT_DOUBLE_EQ(still->bounds().min.x, 5.0);
}

TEST_F(SceneCacheTest, ObjectPathTable)
{
    const std::string file = WriteTaggedArchive("tagged.abc");
    struct Case
    {
        const char* path;
        size_t rootChildren;
    };
    // The top holds group1, render (tagged RENDER, left out), plain and other.
    const Case cases[] = {
        {"", 3}, {"|", 3}, {"||", 3}, {"|group1", 1}, {"group1", 1}, {"|other|mesh", 1}, {"|missing", 0},
    };
    for (const Case& c : cases)
    {
        Stdout([&] { EXPECT_TRUE(SceneCache::add(file, c.path)); });
        const Vantrel::ScenePtr scene = SceneCache::get(SceneCache::key(file, c.path));
        ASSERT_TRUE(scene && scene->usable()) << c.path;
        EXPECT_EQ(scene->objectPath(), c.path);
        EXPECT_EQ(scene->root()->children().size(), c.rootChildren) << c.path;
    }
}

TEST_F(SceneCacheTest, RenderTaggedTransformOnThePathAddsNothing)
{
    const std::string file = WriteTaggedArchive("tagged.abc");
    const std::string out = Stdout([&] { EXPECT_FALSE(SceneCache::add(file, "|render")); });
    EXPECT_NE(out.find("skipping thisrender\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Opened archive"), std::string::npos) << out;
    EXPECT_EQ(SceneCache::count(SceneCache::key(file, "|render")), 0);
    // A plain-text tag is no JSON array: the transform is followed.
    Stdout([&] { EXPECT_TRUE(SceneCache::add(file, "|plain")); });
}

TEST_F(SceneCacheTest, DisplayListsOfReleasedKeysWaitForADraw)
{
    Vantrel::DisplayLists()["a|"] = 7;
    Vantrel::ForgetDisplayList("b|");
    EXPECT_EQ(Vantrel::DisplayLists().count("b|"), 0u) << "forgetting never makes an entry";
    EXPECT_EQ(Vantrel::QueuedGLDeletionCount(), 0u);
    Vantrel::ForgetDisplayList("a|");
    EXPECT_TRUE(Vantrel::DisplayLists().empty());
    const Vantrel::QueuedGLDeletions queued = Vantrel::TakeQueuedGLDeletions();
    EXPECT_EQ(queued.displayLists, std::vector<unsigned int>{7});
    EXPECT_EQ(Vantrel::QueuedGLDeletionCount(), 0u);
    Vantrel::QueueBufferDeletion(0);
    Vantrel::QueueBufferDeletion(3);
    EXPECT_EQ(Vantrel::QueuedGLDeletionCount(), 1u);
    Vantrel::DropQueuedGLDeletions();
    EXPECT_EQ(Vantrel::QueuedGLDeletionCount(), 0u);
}

} // namespace
