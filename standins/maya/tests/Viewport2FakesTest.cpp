// The Viewport 2.0 fakes: draw-override registry, the driver's prepare/draw
// flow, the scripted draw context, renderer and per-path answers.
#include <maya/MDrawRegistry.h>
#include <maya/MFloatPointArray.h>
#include <maya/MPxDrawOverride.h>

#include "MayaOffscreenGL.h"
#include "MayaStandin.h"
#include "MayaViewport2Testing.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using MHWRender::MDrawContext;
using MHWRender::MFrameContext;

// What the test override saw.
struct Seen {
    int prepareCalls = 0;
    int drawCalls = 0;
    int userDataDeleted = 0;
    const MHWRender::MUserData* lastOldData = nullptr;
    const MHWRender::MUserData* drawnData = nullptr;
    MObject builtFor;
    MColor wireframe;
    MHWRender::DisplayStatus status = MHWRender::kNoStatus;
    unsigned int style = 0;
};
Seen seen;

struct CountedData : MHWRender::MUserData {
    explicit CountedData(bool deleteAfterUse) : MUserData(deleteAfterUse) {}
    ~CountedData() override { ++seen.userDataDeleted; }
};

bool gDeleteAfterUse = false;

class TestOverride : public MHWRender::MPxDrawOverride
{
public:
    explicit TestOverride(const MObject& obj) : MPxDrawOverride(obj, &TestOverride::draw, true) { seen.builtFor = obj; }
    static MHWRender::MPxDrawOverride* creator(const MObject& obj) { return new TestOverride(obj); }

    MHWRender::MUserData* prepareForDraw(const MDagPath& objPath, const MDagPath&, const MFrameContext& frame,
                                         MHWRender::MUserData* oldData) override
    {
        ++seen.prepareCalls;
        seen.lastOldData = oldData;
        seen.wireframe = MHWRender::MGeometryUtilities::wireframeColor(objPath);
        seen.status = MHWRender::MGeometryUtilities::displayStatus(objPath);
        seen.style = frame.getDisplayStyle();
        return oldData ? oldData : new CountedData(gDeleteAfterUse);
    }

    static void draw(const MDrawContext&, const MHWRender::MUserData* data)
    {
        ++seen.drawCalls;
        seen.drawnData = data;
    }
};

// Draws a unit quad with the context's matrices, in the colour of the user data.
struct ColorData : MHWRender::MUserData {
    ColorData() : MUserData(false) {}
    MColor color;
};

class QuadOverride : public MHWRender::MPxDrawOverride
{
public:
    explicit QuadOverride(const MObject& obj) : MPxDrawOverride(obj, &QuadOverride::draw) {}
    MHWRender::MUserData* prepareForDraw(const MDagPath& objPath, const MDagPath&, const MFrameContext&,
                                         MHWRender::MUserData* oldData) override
    {
        auto* data = oldData ? static_cast<ColorData*>(oldData) : new ColorData;
        data->color = MHWRender::MGeometryUtilities::wireframeColor(objPath);
        return data;
    }
    static void draw(const MDrawContext& context, const MHWRender::MUserData* userData)
    {
        MStatus worldViewStatus, projectionStatus;
        const MMatrix worldView = context.getMatrix(MFrameContext::kWorldViewMtx, &worldViewStatus);
        const MMatrix projection = context.getMatrix(MFrameContext::kProjectionMtx, &projectionStatus);
        if (!worldViewStatus || !projectionStatus || !userData) return;
        const MColor& color = static_cast<const ColorData*>(userData)->color;
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(&projection.matrix[0][0]);
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(&worldView.matrix[0][0]);
        glColor3f(color.r, color.g, color.b);
        glBegin(GL_QUADS);
        glVertex3f(-0.5f, -0.5f, 0.f);
        glVertex3f(0.5f, -0.5f, 0.f);
        glVertex3f(0.5f, 0.5f, 0.f);
        glVertex3f(-0.5f, 0.5f, 0.f);
        glEnd();
    }
};

MHWRender::MPxDrawOverride* otherCreator(const MObject& obj) { return new TestOverride(obj); }

class Viewport2FakesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        mayatest::resetViewport2();
        seen = Seen();
        gDeleteAfterUse = false;
    }
    void TearDown() override { mayatest::resetViewport2(); }
};

