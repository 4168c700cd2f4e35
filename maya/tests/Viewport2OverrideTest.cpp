// The Viewport 2.0 draw override on the offscreen context: which of box and
// mesh pixels appear by display style, selection, extended mode and
// selection path; the stipple; lights; the culled passes; the OpenGL state
// left behind; the bounding box and user data; real archives.

#include "ViewportFixture.h"

#include <maya/MDagPath.h>
#include <maya/MFloatPoint.h>
#include <maya/MFloatVector.h>
#include <maya/MFrameContext.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace drawtest;
using MHWRender::MFrameContext;

namespace
{

const float kBackground = 0.2f; // 51 of 255

bool Differs(const std::vector<uint8_t>& rgba, int x, int y, int by = 20)
{
    const mayatest::RGBA p = mayatest::pixelAt(rgba, mayatest::offscreenGLWidth(), x, y);
    const int bg = static_cast<int>(kBackground * 255 + 0.5f);
    return std::abs(p.r - bg) > by || std::abs(p.g - bg) > by || std::abs(p.b - bg) > by;
}

// Pixels unlike the background inside the square [x0, x1) x [y0, y1).
int Marked(const std::vector<uint8_t>& rgba, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += Differs(rgba, x, y) ? 1 : 0;
    return count;
}

// On the 64-pixel port: the mesh covers pixels 22 to 41, the box's lines
// lie at pixels 6 and 57.
int MeshPixels(const std::vector<uint8_t>& rgba)
{
    return Marked(rgba, 24, 24, 40, 40);
}

int BoxPixels(const std::vector<uint8_t>& rgba)
{
    return Marked(rgba, 0, 0, 64, 12) + Marked(rgba, 0, 52, 64, 64);
}

class Viewport2Test : public ViewportTest
{
protected:
    void SetUp() override
    {
        ViewportTest::SetUp();
        if (IsSkipped())
            return;
        file = WriteBoxedQuad(TempFolder("vp2") + "/quad.abc");
        shape = Holder(file);
        path = mayatest::dagPathOf(shape);
        context.setProjectionMatrix(OrthoProjection());
        context.setViewportDimensions(0, 0, 64, 64);
        mayatest::setWireframeColor(path.fullPathName().asChar(), MColor(1, 0, 0, 1));
    }

