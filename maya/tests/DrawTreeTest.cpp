// The drawable tree over small archives: which objects become drawables,
// object paths and the "RENDER" tag, time ranges, interpolation weights,
// bounds per time, and drawing through the offscreen context.

#include "DrawFixtures.h"

#include "draw/ICurvesDrw.h"
#include "draw/IObjectDrw.h"

#include <ArchiveWalkDepth.h>
#include "draw/IPointsDrw.h"
#include "draw/IPolyMeshDrw.h"
#include "draw/IXformDrw.h"
#include "draw/InterpolationWeight.h"

#include <maya/MAnimControl.h>
#include <maya/MTime.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace drawtest;
using Vantrel::DrawablePtr;
using Vantrel::DrawState;
using Vantrel::IObjectDrw;

namespace
{

std::string KindOf(const Vantrel::Drawable& d)
{
    if (dynamic_cast<const Vantrel::IPolyMeshDrw*>(&d))
        return "Mesh";
    if (dynamic_cast<const Vantrel::IPointsDrw*>(&d))
        return "Points";
    if (dynamic_cast<const Vantrel::ICurvesDrw*>(&d))
        return "Curves";
    if (dynamic_cast<const Vantrel::IXformDrw*>(&d))
        return "Xform";
    return "Object";
}

// name:Kind[children...] for every child of the drawable.
std::string Describe(const IObjectDrw& d)
{
    std::string text;
    for (const DrawablePtr& child : d.children()) {
        const auto* object = dynamic_cast<const IObjectDrw*>(child.get());
        if (!text.empty())
            text += ",";
        text += object->object().getName() + ":" + KindOf(*child) + "[" + Describe(*object) + "]";
    }
    return text;
}

std::shared_ptr<IObjectDrw> Root(const Alembic::Abc::IArchive& archive, std::vector<std::string> path = {})
{
    return std::make_shared<IObjectDrw>(archive.getTop(), false, path);
}

// group (xform) with a mesh, points, curves, a subdivision surface and a
// camera; a lone subdivision surface, a lone camera, an empty transform, a
// plain group with a mesh, an empty plain group; a "RENDER" transform.
std::string ShapeArchive()
{
    const std::string path = TempFolder("tree") + "/shapes.abc";
    Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    Alembic::Abc::OObject top = archive.getTop();
    OXform group = WriteXform(top, "group");
    WriteMesh(group, "body", {Quad(0, 0, 1, 1)});
    WritePoints(group, "sparks", {{V3f(0, 0, 0), V3f(1, 1, 1)}});
    WriteCurves(group, "hair", {V3f(0, 0, 0), V3f(0, 1, 0), V3f(0, 2, 0)});
    {
        OSubD sub(group, "sub");
        OSubDSchema::Sample s;
        const MeshData q = Quad(0, 0, 1, 1);
        s.setPositions(P3fArraySample(q.positions.data(), q.positions.size()));
        s.setFaceCounts(Int32ArraySample(q.counts.data(), q.counts.size()));
        s.setFaceIndices(Int32ArraySample(q.indices.data(), q.indices.size()));
        sub.getSchema().set(s);
        OSubD lone(top, "loneSub");
        lone.getSchema().set(s);
    }
    OCamera(group, "cam").getSchema().set(CameraSample());
    OCamera(top, "loneCam").getSchema().set(CameraSample());
    WriteXform(top, "emptyX");
    Alembic::Abc::OObject plain(top, "grp");
    WriteMesh(plain, "m2", {Quad(0, 0, 1, 1)});
    Alembic::Abc::OObject emptyPlain(top, "emptyGrp");
    OXform render = WriteXform(top, "renderX");
    WriteTags(render, "[\"RENDER\"]");
    WriteMesh(render, "hidden", {Quad(0, 0, 1, 1)});
    return path;
}

} // namespace

