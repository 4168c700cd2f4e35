// The legacy viewport fakes over the offscreen context: camera matrices,
// view/world mapping, select-mode picking through M3dView, draw requests,
// select infos and scripted materials.
#include <maya/M3dView.h>
#include <maya/MDrawInfo.h>
#include <maya/MDrawRequest.h>
#include <maya/MDrawRequestQueue.h>
#include <maya/MFnCamera.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnPlugin.h>
#include <maya/MPxSurfaceShape.h>
#include <maya/MPxSurfaceShapeUI.h>
#include <maya/MSelectInfo.h>

#include "MayaLegacyViewportTesting.h"
#include "MayaOffscreenGL.h"
#include "MayaStandin.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kPort = 200;

class TestShape : public MPxSurfaceShape
{
public:
    static void* creator() { return new TestShape; }
    static MStatus initialize() { return MStatus::kSuccess; }
};

class TestShapeUI : public MPxSurfaceShapeUI
{
public:
    static void* creator() { return new TestShapeUI; }
};

class LegacyViewportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        mayatest::resetLegacyViewport();
        if (!mayatest::makeOffscreenGLCurrent(kPort, kPort))
            GTEST_SKIP() << "no offscreen OpenGL context: " << mayatest::offscreenGLError();
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override { mayatest::resetLegacyViewport(); }

    // Looking down -z from (0, 0, 10); near 1, far 21.
    static mayatest::CameraSetup frontCamera(bool ortho)
    {
        mayatest::CameraSetup camera;
        camera.name = ortho ? "front" : "persp";
        camera.ortho = ortho;
        camera.orthoWidth = 20.0;
        camera.nearClip = 1.0;
        camera.farClip = 21.0;
        return camera;
    }

    static void quad(float half, float z)
    {
        glBegin(GL_QUADS);
        glVertex3f(-half, -half, z);
        glVertex3f(half, -half, z);
        glVertex3f(half, half, z);
        glVertex3f(-half, half, z);
        glEnd();
    }
};

TEST_F(LegacyViewportTest, BeginGLLoadsTheCameraAndDrawsWhereWorldToViewSays)
{
    M3dView view = mayatest::makeView(frontCamera(false), kPort, kPort);
    MMatrix object;
    object[3][0] = 3.0;  // the drawn object sits at x = 3
    mayatest::setViewObjectMatrix(view, object);
    ASSERT_TRUE(view.beginGL());
    ASSERT_TRUE(view.beginGL()) << "brackets nest";

    double projection[16], modelView[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    MMatrix expectedProjection, expectedModelView;
    view.projectionMatrix(expectedProjection);
    view.modelViewMatrix(expectedModelView);
    // OpenGL keeps its matrices in single precision.
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(projection[i], expectedProjection[i / 4][i % 4], 1e-6) << i;
        EXPECT_NEAR(modelView[i], expectedModelView[i / 4][i % 4], 1e-6) << i;
    }
    EXPECT_NEAR(expectedModelView[3][0], 3.0, 1e-12);
    EXPECT_NEAR(expectedModelView[3][2], -10.0, 1e-12);

    glColor3f(1.f, 1.f, 1.f);
    quad(0.25f, 0.f);
    EXPECT_TRUE(view.endGL());
    EXPECT_TRUE(view.endGL());
    EXPECT_FALSE(view.endGL()) << "no bracket left open";

    short x = 0, y = 0;
    EXPECT_TRUE(view.worldToView(MPoint(3.0, 0.0, 0.0), x, y));
    const auto rgba = mayatest::readPixelsRGBA(0, 0, kPort, kPort);
    EXPECT_EQ(mayatest::pixelAt(rgba, kPort, x, y).r, 255);
    EXPECT_EQ(mayatest::pixelAt(rgba, kPort, kPort / 2, kPort / 2).r, 0);
    EXPECT_FALSE(view.worldToView(MPoint(0.0, 0.0, 50.0), x, y)) << "behind the camera";
}

