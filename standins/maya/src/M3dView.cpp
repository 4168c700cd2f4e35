// The legacy 3D view: camera matrices, OpenGL drawing and selection brackets.
#include <maya/M3dView.h>
#include <maya/MDagPath.h>

#include "ViewState.h"

#include <EGL/egl.h>
#include <GL/gl.h>

#include <cmath>

namespace mayastandin {

std::shared_ptr<ViewState>& activeViewState()
{
    static auto* state = new std::shared_ptr<ViewState>;
    if (!*state) {
        auto camera = std::make_shared<CameraState>();
        camera->transformPath = "|persp";
        camera->shapePath = "|persp|perspShape";
        camera->eye = MPoint(0.0, 0.0, 10.0);
        camera->up = MVector(0.0, 1.0, 0.0);
        camera->horizontalFieldOfView = 2.0 * std::atan(18.0 / 35.0);
        camera->aspect = 640.0 / 480.0;
        *state = std::make_shared<ViewState>();
        (*state)->camera = camera;
    }
    return *state;
}

}  // namespace mayastandin

namespace {

using mayastandin::ViewState;

bool contextCurrent() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

MMatrix modelView(const ViewState& s) { return s.objectMatrix * s.camera->viewMatrix(); }

void loadMatrices(const ViewState& s)
{
    glViewport(s.port[0], s.port[1], s.port[2], s.port[3]);
    const MMatrix projection = s.camera->projectionMatrix();
    const MMatrix view = modelView(s);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(&projection.matrix[0][0]);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(&view.matrix[0][0]);
}

// Maps the selection region onto the whole port (as gluPickMatrix does).
MMatrix pickMatrix(const ViewState& s)
{
    const double x = s.selectRegion[0], y = s.selectRegion[1];
    const double w = s.selectRegion[2] > 0 ? s.selectRegion[2] : 1.0;
    const double h = s.selectRegion[3] > 0 ? s.selectRegion[3] : 1.0;
    const double cx = x + w * 0.5, cy = y + h * 0.5;
    MMatrix pick;
    pick.matrix[0][0] = s.port[2] / w;
    pick.matrix[1][1] = s.port[3] / h;
    pick.matrix[3][0] = (s.port[2] - 2.0 * (cx - s.port[0])) / w;
    pick.matrix[3][1] = (s.port[3] - 2.0 * (cy - s.port[1])) / h;
    return pick;
}

MStatus statusOf(bool ok) { return ok ? MStatus::kSuccess : MStatus::kFailure; }

}  // namespace

M3dView::M3dView() : mState(mayastandin::activeViewState()) {}
M3dView::M3dView(const M3dView& other) = default;
M3dView& M3dView::operator=(const M3dView& other) = default;
M3dView::~M3dView() = default;
M3dView::M3dView(std::shared_ptr<mayastandin::ViewState> state) : mState(std::move(state)) {}

M3dView M3dView::active3dView(MStatus* ReturnStatus)
{
    if (ReturnStatus) *ReturnStatus = MStatus::kSuccess;
    return M3dView(mayastandin::activeViewState());
}

unsigned int M3dView::numberOf3dViews() { return 1; }

MStatus M3dView::beginGL()
{
    if (!mState || !contextCurrent()) return MStatus::kFailure;
    if (mState->glDepth++ == 0) loadMatrices(*mState);
    return MStatus::kSuccess;
}

MStatus M3dView::endGL()
{
    if (!mState || mState->glDepth == 0) return MStatus::kFailure;
    --mState->glDepth;
    return MStatus::kSuccess;
}

MStatus M3dView::beginSelect(MGLuint* buffer, MGLsizei size)
{
    if (!mState || mState->selectMode || !contextCurrent()) return MStatus::kFailure;
    if (!buffer || size <= 0) {
        mState->ownSelectBuffer.assign(4096, 0u);
        buffer = mState->ownSelectBuffer.data();
        size = static_cast<MGLsizei>(mState->ownSelectBuffer.size());
    }
    glViewport(mState->port[0], mState->port[1], mState->port[2], mState->port[3]);
    const MMatrix pick = pickMatrix(*mState);
    const MMatrix projection = mState->camera->projectionMatrix();
    const MMatrix view = modelView(*mState);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadMatrixd(&pick.matrix[0][0]);
    glMultMatrixd(&projection.matrix[0][0]);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixd(&view.matrix[0][0]);
    glSelectBuffer(size, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    mState->selectMode = true;
    return MStatus::kSuccess;
}

MGLint M3dView::endSelect()
{
    if (!mState || !mState->selectMode) return 0;
    const MGLint hits = glRenderMode(GL_RENDER);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    mState->selectMode = false;
    return hits;
}

bool M3dView::selectMode() const { return mState && mState->selectMode; }
bool M3dView::textureMode() const { return mState && mState->textureMode; }

MStatus M3dView::pushName(MGLuint name)
{
    if (!contextCurrent()) return MStatus::kFailure;
    glPushName(name);
    return MStatus::kSuccess;
}

MStatus M3dView::popName()
{
    if (!contextCurrent()) return MStatus::kFailure;
    glPopName();
    return MStatus::kSuccess;
}

MStatus M3dView::initNames()
{
    if (!contextCurrent()) return MStatus::kFailure;
    glInitNames();
    return MStatus::kSuccess;
}

MStatus M3dView::loadName(MGLuint name)
{
    if (!contextCurrent()) return MStatus::kFailure;
    glLoadName(name);
    return MStatus::kSuccess;
}

MStatus M3dView::viewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) const
{
    if (!mState) return MStatus::kFailure;
    x = static_cast<unsigned int>(mState->port[0]);
    y = static_cast<unsigned int>(mState->port[1]);
    width = static_cast<unsigned int>(mState->port[2]);
    height = static_cast<unsigned int>(mState->port[3]);
    return MStatus::kSuccess;
}

