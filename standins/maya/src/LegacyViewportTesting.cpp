// Test controls of the legacy viewport: views, infos and shape UIs.
#include "MayaLegacyViewportTesting.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPxSurfaceShape.h>

#include "MayaStandin.h"
#include "ViewState.h"

namespace mayastandin {
std::shared_ptr<ViewState>& activeViewState();  // M3dView.cpp
}

namespace mayatest {

void clearMaterialScripts();  // LegacyShapeUI.cpp

namespace {

// The camera's transform and shape as DAG nodes, when the scene can make them.
MDagPath makeCameraNodes(const std::string& name)
{
    MStatus status;
    MObject transform = createNode("transform", name.c_str(), MObject::kNullObj, &status);
    if (!status || transform.isNull()) return MDagPath();
    MObject shape = createNode("camera", (name + "Shape").c_str(), transform, &status);
    if (!status || shape.isNull()) return dagPathOf(transform);
    return dagPathOf(shape);
}

}  // namespace

M3dView makeView(const CameraSetup& setup, int width, int height, int x, int y)
{
    auto camera = std::make_shared<mayastandin::CameraState>();
    camera->eye = setup.eye;
    camera->centerOfInterest = setup.centerOfInterest;
    camera->up = setup.up;
    camera->ortho = setup.ortho;
    camera->orthoWidth = setup.orthoWidth;
    camera->horizontalFieldOfView = setup.horizontalFieldOfView;
    camera->nearClip = setup.nearClip;
    camera->farClip = setup.farClip;
    camera->aspect = height > 0 ? static_cast<double>(width) / height : 1.0;

    auto state = std::make_shared<mayastandin::ViewState>();
    state->camera = camera;
    state->port[0] = x;
    state->port[1] = y;
    state->port[2] = width;
    state->port[3] = height;
    state->cameraPath = makeCameraNodes(setup.name);
    if (state->cameraPath.isValid()) {
        camera->shapePath = state->cameraPath.fullPathName().asChar();
        MDagPath transformPath = state->cameraPath;
        if (transformPath.node().hasFn(MFn::kCamera) && transformPath.pop()) {
            camera->transformPath = transformPath.fullPathName().asChar();
        }
    } else {
        camera->transformPath = "|" + setup.name;
        camera->shapePath = camera->transformPath + "|" + setup.name + "Shape";
    }
    mayastandin::addCamera(camera);
    return M3dView(state);
}

void setActiveView(const M3dView& view)
{
    if (view.standinState()) mayastandin::activeViewState() = view.standinState();
}

void setViewObjectMatrix(const M3dView& view, const MMatrix& objectToWorld)
{
    if (view.standinState()) view.standinState()->objectMatrix = objectToWorld;
}

void setViewTextureMode(const M3dView& view, bool textured)
{
    if (view.standinState()) view.standinState()->textureMode = textured;
}

void setViewSelectRegion(const M3dView& view, unsigned int x, unsigned int y, unsigned int width,
                         unsigned int height)
{
    if (!view.standinState()) return;
    unsigned int* region = view.standinState()->selectRegion;
    region[0] = x;
    region[1] = y;
    region[2] = width;
    region[3] = height;
}

MDrawInfo makeDrawInfo(const M3dView& view, const MDagPath& path, M3dView::DisplayStyle style,
                       M3dView::DisplayStatus status)
{
    MDrawInfo info;
    info.standinView = view;
    info.standinPath = path;
    info.standinStyle = style;
    info.standinStatus = status;
    return info;
}

MSelectInfo makeSelectInfo(const M3dView& view, const MDagPath& path, unsigned int x, unsigned int y,
                           unsigned int width, unsigned int height, bool singleSelection,
                           M3dView::DisplayStyle style)
{
    MSelectInfo info;
    info.standinView = view;
    info.standinPath = path;
    info.standinStyle = style;
    info.standinInSelect = true;
    info.standinRect[0] = x;
    info.standinRect[1] = y;
    info.standinRect[2] = width;
    info.standinRect[3] = height;
    info.standinSingleSelection = singleSelection;
    setViewSelectRegion(view, x, y, width, height);
    return info;
}

std::unique_ptr<MPxSurfaceShapeUI> createShapeUI(const MObject& shapeNode)
{
    MStatus status;
    MFnDependencyNode node(shapeNode, &status);
    if (!status) return nullptr;
    NodeTypeInfo type;
    if (!nodeTypeInfo(node.typeName(), type) || !type.uiCreator) return nullptr;
    auto* shape = dynamic_cast<MPxSurfaceShape*>(node.userNode());
    if (!shape) return nullptr;
    std::unique_ptr<MPxSurfaceShapeUI> ui(static_cast<MPxSurfaceShapeUI*>(type.uiCreator()));
    if (ui) ui->standinSetSurfaceShape(shape);
    return ui;
}

void resetLegacyViewport()
{
    clearMaterialScripts();
    mayastandin::activeViewState().reset();
}

}  // namespace mayatest