TEST_F(LegacyViewportTest, NoOpenGLBracketWithoutACurrentContext)
{
    M3dView view = mayatest::makeView(frontCamera(true), kPort, kPort);
    mayatest::releaseOffscreenGL();
    EXPECT_FALSE(mayatest::offscreenGLCurrent());
    EXPECT_FALSE(view.beginGL());
    MGLuint buffer[8];
    EXPECT_FALSE(view.beginSelect(buffer, 8));
    EXPECT_FALSE(view.selectMode());
    EXPECT_FALSE(view.pushName(1));
    ASSERT_TRUE(mayatest::makeOffscreenGLCurrent(kPort, kPort));
    EXPECT_TRUE(view.beginGL());
    EXPECT_TRUE(view.endGL());
}

TEST_F(LegacyViewportTest, ViewToWorldGivesTheClippingPlanePoints)
{
    struct Case {
        bool ortho;
        short x, y;
    };
    const Case cases[] = {{true, 100, 100}, {true, 150, 40}, {false, 100, 100}, {false, 30, 170}};
    for (const Case& c : cases) {
        M3dView view = mayatest::makeView(frontCamera(c.ortho), kPort, kPort);
        MPoint nearPt, farPt;
        ASSERT_TRUE(view.viewToWorld(c.x, c.y, nearPt, farPt));
        EXPECT_NEAR(nearPt.z, 9.0, 1e-9) << c.ortho;
        EXPECT_NEAR(farPt.z, -11.0, 1e-9) << c.ortho;
        // Both points project back onto the pixel.
        short x = 0, y = 0;
        view.worldToView(nearPt + (farPt - nearPt) * 0.5, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        MPoint origin;
        MVector direction;
        ASSERT_TRUE(view.viewToWorld(c.x, c.y, origin, direction));
        EXPECT_NEAR(direction.length(), 1.0, 1e-12);
        if (c.ortho) {
            EXPECT_TRUE(direction.isEquivalent(MVector(0.0, 0.0, -1.0), 1e-12));
        }
    }
}

TEST_F(LegacyViewportTest, SelectModePickReturnsTheHitAndItsDepth)
{
    struct Case {
        bool ortho;
        unsigned int x, y;
        int hits;
    };
    // A 4 x 4 quad at z = 0 covers the middle of the port in both cameras.
    const Case cases[] = {{true, 95, 95, 1}, {true, 5, 5, 0}, {false, 98, 98, 1}, {false, 190, 3, 0}};
    for (const Case& c : cases) {
        M3dView view = mayatest::makeView(frontCamera(c.ortho), kPort, kPort);
        const MSelectInfo info = mayatest::makeSelectInfo(view, MDagPath(), c.x, c.y, 6, 6);
        std::vector<MGLuint> buffer(64, 0u);
        ASSERT_TRUE(view.beginSelect(buffer.data(), static_cast<MGLsizei>(buffer.size())));
        EXPECT_TRUE(view.selectMode());
        view.pushName(7);
        quad(2.f, 0.f);
        view.popName();
        const MGLint hits = view.endSelect();
        EXPECT_FALSE(view.selectMode());
        ASSERT_EQ(hits, c.hits) << c.ortho << " " << c.x;
        if (hits == 0) continue;
        EXPECT_EQ(buffer[0], 1u) << "one name";
        EXPECT_EQ(buffer[3], 7u);
        // The quad lies 10 units in front of the camera.
        const double n = 1.0, f = 21.0, d = 10.0;
        const double expected = c.ortho ? (d - n) / (f - n) : ((f + n) / (f - n) - 2.0 * f * n / ((f - n) * d) + 1.0) / 2.0;
        const double depth = buffer[1] * std::pow(2.0, -32.0);
        EXPECT_NEAR(depth, expected, 1e-4) << c.ortho;
    }
    // A buffer too small for the hit record overflows (-1); a select bracket
    // cannot be opened twice, nor closed when it is not open.
    M3dView view = mayatest::makeView(frontCamera(true), kPort, kPort);
    mayatest::makeSelectInfo(view, MDagPath(), 95, 95, 6, 6);
    MGLuint tiny[2] = {0u, 0u};
    ASSERT_TRUE(view.beginSelect(tiny, 2));
    EXPECT_FALSE(view.beginSelect(tiny, 2));
    view.pushName(7);
    quad(2.f, 0.f);
    EXPECT_EQ(view.endSelect(), -1);
    EXPECT_EQ(view.endSelect(), 0);
    // The matrices beginSelect pushed are popped again.
    GLint projectionDepth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);
    EXPECT_EQ(projectionDepth, 1);
}

