// The mesh and point helpers and their buffer sets on the offscreen context:
// triangulation and its messages, normals, blending read back from the
// buffers, refused uploads injected through the function table, the road
// without a function table, lighting of stored against computed normals,
// and the buffers of discarded helpers.

#include "DrawFixtures.h"

#include "draw/GLBufferSet.h"
#include "draw/IObjectDrw.h"
#include "draw/IPolyMeshDrw.h"
#include "draw/MeshHelper.h"
#include "draw/PointsHelper.h"
#include "scene/GLDeletionQueue.h"

#include <MayaGLTesting.h>

#include <maya/MAnimControl.h>
#include <maya/MGLFunctionTable.h>
#include <maya/MHardwareRenderer.h>
#include <maya/MTime.h>

#include <GL/glext.h>
#include <gtest/gtest.h>

using namespace drawtest;
using Alembic::Abc::Int32ArraySample;
using Alembic::Abc::N3fArraySample;
using Alembic::Abc::P3fArraySample;
using Vantrel::MeshHelper;

namespace
{

std::shared_ptr<P3fArraySample> Positions(const std::vector<V3f>& p)
{
    return std::make_shared<P3fArraySample>(p.data(), p.size());
}

std::shared_ptr<Int32ArraySample> Ints(const std::vector<int32_t>& v)
{
    return std::make_shared<Int32ArraySample>(v.data(), v.size());
}

std::shared_ptr<N3fArraySample> Normals(const std::vector<N3f>& n)
{
    return std::make_shared<N3fArraySample>(n.data(), n.size());
}

template <class T> std::vector<T> ReadBuffer(GLenum target, unsigned int name, size_t count)
{
    std::vector<T> values(count);
    glBindBuffer(target, name);
    glGetBufferSubData(target, 0, static_cast<GLsizeiptr>(count * sizeof(T)), values.data());
    glBindBuffer(target, 0);
    return values;
}

void ResetTable()
{
    mayatest::resetGLTable();
    TakeGLError();
}

} // namespace