TEST_F(Viewport2FakesTest, RegistryIsKeyedByClassificationAndRegistrant)
{
    using MHWRender::MDrawRegistry;
    EXPECT_TRUE(MDrawRegistry::registerDrawOverrideCreator("drawdb/geometry/Test", "TestOverride",
                                                           &TestOverride::creator));
    const MStatus again =
        MDrawRegistry::registerDrawOverrideCreator("drawdb/geometry/Test", "TestOverride", &otherCreator);
    EXPECT_EQ(again, MStatus::kFailure);
    EXPECT_EQ(std::string(again.errorString().asChar()), "already registered");
    // Another registrant of the same classification is a new entry; lookup gives the first.
    EXPECT_TRUE(MDrawRegistry::registerDrawOverrideCreator("drawdb/geometry/Test", "Other", &otherCreator));
    EXPECT_EQ(mayatest::registeredDrawOverrides().size(), 2u);
    EXPECT_EQ(mayatest::drawOverrideCreatorFor("drawdb/geometry/Test"), &TestOverride::creator);
    EXPECT_EQ(mayatest::drawOverrideCreatorFor("drawdb/geometry/None"), nullptr);
    EXPECT_EQ(MDrawRegistry::registerDrawOverrideCreator("drawdb/geometry/Null", "Null", nullptr),
              MStatus::kFailure);

    EXPECT_EQ(MDrawRegistry::deregisterDrawOverrideCreator("drawdb/geometry/Test", "Nobody"), MStatus::kFailure);
    EXPECT_TRUE(MDrawRegistry::deregisterDrawOverrideCreator("drawdb/geometry/Test", "TestOverride"));
    EXPECT_EQ(mayatest::drawOverrideCreatorFor("drawdb/geometry/Test"), &otherCreator);
    EXPECT_TRUE(MDrawRegistry::registerDrawOverrideCreator("drawdb/geometry/Test", "TestOverride",
                                                           &TestOverride::creator));

    const auto log = mayatest::callLog();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "MDrawRegistry::registerDrawOverrideCreator drawdb/geometry/Test TestOverride -> failed"),
              log.end());
}

TEST_F(Viewport2FakesTest, InjectedRegistrationFailureRegistersNothing)
{
    mayatest::failNextCall("MDrawRegistry::registerDrawOverrideCreator", MStatus::kInvalidParameter);
    EXPECT_EQ(MHWRender::MDrawRegistry::registerDrawOverrideCreator("drawdb/geometry/Test", "T",
                                                                    &TestOverride::creator),
              MStatus::kInvalidParameter);
    EXPECT_TRUE(mayatest::registeredDrawOverrides().empty());
    mayatest::failNextCall("MDrawRegistry::deregisterDrawOverrideCreator");
    ASSERT_TRUE(MHWRender::MDrawRegistry::registerDrawOverrideCreator("drawdb/geometry/Test", "T",
                                                                      &TestOverride::creator));
    EXPECT_FALSE(MHWRender::MDrawRegistry::deregisterDrawOverrideCreator("drawdb/geometry/Test", "T"));
    EXPECT_EQ(mayatest::registeredDrawOverrides().size(), 1u);
}

TEST_F(Viewport2FakesTest, DriverBuildsTheOverrideAndKeepsUserDataBetweenFrames)
{
    ASSERT_TRUE(MHWRender::MDrawRegistry::registerDrawOverrideCreator("drawdb/geometry/Test", "T",
                                                                      &TestOverride::creator));
    const MObject node = mayatest::createNode("transform", "holder");
    const MDagPath path = mayatest::dagPathOf(node);
    mayatest::setWireframeColor(path.fullPathName().asChar(), MColor(1.f, 0.5f, 0.f));
    mayatest::setDisplayStatus(path.fullPathName().asChar(), MHWRender::kLead);
    mayatest::ScriptedDrawContext context;
    context.setDisplayStyle(MFrameContext::kWireFrame | MFrameContext::kGouraudShaded);
    {
        mayatest::DrawOverrideDriver driver("drawdb/geometry/Test", node);
        ASSERT_NE(driver.drawOverride(), nullptr);
        EXPECT_TRUE(seen.builtFor == node);
        EXPECT_TRUE(driver.drawOverride()->isAlwaysDirty());

        ASSERT_TRUE(driver.prepareAndDraw(path, MDagPath(), context));
        EXPECT_EQ(seen.lastOldData, nullptr);
        const MHWRender::MUserData* first = driver.userData();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(seen.drawnData, first);
        EXPECT_EQ(seen.wireframe, MColor(1.f, 0.5f, 0.f));
        EXPECT_EQ(seen.status, MHWRender::kLead);
        EXPECT_EQ(seen.style, 3u);

        ASSERT_TRUE(driver.prepareAndDraw(path, MDagPath(), context));
        EXPECT_EQ(seen.lastOldData, first) << "kept data is handed back";
        EXPECT_EQ(seen.drawCalls, 2);
        EXPECT_EQ(seen.userDataDeleted, 0);
    }
    EXPECT_EQ(seen.userDataDeleted, 1) << "the kept data goes with the driver";

    // Data marked delete-after-use is deleted after each draw.
    gDeleteAfterUse = true;
    mayatest::DrawOverrideDriver driver(new TestOverride(node));
    ASSERT_TRUE(driver.prepareAndDraw(path, MDagPath(), context));
    EXPECT_EQ(driver.userData(), nullptr);
    EXPECT_EQ(seen.userDataDeleted, 2);

    // No creator for the classification: no override, nothing runs.
    mayatest::DrawOverrideDriver none("drawdb/geometry/None", node);
    EXPECT_EQ(none.drawOverride(), nullptr);
    EXPECT_FALSE(none.prepareAndDraw(path, MDagPath(), context));
}

