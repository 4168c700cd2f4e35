// The file cache, the node cache, the node collector and the file-cache key.

#include "PelloranTestSupport.h"

#include "caches/FileCache.h"
#include "caches/MakeCacheKey.h"
#include "caches/NodeCache.h"
#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"

#include <functional>

using namespace pelloran_test;

namespace
{

// The collectors in these tests are given the plugin data's own lock, the same one that its caches
// belong with.
class CachesTest : public UniverseTest
{
protected:
    AtCritSec Lock() const { return pluginData->lock; }
};

TEST_F(CachesTest, FileCacheKeepsOnlyVisibleShapesAndLights)
{
    AtNode* procedural = MakeProcedural("holder", "");
    NodeCollector collector(Lock(), procedural);

    AtNode* source = MakeNode("polymesh", "/root/body:src");
    AiNodeSetByte(source, "visibility", 0);
    AtNode* instance = MakeNode("ginstance", "/root/body");
    AtNode* light = MakeNode("point_light", "/root/key");
    AtNode* shader = MakeNode("standard", "ns:metal");
    AtNode* child = MakeProcedural("holder_0", "");
    AtNode* hidden = MakeNode("ginstance", "/root/hidden");
    AiNodeSetByte(hidden, "visibility", 0);
    // Of six nodes two survive. The source and the second instance go because their visibility is
    // 0, the shader and the nested procedural although nothing hides them. The instance is added
    // before the light, and the list keeps that order.
    for (AtNode* node : {shader, source, instance, child, hidden, light})
        collector.AddNode(node);

    FileCache& cache = *pluginData->fileCache;
    cache.AddNodes("key", &collector);
    const CachedNodeList list = cache.GetNodes("key");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].first, instance);
    // The second member is the node's own matrix array, compared by pointer.
    EXPECT_EQ(list[0].second, AiNodeGetArray(instance, "matrix"));
    EXPECT_EQ(list[1].first, light);
    EXPECT_EQ(list[1].second, AiNodeGetArray(light, "matrix"));
    EXPECT_TRUE(cache.GetNodes("other key").empty());
}

TEST_F(CachesTest, FileCacheEntryIsNeverReplaced)
{
    AtNode* first = MakeProcedural("first", "");
    AtNode* second = MakeProcedural("second", "");
    NodeCollector a(Lock(), first);
    a.AddNode(MakeNode("ginstance", "a"));
    NodeCollector b(Lock(), second);
    b.AddNode(MakeNode("ginstance", "b1"));
    b.AddNode(MakeNode("ginstance", "b2"));

    // The second collector holds two nodes so that the outcomes can be told apart: a replaced
    // entry would have two nodes, a merged one three, and the kept one has just "a".
    FileCache& cache = *pluginData->fileCache;
    cache.AddNodes("key", &a);
    cache.AddNodes("key", &b);
    const CachedNodeList list = cache.GetNodes("key");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_STREQ(AiNodeGetName(list[0].first), "a");
}

TEST_F(CachesTest, FileCacheDropsTheEntryOfAProceduralThatLeftTheScene)
{
    AtNode* procedural = MakeProcedural("holder", "");
    AtNode* instance = MakeNode("ginstance", "/root/body");
    // The collector is destroyed at the end of the inner block, so the entry has to outlive it.
    FileCache& cache = *pluginData->fileCache;
    {
        NodeCollector collector(Lock(), procedural);
        collector.AddNode(instance);
        cache.AddNodes("key", &collector);
    }
    EXPECT_EQ(cache.GetNodes("key").size(), 1u);

    // The instance itself still exists. The entry goes because the procedural that its collector
    // was made for is gone.
    AiNodeDestroy(procedural);
    EXPECT_TRUE(cache.GetNodes("key").empty());

    // The key is free again for the next procedural that walks.
    AtNode* next = MakeProcedural("next", "");
    NodeCollector collector(Lock(), next);
    collector.AddNode(MakeNode("ginstance", "/root/other"));
    cache.AddNodes("key", &collector);
    const CachedNodeList list = cache.GetNodes("key");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_STREQ(AiNodeGetName(list[0].first), "/root/other");
}