TEST(DrawTreeShapes, SchemasBecomeDrawablesAndEmptyGroupsArePruned)
{
    const Alembic::Abc::IArchive archive = OpenArchive(ShapeArchive());
    testing::internal::CaptureStdout();
    const auto root = Root(archive);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(root->isValid());
    EXPECT_EQ(Describe(*root),
              "group:Xform[body:Mesh[],sparks:Points[],hair:Curves[]],emptyX:Xform[],grp:Object[m2:Mesh[]]");
    EXPECT_EQ(root->minTime(), Vantrel::kTimeLimit);
    EXPECT_EQ(root->maxTime(), -Vantrel::kTimeLimit);
}

TEST(DrawTreeShapes, ObjectPathsDescendThroughTransformsOnly)
{
    const Alembic::Abc::IArchive archive = OpenArchive(ShapeArchive());
    struct Case
    {
        std::vector<std::string> path;
        bool valid;
        std::string tree;
        std::string printed;
    };
    const Case cases[] = {
        {{"group"}, true, "group:Xform[body:Mesh[],sparks:Points[],hair:Curves[]]", ""},
        {{"nothing"}, true, "", ""},
        {{"grp"}, true, "", ""},                        // not a transform
        {{"group", "body"}, true, "group:Xform[]", ""}, // a shape named by the path shows nothing
        {{"renderX"}, false, "", "skipping thisrenderX\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        const auto root = Root(archive, c.path);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.path.front();
        EXPECT_EQ(root->isValid(), c.valid) << c.path.front();
        EXPECT_EQ(Describe(*root), c.tree) << c.path.front();
    }
}

TEST(DrawTreeShapes, RenderTagsLeaveTransformsOutWithoutEverThrowing)
{
    const std::string path = TempFolder("tree") + "/tags.abc";
    struct Case
    {
        const char* name;
        std::string text;
        GeometryScope scope;
        bool kept;
    };
    const Case cases[] = {
        {"tagged", "[\"RENDER\"]", kConstantScope, false},
        {"taggedWithOthers", "[\"hero\", \"RENDER\"]", kConstantScope, false},
        {"plainWord", "RENDER", kConstantScope, true},
        {"notJson", "[\"RENDER\"", kConstantScope, true},
        {"uniform", "[\"RENDER\"]", kUniformScope, true},
        {"object", "{\"RENDER\": 1}", kConstantScope, true},
        {"nested", "[[\"RENDER\"], {\"a\": [1]}]", kConstantScope, true},
        {"nestedThenTag", "[[\"x\"], {\"a\": 1}, 3, \"RENDER\"]", kConstantScope, false},
        {"number", "5", kConstantScope, true},
    };
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        for (const Case& c : cases) {
            OXform x = WriteXform(archive.getTop(), c.name);
            WriteTags(x, c.text, c.scope);
            WriteMesh(x, "m", {Quad(0, 0, 1, 1)});
        }
        OXform empty = WriteXform(archive.getTop(), "emptySample");
        OStringGeomParam param(empty.getSchema().getArbGeomParams(), "mtoa_constant_tags", false,
                               kConstantScope, 1);
        param.set(OStringGeomParam::Sample(StringArraySample(nullptr, 0), kConstantScope));
        OXform meshTagged = WriteXform(archive.getTop(), "meshTagged");
        OPolyMesh m = WriteMesh(meshTagged, "m", {Quad(0, 0, 1, 1)});
        WriteTags(m, "[\"RENDER\"]");
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    std::shared_ptr<IObjectDrw> root;
    ASSERT_NO_THROW(root = Root(archive));
    std::set<std::string> kept;
    for (const DrawablePtr& child : root->children())
        kept.insert(dynamic_cast<IObjectDrw*>(child.get())->object().getName());
    for (const Case& c : cases)
        EXPECT_EQ(kept.count(c.name), c.kept ? 1u : 0u) << c.name;
    EXPECT_EQ(kept.count("emptySample"), 1u);
    EXPECT_EQ(kept.count("meshTagged"), 1u);
}

// A hierarchy deeper than Maya's stack would take: the tree stops at the
// shared depth limit with one line, and keeps what lies above it.
TEST(DrawTreeShapes, AHierarchyDeeperThanTheLimitStopsThereWithOneLine)
{
    const int levels = 3000;
    const std::string path = TempFolder("deep-tree") + "/deep.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        Alembic::Abc::OObject parent = archive.getTop();
        for (int i = 0; i < levels; ++i) {
            OXform xform = WriteXform(parent, "t" + std::to_string(i));
            if (i == 10)
                WriteMesh(xform, "near", {Quad(0, 0, 1, 1)});
            parent = xform;
        }
        WriteMesh(parent, "far", {Quad(0, 0, 1, 1), Quad(2, 2, 3, 3)});
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    testing::internal::CaptureStderr();
    const auto root = Root(archive);
    const std::string lines = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(root->isValid());
    root->setTime(0.0);
    EXPECT_EQ(root->triangleCount(), 2u) << "the near quad only";
    EXPECT_NE(lines.find("deeper than " + std::to_string(kMaxArchiveWalkDepth) + " levels"), std::string::npos)
        << lines;
    EXPECT_EQ(lines.find('\n'), lines.size() - 1) << "one line: " << lines;
    EXPECT_FALSE(root->bounds().isEmpty());
}

TEST(DrawTreeTime, InterpolationWeightTable)
{
    const auto sampling = std::make_shared<Alembic::AbcCoreAbstract::TimeSampling>(1.0, 1.0);
    struct Case
    {
        double time;
        size_t samples;
        double weight;
        Alembic::Abc::index_t base, next;
    };
    const Case cases[] = {
        {1.0, 3, 0.0, 0, 0},     // on a sample
        {1.5, 3, 0.5, 0, 1},     // half way
        {2.25, 3, 0.25, 1, 2},   // a quarter toward the next
        {1.00005, 3, 0.0, 0, 0}, // within 1e-4 of the floor sample
        {1.99995, 3, 0.0, 1, 1}, // within 1e-4 of the ceiling sample: that sample
        {5.0, 3, 0.0, 2, 2},     // past the last sample
        {0.0, 3, 0.0, 0, 0},     // before the first
        {1.5, 1, 0.0, 0, 0},     // one sample
        {1.5, 0, 0.0, 0, 0},     // none counts as one
    };
    for (const Case& c : cases) {
        const Vantrel::SampleBlend b = Vantrel::InterpolationWeight(c.time, sampling, c.samples);
        EXPECT_NEAR(b.weight, c.weight, 1e-9) << c.time;
        EXPECT_EQ(b.base, c.base) << c.time;
        EXPECT_EQ(b.next, c.next) << c.time;
    }
}

namespace
{

// An animated transform (x = 0, 1, 2 over frames 1 to 3) over a mesh that
// deforms (grows by 1 each frame) and a static one.
std::string AnimatedArchive()
{
    const std::string path = TempFolder("tree") + "/animated.abc";
    Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    const uint32_t ts = FrameSampling(archive);
    OXform mover = WriteXform(archive.getTop(), "mover",
                              {Translation(0, 0, 0), Translation(1, 0, 0), Translation(2, 0, 0)}, ts);
    WriteMesh(mover, "grow", {Quad(0, 0, 1, 1), Quad(0, 0, 2, 2), Quad(0, 0, 3, 3)}, ts);
    WriteMesh(archive.getTop(), "still", {Quad(-1, -1, 0, 0)});
    return path;
}

} // namespace

TEST(DrawTreeTime, RangesAndBoundsFollowTheTime)
{
    const Alembic::Abc::IArchive archive = OpenArchive(AnimatedArchive());
    const auto root = Root(archive);
    EXPECT_DOUBLE_EQ(root->minTime(), 1.0 / 24);
    EXPECT_DOUBLE_EQ(root->maxTime(), 3.0 / 24);
    struct Case
    {
        double frame;
        Imath::Box3d box;
    };
    const Case cases[] = {
        {1, Imath::Box3d(Imath::V3d(-1, -1, 0), Imath::V3d(1, 1, 0))},
        {2, Imath::Box3d(Imath::V3d(-1, -1, 0), Imath::V3d(3, 2, 0))},
        {3, Imath::Box3d(Imath::V3d(-1, -1, 0), Imath::V3d(5, 3, 0))},
        {1, Imath::Box3d(Imath::V3d(-1, -1, 0), Imath::V3d(1, 1, 0))},   // back again: the cached box
        {2.5, Imath::Box3d(Imath::V3d(-1, -1, 0), Imath::V3d(5, 3, 0))}, // nearest sample: frame 3
    };
    for (const Case& c : cases) {
        root->setTime(c.frame / 24);
        const Imath::Box3d box = root->bounds();
        EXPECT_EQ(box.min, c.box.min) << c.frame;
        EXPECT_EQ(box.max, c.box.max) << c.frame;
        EXPECT_EQ(root->bounds().max, c.box.max) << c.frame;
    }
}

namespace
{

int LitInColumns(const std::vector<uint8_t>& rgba, int x0, int x1)
{
    int count = 0;
    const int size = mayatest::offscreenGLWidth();
    for (int y = 0; y < size; ++y)
        for (int x = x0; x < x1; ++x)
            count += Lit(rgba, x, y) ? 1 : 0;
    return count;
}

void ClearAndDraw(IObjectDrw& root, const DrawState& state = DrawState())
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    root.draw(state);
}

} // namespace

