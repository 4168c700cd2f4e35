// The tests' offscreen OpenGL context (EGL, Mesa surfaceless platform).
#include "MayaOffscreenGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

namespace mayatest {
namespace {

struct OffscreenGL {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    int width = 0;
    int height = 0;
    bool failed = false;
    std::string error;
};

OffscreenGL& gl()
{
    static OffscreenGL* state = new OffscreenGL;  // the context lives as long as the process
    return *state;
}

bool fail(const std::string& what)
{
    gl().error = what + " (EGL error 0x" + [] {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04x", static_cast<unsigned>(eglGetError()));
        return std::string(buffer);
    }() + ")";
    return false;
}

// Settings the driver reads when the display is made:
// - no shader cache, which would be written under the user's home;
// - no rasterizer threads unless asked for. Tests draw small pictures, and a
//   process that ends with thirty idle driver threads is one whose
//   LeakSanitizer check at exit now and then crashes while stopping them.
void settleDriverSettings()
{
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("LP_NUM_THREADS", "0", 0);
}

bool createContext()
{
    OffscreenGL& s = gl();
    settleDriverSettings();
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return fail("eglGetPlatformDisplayEXT is not available");
    s.display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (s.display == EGL_NO_DISPLAY) return fail("no EGL display on the surfaceless platform");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(s.display, &major, &minor)) return fail("eglInitialize failed");
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                                       EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(s.display, configAttributes, &s.config, 1, &count) || count < 1)
        return fail("no EGL config with a pbuffer, RGB8 and depth 24");
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("eglBindAPI(EGL_OPENGL_API) failed");
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    s.context = eglCreateContext(s.display, s.config, EGL_NO_CONTEXT, contextAttributes);
    if (s.context == EGL_NO_CONTEXT) return fail("no compatibility-profile OpenGL context");
    return true;
}

}  // namespace

bool makeOffscreenGLCurrent(int width, int height)
{
    OffscreenGL& s = gl();
    if (s.failed) return false;
    if (width <= 0 || height <= 0) {
        s.error = "offscreen surface size must be positive";
        return false;
    }
    if (s.context == EGL_NO_CONTEXT && !createContext()) {
        s.failed = true;
        return false;
    }
    if (s.surface == EGL_NO_SURFACE || s.width != width || s.height != height) {
        const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        EGLSurface surface = eglCreatePbufferSurface(s.display, s.config, surfaceAttributes);
        if (surface == EGL_NO_SURFACE) return fail("eglCreatePbufferSurface failed");
        if (!eglMakeCurrent(s.display, surface, surface, s.context)) {
            eglDestroySurface(s.display, surface);
            return fail("eglMakeCurrent failed");
        }
        if (s.surface != EGL_NO_SURFACE) eglDestroySurface(s.display, s.surface);
        s.surface = surface;
        s.width = width;
        s.height = height;
    } else if (!eglMakeCurrent(s.display, s.surface, s.surface, s.context)) {
        return fail("eglMakeCurrent failed");
    }
    glViewport(0, 0, width, height);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    return true;
}

const std::string& offscreenGLError() { return gl().error; }

void releaseOffscreenGL()
{
    if (gl().display != EGL_NO_DISPLAY) eglMakeCurrent(gl().display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool offscreenGLCurrent()
{
    return gl().context != EGL_NO_CONTEXT && eglGetCurrentContext() == gl().context;
}

int offscreenGLWidth() { return gl().width; }
int offscreenGLHeight() { return gl().height; }

std::vector<std::uint8_t> readPixelsRGBA(int x, int y, int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width > 0 ? width : 0) *
                                     static_cast<std::size_t>(height > 0 ? height : 0) * 4);
    if (pixels.empty() || !offscreenGLCurrent()) return pixels;
    glFinish();
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glReadBuffer(static_cast<GLenum>(readBuffer));
    return pixels;
}

std::vector<float> readDepth(int x, int y, int width, int height)
{
    std::vector<float> depth(static_cast<std::size_t>(width > 0 ? width : 0) *
                             static_cast<std::size_t>(height > 0 ? height : 0), 1.0f);
    if (depth.empty() || !offscreenGLCurrent()) return depth;
    glFinish();
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    glReadBuffer(static_cast<GLenum>(readBuffer));
    return depth;
}

RGBA pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y)
{
    if (x < 0 || y < 0 || x >= width) return RGBA{0, 0, 0, 0};
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    if (at + 3 >= rgba.size()) return RGBA{0, 0, 0, 0};
    return RGBA{rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

}  // namespace mayatest
