#pragma once
// Function set of a camera.
//
// Stand-in: the cameras are the ones the tests give their views
// (mayatest::CameraSetup); the function set finds them by the full path name
// of the camera's shape or transform and answers from that setup. A camera
// has no parent transform of its own: object and world space are the same.

#include <maya/MDagPath.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPoint.h>
#include <maya/MSpace.h>
#include <maya/MStatus.h>
#include <maya/MVector.h>

#include <memory>

namespace mayastandin { struct CameraState; }

class MFnCamera
{
public:
    MFnCamera();
    MFnCamera(const MDagPath& path, MStatus* ReturnStatus = nullptr);
    ~MFnCamera();

    MStatus setObject(const MDagPath& path);

    bool isOrtho(MStatus* ReturnStatus = nullptr) const;
    MPoint eyePoint(MSpace::Space space = MSpace::kObject, MStatus* ReturnStatus = nullptr) const;
    MVector viewDirection(MSpace::Space space = MSpace::kObject, MStatus* ReturnStatus = nullptr) const;
    MVector upDirection(MSpace::Space space = MSpace::kObject, MStatus* ReturnStatus = nullptr) const;
    MVector rightDirection(MSpace::Space space = MSpace::kObject, MStatus* ReturnStatus = nullptr) const;
    MPoint centerOfInterestPoint(MSpace::Space space = MSpace::kObject, MStatus* ReturnStatus = nullptr) const;
    double centerOfInterest(MStatus* ReturnStatus = nullptr) const;
    double nearClippingPlane(MStatus* ReturnStatus = nullptr) const;
    double farClippingPlane(MStatus* ReturnStatus = nullptr) const;
    // Radians.
    double horizontalFieldOfView(MStatus* ReturnStatus = nullptr) const;
    double verticalFieldOfView(MStatus* ReturnStatus = nullptr) const;
    double orthoWidth(MStatus* ReturnStatus = nullptr) const;
    double aspectRatio(MStatus* ReturnStatus = nullptr) const;

private:
    std::shared_ptr<const mayastandin::CameraState> mCamera;
};
