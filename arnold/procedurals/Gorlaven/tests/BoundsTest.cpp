// The bounds callback: the archive's top bounds over the shutter window, the
// world-space bounds of every shape from a walk, and the roads that leave the
// incoming box as it came.

#include "PelloranTestSupport.h"

#include "callbacks/ProcCallbacks.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

// The empty box has its minimum at plus infinity and its maximum at minus infinity, so that
// growing it by a first point gives exactly that point.
const float kInf = std::numeric_limits<float>::infinity();

struct Box
{
    float minX, minY, minZ, maxX, maxY, maxZ;
};

Box FromRenderer(const AtBBox& box)
{
    return Box{box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
}

void ExpectBox(const Box& expected, const AtBBox& actual)
{
    const Box got = FromRenderer(actual);
    const float e[6] = {expected.minX, expected.minY, expected.minZ, expected.maxX, expected.maxY, expected.maxZ};
    const float g[6] = {got.minX, got.minY, got.minZ, got.maxX, got.maxY, got.maxZ};
    for (int i = 0; i < 6; ++i)
    {
        // Infinities need an exact comparison: the difference of two equal infinities is not a
        // number, which EXPECT_NEAR would reject.
        if (std::isinf(e[i]))
            EXPECT_EQ(e[i], g[i]) << "component " << i;
        else
            EXPECT_NEAR(e[i], g[i], 1e-5) << "component " << i;
    }
}

// The top object's ".childBnds" at frames 1, 2 and 3 (24 fps).
std::string WriteChildBoundsArchive()
{
    const std::string path = ScratchPath("childbounds.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    // Step and start are both one frame, so sample i lies at frame i + 1: the first at 1/24 s is
    // frame 1, the third at 3/24 s is frame 3.
    const uint32_t ts = archive.addTimeSampling(TimeSampling(1.0 / 24.0, 1.0 / 24.0));
    OBox3dProperty bounds(archive.getTop().getProperties(), ".childBnds", ts);
    bounds.set(Box3d(V3d(0, 0, 0), V3d(1, 1, 1)));
    bounds.set(Box3d(V3d(2, 0, 0), V3d(3, 1, 1)));
    bounds.set(Box3d(V3d(10, 10, 10), V3d(11, 11, 11)));
    // A shape far away, which a walk would count and the top bounds do not.
    OPolyMesh mesh(archive.getTop(), "far");
    const V3f points[3] = {V3f(100, 0, 0), V3f(101, 0, 0), V3f(100, 1, 0)};
    const int32_t indices[3] = {0, 1, 2};
    const int32_t counts[1] = {3};
    mesh.getSchema().set(OPolyMeshSchema::Sample(V3fArraySample(points, 3), Int32ArraySample(indices, 3),
                                                 Int32ArraySample(counts, 1)));
    return path;
}

// Writes a single sample, so the transform does not change over time. The returned object can be
// the parent of the next one.
OXform Xform(OObject parent, const std::string& name, const M44d& matrix)
{
    OXform xform(parent, name);
    XformSample sample;
    sample.setMatrix(matrix);
    xform.getSchema().set(sample);
    return xform;
}

// /moved (translate 5,0,0) / turned (90 degrees about z) / mesh (unit box);
// /cloud: points at z -3; /cam: a camera, which adds nothing.
std::string WriteWalkedArchive()
{
    const std::string path = ScratchPath("walked.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    M44d translate;
    translate.setTranslation(V3d(5, 0, 0));
    M44d rotate;
    rotate.setAxisAngle(V3d(0, 0, 1), M_PI / 2);
    // The nesting order shows in the result. The mesh is turned first and then moved; the other
    // way round, the box would land at x -1..0 and y 5..6 instead of x 4..5 and y 0..1.
    OXform moved = Xform(archive.getTop(), "moved", translate);
    OXform turned = Xform(moved, "turned", rotate);
    OPolyMesh mesh(turned, "mesh");
    // One sloped quad whose corners reach from (0,0,0) to (1,1,1), so its bounds are the unit box.
    const V3f points[4] = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(1, 1, 1), V3f(0, 1, 1)};
    const int32_t indices[4] = {0, 1, 2, 3};
    const int32_t counts[1] = {4};
    mesh.getSchema().set(OPolyMeshSchema::Sample(V3fArraySample(points, 4), Int32ArraySample(indices, 4),
                                                 Int32ArraySample(counts, 1)));
    OPoints cloud(archive.getTop(), "cloud");
    const V3f cloudPoints[2] = {V3f(0, 0, -3), V3f(0.5f, 0, -3)};
    const uint64_t ids[2] = {0, 1};
    cloud.getSchema().set(OPointsSchema::Sample(V3fArraySample(cloudPoints, 2), UInt64ArraySample(ids, 2)));
    OCamera camera(archive.getTop(), "cam");
    camera.getSchema().set(CameraSample());
    return path;
}

// A readable archive holding just a transform and a camera, so a walk finds no shape in it.
std::string WriteNoShapesArchive()
{
    const std::string path = ScratchPath("noshapes.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    M44d translate;
    translate.setTranslation(V3d(1, 2, 3));
    OXform group = Xform(archive.getTop(), "group", translate);
    OCamera camera(group, "cam");
    camera.getSchema().set(CameraSample());
    return path;
}

class BoundsTest : public ::testing::Test
{
protected:
    void SetUp() override { AiBegin(); }
    void TearDown() override { AiEnd(); }

    // The shutter is read from the options' render camera, in frames relative to the frame asked
    // for: -0.5 to 0.5 at frame 1.5 covers frames 1 to 2.
    void SetShutter(float open, float close)
    {
        AtNode* camera = MakeNode("persp_camera", "renderCam");
        AiNodeSetFlt(camera, "shutter_start", open);
        AiNodeSetFlt(camera, "shutter_end", close);
        AiNodeSetPtr(AiUniverseGetOptions(), "camera", camera);
    }

    // The counter gives each holder its own name, so a test can ask more than once. A null
    // instancer leaves "instancerArchive" undeclared, while "" declares it with an empty value,
    // and the two lead to different results. ProcBounds is expected to return true even when the
    // archive cannot be read.
    AtBBox Bounds(const std::string& data, const AtBBox& incoming, const char* instancer = nullptr)
    {
        AtNode* node = MakeProcedural("holder" + std::to_string(m_count++), data);
        if (instancer)
            DeclareString(node, "instancerArchive", instancer);
        AtBBox box = incoming;
        EXPECT_TRUE(ProcBounds(node, &box));
        return box;
    }

    static AtBBox Zero() { return AtBBox{{0, 0, 0}, {0, 0, 0}}; }
    // A box that is not zero, so a test can tell an untouched box from a computed one.
    static AtBBox Unit() { return AtBBox{{-1, -1, -1}, {1, 1, 1}}; }

    int m_count = 0;
};

TEST_F(BoundsTest, TopBoundsAreTheUnionOverTheShutterWindow)
{
    const std::string archive = WriteChildBoundsArchive();
    // At frame 1.5 the window meets the samples at frames 1 and 2, whose x ranges 0..1 and 2..3
    // join to 0..3. At frame 3 it runs from frame 2 to 3 and joins 2..3 with 10..11. The mesh at x
    // 100 would show up here if the shapes were walked.
    const struct
    {
        const char* what;
        float open, close;
        const char* frame;
        Box expected;
    } cases[] = {
        {"closed shutter at a sample", 0, 0, "1", {0, 0, 0, 1, 1, 1}},
        {"window from frame 1 to 2", -0.5f, 0.5f, "1.5", {0, 0, 0, 3, 1, 1}},
        {"window from frame 2 to 3", -1, 0, "3", {2, 0, 0, 11, 11, 11}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case makes a camera named "renderCam", so the session is started afresh to get rid
        // of the one before it.
        AiEnd();
        AiBegin();
        SetShutter(c.open, c.close);
        ExpectBox(c.expected, Bounds("-filename " + archive + " -frame " + c.frame, Zero()));
    }
}

TEST_F(BoundsTest, AWalkTakesEveryShapeToWorldSpaceNearestParentFirst)
{
    const std::string archive = WriteWalkedArchive();
    // The turned unit box spans x -1..0, y 0..1; moved by 5 it spans x 4..5.
    // The points add z down to -3.
    ExpectBox(Box{0, 0, -3, 5, 1, 1}, Bounds("-filename " + archive + " -frame 1", Zero()));
}

TEST_F(BoundsTest, NothingToBoundGivesTheEmptyBoxAsInfinities)
{
    const std::string garbage = ScratchPath("garbage.abc");
    WriteTextFile(garbage, "not an archive at all, but long enough to be read as one");
    // The order matters: the check below takes the first entry as the one readable archive and
    // expects one error line for each of the others.
    const std::string archives[] = {WriteNoShapesArchive(), garbage, ScratchPath("missing.abc"),
                                    SharedData("abc/alembic__issue283.abc")};
    for (const std::string& archive : archives)
    {
        SCOPED_TRACE(archive);
        AiStandinMessageCapture capture;
        // The incoming unit box must be overwritten, not kept or grown.
        ExpectBox(Box{kInf, kInf, kInf, -kInf, -kInf, -kInf}, Bounds("-filename " + archive, Unit()));
        const bool readable = archive == archives[0];
        EXPECT_EQ(CountLines(capture, AI_LOG_ERRORS, "Cannot read file " + archive), readable ? 0u : 1u);
    }
}

TEST_F(BoundsTest, TheInstancerArchiveDecidesWhichFileIsBounded)
{
    const std::string top = WriteChildBoundsArchive();
    const std::string walked = WriteWalkedArchive();
    const std::string data = "-filename " + top + " -frame 1";

    // Declared empty with a box already given: the box stays, nothing is read.
    {
        // The capture has its own block, so it ends before the calls below. The missing debug line
        // shows that the archive was not even opened.
        AiStandinMessageCapture capture;
        ExpectBox(Box{-1, -1, -1, 1, 1, 1}, Bounds(data, Unit(), ""));
        EXPECT_EQ(CountLines(capture, AI_LOG_DEBUG, "reading file " + top), 0u);
    }
    // Declared empty with an all-zero box: the main archive is bounded.
    ExpectBox(Box{0, 0, 0, 1, 1, 1}, Bounds(data, Zero(), ""));
    // Naming a file: that file is bounded, whatever the box.
    ExpectBox(Box{0, 0, -3, 5, 1, 1}, Bounds(data, Unit(), walked.c_str()));
}

TEST_F(BoundsTest, AnIncompatibleRendererLeavesTheBoxEvenWithAnArchive)
{
    const std::string archive = WriteChildBoundsArchive();
    // The variable stands in for the renderer's version during this one call and is removed before
    // the checks, so that later tests do not see it.
    setenv(AI_STANDIN_VERSION_ENV, "4.1.0.0", 1);
    testing::internal::CaptureStdout();
    const AtBBox box = Bounds("-filename " + archive, Unit());
    const std::string out = testing::internal::GetCapturedStdout();
    unsetenv(AI_STANDIN_VERSION_ENV);
    // The archive's bounds at its first sample would be 0..1, so a box still at -1..1 shows that
    // they were not applied.
    ExpectBox(Box{-1, -1, -1, 1, 1, 1}, box);
    EXPECT_NE(out.find("but is running with incompatible arnold-4.1.0.0"), std::string::npos) << out;
}

} // namespace