// Runs first: no function table has been asked for in this process yet.
TEST(DrawHelpersNoTable, NothingIsBuiltWithoutATableAndEverythingOnceThereIsOne)
{
    REQUIRE_OFFSCREEN(32);
    const std::string path = TempFolder("helpers") + "/notable.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        WriteMesh(archive.getTop(), "m", {Quad(-0.5f, -0.5f, 0.5f, 0.5f)});
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    const auto root =
        std::make_shared<Vantrel::IObjectDrw>(archive.getTop(), false, std::vector<std::string>());
    root->setTime(0.0);

    mayatest::setHardwareRendererAvailable(false);
    root->draw(Vantrel::DrawState());
    EXPECT_EQ(LitPixels(ReadAll()), 0);
    MeshHelper helper;
    const MeshData q = Quad(0, 0, 1, 1);
    helper.update(Positions(q.positions), nullptr, nullptr, Ints(q.indices), Ints(q.counts), Imath::Box3d(),
                  0.0);
    EXPECT_EQ(helper.buffers().vertexBuffer(), 0u) << "no table: nothing uploaded";

    mayatest::setHardwareRendererAvailable(true);
    mayatest::setGLFunctionTableAvailable(false);
    root->draw(Vantrel::DrawState());
    EXPECT_EQ(LitPixels(ReadAll()), 0);

    mayatest::setGLFunctionTableAvailable(true);
    root->draw(Vantrel::DrawState());
    EXPECT_GT(LitPixels(ReadAll()), 0) << "the table is found once it is offered";
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

TEST(DrawHelpersMesh, TriangulationTableWithItsMessages)
{
    REQUIRE_OFFSCREEN(32);
    const std::vector<V3f> points(6, V3f(0, 0, 0));
    struct Case
    {
        const char* name;
        std::vector<int32_t> counts;
        std::vector<int32_t> indices;
        std::vector<uint32_t> triangles;
        std::string err;
        std::string out;
    };
    const Case cases[] = {
        {"quad", {4}, {0, 1, 2, 3}, {0, 1, 2, 0, 2, 3}, "", ""},
        {"pentagon", {5}, {0, 1, 2, 3, 4}, {0, 1, 2, 0, 2, 3, 0, 3, 4}, "", ""},
        {"small faces", {0, 1, 2, 3}, {5, 4, 3, 0, 1, 2}, {0, 1, 2}, "", ""},
        {"counts beyond the indices",
         {3, 4},
         {0, 1, 2, 3, 4},
         {0, 1, 2},
         "Mesh update quitting on face: 1 because of wonky numbers, faceIndexBegin = 3, faceIndexEnd = 7, "
         "numIndices = 5, count = 4\n",
         ""},
        {"negative count",
         {3, -1, 3},
         {0, 1, 2, 3, 4, 5},
         {0, 1, 2},
         "Mesh update quitting on face: 1 because of wonky numbers, faceIndexBegin = 3, "
         "faceIndexEnd = 2, numIndices = 6, count = 18446744073709551615\n",
         ""},
        {"negative point index",
         {3, 3, 3},
         {0, 1, 2, 3, -4, 5, 3, 4, 5},
         {0, 1, 2, 3, 4, 5},
         "",
         "Mesh update quitting on face: 1 because of bad indices, indexIndex = 4, vertexIndex = -4, "
         "numPoints = 6\n"},
        {"point index past the points",
         {4, 3},
         {0, 6, 1, 2, 1, 2, 3},
         {1, 2, 3},
         "",
         "Mesh update quitting on face: 0 because of bad indices, indexIndex = 1, vertexIndex = 6, numPoints "
         "= 6\n"},
    };
    for (const Case& c : cases) {
        MeshHelper helper;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        helper.update(Positions(points), nullptr, nullptr, Ints(c.indices), Ints(c.counts), Imath::Box3d(),
                      0.0);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << c.name;
        EXPECT_EQ(out, c.out) << c.name;
        EXPECT_EQ(helper.triangles(), c.triangles) << c.name;
        EXPECT_TRUE(helper.valid()) << c.name;
        EXPECT_EQ(helper.buffers().indexCount(), c.triangles.size()) << c.name;
        EXPECT_EQ(
            ReadBuffer<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, helper.buffers().indexBuffer(), c.triangles.size()),
            c.triangles)
            << c.name;
    }
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

TEST(DrawHelpersMesh, MissingOrEmptyArraysLeaveTheHelperInvalid)
{
    REQUIRE_OFFSCREEN(32);
    const std::vector<V3f> none;
    const std::vector<V3f> points(4, V3f(0, 0, 0));
    const std::vector<int32_t> counts = {4}, indices = {0, 1, 2, 3}, empty;
    struct Case
    {
        std::shared_ptr<P3fArraySample> positions;
        std::shared_ptr<Int32ArraySample> counts, indices;
        std::string err;
    };
    const Case cases[] = {
        {nullptr, Ints(counts), Ints(indices), "Mesh update quitting because no input data\n"},
        {Positions(points), nullptr, Ints(indices), "Mesh update quitting because no input data\n"},
        {Positions(none), Ints(counts), Ints(indices),
         "Mesh update quitting because bad arrays, numFaces = 1, numIndices = 4, numPoints = 0\n"},
        {Positions(points), Ints(empty), Ints(indices),
         "Mesh update quitting because bad arrays, numFaces = 0, numIndices = 4, numPoints = 4\n"},
    };
    for (const Case& c : cases) {
        MeshHelper helper;
        testing::internal::CaptureStderr();
        helper.update(c.positions, nullptr, nullptr, c.indices, c.counts, Imath::Box3d(), 0.0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
        EXPECT_FALSE(helper.valid());
        EXPECT_EQ(helper.triangleCount(), 0u);
    }
    Vantrel::PointsHelper points0;
    testing::internal::CaptureStderr();
    points0.update(Positions(none), Imath::Box3d());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Point update quitting because bad arrays, numPoints = 0\n");
    EXPECT_FALSE(points0.valid());
    testing::internal::CaptureStderr();
    points0.update(nullptr, Imath::Box3d());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Point update quitting because no input data\n");
    EXPECT_FALSE(points0.valid());
}

TEST(DrawHelpersMesh, ComputedNormalsWeighAreaAndLeaveUnusedPointsZero)
{
    REQUIRE_OFFSCREEN(32);
    // A small triangle in z = 0 and a large one in x = 0 share point 0;
    // point 5 is used by no face.
    const std::vector<V3f> p = {V3f(0, 0, 0), V3f(0, 1, 0), V3f(1, 0, 0),
                                V3f(0, 0, 4), V3f(0, 4, 0), V3f(9, 9, 9)};
    const std::vector<int32_t> counts = {3, 3}, indices = {0, 1, 2, 0, 3, 4};
    MeshHelper helper;
    helper.update(Positions(p), nullptr, nullptr, Ints(indices), Ints(counts), Imath::Box3d(), 0.0);
    ASSERT_TRUE(helper.valid());
    const std::vector<V3f>& n = helper.computedNormals();
    ASSERT_EQ(n.size(), 6u);
    // (P1 - P0) x (P2 - P0) = (0, 0, -1) with area weight 1; the other
    // triangle gives (-16, 0, 0): the shared point leans to the larger one.
    EXPECT_NEAR(n[1].z, -1.0f, 1e-6);
    EXPECT_NEAR(n[3].x, -1.0f, 1e-6);
    const V3f shared = V3f(-16, 0, -1).normalized();
    EXPECT_NEAR(n[0].x, shared.x, 1e-6);
    EXPECT_NEAR(n[0].z, shared.z, 1e-6);
    EXPECT_EQ(n[5], V3f(0, 0, 0));
    const std::vector<float> uploaded =
        ReadBuffer<float>(GL_ARRAY_BUFFER, helper.buffers().normalBuffer(), 18);
    const std::vector<float> flipped =
        ReadBuffer<float>(GL_ARRAY_BUFFER, helper.buffers().flippedNormalBuffer(), 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_FLOAT_EQ(uploaded[i], n[i / 3][i % 3]);
        EXPECT_FLOAT_EQ(flipped[i], -n[i / 3][i % 3]);
    }
}

TEST(DrawHelpersMesh, StoredNormalsOfOnePerPointAreUsedAndOthersReplaced)
{
    REQUIRE_OFFSCREEN(32);
    const MeshData q = Quad(0, 0, 1, 1);
    const std::vector<N3f> perPoint(4, N3f(0, 0, 1));
    const std::vector<N3f> tooFew(2, N3f(0, 0, 1));
    MeshHelper stored;
    stored.update(Positions(q.positions), nullptr, Normals(perPoint), Ints(q.indices), Ints(q.counts),
                  Imath::Box3d(), 0);
    EXPECT_TRUE(stored.computedNormals().empty());
    // Stored normals leave the face's front; they are turned to agree with
    // the winding, as computed normals do.
    const std::vector<float> n = ReadBuffer<float>(GL_ARRAY_BUFFER, stored.buffers().normalBuffer(), 12);
    EXPECT_FLOAT_EQ(n[2], -1.0f);
    EXPECT_FLOAT_EQ(ReadBuffer<float>(GL_ARRAY_BUFFER, stored.buffers().flippedNormalBuffer(), 12)[2], 1.0f);

    MeshHelper replaced;
    replaced.update(Positions(q.positions), nullptr, Normals(tooFew), Ints(q.indices), Ints(q.counts),
                    Imath::Box3d(), 0);
    ASSERT_EQ(replaced.computedNormals().size(), 4u);
    EXPECT_NEAR(replaced.computedNormals()[0].z, -1.0f, 1e-6);
}

TEST(DrawHelpersMesh, BlendingIsReadBackFromTheVertexBuffer)
{
    REQUIRE_OFFSCREEN(32);
    const MeshData base = Quad(0, 0, 1, 1);
    const MeshData next = Quad(4, 8, 5, 9);
    const std::vector<V3f> fewer = {V3f(7, 7, 7)};
    struct Case
    {
        double weight;
        const std::vector<V3f>* next;
        float x0, y0; // the first point
    };
    const Case cases[] = {
        {0.25, &next.positions, 1.0f, 2.0f}, // a quarter of the way: (0,0) -> (4,8)
        {0.0, &next.positions, 0.0f, 0.0f},
        {0.5, &fewer, 0.0f, 0.0f}, // another point count: the base positions
    };
    for (const Case& c : cases) {
        MeshHelper helper;
        helper.update(Positions(base.positions), Positions(*c.next), nullptr, Ints(base.indices),
                      Ints(base.counts), Imath::Box3d(), c.weight);
        ASSERT_TRUE(helper.valid());
        const std::vector<float> v = ReadBuffer<float>(GL_ARRAY_BUFFER, helper.buffers().vertexBuffer(), 12);
        EXPECT_FLOAT_EQ(v[0], c.x0) << c.weight;
        EXPECT_FLOAT_EQ(v[1], c.y0) << c.weight;
        // Bounds are those of the base sample.
        EXPECT_EQ(helper.bounds().max, Imath::V3d(1, 1, 0));
    }
}

TEST(DrawHelpersFailures, EachUploadStepNamesWhatFailed)
{
    REQUIRE_OFFSCREEN(32);
    const std::vector<float> xyz = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::vector<uint32_t> indices = {0, 1, 2};
    struct Case
    {
        const char* call;
        int slot; // 0 vertices, 1 normals, 2 flipped normals, 3 indices
        std::string message;
    };
    const Case cases[] = {
        {"glGenBuffersARB", 0, "Error: Unable to create vertex buffer"},
        {"glBufferDataARB", 0, "Error: Unable to upload vertex buffer data"},
        {"glGenBuffersARB", 1, "Error: Unable to create normal buffer"},
        {"glBufferDataARB", 1, "Error: Unable to upload normal buffer data"},
        {"glBufferDataARB", 2, "Error: Unable to upload normal buffer data"},
        {"glGenBuffersARB", 3, "Error: Unable to create index buffer"},
        {"glBufferDataARB", 3, "Error: Unable to upload index buffer data"},
    };
    for (const Case& c : cases) {
        ResetTable();
        Vantrel::GLBufferSet set;
        std::string thrown;
        mayatest::failGLCall(c.call, 1);
        try {
            if (c.slot == 0)
                set.setVertices(xyz);
            else if (c.slot == 3)
                set.setIndices(indices, GL_TRIANGLES);
            else
                set.setNormals(xyz, c.slot == 2);
        } catch (const char* message) {
            thrown = message;
        }
        EXPECT_EQ(thrown, c.message) << c.call << " " << c.slot;
        EXPECT_EQ(set.indexCount(), 0u);
        EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR)) << "the failure's error is taken by the check";
    }
    ResetTable();
}

