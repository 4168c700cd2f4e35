// The legacy viewport UI on the offscreen context: draw requests, the box's
// display list per key, wireframe against shaded coverage, click selection
// through the select buffer (up to 1023 triangles) or the depth read-back
// (from 1024), the selection point, marquee and box style, broken files.

#include "ViewportFixture.h"

#include <maya/MDagPath.h>
#include <maya/MDrawData.h>
#include <maya/MDrawInfo.h>
#include <maya/MDrawRequestQueue.h>
#include <maya/MGlobal.h>
#include <maya/MPointArray.h>
#include <maya/MSelectInfo.h>
#include <maya/MSelectionList.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace drawtest;

namespace
{

// A strip of `triangles` triangles covering [x0, x1] x [y0, y1].
MeshData Strip(int triangles, float x0, float y0, float x1, float y1)
{
    MeshData d;
    const int quads = triangles / 2;
    for (int i = 0; i <= quads; ++i) {
        const float x = x0 + (x1 - x0) * i / quads;
        d.positions.push_back(V3f(x, y0, 0));
        d.positions.push_back(V3f(x, y1, 0));
    }
    for (int i = 0; i < quads; ++i) {
        d.counts.push_back(4);
        d.indices.insert(d.indices.end(), {2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2});
    }
    if (triangles % 2) {
        d.counts.push_back(3);
        d.indices.insert(d.indices.end(), {0, 1, 3});
    }
    return d;
}

std::string WriteStrip(const std::string& name, int triangles, float x0, float y0, float x1, float y1)
{
    const std::string path = TempFolder("legacy") + "/" + name;
    Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    WriteMesh(archive.getTop(), "strip", {Strip(triangles, x0, y0, x1, y1)});
    return path;
}

class LegacyTest : public ViewportTest
{
protected:
    void SetUp() override
    {
        ViewportTest::SetUp();
        if (IsSkipped())
            return;
        MakeView(true, 2.0);
        Use(WriteBoxedQuad(TempFolder("legacy") + "/quad.abc"));
    }

    void MakeView(bool ortho, double width)
    {
        mayatest::CameraSetup camera;
        camera.ortho = ortho;
        camera.orthoWidth = width;
        camera.horizontalFieldOfView = 2.0 * std::atan(1.0 / 10.0); // [-1, 1] at the origin
        view = mayatest::makeView(camera, 64, 64);
        mayatest::setActiveView(view);
    }

    void Use(const std::string& file)
    {
        shape = Holder(file);
        path = mayatest::dagPathOf(shape);
        ui = mayatest::createShapeUI(shape);
        ASSERT_NE(ui, nullptr);
        vantrelUI = dynamic_cast<CVantrelUI*>(ui.get());
        ASSERT_NE(vantrelUI, nullptr);
    }

    MDrawRequestQueue Requests(M3dView::DisplayStyle style, M3dView::DisplayStatus status = M3dView::kDormant)
    {
        MDrawInfo info = mayatest::makeDrawInfo(view, path, style, status);
        MDrawRequestQueue queue;
        vantrelUI->getDrawRequests(info, false, queue);
        return queue;
    }

    std::vector<uint8_t> DrawStyle(M3dView::DisplayStyle style,
                                   M3dView::DisplayStatus status = M3dView::kDormant)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
        MDrawRequestQueue queue = Requests(style, status);
        while (!queue.isEmpty()) {
            MDrawRequest request = queue.remove();
            vantrelUI->draw(request, view);
        }
        return ReadAll();
    }

    bool Click(unsigned int x, unsigned int y, unsigned int w = 1, unsigned int h = 1, bool single = true,
               M3dView::DisplayStyle style = M3dView::kGouraudShaded)
    {
        selectInfo = mayatest::makeSelectInfo(view, path, x, y, w, h, single, style);
        selected = MSelectionList();
        points = MPointArray();
        return vantrelUI->select(selectInfo, selected, points);
    }

    VantrelGeometry* Geometry() { return Node(shape)->geometry(); }