TEST(DrawTreeFaults, AShapeHiddenForAWhileIsDrawnAgainAtItsOldTime)
{
    REQUIRE_OFFSCREEN(64);
    const std::string path = TempFolder("tree") + "/blink.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        const uint32_t ts = FrameSampling(archive);
        OPolyMesh mesh = WriteMesh(archive.getTop(), "blink", {Quad(-0.5f, -0.5f, 0.5f, 0.5f)});
        WriteVisibility(mesh, {1, 0}, ts);
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    const auto root = Root(archive);
    MAnimControl::setCurrentTime(MTime(1.0));
    struct Step
    {
        double frame;
        double mayaTime; // Maya's current time: a change empties the caches
        bool drawn;
    };
    const Step steps[] = {
        {1, 1, true},  {2, 1, false}, {1, 1, true}, // hidden, then back without a time change
        {2, 1, false}, {1, 7, true},                // back after the caches were emptied
    };
    for (const Step& s : steps) {
        MAnimControl::setCurrentTime(MTime(s.mayaTime));
        root->setTime(s.frame / 24);
        ClearAndDraw(*root);
        EXPECT_EQ(LitPixels(ReadAll()) > 0, s.drawn) << "frame " << s.frame << " maya time " << s.mayaTime;
    }
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

TEST(DrawTreeFaults, EachTimeKeepsItsOwnSamplesUntilDrawn)
{
    REQUIRE_OFFSCREEN(64);
    const std::string path = TempFolder("tree") + "/slide.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        const uint32_t ts = FrameSampling(archive);
        WriteMesh(archive.getTop(), "slide", {Quad(-0.9f, -0.5f, -0.5f, 0.5f), Quad(0.5f, -0.5f, 0.9f, 0.5f)},
                  ts);
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    const auto root = Root(archive);
    auto* mesh = dynamic_cast<Vantrel::IPolyMeshDrw*>(root->children().at(0).get());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(root->triangleCount(), 0u);
    EXPECT_EQ(mesh->entryCount(), 0u) << "counting triangles makes no entry";

    // Two holders on one scene at frames 1 and 2; neither has drawn yet.
    root->setTime(1.0 / 24);
    root->setTime(2.0 / 24);
    EXPECT_EQ(root->triangleCount(), 2u);
    EXPECT_EQ(mesh->entryCount(), 2u);

    root->setTime(1.0 / 24);
    ClearAndDraw(*root);
    std::vector<uint8_t> rgba = ReadAll();
    EXPECT_GT(LitInColumns(rgba, 0, 20), 0) << "frame 1 shows its own positions";
    EXPECT_EQ(LitInColumns(rgba, 44, 64), 0);

    root->setTime(2.0 / 24);
    ClearAndDraw(*root);
    rgba = ReadAll();
    EXPECT_EQ(LitInColumns(rgba, 0, 20), 0);
    EXPECT_GT(LitInColumns(rgba, 44, 64), 0) << "frame 2 shows its own positions";
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

TEST(DrawTreeFaults, TransformChainsDeeperThanTheMatrixStackDrawRight)
{
    REQUIRE_OFFSCREEN(64);
    const std::string path = TempFolder("tree") + "/chain.abc";
    const int depth = 40;
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        Alembic::Abc::OObject parent = archive.getTop();
        std::vector<OXform> chain;
        for (int i = 0; i < depth; ++i) {
            chain.push_back(WriteXform(parent, "level" + std::to_string(i), {Translation(0.02, 0, 0)}));
            parent = chain.back();
        }
        WriteMesh(parent, "leaf", {Quad(-0.9f, -0.1f, -0.7f, 0.1f)});
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    const auto root = Root(archive);
    root->setTime(0.0);
    GLint stackBefore = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &stackBefore);
    ClearAndDraw(*root);
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
    const std::vector<uint8_t> rgba = ReadAll();
    EXPECT_TRUE(Lit(rgba, 32, 32)) << "the leaf moved by 40 x 0.02 to the centre";
    EXPECT_EQ(LitInColumns(rgba, 0, 20), 0) << "nothing left where the leaf was written";
    GLint stackAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &stackAfter);
    EXPECT_EQ(stackAfter, stackBefore);
    Imath::M44d modelView;
    glGetDoublev(GL_MODELVIEW_MATRIX, &modelView[0][0]);
    EXPECT_EQ(modelView, Imath::M44d());
    const Imath::Box3d box = root->bounds();
    EXPECT_NEAR(box.min.x, -0.1, 1e-6);
    EXPECT_NEAR(box.max.x, 0.1, 1e-6);
}