    std::vector<uint8_t> Draw(unsigned int style)
    {
        context.setDisplayStyle(style);
        glClearColor(kBackground, kBackground, kBackground, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        mayatest::DrawOverrideDriver driver(kVantrelDrawClassification, shape);
        EXPECT_NE(driver.drawOverride(), nullptr);
        driver.prepareAndDraw(path, MDagPath(), context);
        return ReadAll();
    }

    std::string file;
    MObject shape;
    MDagPath path;
    mayatest::ScriptedDrawContext context;
};

} // namespace

TEST_F(Viewport2Test, BoxAndMeshPixelsByStyleSelectionExtendedModeAndSelectionPath)
{
    context.addDirectionalLight(MFloatVector(0, 0, -1), MColor(1, 1, 1, 1));
    const unsigned int styles[] = {MFrameContext::kGouraudShaded, MFrameContext::kWireFrame,
                                   MFrameContext::kBoundingBox,
                                   MFrameContext::kGouraudShaded | MFrameContext::kWireFrame,
                                   MFrameContext::kBoundingBox | MFrameContext::kGouraudShaded};
    for (unsigned int style : styles)
        for (bool selected : {false, true})
            for (bool extended : {false, true})
                for (const std::string selection : {"", "[\"/m\"]"}) {
                    mayatest::setDisplayStatus(path.fullPathName().asChar(),
                                               selected ? MHWRender::kLead : MHWRender::kDormant);
                    SetBool(shape, "boundingBoxExtendedMode", extended);
                    SetString(shape, "cacheSelectionPath", selection);
                    const bool boxStyle = (style & MFrameContext::kBoundingBox) != 0;
                    const bool boxOnly = extended && !selected;
                    const bool box = extended || !selection.empty() || boxStyle;
                    const bool mesh = !boxOnly && !boxStyle;
                    const std::vector<uint8_t> rgba = Draw(style);
                    const std::string label = "style " + std::to_string(style) +
                                              (selected ? " selected" : "") + (extended ? " extended" : "") +
                                              (selection.empty() ? "" : " path");
                    EXPECT_EQ(BoxPixels(rgba) > 0, box) << label;
                    EXPECT_EQ(MeshPixels(rgba) > 0, mesh) << label;
                }
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

TEST_F(Viewport2Test, TheBoxIsDashedInTheWireframeColour)
{
    const std::vector<uint8_t> rgba = Draw(MFrameContext::kBoundingBox);
    // The lower edge runs along one row from x = -0.8 to 0.8; pattern 0x0303
    // lights 2 pixels of every 8.
    int row = -1;
    for (int y = 0; y < 12 && row < 0; ++y)
        if (Marked(rgba, 10, y, 54, y + 1) > 0)
            row = y;
    ASSERT_GE(row, 0);
    int lit = 0, runs = 0, run = 0, longest = 0;
    for (int x = 8; x < 56; ++x) {
        const bool on = Differs(rgba, x, row);
        const mayatest::RGBA p = mayatest::pixelAt(rgba, 64, x, row);
        if (on) {
            EXPECT_GT(p.r, 200) << x;
            EXPECT_LT(p.g, 80) << x;
            ++lit;
            ++run;
            longest = std::max(longest, run);
        } else {
            runs += run > 0 ? 1 : 0;
            run = 0;
        }
    }
    EXPECT_NEAR(lit, 48 / 4, 2);
    EXPECT_EQ(longest, 2);
    EXPECT_GE(runs, 5);
    EXPECT_EQ(MeshPixels(rgba), 0);
}

namespace
{

int CentreRed(const std::vector<uint8_t>& rgba)
{
    return mayatest::pixelAt(rgba, 64, 32, 32).r;
}

} // namespace

TEST_F(Viewport2Test, ShadedLightsFromTheDrawContext)
{
    struct Case
    {
        const char* name;
        std::function<void(mayatest::ScriptedDrawContext&)> lights;
        int low, high; // the centre's red
    };
    const Case cases[] = {
        {"no light: black", [](mayatest::ScriptedDrawContext&) {}, 0, 5},
        {"white directional head on",
         [](mayatest::ScriptedDrawContext& c) {
             c.addDirectionalLight(MFloatVector(0, 0, -1), MColor(1, 1, 1, 1));
         },
         170, 185},
        {"point light in front",
         [](mayatest::ScriptedDrawContext& c) { c.addPointLight(MFloatPoint(0, 0, 5), MColor(1, 1, 1, 1)); },
         170, 185},
        {"spot aimed at the mesh",
         [](mayatest::ScriptedDrawContext& c) {
             c.addSpotLight(MFloatPoint(0, 0, 5), MFloatVector(0, 0, -1), MColor(1, 1, 1, 1));
         },
         170, 185},
        {"spot aimed 30 degrees off: outside its 20 degree cone",
         [](mayatest::ScriptedDrawContext& c) {
             c.addSpotLight(MFloatPoint(0, 0, 5), MFloatVector(0.5f, 0, -0.866f), MColor(1, 1, 1, 1));
         },
         0, 5},
        {"nine lights: the ninth is not used",
         [](mayatest::ScriptedDrawContext& c) {
             c.setLightLimit(16);
             for (int i = 0; i < 8; ++i)
                 c.addDirectionalLight(MFloatVector(0, 0, -1), MColor(0, 0, 0, 1));
             c.addDirectionalLight(MFloatVector(0, 0, -1), MColor(1, 1, 1, 1));
         },
         0, 5},
        {"nine lights: the eighth is used",
         [](mayatest::ScriptedDrawContext& c) {
             c.setLightLimit(16);
             for (int i = 0; i < 7; ++i)
                 c.addDirectionalLight(MFloatVector(0, 0, -1), MColor(0, 0, 0, 1));
             c.addDirectionalLight(MFloatVector(0, 0, -1), MColor(1, 1, 1, 1));
             c.addDirectionalLight(MFloatVector(0, 0, -1), MColor(0, 0, 0, 1));
         },
         170, 185},
    };
    for (const Case& c : cases) {
        context.clearLights();
        context.setLightLimit(8);
        c.lights(context);
        const int red = CentreRed(Draw(MFrameContext::kGouraudShaded));
        EXPECT_GE(red, c.low) << c.name;
        EXPECT_LE(red, c.high) << c.name;
    }
}

TEST_F(Viewport2Test, ShadedDrawsTwiceFrontCulledWithFlippedNormalsFirst)
{
    context.addDirectionalLight(MFloatVector(0, 0, -1), MColor(1, 1, 1, 1));
    Draw(MFrameContext::kGouraudShaded); // builds the buffers
    mayatest::resetGLCallCounts();
    const std::vector<uint8_t> rgba = Draw(MFrameContext::kGouraudShaded);
    EXPECT_EQ(mayatest::glCallCount("glDrawElements"), 2);
    // The face towards the viewer is wound as an OpenGL back face: only the
    // front-culled pass draws it, and it is lit only with the flipped normals.
    EXPECT_GT(CentreRed(rgba), 170);
    mayatest::resetGLCallCounts();
    Draw(MFrameContext::kGouraudShaded | MFrameContext::kWireFrame);
    EXPECT_EQ(mayatest::glCallCount("glDrawElements"), 3);
}

TEST_F(Viewport2Test, OpenGLStateAfterTheCallback)
{
    context.addDirectionalLight(MFloatVector(0, 0, -1), MColor(1, 1, 1, 1));
    const std::string broken = TempFolder("vp2") + "/broken.abc";
    {
        std::ofstream out(broken);
        out << "not an archive";
    }
    const MObject unusable = Holder(broken);
    for (const MObject& node : {shape, unusable})
        for (unsigned int style : {1u, 2u, 3u, 4u}) {
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glTranslated(0.25, 0, 0);
            GLint projectionDepth = 0, modelViewDepth = 0;
            glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelViewDepth);
            context.setDisplayStyle(style);
            mayatest::DrawOverrideDriver driver(kVantrelDrawClassification, node);
            driver.prepareAndDraw(mayatest::dagPathOf(node), MDagPath(), context);
            const std::string label =
                "style " + std::to_string(style) + (node == shape ? "" : " unusable scene");
            GLint depth = 0;
            glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
            EXPECT_EQ(depth, projectionDepth) << label;
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
            EXPECT_EQ(depth, modelViewDepth) << label;
            GLint mode = 0;
            glGetIntegerv(GL_MATRIX_MODE, &mode);
            EXPECT_EQ(mode, GL_MODELVIEW) << label;
            Imath::M44d m;
            glGetDoublev(GL_MODELVIEW_MATRIX, &m[0][0]);
            EXPECT_DOUBLE_EQ(m[3][0], 0.25) << label;
            GLint polygon[2] = {0, 0};
            glGetIntegerv(GL_POLYGON_MODE, polygon);
            EXPECT_EQ(polygon[0], GL_FILL) << label;
            EXPECT_FALSE(glIsEnabled(GL_CULL_FACE)) << label;
            EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE)) << label;
            EXPECT_FALSE(glIsEnabled(GL_LIGHTING)) << label;
            EXPECT_FALSE(glIsEnabled(GL_LIGHT0)) << label;
            GLfloat diffuse[4] = {0, 0, 0, 0};
            glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
            EXPECT_FLOAT_EQ(diffuse[0], 1.0f) << label;
            GLfloat ambient[4] = {0, 0, 0, 0};
            glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
            EXPECT_FLOAT_EQ(ambient[0], 0.2f) << label;
            EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR)) << label;
        }
    glLoadIdentity();
}