    M3dView view;
    MObject shape;
    MDagPath path;
    std::unique_ptr<MPxSurfaceShapeUI> ui;
    CVantrelUI* vantrelUI = nullptr;
    MSelectInfo selectInfo;
    MSelectionList selected;
    MPointArray points;
};

int CountIn(const std::vector<uint8_t>& rgba, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += Lit(rgba, x, y) ? 1 : 0;
    return count;
}

int BoxPixels(const std::vector<uint8_t>& rgba)
{
    return CountIn(rgba, 0, 0, 64, 12) + CountIn(rgba, 0, 52, 64, 64);
}

int MeshPixels(const std::vector<uint8_t>& rgba)
{
    return CountIn(rgba, 22, 22, 42, 42);
}

} // namespace

TEST_F(LegacyTest, DrawRequestTable)
{
    struct Case
    {
        M3dView::DisplayStyle style;
        M3dView::DisplayStatus status;
        std::vector<int> tokens;
        short colorIndex; // of the last request; -1: none set
        int colorTable;
    };
    const Case cases[] = {
        {M3dView::kBoundingBox, M3dView::kDormant, {4}, 4, M3dView::kDormantColors},
        {M3dView::kWireFrame, M3dView::kActive, {0}, 15, M3dView::kActiveColors},
        {M3dView::kWireFrame, M3dView::kActiveAffected, {0}, 8, M3dView::kActiveColors},
        {M3dView::kWireFrame, M3dView::kLive, {0}, -1, -1},
        {M3dView::kGouraudShaded, M3dView::kDormant, {2}, -1, -1},
        {M3dView::kGouraudShaded, M3dView::kLead, {1, 2}, -1, -1},
        {M3dView::kFlatShaded, M3dView::kHilite, {1, 3}, -1, -1},
        {M3dView::kPoints, M3dView::kActive, {}, -1, -1},
    };
    for (const Case& c : cases) {
        const MDrawRequestQueue queue = Requests(c.style, c.status);
        std::vector<int> tokens;
        for (unsigned int i = 0; i < queue.standinLength(); ++i) {
            tokens.push_back(queue.standinAt(i).token());
            EXPECT_EQ(queue.standinAt(i).drawData().geometry(), Geometry());
        }
        EXPECT_EQ(tokens, c.tokens) << c.style << " " << c.status;
        if (tokens.empty())
            continue;
        const MDrawRequest& last = queue.standinAt(queue.standinLength() - 1);
        EXPECT_EQ(last.standinColorIndex(), c.colorIndex) << c.style << " " << c.status;
        EXPECT_EQ(last.standinColorTable(), c.colorTable) << c.style << " " << c.status;
        if (tokens.front() == 1) {
            const MDrawRequest& wire = queue.standinAt(0);
            EXPECT_EQ(wire.displayStyle(), M3dView::kWireFrame);
            EXPECT_EQ(wire.standinColorIndex(), c.status == M3dView::kLead ? 18 : 17);
        }
    }

    mayatest::MaterialScript script;
    script.evaluateFails = true;
    script.transparent = true;
    mayatest::setMaterialScript(path.fullPathName().asChar(), script);
    testing::internal::CaptureStderr();
    const MDrawRequestQueue shaded = Requests(M3dView::kGouraudShaded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldnt evaluate\n");
    ASSERT_EQ(shaded.standinLength(), 1u);
    EXPECT_TRUE(shaded.standinAt(0).isTransparent());

    MDrawInfo hidden = mayatest::makeDrawInfo(view, path, M3dView::kGouraudShaded);
    hidden.standinDisplayObjects = M3dView::kDisplayNurbsCurves;
    MDrawRequestQueue none;
    vantrelUI->getDrawRequests(hidden, false, none);
    EXPECT_TRUE(none.isEmpty()) << "meshes hidden in the view";
    mayatest::setRenderEditorExists(false);
    EXPECT_TRUE(Requests(M3dView::kGouraudShaded).isEmpty());
    mayatest::setRenderEditorExists(true);
    mayatest::setMayaState(MGlobal::kBatch);
    EXPECT_TRUE(Requests(M3dView::kGouraudShaded).isEmpty());
}

TEST_F(LegacyTest, WireframeDrawsLinesWhereShadedCovers)
{
    const std::vector<uint8_t> wire = DrawStyle(M3dView::kWireFrame);
    const std::vector<uint8_t> shaded = DrawStyle(M3dView::kGouraudShaded);
    const int area = 20 * 20;
    EXPECT_GT(MeshPixels(wire), 10);
    EXPECT_LT(MeshPixels(wire), area / 2);
    EXPECT_GT(MeshPixels(shaded), area * 9 / 10);
    EXPECT_EQ(BoxPixels(wire), 0);
    EXPECT_EQ(BoxPixels(shaded), 0);
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

TEST_F(LegacyTest, SelectionPathExtendedModeAndBoxStyle)
{
    struct Case
    {
        M3dView::DisplayStyle style;
        M3dView::DisplayStatus status;
        bool extended;
        std::string selection;
        bool box, mesh;
    };
    const Case cases[] = {
        {M3dView::kBoundingBox, M3dView::kDormant, false, "", true, false},
        {M3dView::kBoundingBox, M3dView::kActive, false, "", true, false},
        {M3dView::kGouraudShaded, M3dView::kDormant, true, "", true, false},
        {M3dView::kGouraudShaded, M3dView::kLead, true, "", true, true},
        {M3dView::kWireFrame, M3dView::kDormant, false, "[\"/m\"]", true, true},
        {M3dView::kGouraudShaded, M3dView::kDormant, false, "[\"/other\"]", true, false},
    };
    for (const Case& c : cases) {
        SetBool(shape, "boundingBoxExtendedMode", c.extended);
        SetString(shape, "cacheSelectionPath", c.selection);
        const std::vector<uint8_t> rgba = DrawStyle(c.style, c.status);
        EXPECT_EQ(BoxPixels(rgba) > 0, c.box) << c.style << " " << c.status << " " << c.selection;
        EXPECT_EQ(MeshPixels(rgba) > 0, c.mesh) << c.style << " " << c.status << " " << c.selection;
    }
}

TEST_F(LegacyTest, TheBoxListIsCompiledOncePerKeyAndAgainWhenDirtyOrAnotherBox)
{
    const std::string key = Geometry()->cacheKey;
    DrawStyle(M3dView::kBoundingBox);
    ASSERT_EQ(Vantrel::DisplayLists().count(key), 1u);
    const int first = Vantrel::DisplayLists()[key];
    EXPECT_TRUE(glIsList(first));
    EXPECT_FALSE(Geometry()->dirty);
    const std::vector<uint8_t> again = DrawStyle(M3dView::kBoundingBox);
    EXPECT_EQ(Vantrel::DisplayLists()[key], first) << "replayed, not compiled";
    EXPECT_GT(BoxPixels(again), 0);

    Geometry()->dirty = true;
    DrawStyle(M3dView::kBoundingBox);
    const int second = Vantrel::DisplayLists()[key];
    EXPECT_NE(second, first);
    EXPECT_FALSE(glIsList(first)) << "the replaced list is deleted";

    // Two holders of one key at frames whose boxes differ share the list.
    const std::string animated = TempFolder("legacy") + "/growing.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), animated);
        WriteMesh(archive.getTop(), "m", {Quad(-0.2f, -0.2f, 0.2f, 0.2f), Quad(-0.9f, -0.9f, 0.9f, 0.9f)},
                  FrameSampling(archive));
    }
    Use(animated);
    mayatest::findPlug(shape, "time").setValue(MTime(1.0, MTime::kFilm));
    const MObject small = shape;
    auto smallUI = std::move(ui);
    CVantrelUI* smallVantrelUI = vantrelUI;
    Use(animated);
    mayatest::findPlug(shape, "time").setValue(MTime(2.0, MTime::kFilm));
    const std::vector<uint8_t> large = DrawStyle(M3dView::kBoundingBox);
    EXPECT_GT(CountIn(large, 0, 0, 64, 6), 0) << "the box at 0.9";

    std::swap(shape, const_cast<MObject&>(small));
    std::swap(ui, smallUI);
    std::swap(vantrelUI, smallVantrelUI);
    path = mayatest::dagPathOf(shape);
    Geometry()->dirty = false;
    const std::vector<uint8_t> smaller = DrawStyle(M3dView::kBoundingBox);
    EXPECT_EQ(CountIn(smaller, 0, 0, 64, 12), 0) << "the list was compiled again from this holder's box";
    EXPECT_GT(CountIn(smaller, 24, 24, 40, 40), 0);
}

TEST_F(LegacyTest, PickingThroughTheSelectBufferUpTo1023TrianglesAndDepthFrom1024)
{
    struct Case
    {
        int triangles;
        bool raster;
    };
    for (const Case& c : {Case{1023, false}, Case{1024, true}}) {
        Use(WriteStrip("strip" + std::to_string(c.triangles) + ".abc", c.triangles, -0.5f, -0.5f, 0.5f,
                       0.5f));
        DrawStyle(M3dView::kGouraudShaded);
        ASSERT_EQ(Vantrel::SceneCache::get(Geometry()->cacheKey)->triangleCount(), unsigned(c.triangles));
        glClearDepth(1.0);
        glClear(GL_DEPTH_BUFFER_BIT);
        EXPECT_TRUE(Click(32, 32)) << c.triangles;
        ASSERT_EQ(points.length(), 1u);
        EXPECT_NEAR(points[0].z, 0.0, 0.05) << c.triangles;
        // Only the depth read-back draws into the depth buffer.
        const std::vector<float> depth = mayatest::readDepth(0, 0, 16, 16);
        EXPECT_EQ(*std::min_element(depth.begin(), depth.end()) < 1.0f, c.raster) << c.triangles;
        EXPECT_FALSE(Click(2, 2, 3, 3)) << "empty space, " << c.triangles;
        EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(LegacyTest, RasterPickFindsMeshPixelsInOneCornerOfALargeRectangle)
{
    // 1024 triangles at the upper right of a 40 x 40 rectangle only.
    Use(WriteStrip("corner.abc", 1024, 0.7f, 0.7f, 0.85f, 0.85f));
    DrawStyle(M3dView::kGouraudShaded);
    EXPECT_TRUE(Click(20, 20, 40, 40));
    EXPECT_FALSE(Click(4, 4, 40, 20));
}

TEST_F(LegacyTest, RasterPickPutsBackWhatItChanged)
{
    Use(WriteStrip("state.abc", 2048, -0.5f, -0.5f, 0.5f, 0.5f));
    DrawStyle(M3dView::kGouraudShaded);
    // The view's own beginGL loads the camera's projection; what the pick
    // changes on top of it must be undone.
    view.beginGL();
    view.endGL();
    glScissor(3, 4, 5, 6);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glReadBuffer(GL_BACK);
    Imath::M44d before;
    glGetDoublev(GL_PROJECTION_MATRIX, &before[0][0]);
    EXPECT_TRUE(Click(32, 32));
    Imath::M44d after;
    glGetDoublev(GL_PROJECTION_MATRIX, &after[0][0]);
    EXPECT_EQ(after, before);
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(std::vector<GLint>(box, box + 4), (std::vector<GLint>{3, 4, 5, 6}));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    GLint read = 0;
    glGetIntegerv(GL_READ_BUFFER, &read);
    EXPECT_EQ(read, GL_BACK);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
    glEnable(GL_DEPTH_TEST);
}

TEST_F(LegacyTest, SelectionPointForPerspectiveAndOrthographicCameras)
{
    for (bool ortho : {true, false}) {
        MakeView(ortho, 2.0);
        for (const MeshData& sizes : {Quad(-0.3f, -0.3f, 0.3f, 0.3f)}) {
            (void)sizes;
            for (int triangles : {2, 2048}) {
                Use(WriteStrip("point" + std::to_string(triangles) + ".abc", triangles, -0.4f, -0.4f, 0.4f,
                               0.4f));
                DrawStyle(M3dView::kGouraudShaded);
                ASSERT_TRUE(Click(40, 40)) << ortho << " " << triangles;
                ASSERT_EQ(points.length(), 1u);
                // The click at pixel (40, 40) meets the strip in the plane z = 0.
                EXPECT_NEAR(points[0].z, 0.0, 0.02)
                    << (ortho ? "orthographic " : "perspective ") << triangles;
                EXPECT_NEAR(points[0].x, 0.25, 0.05)
                    << (ortho ? "orthographic " : "perspective ") << triangles;
                ASSERT_EQ(selectInfo.standinAdded.size(), 1u);
                MDagPath added;
                selectInfo.standinAdded[0].item.getDagPath(0, added);
                EXPECT_EQ(std::string(added.fullPathName().asChar()),
                          std::string(path.fullPathName().asChar())
                              .substr(0, std::string(path.fullPathName().asChar()).rfind('|')))
                    << "the holder's transform is selected";
            }
        }
    }
}

TEST_F(LegacyTest, MarqueeAndBoxStyleSelectWithoutADepthTest)
{
    EXPECT_TRUE(Click(0, 0, 4, 4, false)); // marquee over empty space
    ASSERT_EQ(points.length(), 1u);
    EXPECT_EQ(points[0], MPoint(0, 0, 0, 1));
    EXPECT_TRUE(Click(0, 0, 1, 1, true, M3dView::kBoundingBox));
    ASSERT_EQ(points.length(), 1u);
    EXPECT_EQ(points[0], MPoint(0, 0, 0, 1));
    mayatest::setRenderEditorExists(false);
    EXPECT_FALSE(Click(32, 32));
    mayatest::setRenderEditorExists(true);
    selectInfo = mayatest::makeSelectInfo(view, path, 32, 32, 1, 1);
    selectInfo.standinUnselectableMasks.insert("Vantrel");
    EXPECT_FALSE(vantrelUI->select(selectInfo, selected, points));
}

TEST_F(LegacyTest, BrokenFilesShowTheirBoxAndNoSceneIsPickedByItsBox)
{
    // A file that is no archive: a stored, unusable scene.
    const std::string broken = TempFolder("legacy") + "/broken.abc";
    {
        std::ofstream out(broken);
        out << "no archive";
    }
    MakeView(true, 4.0); // the node's box (-1..1) at pixels 16 to 48
    Use(broken);
    testing::internal::CaptureStderr();
    std::vector<uint8_t> rgba = DrawStyle(M3dView::kGouraudShaded);
    testing::internal::GetCapturedStderr();
    EXPECT_GT(CountIn(rgba, 14, 14, 18, 50), 0) << "the box's left edge";
    EXPECT_FALSE(Click(16, 32)) << "an unusable scene reports no hit";
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));

    // A file that does not exist: no scene at all; the click meets the box.
    Use(TempFolder("legacy") + "/missing.abc");
    ASSERT_EQ(Vantrel::SceneCache::count(Geometry()->cacheKey), 0);
    rgba = DrawStyle(M3dView::kWireFrame);
    EXPECT_GT(CountIn(rgba, 14, 14, 18, 50), 0);
    EXPECT_TRUE(Click(15, 30, 3, 3)) << "on the box's edge";
    EXPECT_FALSE(Click(30, 30, 3, 3)) << "inside the box";
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR));
}

TEST_F(LegacyTest, AHolderWithoutTrianglesSkipsThePick)
{
    const std::string file = TempFolder("legacy") + "/points.abc";
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), file);
        WritePoints(archive.getTop(), "p", {{V3f(0, 0, 0), V3f(0.1f, 0, 0)}});
    }
    Use(file);
    DrawStyle(M3dView::kGouraudShaded);
    EXPECT_FALSE(Click(32, 32, 4, 4));
    EXPECT_EQ(TakeGLError(), GLenum(GL_NO_ERROR)) << "no empty select buffer";
}