int M3dView::portWidth(MStatus* ReturnStatus) const
{
    if (ReturnStatus) *ReturnStatus = statusOf(mState != nullptr);
    return mState ? mState->port[2] : 0;
}

int M3dView::portHeight(MStatus* ReturnStatus) const
{
    if (ReturnStatus) *ReturnStatus = statusOf(mState != nullptr);
    return mState ? mState->port[3] : 0;
}

MStatus M3dView::projectionMatrix(MMatrix& projection) const
{
    if (!mState) return MStatus::kFailure;
    projection = mState->camera->projectionMatrix();
    return MStatus::kSuccess;
}

MStatus M3dView::modelViewMatrix(MMatrix& modelViewOut) const
{
    if (!mState) return MStatus::kFailure;
    modelViewOut = modelView(*mState);
    return MStatus::kSuccess;
}

MStatus M3dView::getCamera(MDagPath& camera)
{
    if (!mState || !mState->cameraPath.isValid()) return MStatus::kFailure;
    camera = mState->cameraPath;
    return MStatus::kSuccess;
}

bool M3dView::worldToView(const MPoint& worldPt, short& x_pos, short& y_pos, MStatus* ReturnStatus) const
{
    if (ReturnStatus) *ReturnStatus = statusOf(mState != nullptr);
    if (!mState) return false;
    const MPoint clip = worldPt * (mState->camera->viewMatrix() * mState->camera->projectionMatrix());
    if (clip.w == 0.0) {
        if (ReturnStatus) *ReturnStatus = MStatus::kFailure;
        return false;
    }
    const double nx = clip.x / clip.w, ny = clip.y / clip.w, nz = clip.z / clip.w;
    x_pos = static_cast<short>(std::lround(mState->port[0] + (nx + 1.0) * 0.5 * mState->port[2]));
    y_pos = static_cast<short>(std::lround(mState->port[1] + (ny + 1.0) * 0.5 * mState->port[3]));
    return clip.w > 0.0 && std::fabs(nx) <= 1.0 && std::fabs(ny) <= 1.0 && std::fabs(nz) <= 1.0;
}

MStatus M3dView::viewToWorld(short x_pos, short y_pos, MPoint& nearClipPt, MPoint& farClipPt) const
{
    if (!mState || mState->port[2] <= 0 || mState->port[3] <= 0) return MStatus::kFailure;
    const double nx = 2.0 * (x_pos - mState->port[0]) / mState->port[2] - 1.0;
    const double ny = 2.0 * (y_pos - mState->port[1]) / mState->port[3] - 1.0;
    const MMatrix toWorld = (mState->camera->viewMatrix() * mState->camera->projectionMatrix()).inverse();
    nearClipPt = MPoint(nx, ny, -1.0, 1.0) * toWorld;
    farClipPt = MPoint(nx, ny, 1.0, 1.0) * toWorld;
    nearClipPt.cartesianize();
    farClipPt.cartesianize();
    return MStatus::kSuccess;
}

MStatus M3dView::viewToWorld(short x_pos, short y_pos, MPoint& worldPt, MVector& worldVector) const
{
    MPoint farPt;
    const MStatus status = viewToWorld(x_pos, y_pos, worldPt, farPt);
    if (status) worldVector = (farPt - worldPt).normal();
    return status;
}

M3dView::DisplayStyle M3dView::displayStyle(MStatus* ReturnStatus) const
{
    if (ReturnStatus) *ReturnStatus = statusOf(mState != nullptr);
    return mState ? static_cast<DisplayStyle>(mState->displayStyle) : kGouraudShaded;
}

MStatus M3dView::setDisplayStyle(DisplayStyle style, bool activeOnly)
{
    if (!mState) return MStatus::kFailure;
    mState->displayStyle = style;
    mState->shadeActiveOnly = activeOnly;
    return MStatus::kSuccess;
}

bool M3dView::isShadeActiveOnlyStyle(MStatus* ReturnStatus) const
{
    if (ReturnStatus) *ReturnStatus = statusOf(mState != nullptr);
    return mState && mState->shadeActiveOnly;
}

MColor M3dView::colorAtIndex(unsigned int index, ColorTable table, MStatus* ReturnStatus) const
{
    if (ReturnStatus) *ReturnStatus = MStatus::kSuccess;
    // A fixed palette: any index of any table names one distinct colour.
    const unsigned int key = index * 7u + static_cast<unsigned int>(table) * 131u;
    return MColor(static_cast<float>((key * 53u) % 256u) / 255.0f, static_cast<float>((key * 97u) % 256u) / 255.0f,
                  static_cast<float>((key * 193u) % 256u) / 255.0f, 1.0f);
}

MStatus M3dView::refresh(bool /*all*/, bool /*force*/) { return MStatus::kSuccess; }