TEST_F(Viewport2Test, AnUnusableSceneDrawsItsBoxInstead)
{
    const std::string broken = TempFolder("vp2") + "/broken2.abc";
    {
        std::ofstream out(broken);
        out << "not an archive either";
    }
    shape = Holder(broken);
    path = mayatest::dagPathOf(shape);
    mayatest::setWireframeColor(path.fullPathName().asChar(), MColor(1, 0, 0, 1));
    const std::vector<uint8_t> rgba = Draw(MFrameContext::kGouraudShaded);
    // The node's default box (-1..1) lies on the port's border.
    EXPECT_GT(Marked(rgba, 0, 0, 64, 2) + Marked(rgba, 0, 62, 64, 64), 0);
    EXPECT_EQ(MeshPixels(rgba), 0);
}

TEST_F(Viewport2Test, ADamagedSampleIsReportedOnceAndLeavesTheViewportSound)
{
    // Frame 2's sample is damaged in the file: the scene opens at frame 1;
    // reading frame 2 fails in the holder's compute, which says so once.
    const std::string damaged = TempFolder("vp2") + "/damaged.abc";
    const float marker = 777.125f;
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), damaged);
        MeshData second = Quad(-0.3f, -0.3f, 0.3f, 0.3f);
        for (V3f& p : second.positions)
            p.z = marker;
        WriteMesh(archive.getTop(), "m", {Quad(-0.3f, -0.3f, 0.3f, 0.3f), second}, FrameSampling(archive));
    }
    {
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t at = bytes.find(std::string(reinterpret_cast<const char*>(&marker), sizeof marker));
        ASSERT_NE(at, std::string::npos);
        // The sample's size and key stand before its first point.
        const size_t start = at - 8 - 16 - 8;
        file.seekp(static_cast<std::streamoff>(start));
        const std::string garbage(24, '\xff');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    shape = Holder(damaged);
    path = mayatest::dagPathOf(shape);
    mayatest::setWireframeColor(path.fullPathName().asChar(), MColor(1, 0, 0, 1));
    context.addDirectionalLight(MFloatVector(0, 0, -1), MColor(1, 1, 1, 1));
    ASSERT_GT(MeshPixels(Draw(MFrameContext::kGouraudShaded)), 0) << "frame 1 reads";
    mayatest::findPlug(shape, "time").setValue(MTime(2.0, MTime::kFilm));
    testing::internal::CaptureStderr();
    const std::vector<uint8_t> rgba = Draw(MFrameContext::kGouraudShaded);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[blvVantrel]"), std::string::npos) << err;
    EXPECT_NE(err.find("illegal size"), std::string::npos) << err;
    EXPECT_EQ(MeshPixels(rgba), 0) << "the damaged frame is not drawn";
    testing::internal::CaptureStderr();
    Draw(MFrameContext::kGouraudShaded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "reported once";
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

TEST_F(Viewport2Test, BoundingBoxAndUserData)
{
    std::unique_ptr<MHWRender::MPxDrawOverride> drawOverride(VantrelOverride::creator(shape));
    EXPECT_EQ(drawOverride->supportedDrawAPIs(), MHWRender::kOpenGL);
    EXPECT_TRUE(drawOverride->isBounded(path, MDagPath()));
    EXPECT_TRUE(drawOverride->disableInternalBoundingBoxDraw());
    EXPECT_TRUE(drawOverride->isAlwaysDirty());
    const MBoundingBox box = drawOverride->boundingBox(path, MDagPath());
    EXPECT_NEAR(box.min().x, -0.8, 1e-6);
    EXPECT_NEAR(box.max().z, 0.5, 1e-6);

    struct Case
    {
        MHWRender::DisplayStatus status;
        bool selected;
    };
    const Case cases[] = {{MHWRender::kActive, true},         {MHWRender::kHilite, true},
                          {MHWRender::kLead, true},           {MHWRender::kDormant, false},
                          {MHWRender::kLive, false},          {MHWRender::kTemplate, false},
                          {MHWRender::kActiveAffected, false}};
    MHWRender::MUserData* data = nullptr;
    for (const Case& c : cases) {
        mayatest::setDisplayStatus(path.fullPathName().asChar(), c.status);
        MHWRender::MUserData* next = drawOverride->prepareForDraw(path, MDagPath(), context, data);
        ASSERT_NE(next, nullptr);
        if (data) {
            EXPECT_EQ(next, data) << "the data is kept and refreshed";
        }
        data = next;
        const auto* user = dynamic_cast<VantrelOverride::UserData*>(data);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->holder, Node(shape));
        EXPECT_EQ(user->selected, c.selected) << c.status;
        EXPECT_FLOAT_EQ(user->r, 1.0f);
        EXPECT_FLOAT_EQ(user->g, 0.0f);
    }
    mayatest::failDisplayStatus(path.fullPathName().asChar());
    EXPECT_FALSE(dynamic_cast<VantrelOverride::UserData*>(
                     drawOverride->prepareForDraw(path, MDagPath(), context, data))
                     ->selected);
    delete data;

    // Another node: no holder, nothing drawn.
    const MObject other = mayatest::createNode("transform", "plain");
    MHWRender::MUserData* plain =
        drawOverride->prepareForDraw(mayatest::dagPathOf(other), MDagPath(), context, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<VantrelOverride::UserData*>(plain)->holder, nullptr);
    glClearColor(kBackground, kBackground, kBackground, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    VantrelOverride::draw(context, plain);
    EXPECT_EQ(Marked(ReadAll(), 0, 0, 64, 64), 0);
    delete plain;
}

TEST_F(Viewport2Test, QueriesThatFailDrawNothing)
{
    struct Case
    {
        const char* name;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"world-view matrix", [&]() { context.failMatrix(MFrameContext::kWorldViewMtx); }},
        {"projection matrix", [&]() { context.failMatrix(MFrameContext::kProjectionMtx); }},
        {"no renderer", []() { mayatest::setViewport2RendererAvailable(false); }},
        {"core profile", []() { mayatest::setDrawAPI(MHWRender::kOpenGLCoreProfile); }},
        {"no render editor", []() { mayatest::setRenderEditorExists(false); }},
    };
    for (const Case& c : cases) {
        c.fail();
        EXPECT_EQ(Marked(Draw(MFrameContext::kGouraudShaded | MFrameContext::kWireFrame), 0, 0, 64, 64), 0)
            << c.name;
        context.failMatrix(MFrameContext::kWorldViewMtx, false);
        context.failMatrix(MFrameContext::kProjectionMtx, false);
        mayatest::setViewport2RendererAvailable(true);
        mayatest::setDrawAPI(MHWRender::kOpenGL);
        mayatest::setRenderEditorExists(true);
    }
}

namespace
{

struct RealArchive
{
    const char* file;
    const char* writer;
};

} // namespace

TEST_F(Viewport2Test, RealArchivesDrawOverTheirProjectedBounds)
{
    const RealArchive archives[] = {
        {"unity__MVPCloth.abc", "Maya"},
        {"unity__twoTris_twoFaceSets_1f_24fps.abc", "Maya"},
        {"unity__cubes_coloured.abc", "Houdini"},
        {"unity__uv_grid.abc", "Houdini"},
        {"HoudiniAlembicLoader__polymesh_attributes.abc", "Houdini"},
        {"tinyabc__test_blender_monkey.abc", "Blender"},
    };
    context.addDirectionalLight(MFloatVector(0, 0, -1), MColor(1, 1, 1, 1));
    for (const RealArchive& a : archives) {
        const std::string file = std::string(PIPELINE_SHARED_DATA) + "/abc/" + a.file;
        if (!std::filesystem::exists(file)) {
            ADD_FAILURE() << "missing shared archive " << file;
            continue;
        }
        shape = Holder(file);
        path = mayatest::dagPathOf(shape);
        const MBoundingBox box = Node(shape)->boundingBox();
        ASSERT_FALSE(box.width() == 2 && box.height() == 2 && box.min().x == -1)
            << a.file << ": no scene bounds";
        // Look down -z at the box, scaled into the middle 80% of the port.
        const double half = std::max(box.width(), box.height()) / 2 / 0.8;
        MMatrix view;
        view.matrix[0][0] = view.matrix[1][1] = 1.0 / half;
        view.matrix[2][2] = 1.0 / (box.depth() + 1.0);
        view.matrix[3][0] = -box.center().x / half;
        view.matrix[3][1] = -box.center().y / half;
        view.matrix[3][2] = -box.center().z / (box.depth() + 1.0);
        context.setViewMatrix(view);
        context.setProjectionMatrix(OrthoProjection());
        mayatest::setWireframeColor(path.fullPathName().asChar(), MColor(0, 1, 0, 1));
        const std::vector<uint8_t> rgba = Draw(MFrameContext::kGouraudShaded | MFrameContext::kWireFrame);
        EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR)) << a.file;
        // The box projects onto pixels lo..hi along the larger side.
        const int lo = 32 - static_cast<int>(32 * 0.8 * box.width() / (2 * half * 0.8) + 0.5);
        const int hi = 63 - lo;
        int minX = 64, maxX = -1, minY = 64, maxY = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (Differs(rgba, x, y)) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        EXPECT_NEAR(minX, lo, 3) << a.writer << " " << a.file;
        EXPECT_NEAR(maxX, hi, 3) << a.writer << " " << a.file;
        EXPECT_GT(Marked(rgba, 0, 0, 64, 64), 40) << a.writer << " " << a.file;
        mayatest::deleteNode(shape);
        context.setViewMatrix(MMatrix());
    }
}
