#pragma once
// Test controls of the legacy viewport fakes: views with their own cameras,
// draw and select infos, scripted materials and shape UIs.

#include <maya/M3dView.h>
#include <maya/MDagPath.h>
#include <maya/MDrawInfo.h>
#include <maya/MMaterial.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPoint.h>
#include <maya/MPxSurfaceShapeUI.h>
#include <maya/MSelectInfo.h>
#include <maya/MVector.h>

#include <cmath>
#include <memory>
#include <string>

namespace mayatest {

// A camera looking from eye towards the centre of interest. The field of
// view is horizontal (Maya's default 35 mm lens on a 36 mm aperture).
struct CameraSetup {
    std::string name = "persp";  // transform "|persp", shape "|persp|perspShape"
    MPoint eye = MPoint(0.0, 0.0, 10.0);
    MPoint centerOfInterest = MPoint(0.0, 0.0, 0.0);
    MVector up = MVector(0.0, 1.0, 0.0);
    bool ortho = false;
    double orthoWidth = 30.0;
    double horizontalFieldOfView = 2.0 * std::atan(18.0 / 35.0);
    double nearClip = 0.1;
    double farClip = 10000.0;
};

// A new view with its own camera and a port of width x height pixels at
// (x, y). The camera's transform and shape are made as DAG nodes ("transform"
// and "camera") when the scene can make them; getCamera then answers the
// shape's path, and MFnCamera answers for it from the setup.
M3dView makeView(const CameraSetup& camera, int width, int height, int x = 0, int y = 0);
// What M3dView::active3dView() and default-constructed views give from now on.
void setActiveView(const M3dView& view);
// The matrix beginGL and beginSelect put before the camera's view matrix in
// the model-view (the drawn object's world matrix); identity at start.
void setViewObjectMatrix(const M3dView& view, const MMatrix& objectToWorld);
void setViewTextureMode(const M3dView& view, bool textured);
// The region beginSelect picks in, in port pixels, lower-left corner first
// (makeSelectInfo sets it too).
void setViewSelectRegion(const M3dView& view, unsigned int x, unsigned int y, unsigned int width,
                         unsigned int height);

// A draw info of the path in the view.
MDrawInfo makeDrawInfo(const M3dView& view, const MDagPath& path, M3dView::DisplayStyle style,
                       M3dView::DisplayStatus status = M3dView::kDormant);
// A select info for the region (x, y, width, height) of the view; a single
// click unless told otherwise. It also becomes the view's select region.
MSelectInfo makeSelectInfo(const M3dView& view, const MDagPath& path, unsigned int x, unsigned int y,
                           unsigned int width, unsigned int height, bool singleSelection = true,
                           M3dView::DisplayStyle style = M3dView::kGouraudShaded);

// What the material of a path answers (MPxSurfaceShapeUI::material).
struct MaterialScript {
    bool evaluateFails = false;         // evaluateMaterial returns kFailure
    bool textured = false;              // materialIsTextured
    bool evaluateTextureFails = false;  // evaluateTexture returns kFailure
    bool transparent = false;           // getHasTransparency
};
void setMaterialScript(const std::string& fullPathName, const MaterialScript& script);
// How often a material (and its copies) was evaluated.
int evaluateMaterialCount(const MMaterial& material);
int evaluateTextureCount(const MMaterial& material);

// The UI of a shape node, made with the UI creator its type was registered
// with and bound to the node's MPxSurfaceShape; null when the node is no
// plug-in shape or its type has no UI creator.
std::unique_ptr<MPxSurfaceShapeUI> createShapeUI(const MObject& shapeNode);

// Material scripts dropped; the active view back to the default camera.
void resetLegacyViewport();

}  // namespace mayatest