TEST_F(LegacyViewportTest, CameraOfTheViewAnswersThroughMFnCamera)
{
    for (bool ortho : {true, false}) {
        M3dView view = mayatest::makeView(frontCamera(ortho), kPort, kPort);
        MDagPath cameraPath;
        ASSERT_TRUE(view.getCamera(cameraPath));
        MStatus status;
        MFnCamera camera(cameraPath, &status);
        ASSERT_TRUE(status) << cameraPath.fullPathName().asChar();
        EXPECT_EQ(camera.isOrtho(), ortho);
        EXPECT_EQ(camera.nearClippingPlane(), 1.0);
        EXPECT_EQ(camera.farClippingPlane(), 21.0);
        EXPECT_TRUE(camera.eyePoint(MSpace::kWorld).isEquivalent(MPoint(0.0, 0.0, 10.0)));
        EXPECT_TRUE(camera.viewDirection(MSpace::kWorld).isEquivalent(MVector(0.0, 0.0, -1.0)));
    }
    const MDagPath noPath;
    MFnCamera none(noPath);
    MStatus status;
    none.isOrtho(&status);
    EXPECT_FALSE(status);
}

TEST_F(LegacyViewportTest, DrawInfoPrototypeAndQueue)
{
    M3dView view = mayatest::makeView(frontCamera(true), kPort, kPort);
    const MDagPath path = mayatest::dagPathOf(mayatest::createNode("transform", "box"));
    MDrawInfo info = mayatest::makeDrawInfo(view, path, M3dView::kWireFrame, M3dView::kLead);
    EXPECT_TRUE(info.objectDisplayStatus(M3dView::kDisplayMeshes));
    info.standinDisplayObjects = M3dView::kDisplayNurbsCurves;
    EXPECT_FALSE(info.objectDisplayStatus(M3dView::kDisplayMeshes));

    class NoUI : public MPxSurfaceShapeUI {};
    NoUI ui;
    MDrawRequest request = info.getPrototype(ui);
    EXPECT_EQ(request.displayStyle(), M3dView::kWireFrame);
    EXPECT_EQ(request.displayStatus(), M3dView::kLead);
    EXPECT_TRUE(request.multiPath() == path);
    int geometry = 42;
    MDrawData data;
    ui.getDrawData(&geometry, data);
    request.setDrawData(data);
    request.setToken(4);
    request.setColor(18, M3dView::kActiveColors);
    EXPECT_EQ(request.standinColorIndex(), 18);
    EXPECT_EQ(request.standinColorTable(), 0);

    MDrawRequestQueue queue;
    queue.add(request);
    request.setToken(1);
    queue.add(request);
    EXPECT_EQ(queue.remove().token(), 4);
    const MDrawRequest second = queue.remove();
    EXPECT_EQ(second.token(), 1);
    EXPECT_EQ(second.drawData().geometry(), &geometry);
    EXPECT_TRUE(queue.isEmpty());
}

