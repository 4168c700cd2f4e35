#pragma once
// What Viewport 2.0 knows about the frame being drawn: matrices and display
// style. Maya builds it; the stand-in's tests script it (ScriptedDrawContext).

#include <maya/MMatrix.h>
#include <maya/MStatus.h>

#include <map>
#include <set>

class MDagPath;

namespace MHWRender {

class MFrameContext
{
public:
    enum MatrixType {
        kWorldMtx,
        kWorldTransposeMtx,
        kWorldInverseMtx,
        kWorldTranspInverseMtx,
        kViewMtx,
        kViewTransposeMtx,
        kViewInverseMtx,
        kViewTranspInverseMtx,
        kProjectionMtx,
        kProjectionTranposeMtx,
        kProjectionInverseMtx,
        kProjectionTranspInverseMtx,
        kViewProjMtx,
        kViewProjTransposeMtx,
        kViewProjInverseMtx,
        kViewProjTranspInverseMtx,
        kWorldViewMtx,
        kWorldViewTransposeMtx,
        kWorldViewInverseMtx,
        kWorldViewTranspInverseMtx,
        kWorldViewProjMtx,
        kWorldViewProjTransposeMtx,
        kWorldViewProjInverseMtx,
        kWorldViewProjTranspInverseMtx
    };

    // Bits of getDisplayStyle().
    enum DisplayStyle {
        kGouraudShaded = 1 << 0,
        kWireFrame = 1 << 1,
        kBoundingBox = 1 << 2,
        kTextured = 1 << 3,
        kDefaultMaterial = 1 << 4,
        kXrayJoint = 1 << 5,
        kXray = 1 << 6,
        kTwoSidedLighting = 1 << 7,
        kFlatShaded = 1 << 8,
        kShadeActiveOnly = 1 << 9,
        kXrayActiveComponents = 1 << 10,
        kBackfaceCulling = 1 << 11,
        kSmoothWireframe = 1 << 12
    };

    virtual ~MFrameContext();

    // Row-vector matrices (a point p goes to p * world * view * projection).
    MMatrix getMatrix(MatrixType mtype, MStatus* ReturnStatus = nullptr) const;
    unsigned int getDisplayStyle() const;
    MStatus getViewportDimensions(int& originX, int& originY, int& width, int& height) const;

    MFrameContext(const MFrameContext&) = delete;
    MFrameContext& operator=(const MFrameContext&) = delete;

protected:
    MFrameContext();

    // Scripted state (see ScriptedDrawContext in the test controls).
    MMatrix mWorld;
    MMatrix mView;
    MMatrix mProjection;
    std::map<int, MMatrix> mExplicitMatrices;  // set directly; win over the derived ones
    std::set<int> mFailingMatrices;            // getMatrix fails for these types
    unsigned int mDisplayStyle = kGouraudShaded;
    int mViewport[4] = {0, 0, 640, 480};
};

}  // namespace MHWRender
