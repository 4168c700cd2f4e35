// The stand-in cameras: their frames, matrices and the MFnCamera answers.
#include <maya/MFnCamera.h>

#include "ViewState.h"

#include <cmath>
#include <map>

namespace mayastandin {

namespace {

std::map<std::string, std::shared_ptr<CameraState>>& cameras()
{
    static auto* table = new std::map<std::string, std::shared_ptr<CameraState>>;
    return *table;
}

}  // namespace

MVector CameraState::viewDirection() const
{
    const MVector direction = centerOfInterest - eye;
    return direction.length() > 0.0 ? direction.normal() : MVector(0.0, 0.0, -1.0);
}

MVector CameraState::rightDirection() const
{
    MVector right = viewDirection() ^ up;
    if (right.length() == 0.0) right = viewDirection() ^ MVector(0.0, 0.0, 1.0);
    return right.normal();
}

MVector CameraState::upDirection() const { return (rightDirection() ^ viewDirection()).normal(); }

MMatrix CameraState::viewMatrix() const
{
    // Camera to world: the camera's axes as rows, then its position; the
    // camera looks down its own -z.
    const MVector right = rightDirection();
    const MVector trueUp = upDirection();
    const MVector back = -viewDirection();
    MMatrix cameraToWorld;
    const double rows[4][3] = {{right.x, right.y, right.z},
                               {trueUp.x, trueUp.y, trueUp.z},
                               {back.x, back.y, back.z},
                               {eye.x, eye.y, eye.z}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) cameraToWorld.matrix[r][c] = rows[r][c];
        cameraToWorld.matrix[r][3] = r == 3 ? 1.0 : 0.0;
    }
    return cameraToWorld.inverse();
}

MMatrix CameraState::projectionMatrix() const
{
    // OpenGL's projection, transposed into the row-vector layout.
    const double n = nearClip;
    const double f = farClip;
    const double a = aspect > 0.0 ? aspect : 1.0;
    MMatrix p;
    if (ortho) {
        const double right = orthoWidth * 0.5;
        const double top = right / a;
        p.matrix[0][0] = 1.0 / right;
        p.matrix[1][1] = 1.0 / top;
        p.matrix[2][2] = -2.0 / (f - n);
        p.matrix[3][2] = -(f + n) / (f - n);
        p.matrix[3][3] = 1.0;
    } else {
        const double right = n * std::tan(horizontalFieldOfView * 0.5);
        const double top = right / a;
        p.matrix[0][0] = n / right;
        p.matrix[1][1] = n / top;
        p.matrix[2][2] = -(f + n) / (f - n);
        p.matrix[2][3] = -1.0;
        p.matrix[3][2] = -2.0 * f * n / (f - n);
        p.matrix[3][3] = 0.0;
    }
    return p;
}

std::shared_ptr<const CameraState> findCamera(const std::string& fullPathName)
{
    auto it = cameras().find(fullPathName);
    return it == cameras().end() ? nullptr : it->second;
}

void addCamera(const std::shared_ptr<CameraState>& camera)
{
    if (!camera->shapePath.empty()) cameras()[camera->shapePath] = camera;
    if (!camera->transformPath.empty()) cameras()[camera->transformPath] = camera;
}

}  // namespace mayastandin

namespace {

template <typename T>
T answer(const std::shared_ptr<const mayastandin::CameraState>& camera, MStatus* status, T value)
{
    if (status) *status = camera ? MStatus::kSuccess : MStatus::kFailure;
    return camera ? value : T();
}

}  // namespace

MFnCamera::MFnCamera() = default;

MFnCamera::MFnCamera(const MDagPath& path, MStatus* ReturnStatus)
{
    const MStatus status = setObject(path);
    if (ReturnStatus) *ReturnStatus = status;
}

MFnCamera::~MFnCamera() = default;

MStatus MFnCamera::setObject(const MDagPath& path)
{
    mCamera = mayastandin::findCamera(path.fullPathName().asChar());
    return mCamera ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

bool MFnCamera::isOrtho(MStatus* s) const { return answer(mCamera, s, mCamera && mCamera->ortho); }

MPoint MFnCamera::eyePoint(MSpace::Space, MStatus* s) const
{
    return answer(mCamera, s, mCamera ? mCamera->eye : MPoint());
}

MVector MFnCamera::viewDirection(MSpace::Space, MStatus* s) const
{
    return answer(mCamera, s, mCamera ? mCamera->viewDirection() : MVector());
}

MVector MFnCamera::upDirection(MSpace::Space, MStatus* s) const
{
    return answer(mCamera, s, mCamera ? mCamera->upDirection() : MVector());
}

MVector MFnCamera::rightDirection(MSpace::Space, MStatus* s) const
{
    return answer(mCamera, s, mCamera ? mCamera->rightDirection() : MVector());
}

MPoint MFnCamera::centerOfInterestPoint(MSpace::Space, MStatus* s) const
{
    return answer(mCamera, s, mCamera ? mCamera->centerOfInterest : MPoint());
}

double MFnCamera::centerOfInterest(MStatus* s) const
{
    return answer(mCamera, s, mCamera ? (mCamera->centerOfInterest - mCamera->eye).length() : 0.0);
}

double MFnCamera::nearClippingPlane(MStatus* s) const { return answer(mCamera, s, mCamera ? mCamera->nearClip : 0.0); }
double MFnCamera::farClippingPlane(MStatus* s) const { return answer(mCamera, s, mCamera ? mCamera->farClip : 0.0); }

double MFnCamera::horizontalFieldOfView(MStatus* s) const
{
    return answer(mCamera, s, mCamera ? mCamera->horizontalFieldOfView : 0.0);
}

double MFnCamera::verticalFieldOfView(MStatus* s) const
{
    if (!mCamera) return answer(mCamera, s, 0.0);
    const double a = mCamera->aspect > 0.0 ? mCamera->aspect : 1.0;
    return answer(mCamera, s, 2.0 * std::atan(std::tan(mCamera->horizontalFieldOfView * 0.5) / a));
}

double MFnCamera::orthoWidth(MStatus* s) const { return answer(mCamera, s, mCamera ? mCamera->orthoWidth : 0.0); }
double MFnCamera::aspectRatio(MStatus* s) const { return answer(mCamera, s, mCamera ? mCamera->aspect : 0.0); }