TEST_F(LegacyViewportTest, SelectInfoRegionRayAndSelections)
{
    M3dView view = mayatest::makeView(frontCamera(true), kPort, kPort);
    const MDagPath path = mayatest::dagPathOf(mayatest::createNode("transform", "picked"));
    MSelectInfo info = mayatest::makeSelectInfo(view, path, 90, 90, 20, 20, false, M3dView::kBoundingBox);
    unsigned int x, y, w, h;
    info.selectRect(x, y, w, h);
    EXPECT_EQ(x + y + w + h, 220u);
    EXPECT_FALSE(info.singleSelection());
    EXPECT_EQ(info.displayStyle(), M3dView::kBoundingBox);
    EXPECT_TRUE(info.selectPath() == path);

    MPoint origin;
    MVector direction;
    ASSERT_TRUE(info.getLocalRay(origin, direction));
    EXPECT_TRUE(origin.isEquivalent(MPoint(0.0, 0.0, 9.0), 1e-9));
    EXPECT_TRUE(direction.isEquivalent(MVector(0.0, 0.0, -1.0), 1e-9));

    MSelectionMask mask(MSelectionMask::kSelectMeshes);
    ASSERT_TRUE(MSelectionMask::registerSelectionType("TestType", 9));
    MSelectionMask own("TestType");
    EXPECT_TRUE(info.selectable(mask));
    EXPECT_TRUE(info.selectable(own));
    info.standinUnselectableMasks.insert("TestType");
    EXPECT_FALSE(info.selectable(own));
    EXPECT_TRUE(info.selectable(mask));
    info.standinSelectable = false;
    EXPECT_FALSE(info.selectable(mask));

    MSelectionList item, list;
    item.add(path);
    MPointArray points;
    info.addSelection(item, MPoint(0.0, 0.0, 0.0, 1.0), list, points, mask, false);
    EXPECT_EQ(list.length(), 1u);
    EXPECT_EQ(points.length(), 1u);
    EXPECT_EQ(info.standinAdded.size(), 1u);
}

TEST_F(LegacyViewportTest, MaterialsAnswerTheirScripts)
{
    M3dView view = mayatest::makeView(frontCamera(true), kPort, kPort);
    MDagPath path = mayatest::dagPathOf(mayatest::createNode("transform", "shaded"));
    class NoUI : public MPxSurfaceShapeUI {};
    NoUI ui;

    MMaterial plain = ui.material(path);
    EXPECT_TRUE(plain.evaluateMaterial(view, path));
    EXPECT_FALSE(plain.materialIsTextured());

    mayatest::MaterialScript script;
    script.evaluateFails = true;
    script.textured = true;
    script.transparent = true;
    mayatest::setMaterialScript(path.fullPathName().asChar(), script);
    MMaterial material = ui.material(path);
    MMaterial copy = material;
    EXPECT_FALSE(copy.evaluateMaterial(view, path));
    EXPECT_TRUE(material.materialIsTextured());
    MDrawData data;
    EXPECT_TRUE(material.evaluateTexture(data));
    bool transparent = false;
    EXPECT_TRUE(material.getHasTransparency(transparent));
    EXPECT_TRUE(transparent);
    EXPECT_EQ(mayatest::evaluateMaterialCount(material), 1) << "copies share the record";
    EXPECT_EQ(mayatest::evaluateTextureCount(copy), 1);
}

TEST_F(LegacyViewportTest, ShapeUIIsMadeWithTheRegisteredCreatorAndBoundToItsShape)
{
    MObject plugin = mayatest::makePluginObject("TestShapes");
    MFnPlugin fnPlugin(plugin, "test", "1.0");
    const MString classification("drawdb/geometry/TestShape");
    ASSERT_TRUE(fnPlugin.registerShape("TestShape", MTypeId(0x7f001), &TestShape::creator, &TestShape::initialize,
                                       &TestShapeUI::creator, &classification));
    const MObject shape = mayatest::createNode("TestShape");
    ASSERT_FALSE(shape.isNull());
    std::unique_ptr<MPxSurfaceShapeUI> ui = mayatest::createShapeUI(shape);
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(dynamic_cast<TestShapeUI*>(ui.get()), nullptr);
    MFnDependencyNode node(shape);
    EXPECT_EQ(ui->surfaceShape(), node.userNode());
    EXPECT_EQ(MPxSurfaceShapeUI::surfaceShapeUI(mayatest::dagPathOf(shape)), ui.get());
    ui.reset();
    MStatus status;
    EXPECT_EQ(MPxSurfaceShapeUI::surfaceShapeUI(mayatest::dagPathOf(shape), &status), nullptr);
    EXPECT_FALSE(status);
    // A node that is no plug-in shape has no UI.
    EXPECT_EQ(mayatest::createShapeUI(mayatest::createNode("transform")), nullptr);
}

}  // namespace