// The collector is not empty, but neither of its nodes passes the filter, so a lookup gives the
// same answer as for an unknown key.
TEST_F(CachesTest, FileCacheOfHiddenNodesOnlyIsEmpty)
{
    AtNode* procedural = MakeProcedural("holder", "");
    NodeCollector collector(Lock(), procedural);
    AtNode* source = MakeNode("polymesh", "/a:src");
    AiNodeSetByte(source, "visibility", 0);
    collector.AddNode(source);
    collector.AddNode(MakeNode("standard", "shader"));
    pluginData->fileCache->AddNodes("key", &collector);
    EXPECT_TRUE(pluginData->fileCache->GetNodes("key").empty());
}

TEST_F(CachesTest, NodeCacheFindsNodesAgainByName)
{
    NodeCache& cache = *pluginData->nodeCache;
    AtNode* first = MakeNode("polymesh", "first:src");
    AtNode* second = MakeNode("polymesh", "second:src");
    EXPECT_EQ(cache.GetNode("mesh key"), nullptr);

    cache.AddNode("mesh key", first);
    EXPECT_EQ(cache.GetNode("mesh key"), first);
    // Unlike the file cache, the node cache lets a later node take over the key.
    cache.AddNode("mesh key", second);
    EXPECT_EQ(cache.GetNode("mesh key"), second);

    // After the second node is destroyed the answer is null. The first node still exists but does
    // not come back, since its entry was replaced.
    AiNodeDestroy(second);
    EXPECT_EQ(cache.GetNode("mesh key"), nullptr);
}

