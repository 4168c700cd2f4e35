// Many holders expanded at once give the nodes that they give one at a time:
// one source node per content key, every holder's instances, the same
// sharing, and one walk for the holders of one key. Built as a program of its
// own so that it can run under the thread sanitizer.

#include "PelloranTestSupport.h"

#include "caches/FileCache.h"
#include "caches/NodeCache.h"
#include "caches/NodeCollector.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

const std::string kPlugin = std::string(PIPELINE_PLUGIN_DIR) + "/Pelloran.so";

// A grid of quads lifted by height; equal heights give equal content keys.
void WriteGrid(OObject parent, const std::string& name, float height)
{
    const int side = 3;
    std::vector<V3f> points;
    std::vector<int32_t> indices;
    std::vector<int32_t> counts;
    for (int j = 0; j <= side; ++j)
        for (int i = 0; i <= side; ++i)
            points.push_back(V3f(static_cast<float>(i), static_cast<float>(j), height * static_cast<float>(i * j)));
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
        {
            const int a = j * (side + 1) + i;
            indices.insert(indices.end(), {a, a + 1, a + side + 2, a + side + 1});
            counts.push_back(4);
        }
    OPolyMesh mesh(parent, name);
    mesh.getSchema().set(OPolyMeshSchema::Sample(P3fArraySample(points.data(), points.size()),
                                                 Int32ArraySample(indices.data(), indices.size()),
                                                 Int32ArraySample(counts.data(), counts.size())));
}

// Archive `index` of several: its meshes take eight contents that every
// archive shares, so that holders of different archives meet the same keys.
void WriteArchive(const std::string& path, int index, int meshes)
{
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OObject top = archive.getTop();
    for (int k = 0; k < meshes; ++k)
    {
        OXform xform(top, "a" + std::to_string(index) + "_obj" + std::to_string(k));
        XformSample sample;
        sample.setTranslation(V3d(k, index, 0));
        xform.getSchema().set(sample);
        WriteGrid(xform, "shape", 1.0f + static_cast<float>((k + index) % 8));
    }
}

// What a universe holds, in terms that do not depend on which holder came
// first: node counts by type, the names of every node but the sources (which
// bear the prefix of the holder that wrote them), and which instances share
// the geometry of one source.
struct Snapshot
{
    std::map<std::string, int> types;
    std::set<std::string> names;
    std::set<std::set<std::string>> sharing;
    size_t walks = 0;

    bool operator==(const Snapshot& o) const
    {
        return types == o.types && names == o.names && sharing == o.sharing;
    }
};

// Re-instanced copies bear their own prefix followed by the name of the
// walker's node ("h7_/h2_/a0_obj3/shape"), and which holder walks depends on
// timing: the walker's prefix is left out.
std::string Canonical(const std::string& name)
{
    const std::string::size_type first = name.find("_/");
    if (first == std::string::npos || name.compare(first + 2, 1, "h") != 0)
        return name;
    const std::string::size_type second = name.find("_/", first + 2);
    if (second == std::string::npos)
        return name;
    for (std::string::size_type i = first + 3; i < second; ++i)
        if (name[i] < '0' || name[i] > '9')
            return name;
    return name.substr(0, first + 1) + name.substr(second + 1);
}

Snapshot Take()
{
    Snapshot snapshot;
    std::map<const AtNode*, std::set<std::string>> bySource;
    AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_ALL);
    while (!AiNodeIteratorFinished(it))
    {
        AtNode* node = AiNodeIteratorGetNext(it);
        if (!node)
            continue;
        const std::string type = AiNodeEntryGetName(AiNodeGetNodeEntry(node));
        const std::string name = Canonical(AiNodeGetName(node));
        snapshot.types[type]++;
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ":src") != 0)
            snapshot.names.insert(name);
        if (type != "ginstance")
            continue;
        // Re-instanced copies point at the walker's instances: follow them to
        // the geometry.
        const AtNode* source = static_cast<const AtNode*>(AiNodeGetPtr(node, "node"));
        for (int hops = 0; source && hops < 8 && AiNodeIs(source, "ginstance"); ++hops)
            source = static_cast<const AtNode*>(AiNodeGetPtr(source, "node"));
        bySource[source].insert(name);
    }
    AiNodeIteratorDestroy(it);
    for (const auto& entry : bySource)
        snapshot.sharing.insert(entry.second);
    return snapshot;
}

class ParallelExpansionTest : public ::testing::Test
{
protected:
    // 32 holders of one archive (one file-cache key) and 32 holders over
    // eight archives whose meshes share contents (node-cache keys met by
    // many holders at once).
    Snapshot Expand(int threads)
    {
        AiBegin();
        for (int h = 0; h < 64; ++h)
        {
            const std::string& archive = h < 32 ? m_archives[0] : m_archives[1 + h % 8];
            AtNode* node = MakeProcedural("holder" + std::to_string(h),
                                          "-filename " + archive + " -frame 1 -nameprefix h" + std::to_string(h) + "_");
            AiNodeSetStr(node, "dso", kPlugin.c_str());
            AiNodeSetBool(node, "load_at_init", true);
        }
        AiStandinMessageCapture capture;
        EXPECT_EQ(AiStandinExpandProcedurals(threads), AI_SUCCESS);
        Snapshot snapshot = Take();
        for (const std::string& line : capture.Lines(AI_LOG_INFO))
            if (line.find(": walked \"" + m_archives[0] + "\"") != std::string::npos)
                ++snapshot.walks;
        EXPECT_TRUE(capture.Lines(AI_LOG_ERRORS | AI_LOG_WARNINGS).empty())
            << ::testing::PrintToString(capture.Lines(AI_LOG_ERRORS | AI_LOG_WARNINGS));
        AiEnd();
        return snapshot;
    }

