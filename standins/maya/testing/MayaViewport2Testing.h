#pragma once
// Test controls of the Viewport 2.0 fakes: a scripted draw context, the
// renderer, per-path wireframe colour and display status, the draw-override
// registry, and a driver that runs an override the way Viewport 2.0 does.

#include <maya/MColor.h>
#include <maya/MDagPath.h>
#include <maya/MDrawContext.h>
#include <maya/MDrawRegistry.h>
#include <maya/MFloatPoint.h>
#include <maya/MFloatVector.h>
#include <maya/MHWGeometryUtilities.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPxDrawOverride.h>
#include <maya/MUserData.h>
#include <maya/MViewport2Renderer.h>

#include <memory>
#include <string>
#include <vector>

namespace mayatest {

// A draw context (and frame context) with scripted answers. Matrices not set
// explicitly are derived: world-view = world * view, view-projection =
// view * projection, world-view-projection = world * view * projection, and
// the transposes and inverses of each. At start: identities, the Gouraud
// shaded style, a 640 x 480 port at (0, 0), no lights, a light limit of 8.
class ScriptedDrawContext : public MHWRender::MDrawContext
{
public:
    ScriptedDrawContext();

    void setWorldMatrix(const MMatrix& m) { mWorld = m; }
    void setViewMatrix(const MMatrix& m) { mView = m; }
    void setProjectionMatrix(const MMatrix& m) { mProjection = m; }
    // One matrix type answered as given, whatever the derivation says.
    void setMatrix(MatrixType type, const MMatrix& m) { mExplicitMatrices[type] = m; }
    // getMatrix of this type fails (kFailure) until allowed again.
    void failMatrix(MatrixType type, bool fails = true);
    void setDisplayStyle(unsigned int style) { mDisplayStyle = style; }
    void setViewportDimensions(int x, int y, int width, int height);

    // Lights, numbered in the order added. Intensity scales nothing here:
    // getLightInformation reports colour and intensity as given.
    void addPointLight(const MFloatPoint& position, const MColor& color, float intensity = 1.f);
    void addDirectionalLight(const MFloatVector& direction, const MColor& color, float intensity = 1.f);
    void addSpotLight(const MFloatPoint& position, const MFloatVector& direction, const MColor& color,
                      float intensity = 1.f);
    void addAmbientLight(const MColor& color, float intensity = 1.f);
    void clearLights() { mLights.clear(); }
    // numberOfActiveLights fails; getLightInformation fails for one light.
    void failLightCount(bool fails = true) { mLightCountFails = fails; }
    void failLightInformation(unsigned int lightNumber, bool fails = true);
    // How many lights kFilteredToLightLimit reports at most.
    void setLightLimit(unsigned int limit) { mLightLimit = limit; }

private:
    static Light makeLight(bool hasPosition, const MFloatPoint& position, bool hasDirection,
                           const MFloatVector& direction, const MColor& color, float intensity);
};

// MRenderer::theRenderer(): null while unavailable; its draw API (kOpenGL at start).
void setViewport2RendererAvailable(bool available);
void setDrawAPI(MHWRender::DrawAPI api);

// MRenderer::setGeometryDrawDirty calls are counted and logged by the
// recorders (geometryDrawDirtyCount, geometryDrawDirtyLog in MayaStandin.h).

// MGeometryUtilities answers, keyed by the path's full path name. Unscripted
// paths: colour (0, 0.016, 0.376, 1) (Maya's dormant wireframe), status kDormant.
void setWireframeColor(const std::string& fullPathName, const MColor& color);
void setDisplayStatus(const std::string& fullPathName, MHWRender::DisplayStatus status);
// displayStatus of that path fails (status kFailure, answer kNoStatus).
void failDisplayStatus(const std::string& fullPathName, bool fails = true);

// The draw-override registry.
struct RegisteredDrawOverride {
    std::string classification;
    std::string registrant;
    MHWRender::MDrawRegistry::DrawOverrideCreator creator;
};
std::vector<RegisteredDrawOverride> registeredDrawOverrides();
// The creator registered for a classification (the first registrant's), or null.
MHWRender::MDrawRegistry::DrawOverrideCreator drawOverrideCreatorFor(const std::string& classification);
void clearDrawRegistry();

// Runs one override like Viewport 2.0: keeps the user data that
// prepareForDraw returns and hands it back to the next prepareForDraw (the
// override deletes data it replaces); deletes data marked delete-after-use
// right after the draw; deletes the kept data and the override at the end.
class DrawOverrideDriver
{
public:
    // Builds the override from the creator registered for the classification;
    // drawOverride() is null when there is none or the creator gives none.
    DrawOverrideDriver(const std::string& classification, const MObject& node);
    // Drives an override built elsewhere (taken over).
    explicit DrawOverrideDriver(MHWRender::MPxDrawOverride* drawOverride);
    ~DrawOverrideDriver();
    DrawOverrideDriver(const DrawOverrideDriver&) = delete;
    DrawOverrideDriver& operator=(const DrawOverrideDriver&) = delete;

    MHWRender::MPxDrawOverride* drawOverride() const { return mOverride; }
    MHWRender::MUserData* userData() const { return mUserData; }

    // prepareForDraw with the kept data; false without an override.
    bool prepare(const MDagPath& objPath, const MDagPath& cameraPath, const MHWRender::MFrameContext& frame);
    // The draw callback with the kept data (even none); false without an
    // override or callback.
    bool draw(const MHWRender::MDrawContext& context);
    bool prepareAndDraw(const MDagPath& objPath, const MDagPath& cameraPath, const MHWRender::MDrawContext& context);

private:
    MHWRender::MPxDrawOverride* mOverride = nullptr;
    MHWRender::MUserData* mUserData = nullptr;
};

// Renderer, geometry utilities and registry back to the start.
void resetViewport2();

}  // namespace mayatest