TEST_F(Viewport2FakesTest, OverrideDrawsIntoTheOffscreenContextWithScriptedMatrices)
{
    if (!mayatest::makeOffscreenGLCurrent(32, 32))
        GTEST_SKIP() << "no offscreen OpenGL context: " << mayatest::offscreenGLError();
    const MObject node = mayatest::createNode("transform", "quad");
    const MDagPath path = mayatest::dagPathOf(node);
    mayatest::setWireframeColor(path.fullPathName().asChar(), MColor(0.f, 1.f, 0.f));
    mayatest::ScriptedDrawContext context;
    MMatrix world;
    world[3][0] = 0.5;  // the quad's right half leaves the view
    context.setWorldMatrix(world);

    mayatest::DrawOverrideDriver driver(new QuadOverride(node));
    for (bool worldViewFails : {true, false}) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        context.failMatrix(MFrameContext::kWorldViewMtx, worldViewFails);
        ASSERT_TRUE(driver.prepareAndDraw(path, MDagPath(), context));
        const auto rgba = mayatest::readPixelsRGBA(0, 0, 32, 32);
        // Identity view and projection: the quad spans x in [0, 1] of clip space.
        EXPECT_EQ(mayatest::pixelAt(rgba, 32, 24, 16).g, worldViewFails ? 0 : 255);
        EXPECT_EQ(mayatest::pixelAt(rgba, 32, 8, 16).g, 0);
    }
}

TEST_F(Viewport2FakesTest, PathAnswersDefaultAndFail)
{
    const MDagPath path = mayatest::dagPathOf(mayatest::createNode("transform", "plain"));
    EXPECT_EQ(MHWRender::MGeometryUtilities::wireframeColor(path), MColor(0.f, 0.016f, 0.376f, 1.f));
    MStatus status;
    EXPECT_EQ(MHWRender::MGeometryUtilities::displayStatus(path, &status), MHWRender::kDormant);
    EXPECT_TRUE(status);
    mayatest::failDisplayStatus(path.fullPathName().asChar());
    EXPECT_EQ(MHWRender::MGeometryUtilities::displayStatus(path, &status), MHWRender::kNoStatus);
    EXPECT_EQ(status, MStatus::kFailure);
}

TEST_F(Viewport2FakesTest, MatricesAreDerivedScriptedOrFailing)
{
    mayatest::ScriptedDrawContext context;
    MMatrix world, view, projection;
    world[3][0] = 2.0;                // translate x by 2
    view[3][2] = -10.0;               // camera 10 units back
    projection[0][0] = 0.5;
    context.setWorldMatrix(world);
    context.setViewMatrix(view);
    context.setProjectionMatrix(projection);

    MStatus status;
    EXPECT_EQ(context.getMatrix(MFrameContext::kWorldViewMtx, &status), world * view);
    EXPECT_TRUE(status);
    EXPECT_EQ(context.getMatrix(MFrameContext::kWorldViewProjMtx), world * view * projection);
    EXPECT_EQ(context.getMatrix(MFrameContext::kViewProjMtx), view * projection);
    EXPECT_TRUE(context.getMatrix(MFrameContext::kWorldViewInverseMtx).isEquivalent((world * view).inverse()));
    EXPECT_EQ(context.getMatrix(MFrameContext::kProjectionTranposeMtx), projection.transpose());

    MMatrix scripted;
    scripted[1][1] = 3.0;
    context.setMatrix(MFrameContext::kWorldViewMtx, scripted);
    EXPECT_EQ(context.getMatrix(MFrameContext::kWorldViewMtx), scripted);
    EXPECT_EQ(context.getMatrix(MFrameContext::kWorldViewTransposeMtx), scripted.transpose());

    context.failMatrix(MFrameContext::kProjectionMtx);
    context.getMatrix(MFrameContext::kProjectionMtx, &status);
    EXPECT_EQ(status, MStatus::kFailure);
    context.getMatrix(MFrameContext::kWorldViewMtx, &status);
    EXPECT_TRUE(status);
    mayatest::failNextCall("MFrameContext::getMatrix");
    context.getMatrix(MFrameContext::kWorldViewMtx, &status);
    EXPECT_EQ(status, MStatus::kFailure);
    context.getMatrix(MFrameContext::kWorldViewMtx, &status);
    EXPECT_TRUE(status);
}