TEST(DrawTreeFaults, PointsAndCurvesUnderAHiddenTransformAreNotDrawn)
{
    REQUIRE_OFFSCREEN(64);
    const std::string path = TempFolder("tree") + "/hiddenpoints.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OXform off = WriteXform(archive.getTop(), "off");
        WriteVisibility(off, {0});
        WritePoints(off, "p", {{V3f(-0.5f, 0.5f, 0)}});
        WriteCurves(off, "c", {V3f(-0.5f, -0.5f, 0)});
        OXform on = WriteXform(archive.getTop(), "on");
        WritePoints(on, "p", {{V3f(0.5f, 0.5f, 0)}});
        WriteCurves(on, "c", {V3f(0.5f, -0.5f, 0)});
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    const auto root = Root(archive);
    root->setTime(0.0);
    glPointSize(5.0f);
    ClearAndDraw(*root);
    glPointSize(1.0f);
    const std::vector<uint8_t> rgba = ReadAll();
    EXPECT_TRUE(Lit(rgba, 48, 48));
    EXPECT_TRUE(Lit(rgba, 48, 16));
    EXPECT_FALSE(Lit(rgba, 16, 48)) << "points under the hidden transform";
    EXPECT_FALSE(Lit(rgba, 16, 16)) << "curves under the hidden transform";
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

TEST(DrawTreeColours, ShaderColoursByKeyOrderAndTheSelectionFilter)
{
    REQUIRE_OFFSCREEN(64);
    const std::string path = TempFolder("tree") + "/colours.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OXform left = WriteXform(archive.getTop(), "left");
        WriteMesh(left, "body_GEO", {Quad(-0.9f, -0.5f, -0.1f, 0.5f)});
        OXform right = WriteXform(archive.getTop(), "right");
        WriteMesh(right, "prop_GEO", {Quad(0.1f, -0.5f, 0.9f, 0.5f)});
    }
    const Alembic::Abc::IArchive archive = OpenArchive(path);
    const auto root = Root(archive);
    root->setTime(0.0);
    struct Case
    {
        const char* name;
        std::map<std::string, MColor> colors;
        std::string selection;
        int left[3], right[3]; // red, green, blue; -1: not drawn
    };
    const Case cases[] = {
        {"no colours: the current colour", {}, "", {255, 255, 255}, {255, 255, 255}},
        {"no key matches: grey", {{"/nowhere", MColor(1, 0, 0)}}, "", {178, 178, 178}, {178, 178, 178}},
        // Keys in byte order: "*GEO", "*prop*", "/left"; each match replaces the colour.
        {"path and pattern keys; the last key in order wins",
         {{"/left", MColor(1, 0, 0)}, {"*GEO", MColor(0, 1, 0)}, {"*prop*", MColor(0, 0, 1)}},
         "",
         {255, 0, 0},
         {0, 0, 255}},
        {"selection path", {}, "[\"/right\"]", {-1, -1, -1}, {255, 255, 255}},
        {"selection text that is no JSON", {}, "[\"/right\"", {-1, -1, -1}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        DrawState state;
        state.shaderColors = c.colors;
        state.selection = c.selection;
        glColor4f(1, 1, 1, 1);
        ClearAndDraw(*root, state);
        const std::vector<uint8_t> rgba = ReadAll();
        const mayatest::RGBA l = mayatest::pixelAt(rgba, 64, 16, 32), r = mayatest::pixelAt(rgba, 64, 48, 32);
        if (c.left[0] < 0)
            EXPECT_FALSE(Lit(rgba, 16, 32)) << c.name;
        else
            EXPECT_EQ((std::vector<int>{l.r, l.g, l.b}), (std::vector<int>{c.left[0], c.left[1], c.left[2]}))
                << c.name;
        if (c.right[0] < 0)
            EXPECT_FALSE(Lit(rgba, 48, 32)) << c.name;
        else
            EXPECT_EQ((std::vector<int>{r.r, r.g, r.b}),
                      (std::vector<int>{c.right[0], c.right[1], c.right[2]}))
                << c.name;
    }
}

TEST(DrawTreeRealArchives, PlayingThroughTheirFramesDrawsWithoutGLErrors)
{
    REQUIRE_OFFSCREEN(64);
    const char* files[] = {
        "unity__pointcloudEmission_xTranslate_visibilityAnim_15_24fps.abc", // Maya: points, changing counts
        "unity__MVPCloth.abc",                                              // Maya: deforming cloth
        "unity__varTopo_bakedVelocity_0-1_30fps.abc",                       // changing topology
        "ref_scene.abc",                                                    // every schema
        "openusd__nestedInstancing.abc",                                    // instances
    };
    for (const char* name : files) {
        const std::string file = std::string(PIPELINE_SHARED_DATA) + "/abc/" + name;
        if (!std::filesystem::exists(file)) {
            ADD_FAILURE() << "missing shared archive " << file;
            continue;
        }
        const Alembic::Abc::IArchive archive = OpenArchive(file);
        const auto root = Root(archive);
        ASSERT_TRUE(root->isValid()) << name;
        const bool animated = root->minTime() <= root->maxTime();
        const double from = animated ? root->minTime() : 0.0, to = animated ? root->maxTime() : 0.0;
        int drawnFrames = 0;
        for (int step = 0; step <= 8; ++step) {
            MAnimControl::setCurrentTime(MTime(double(step)));
            const double t = from + (to - from) * step / 8;
            root->setTime(t);
            const Imath::Box3d box = root->bounds();
            if (box.isEmpty())
                continue;
            const Imath::V3d c = box.center(), s = box.size();
            const double half = std::max({s.x, s.y, 1e-3}) * 0.6;
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glOrtho(c.x - half, c.x + half, c.y - half, c.y + half, -c.z - s.z - 1, -c.z + s.z + 1);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glPointSize(2.0f);
            ClearAndDraw(*root);
            glPointSize(1.0f);
            EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR)) << name << " at " << t;
            drawnFrames += LitPixels(ReadAll()) > 0 ? 1 : 0;
        }
        EXPECT_GT(drawnFrames, 0) << name;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
}
