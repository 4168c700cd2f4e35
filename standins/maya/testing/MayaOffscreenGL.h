#pragma once
// An offscreen OpenGL context for tests: EGL on Mesa's surfaceless platform
// with a pbuffer surface (RGB8, depth 24) and a compatibility-profile context,
// so fixed-function drawing, display lists and select mode work; no X server.
//
// One context per process, made current on the calling thread; use it from
// one thread only. Pixel coordinates are OpenGL's: (0, 0) is the lower left.

#include <cstdint>
#include <string>
#include <vector>

namespace mayatest {

// Makes the context current with a drawing surface of width x height pixels
// (the context is created on first use; another size gets a new surface for
// the same context). Sets the viewport to the whole surface. False, with the
// reason in offscreenGLError(), when no context can be had.
bool makeOffscreenGLCurrent(int width = 256, int height = 256);
const std::string& offscreenGLError();
// Leaves the calling thread without a current context (the context itself
// stays; makeOffscreenGLCurrent makes it current again).
void releaseOffscreenGL();
bool offscreenGLCurrent();
int offscreenGLWidth();
int offscreenGLHeight();

// Finishes drawing and reads the back buffer: RGBA bytes, rows bottom-up.
std::vector<std::uint8_t> readPixelsRGBA(int x, int y, int width, int height);
// Depth values in [0, 1], rows bottom-up.
std::vector<float> readDepth(int x, int y, int width, int height);

// One pixel of an RGBA read-back of the given width.
struct RGBA {
    std::uint8_t r, g, b, a;
};
RGBA pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y);

// Writes an RGBA read-back (rows bottom-up, as read) as an 8-bit RGBA PNG
// with the top row first. False, with the reason in *error, on failure.
bool writePNG(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error = nullptr);

}  // namespace mayatest
