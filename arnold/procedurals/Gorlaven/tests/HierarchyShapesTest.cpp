// How every walk over an archive (the main walk, the bounds walk, the
// instancer's walk) treats objects without a schema and hierarchies deeper
// than the walks go.

#include "RoadFixtures.h"

#include "callbacks/ProcCallbacks.h"

#include <ArchiveWalkDepth.h>

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

void WriteTriangle(OObject parent, const std::string& name, float x)
{
    OPolyMesh mesh(parent, name);
    const V3f points[3] = {V3f(x, 0, 0), V3f(x + 1, 0, 0), V3f(x, 1, 0)};
    const int32_t indices[3] = {0, 1, 2};
    const int32_t counts[1] = {3};
    mesh.getSchema().set(OPolyMeshSchema::Sample(V3fArraySample(points, 3), Int32ArraySample(indices, 3),
                                                 Int32ArraySample(counts, 1)));
}

void WritePointsAt(OObject parent, const std::string& name, const V3f& position)
{
    OPoints points(parent, name);
    const uint64_t id = 0;
    points.getSchema().set(OPointsSchema::Sample(V3fArraySample(&position, 1), UInt64ArraySample(&id, 1)));
}

// /group (no schema) / moved (translate 5,0,0) / mesh; /group / loose (a
// triangle straight below the group); /group/cloud: one point at 7,0,0.
std::string WriteGroupArchive()
{
    const std::string path = ScratchPath("group.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OObject group(archive.getTop(), "group");
    OXform moved(group, "moved");
    XformSample move;
    move.setTranslation(V3d(5, 0, 0));
    moved.getSchema().set(move);
    WriteTriangle(moved, "mesh", 0);
    WriteTriangle(group, "loose", 20);
    WritePointsAt(group, "cloud", V3f(7, 0, 0));
    return path;
}

// A chain of `levels` nested transforms named t0, t1, ...; beside the
// transform at `shallow` a triangle "near" and a point cloud "nearCloud",
// below the last one a triangle "far" and a point cloud "farCloud".
std::string WriteDeepArchive(int levels, int shallow)
{
    const std::string path = ScratchPath("deep.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OObject parent = archive.getTop();
    for (int i = 0; i < levels; ++i)
    {
        OXform xform(parent, "t" + std::to_string(i));
        if (i == shallow)
        {
            WriteTriangle(xform, "near", 0);
            WritePointsAt(xform, "nearCloud", V3f(1, 2, 3));
        }
        parent = xform;
    }
    WriteTriangle(parent, "far", 100);
    WritePointsAt(parent, "farCloud", V3f(100, 0, 0));
    return path;
}

std::string ChainName(int levels)
{
    std::string name;
    for (int i = 0; i < levels; ++i)
        name += "/t" + std::to_string(i);
    return name;
}

AtBBox BoundsOf(AtNode* holder)
{
    AtBBox box = {{0, 0, 0}, {0, 0, 0}};
    EXPECT_TRUE(ProcBounds(holder, &box));
    return box;
}

size_t CountContaining(const std::vector<std::string>& lines, const std::string& text)
{
    size_t count = 0;
    for (const std::string& line : lines)
        count += line.find(text) != std::string::npos;
    return count;
}

class HierarchyShapesTest : public RoadTest
{
};

// Runs what a renderer runs on one of its threads (a thread of the default
// stack size) and hands back its status.
int OnRendererThread(const std::function<int()>& work)
{
    int status = AI_ERROR;
    std::thread thread([&] { status = work(); });
    thread.join();
    return status;
}

TEST_F(HierarchyShapesTest, AnObjectWithoutSchemaIsAGroupForEveryWalk)
{
    const std::string archive = WriteGroupArchive();
    AiStandinMessageCapture capture;

    AtNode* holder = MakeHolder("holder", "-filename " + archive + " -frame 1");
    ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
    AtNode* mesh = Find("/group/moved/mesh");
    ASSERT_NE(mesh, nullptr);
    AtMatrix matrix;
    AiArrayGetMtx(AiNodeGetArray(mesh, "matrix"), 0, matrix);
    EXPECT_EQ(matrix[3][0], 5.0f);
    AtNode* loose = Find("/group/loose");
    ASSERT_NE(loose, nullptr);
    AiArrayGetMtx(AiNodeGetArray(loose, "matrix"), 0, matrix);
    EXPECT_EQ(matrix[3][0], 0.0f) << "a group adds no transform";
    EXPECT_NE(Find("/group/cloud"), nullptr);

    const AtBBox box = BoundsOf(MakeProcedural("bounded", "-filename " + archive + " -frame 1"));
    EXPECT_EQ(box.min.x, 5.0f);
    EXPECT_EQ(box.max.x, 21.0f);

    Restart();
    AiStandinMessageCapture instancerCapture;
    AtNode* crowd = MakeHolder("crowd", "-filename " + archive + " -frame 1 -objectpath /group/loose");
    DeclareString(crowd, "instancerArchive", archive);
    ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
    AtNode* child = Find("crowd_0");
    ASSERT_NE(child, nullptr);
    AiNodeGetMatrix(child, "matrix", matrix);
    EXPECT_EQ(matrix[3][0], 7.0f);
    EXPECT_EQ(Find("crowd_1"), nullptr);

    for (const AiStandinMessageCapture* c : {&capture, &instancerCapture})
        EXPECT_TRUE(c->Lines(AI_LOG_ERRORS | AI_LOG_WARNINGS).empty());
    (void)holder;
}

// The walks stop at one depth, with one warning naming the object there,
// and keep what lies above it; each walk runs on a thread of its own, as in
// a render.
TEST_F(HierarchyShapesTest, EveryWalkStopsAtTheDepthLimitWithOneWarning)
{
    const int levels = 3500;
    const std::string archive = WriteDeepArchive(levels, 10);
    // The object at which a walk stops: the last one whose children it
    // would still have to enter.
    const std::string stopped = ChainName(kMaxArchiveWalkDepth);
    const std::string data = "-filename " + archive + " -frame 1";
    {
        AiStandinMessageCapture capture;
        MakeHolder("holder", data);
        ASSERT_EQ(OnRendererThread(ExpandHolders), AI_SUCCESS);
        EXPECT_NE(Find(ChainName(11) + "/near"), nullptr);
        EXPECT_EQ(Find(ChainName(levels) + "/far"), nullptr);
        const std::vector<std::string> warnings = capture.Lines(AI_LOG_WARNINGS);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(stopped + " lies"), std::string::npos) << warnings[0];
        EXPECT_TRUE(capture.Lines(AI_LOG_ERRORS).empty());
    }
    {
        AiStandinMessageCapture capture;
        AtBBox box = {{0, 0, 0}, {0, 0, 0}};
        AtNode* bounded = MakeProcedural("bounded", data);
        EXPECT_EQ(OnRendererThread([&] { return ProcBounds(bounded, &box) ? AI_SUCCESS : AI_ERROR; }), AI_SUCCESS);
        EXPECT_EQ(box.min.x, 0.0f);
        EXPECT_EQ(box.max.x, 1.0f);
        const std::vector<std::string> warnings = capture.Lines(AI_LOG_WARNINGS);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(CountContaining(warnings, stopped + " lies"), 1u) << warnings[0];
    }
    Restart();
    {
        AiStandinMessageCapture capture;
        AtNode* crowd = MakeHolder("crowd", data + " -objectpath /none");
        DeclareString(crowd, "instancerArchive", archive);
        ASSERT_EQ(OnRendererThread(ExpandHolders), AI_SUCCESS);
        AtNode* child = Find("crowd_0");
        ASSERT_NE(child, nullptr);
        AtMatrix matrix;
        AiNodeGetMatrix(child, "matrix", matrix);
        EXPECT_EQ(matrix[3][2], 3.0f);
        EXPECT_EQ(Find("crowd_1"), nullptr);
        // The child's object path names nothing, which its Init says too.
        const std::vector<std::string> warnings = capture.Lines(AI_LOG_WARNINGS);
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_EQ(CountContaining(warnings, stopped + " lies"), 1u) << warnings[0];
        EXPECT_EQ(CountContaining(warnings, "crowd_0: the object path \"/none\" names nothing"), 1u) << warnings[1];
    }
}

} // namespace