    void SetUp() override
    {
        for (int a = 0; a < 9; ++a)
        {
            m_archives.push_back(ScratchPath("archive" + std::to_string(a) + ".abc"));
            WriteArchive(m_archives.back(), a, 40);
        }
    }

    std::vector<std::string> m_archives;
};

TEST_F(ParallelExpansionTest, AllCoresGiveTheNodesOfOneThread)
{
    const int cores = std::max(4, static_cast<int>(std::thread::hardware_concurrency()));
    const Snapshot one = Expand(1);
    // One source per content: eight contents shared by every archive.
    EXPECT_EQ(one.types.at("polymesh"), 8);
    EXPECT_EQ(one.types.at("ginstance"), 64 * 40);
    EXPECT_EQ(one.walks, 1u);
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        const Snapshot all = Expand(cores);
        EXPECT_TRUE(all == one);
        EXPECT_EQ(all.types, one.types);
        std::vector<std::string> missing, extra;
        std::set_difference(one.names.begin(), one.names.end(), all.names.begin(), all.names.end(),
                            std::back_inserter(missing));
        std::set_difference(all.names.begin(), all.names.end(), one.names.begin(), one.names.end(),
                            std::back_inserter(extra));
        EXPECT_TRUE(missing.empty() && extra.empty())
            << "missing " << ::testing::PrintToString(missing) << " extra " << ::testing::PrintToString(extra);
        EXPECT_EQ(all.sharing, one.sharing);
        EXPECT_EQ(all.walks, 1u);
    }
}

// The first holder of a key writes it; a later one waits for that key only,
// then takes what was written; a writer that fails lets the next one try.
TEST(ParallelReservationTest, LaterHoldersWaitForTheirKeyOnly)
{
    AiBegin();
    NodeCache cache(nullptr);
    NodeCache::Reservation first;
    ASSERT_EQ(cache.GetOrReserve("mesh", &first), nullptr);
    ASSERT_TRUE(first.held());

    // Another key is not held up meanwhile.
    {
        NodeCache::Reservation other;
        EXPECT_EQ(cache.GetOrReserve("other", &other), nullptr);
        EXPECT_TRUE(other.held());
    }

    std::atomic<bool> waiting{false};
    AtNode* seen = nullptr;
    std::thread later([&] {
        NodeCache::Reservation second;
        waiting = true;
        seen = cache.GetOrReserve("mesh", &second);
        EXPECT_FALSE(second.held());
    });
    while (!waiting)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    AtNode* source = MakeNode("polymesh", "first:src");
    first.Release(source);
    later.join();
    EXPECT_EQ(seen, source);

    // A failed write stores nothing: the next holder reserves the key itself.
    NodeCache::Reservation failed;
    ASSERT_EQ(cache.GetOrReserve("broken", &failed), nullptr);
    failed.Release(nullptr);
    NodeCache::Reservation retry;
    EXPECT_EQ(cache.GetOrReserve("broken", &retry), nullptr);
    EXPECT_TRUE(retry.held());
    retry.Release(nullptr);
    AiEnd();
}

// A holder whose key is being walked waits and takes the walk's nodes; a walk
// that stored nothing hands the key to the next holder.
TEST(ParallelReservationTest, FileCacheHoldersWaitForAWalkInFlight)
{
    AiBegin();
    FileCache cache(nullptr);
    AtNode* walker = MakeProcedural("walker", "");
    FileCache::Reservation walk;
    bool waited = true;
    EXPECT_TRUE(cache.GetNodesOrReserve("key", &walk, &waited).empty());
    EXPECT_FALSE(waited);
    ASSERT_TRUE(walk.held());

    std::atomic<bool> started{false};
    CachedNodeList seen;
    bool laterWaited = false;
    std::thread later([&] {
        FileCache::Reservation mine;
        started = true;
        seen = cache.GetNodesOrReserve("key", &mine, &laterWaited);
        EXPECT_FALSE(mine.held());
    });
    while (!started)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    NodeCollector collector(nullptr, walker);
    AtNode* shape = MakeNode("ginstance", "shape");
    collector.AddNode(shape);
    cache.AddNodes("key", &collector);
    walk.Release();
    later.join();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, shape);
    EXPECT_TRUE(laterWaited);

    FileCache::Reservation empty;
    EXPECT_TRUE(cache.GetNodesOrReserve("nothing", &empty).empty());
    empty.Release();
    FileCache::Reservation next;
    EXPECT_TRUE(cache.GetNodesOrReserve("nothing", &next).empty());
    EXPECT_TRUE(next.held());
    AiEnd();
}

} // namespace