TEST_F(Viewport2FakesTest, LightsOfEveryKindWithLimitAndFailures)
{
    mayatest::ScriptedDrawContext context;
    context.addPointLight(MFloatPoint(1.f, 2.f, 3.f), MColor(1.f, 0.f, 0.f), 2.f);
    context.addDirectionalLight(MFloatVector(0.f, -1.f, 0.f), MColor(0.f, 1.f, 0.f));
    context.addSpotLight(MFloatPoint(0.f, 5.f, 0.f), MFloatVector(0.f, -1.f, 0.f), MColor(0.f, 0.f, 1.f));
    context.addAmbientLight(MColor(0.2f, 0.2f, 0.2f), 0.5f);

    struct Expected {
        bool hasPosition, hasDirection;
        unsigned int positions;
        float intensity;
    };
    const Expected expected[] = {{true, false, 1, 2.f}, {false, true, 0, 1.f}, {true, true, 1, 1.f},
                                 {false, false, 0, 0.5f}};
    MStatus status;
    ASSERT_EQ(context.numberOfActiveLights(MDrawContext::kFilteredToLightLimit, &status), 4u);
    for (unsigned int i = 0; i < 4; ++i) {
        MFloatPointArray positions;
        MFloatVector direction;
        float intensity = 0.f;
        MColor color;
        bool hasDirection = false, hasPosition = false;
        ASSERT_TRUE(context.getLightInformation(i, positions, direction, intensity, color, hasDirection,
                                                hasPosition));
        EXPECT_EQ(hasPosition, expected[i].hasPosition) << i;
        EXPECT_EQ(hasDirection, expected[i].hasDirection) << i;
        EXPECT_EQ(positions.length(), expected[i].positions) << i;
        EXPECT_EQ(intensity, expected[i].intensity) << i;
    }
    MFloatPointArray positions;
    MFloatVector direction;
    float intensity;
    MColor color;
    bool hasDirection, hasPosition;
    context.getLightInformation(0, positions, direction, intensity, color, hasDirection, hasPosition);
    EXPECT_EQ(positions[0].y, 2.f);
    EXPECT_EQ(color, MColor(1.f, 0.f, 0.f));
    EXPECT_EQ(context.getLightInformation(4, positions, direction, intensity, color, hasDirection, hasPosition),
              MStatus::kInvalidParameter);

    // Ten lights: the light limit keeps eight unless the filter ignores it.
    for (int i = 0; i < 6; ++i) context.addPointLight(MFloatPoint(), MColor(1.f, 1.f, 1.f));
    EXPECT_EQ(context.numberOfActiveLights(), 8u);
    EXPECT_EQ(context.numberOfActiveLights(MDrawContext::kFilteredIgnoreLightLimit), 10u);

    context.failLightInformation(1);
    EXPECT_EQ(context.getLightInformation(1, positions, direction, intensity, color, hasDirection, hasPosition),
              MStatus::kFailure);
    context.failLightCount();
    EXPECT_EQ(context.numberOfActiveLights(MDrawContext::kFilteredToLightLimit, &status), 0u);
    EXPECT_EQ(status, MStatus::kFailure);
}

TEST_F(Viewport2FakesTest, RendererCanBeMissingOrNotOpenGL)
{
    ASSERT_NE(MHWRender::MRenderer::theRenderer(), nullptr);
    EXPECT_TRUE(MHWRender::MRenderer::theRenderer()->drawAPIIsOpenGL());
    const MHWRender::DrawAPI others[] = {MHWRender::kOpenGLCoreProfile, MHWRender::kDirectX11, MHWRender::kNone};
    for (auto api : others) {
        mayatest::setDrawAPI(api);
        EXPECT_FALSE(MHWRender::MRenderer::theRenderer()->drawAPIIsOpenGL()) << api;
    }
    mayatest::setViewport2RendererAvailable(false);
    EXPECT_EQ(MHWRender::MRenderer::theRenderer(), nullptr);

    const MObject node = mayatest::createNode("transform", "dirty");
    MHWRender::MRenderer::setGeometryDrawDirty(node);
    EXPECT_EQ(mayatest::geometryDrawDirtyCount(), 1);
}

}  // namespace