TEST(DrawHelpersFailures, AnEarlierErrorIsNotTakenForAFailedUpload)
{
    REQUIRE_OFFSCREEN(32);
    ResetTable();
    glEnable(0x7fff); // leaves GL_INVALID_ENUM behind
    const MeshData q = Quad(0, 0, 1, 1);
    MeshHelper helper;
    EXPECT_NO_THROW(helper.update(Positions(q.positions), nullptr, nullptr, Ints(q.indices), Ints(q.counts),
                                  Imath::Box3d(), 0.0));
    EXPECT_TRUE(helper.valid());
}

TEST(DrawHelpersFailures, AHelperWhoseUploadFailedIsInvalidAndItsShapeGivenUp)
{
    REQUIRE_OFFSCREEN(32);
    ResetTable();
    const MeshData q = Quad(0, 0, 1, 1);
    MeshHelper helper;
    mayatest::failGLCall("glBufferDataARB", 1);
    EXPECT_THROW(helper.update(Positions(q.positions), nullptr, nullptr, Ints(q.indices), Ints(q.counts),
                               Imath::Box3d(), 0.0),
                 const char*);
    EXPECT_FALSE(helper.valid());
    EXPECT_EQ(helper.triangleCount(), 0u);
    EXPECT_EQ(helper.buffers().vertexBuffer(), 0u);

    // Through the tree: one line names the shape, which is drawn no more.
    const std::string path = TempFolder("helpers") + "/refused.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        WriteMesh(archive.getTop(), "refused", {Quad(-0.5f, -0.5f, 0.5f, 0.5f)});
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    const auto root =
        std::make_shared<Vantrel::IObjectDrw>(archive.getTop(), false, std::vector<std::string>());
    root->setTime(0.0);
    mayatest::failGLCall("glBufferDataARB", 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    testing::internal::CaptureStderr();
    root->draw(Vantrel::DrawState());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[blvVantrel] Error: Unable to upload vertex buffer data for /refused\n");
    root->draw(Vantrel::DrawState());
    EXPECT_EQ(LitPixels(ReadAll()), 0);
    EXPECT_EQ(root->triangleCount(), 0u);
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
    ResetTable();
}

TEST(DrawHelpersBuffers, NormalsAreOnlyPointedAtBuffersThatExist)
{
    REQUIRE_OFFSCREEN(32);
    ResetTable();
    const std::vector<float> xyz = {-1, -1, 0, 1, -1, 0, 0, 1, 0};
    Vantrel::GLBufferSet set;
    set.setVertices(xyz);
    set.setIndices({0, 1, 2}, GL_TRIANGLES);
    set.setNormals({0, 0, 1, 0, 0, 1, 0, 0, 1}, false);
    mayatest::resetGLCallCounts();
    set.draw(true); // no flipped buffer
    EXPECT_EQ(mayatest::glCallCount("glNormalPointer"), 0);
    EXPECT_EQ(mayatest::glCallCount("glDrawElements"), 1);
    set.draw(false);
    EXPECT_EQ(mayatest::glCallCount("glNormalPointer"), 1);

    Vantrel::GLBufferSet empty;
    mayatest::resetGLCallCounts();
    empty.draw(false);
    EXPECT_EQ(mayatest::glCallCount("glEnableClientState"), 0) << "an empty set touches no state";
    EXPECT_EQ(mayatest::glCallCount("glBindBufferARB"), 0);
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

namespace
{

// Shades a unit quad facing the viewer in the two culled passes of the
// shaded style, lit by one white light head on; the brightness at the centre.
int ShadedCentre(const std::vector<N3f>& normals)
{
    const MeshData q = Quad(-0.5f, -0.5f, 0.5f, 0.5f);
    MeshHelper helper;
    helper.update(Positions(q.positions), nullptr, normals.empty() ? nullptr : Normals(normals),
                  Ints(q.indices), Ints(q.counts), Imath::Box3d(), 0.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat position[] = {0, 0, 1, 0}, white[] = {1, 1, 1, 1}, black[] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
    glColor4f(0.7f, 0.7f, 0.7f, 1.0f);
    glEnable(GL_CULL_FACE);
    Vantrel::DrawState state;
    glCullFace(GL_FRONT);
    state.flipNormals = true;
    helper.draw(state);
    glCullFace(GL_BACK);
    state.flipNormals = false;
    helper.draw(state);
    glPopAttrib();
    const std::vector<uint8_t> rgba = ReadAll();
    return mayatest::pixelAt(rgba, mayatest::offscreenGLWidth(), 16, 16).r;
}

} // namespace

TEST(DrawHelpersNormals, StoredAndComputedNormalsLightAlike)
{
    REQUIRE_OFFSCREEN(32);
    ResetTable();
    const int computed = ShadedCentre({});
    const int stored = ShadedCentre(std::vector<N3f>(4, N3f(0, 0, 1))); // out of the front, as written
    EXPECT_GT(computed, 150) << "lit head on: 0.7 of white";
    EXPECT_NEAR(stored, computed, 2);
}

TEST(DrawHelpersBuffers, BuffersOfDiscardedHelpersAreGivenBack)
{
    REQUIRE_OFFSCREEN(32);
    ResetTable();
    const std::string path = TempFolder("helpers") + "/playback.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        const uint32_t ts = FrameSampling(archive);
        std::vector<MeshData> frames;
        for (int f = 0; f < 10; ++f)
            frames.push_back(Quad(-0.5f + 0.01f * f, -0.5f, 0.5f, 0.5f));
        WriteMesh(archive.getTop(), "m", frames, ts);
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    const auto root =
        std::make_shared<Vantrel::IObjectDrw>(archive.getTop(), false, std::vector<std::string>());
    auto* mesh = dynamic_cast<Vantrel::IPolyMeshDrw*>(root->children().at(0).get());
    Vantrel::DrainGLDeletionQueue();
    std::vector<unsigned int> earlier;
    for (int f = 1; f <= 10; ++f) {
        // Playback: Maya's time moves every frame.
        MAnimControl::setCurrentTime(MTime(double(f)));
        root->setTime(f / 24.0);
        Vantrel::DrainGLDeletionQueue();
        root->draw(Vantrel::DrawState());
        const Vantrel::GLBufferSet& set = mesh->currentEntry()->helper.buffers();
        ASSERT_NE(set.vertexBuffer(), 0u);
        EXPECT_EQ(mesh->entryCount(), 1u);
        for (unsigned int name : earlier)
            EXPECT_FALSE(glIsBuffer(name)) << "frame " << f << " buffer " << name;
        earlier = {set.vertexBuffer(), set.indexBuffer(), set.normalBuffer(), set.flippedNormalBuffer()};
    }
    EXPECT_EQ(Vantrel::QueuedGLDeletionCount(), 0u);
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}
