#pragma once
// The state behind M3dView handles and the stand-in cameras.

#include <maya/MDagPath.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <memory>
#include <string>
#include <vector>

namespace mayastandin {

struct CameraState {
    std::string transformPath;  // "|persp"
    std::string shapePath;      // "|persp|perspShape"
    MPoint eye;
    MPoint centerOfInterest;
    MVector up;
    bool ortho = false;
    double orthoWidth = 30.0;
    double horizontalFieldOfView = 0.0;  // radians
    double nearClip = 0.1;
    double farClip = 10000.0;
    double aspect = 1.0;                 // port width / height

    MVector viewDirection() const;  // unit, eye towards the centre of interest
    MVector rightDirection() const;
    MVector upDirection() const;    // unit, orthogonal to the view direction
    // World to camera (row vectors), and the camera's projection for its aspect.
    MMatrix viewMatrix() const;
    MMatrix projectionMatrix() const;
};

struct ViewState {
    std::shared_ptr<CameraState> camera;
    MDagPath cameraPath;             // the camera's shape path, when it could be made
    MMatrix objectMatrix;            // multiplied before the camera's view matrix in beginGL
    int port[4] = {0, 0, 640, 480};  // x, y, width, height
    unsigned int selectRegion[4] = {0, 0, 1, 1};
    int displayStyle = 2;            // M3dView::kGouraudShaded
    bool shadeActiveOnly = false;
    bool textureMode = false;
    bool selectMode = false;
    int glDepth = 0;                 // open beginGL brackets
    bool selectPushedMatrices = false;
    std::vector<unsigned int> ownSelectBuffer;
};

// The camera whose shape or transform has this full path name, or null.
std::shared_ptr<const CameraState> findCamera(const std::string& fullPathName);
void addCamera(const std::shared_ptr<CameraState>& camera);

}  // namespace mayastandin
