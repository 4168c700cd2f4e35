#pragma once
// A 3D view of the legacy viewport: its camera, its port, and the brackets of
// OpenGL drawing and of OpenGL selection.
//
// Stand-in: the view draws into the OpenGL context current on the calling
// thread (the tests' offscreen context). beginGL (outermost call) sets the
// OpenGL viewport to the port and loads the camera's projection and the
// camera's view matrix times the view's object matrix as model-view, which
// is what Maya has loaded when it calls a shape's draw. Views are handles:
// copies share one state.

#include <maya/MColor.h>
#include <maya/MGLdefinitions.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MStatus.h>
#include <maya/MVector.h>

#include <memory>

class MDagPath;

namespace mayastandin { struct ViewState; }

class M3dView
{
public:
    enum DisplayStyle { kBoundingBox, kFlatShaded, kGouraudShaded, kWireFrame, kPoints };

    enum DisplayStatus {
        kActive,
        kLive,
        kDormant,
        kInvisible,
        kHilite,
        kTemplate,
        kActiveTemplate,
        kActiveComponent,
        kLead,
        kIntermediateObject,
        kActiveAffected,
        kNoStatus
    };

    enum ColorTable { kActiveColors = kActive, kDormantColors = kDormant, kTemplateColor = kTemplate, kBackgroundColor };

    enum DisplayObjects {
        kDisplayEverything = ~0,
        kDisplayNurbsCurves = 1 << 0,
        kDisplayNurbsSurfaces = 1 << 1,
        kDisplayMeshes = 1 << 2,
        kDisplayPlanes = 1 << 3,
        kDisplayLights = 1 << 4,
        kDisplayCameras = 1 << 5,
        kDisplayJoints = 1 << 6,
        kDisplayIkHandles = 1 << 7,
        kDisplayDeformers = 1 << 8,
        kDisplayDynamics = 1 << 9,
        kDisplayLocators = 1 << 10,
        kDisplayDimensions = 1 << 11,
        kDisplaySelectHandles = 1 << 12,
        kDisplayPivots = 1 << 13,
        kDisplayTextures = 1 << 14,
        kDisplayGrid = 1 << 15,
        kDisplayCVs = 1 << 16,
        kDisplayHulls = 1 << 17,
        kDisplayStrokes = 1 << 18,
        kDisplaySubdivSurfaces = 1 << 19
    };

    M3dView();
    M3dView(const M3dView& other);
    M3dView& operator=(const M3dView& other);
    ~M3dView();

    // The view the tests drive (mayatest::activeView()).
    static M3dView active3dView(MStatus* ReturnStatus = nullptr);
    static unsigned int numberOf3dViews();

    // OpenGL drawing: fails when no OpenGL context is current. Nested
    // brackets are counted; only the outermost loads the matrices.
    MStatus beginGL();
    MStatus endGL();

    // OpenGL selection over the view's selection region: pick matrix times
    // the projection, glSelectBuffer, glRenderMode(GL_SELECT), glInitNames.
    // A null buffer selects into the view's own buffer of 4096 entries.
    MStatus beginSelect(MGLuint* buffer = nullptr, MGLsizei size = 0);
    // glRenderMode(GL_RENDER): the number of hit records (-1 on overflow).
    MGLint endSelect();
    bool selectMode() const;
    bool textureMode() const;
    MStatus pushName(MGLuint name);
    MStatus popName();
    MStatus initNames();
    MStatus loadName(MGLuint name);

    MStatus viewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) const;
    int portWidth(MStatus* ReturnStatus = nullptr) const;
    int portHeight(MStatus* ReturnStatus = nullptr) const;
    // The camera's matrices in Maya's row-vector layout (load with glLoadMatrixd).
    MStatus projectionMatrix(MMatrix& projection) const;
    MStatus modelViewMatrix(MMatrix& modelView) const;
    MStatus getCamera(MDagPath& camera);

    // World point to port pixel (rounded); true when it lies inside the port
    // and between the clipping planes.
    bool worldToView(const MPoint& worldPt, short& x_pos, short& y_pos, MStatus* ReturnStatus = nullptr) const;
    // Port pixel to the world points on the near and far clipping planes.
    MStatus viewToWorld(short x_pos, short y_pos, MPoint& nearClipPt, MPoint& farClipPt) const;
    // Port pixel to the near-plane point and the unit direction of its ray.
    MStatus viewToWorld(short x_pos, short y_pos, MPoint& worldPt, MVector& worldVector) const;

    DisplayStyle displayStyle(MStatus* ReturnStatus = nullptr) const;
    MStatus setDisplayStyle(DisplayStyle style, bool activeOnly = false);
    bool isShadeActiveOnlyStyle(MStatus* ReturnStatus = nullptr) const;
    MColor colorAtIndex(unsigned int index, ColorTable table = kActiveColors, MStatus* ReturnStatus = nullptr) const;
    MStatus refresh(bool all = false, bool force = false);

    // The stand-in's own access to the shared state.
    explicit M3dView(std::shared_ptr<mayastandin::ViewState> state);
    const std::shared_ptr<mayastandin::ViewState>& standinState() const { return mState; }

private:
    std::shared_ptr<mayastandin::ViewState> mState;
};