// Names are kept in blocks of the cache: names longer than a block, and
// enough entries to fill many blocks, all find their nodes again; keys that
// differ in one character are different keys.
TEST_F(CachesTest, NodeCacheKeepsLongAndManyNames)
{
    NodeCache& cache = *pluginData->nodeCache;
    const std::string longName = std::string(40000, 'x') + ":src";
    AtNode* longNode = MakeNode("polymesh", longName.c_str());
    std::vector<AtNode*> nodes;
    for (int i = 0; i < 3000; ++i)
    {
        nodes.push_back(MakeNode("polymesh", ("/group/mesh_with_a_longish_name_" + std::to_string(i) + ":src").c_str()));
        cache.AddNode("key " + std::to_string(i), nodes.back());
        if (i == 1500)
            cache.AddNode("key long", longNode);
    }
    EXPECT_EQ(cache.GetNode("key long"), longNode);
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(cache.GetNode("key " + std::to_string(i)), nodes[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(cache.GetNode("key 3000"), nullptr);
    EXPECT_EQ(cache.GetNode("key 1"), nodes[1]);
    EXPECT_EQ(cache.GetNode("key 10"), nodes[10]);
    EXPECT_EQ(cache.GetNode("Key 1"), nullptr);
}

TEST_F(CachesTest, NodeCollectorAnswersOutOfRangeWithNull)
{
    // The procedural may be null for a collector that is only filled and read by index.
    NodeCollector collector(Lock(), nullptr);
    AtNode* a = MakeNode("ginstance", "a");
    AtNode* b = MakeNode("ginstance", "b");
    collector.AddNode(a);
    collector.AddNode(b);
    EXPECT_EQ(collector.GetNumNodes(), 2);
    EXPECT_EQ(collector.GetNode(0), a);
    EXPECT_EQ(collector.GetNode(1), b);

    // With two nodes, index 2 is the first one past the end. Each bad index must log exactly one
    // error line.
    for (int i : {-1, 2, 1000})
    {
        SCOPED_TRACE(i);
        AiStandinMessageCapture capture;
        EXPECT_EQ(collector.GetNode(i), nullptr);
        EXPECT_EQ(Lines(capture, AI_LOG_ERRORS), std::vector<std::string>{"Returning null node!"});
    }
}

TEST_F(CachesTest, CacheKeyStartsWithTheDocumentedFields)
{
    ProcArgs args("-frame 1");
    const std::string key = MakeCacheKey(args);
    const std::string documented = "2166136261@1@2166136261@2166136261@16225377784544439358";
    // Fields are separated by "@" and the second one is the frame, here 1. Only the start is
    // compared, since more may follow.
    EXPECT_EQ(key.substr(0, documented.size()), documented) << key;

    ProcArgs named("-filename abc -frame 101.25");
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means the key begins with this text.
    EXPECT_EQ(MakeCacheKey(named).rfind("4437076694293021@101.25@", 0), 0u) << MakeCacheKey(named);
}

// Every input that changes what a walk emits changes the key; the name
// prefix does not, so holders with different prefixes share their results.
TEST_F(CachesTest, CacheKeyTellsApartWhatChangesTheWalk)
{
    AtNode* metal = MakeNode("standard", "metal");
    AtNode* wood = MakeNode("standard", "wood");
    const std::string base = "-filename a.abc -objectpath /root -frame 1001.12 -fps 24";

    struct Variant
    {
        const char* what;
        std::string data;
        std::function<void(ProcArgs&)> change;
    };
    // Each variant differs from the reference in the input it names. Frames 1001.12 and 1001.125
    // would collide if the key rounded to two decimals. The two displacement variants test both
    // halves of an entry: one adds a path, the other puts a different node under the same path.
    const Variant variants[] = {
        {"file name", "-filename b.abc -objectpath /root -frame 1001.12", {}},
        {"frame in its third decimal", "-filename a.abc -objectpath /root -frame 1001.125", {}},
        {"object path", "-filename a.abc -objectpath /root/a -frame 1001.12", {}},
        {"fps", base + " -fps 25", {}},
        {"exclude transforms", base + " -excludexform", {}},
        {"shutter opening", base, [](ProcArgs& a) { a.shutterOpen = -0.25; }},
        {"shutter closing", base, [](ProcArgs& a) { a.shutterClose = 0.25; }},
        {"uv archive", base, [](ProcArgs& a) { a.uvArchiveName = "uvs.abc"; }},
        {"shader node", base, [&](ProcArgs& a) { a.shaders["/root"] = wood; }},
        {"displacement key", base, [&](ProcArgs& a) { a.displacements["/root/b"] = metal; }},
        {"displacement node", base, [&](ProcArgs& a) { a.displacements["/root"] = wood; }},
        {"attributes", base, [](ProcArgs& a) { a.attributes["/root"]["matte"] = true; }},
    };

    // The reference has a shader and a displacement, so the variants can swap an existing entry as
    // well as add one.
    ProcArgs reference(base.c_str());
    reference.shaders["/root"] = metal;
    reference.displacements["/root"] = metal;
    const std::string referenceKey = MakeCacheKey(reference);

    ProcArgs prefixed((base + " -nameprefix crowd1").c_str());
    prefixed.shaders["/root"] = metal;
    prefixed.displacements["/root"] = metal;
    EXPECT_EQ(MakeCacheKey(prefixed), referenceKey);

    for (const Variant& variant : variants)
    {
        SCOPED_TRACE(variant.what);
        ProcArgs args(variant.data.c_str());
        // The maps are filled as in the reference before the change is applied; otherwise every
        // key would differ for lack of these entries and the test would prove nothing.
        args.shaders["/root"] = metal;
        args.displacements["/root"] = metal;
        // Variants that differ only in their argument string have no function, and calling an
        // empty std::function throws.
        if (variant.change)
            variant.change(args);
        EXPECT_NE(MakeCacheKey(args), referenceKey);
    }
}

} // namespace
