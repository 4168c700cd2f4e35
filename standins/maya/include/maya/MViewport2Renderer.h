#pragma once
// Viewport 2.0's renderer: the draw API in use and geometry refresh requests.

#include <maya/MObject.h>

namespace MHWRender {

enum DrawAPI {
    kNone = 0,
    kOpenGL = 1 << 0,
    kDirectX11 = 1 << 1,
    kOpenGLCoreProfile = 1 << 2,
    kAllDevices = kOpenGL | kDirectX11 | kOpenGLCoreProfile
};

class MRenderer
{
public:
    // The renderer; null when Viewport 2.0 is not available (batch mode).
    static MRenderer* theRenderer(bool initializeRenderer = true);

    DrawAPI drawAPI() const;
    // True for the legacy OpenGL API (kOpenGL); the core profile is not it.
    bool drawAPIIsOpenGL() const;
    unsigned int drawAPIVersion() const;

    // Asks Viewport 2.0 to refresh the geometry of a node (recorded here).
    static void setGeometryDrawDirty(MObject obj, bool topologyChanged = true);

    MRenderer(const MRenderer&) = delete;
    MRenderer& operator=(const MRenderer&) = delete;

private:
    MRenderer() = default;
    ~MRenderer() = default;
};

}  // namespace MHWRender
