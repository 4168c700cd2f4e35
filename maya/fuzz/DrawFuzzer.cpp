// libFuzzer target: any bytes, written as an archive, opened as a holder's
// scene and drawn in an offscreen OpenGL context at its first, middle and
// last times. The holder catches what the scene raises; a crash, a hang, a
// leak or an OpenGL call on freed memory is what the fuzzer reports.
#include "scene/GLDeletionQueue.h"
#include "scene/Scene.h"

#include <FuzzInput.h>
#include <MayaOffscreenGL.h>

#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

void OpenAndDraw(const std::string& archive)
{
    try
    {
        Vantrel::Scene scene(archive, "");
        if (!scene.usable())
            return;
        const double from = scene.minTime(), to = scene.maxTime();
        for (double t : {from, 0.5 * (from + to), to})
        {
            scene.setTime(t);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            scene.draw("", t, nullptr, false);
            scene.draw("|", t, nullptr, true);
        }
        glFinish();
    }
    catch (...)
    {
        // What the holder's compute and draw catch.
    }
    Vantrel::DrainGLDeletionQueue();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!mayatest::makeOffscreenGLCurrent(32, 32))
    {
        std::fprintf(stderr, "VantrelDrawFuzzer: no offscreen OpenGL context: %s\n",
                     mayatest::offscreenGLError().c_str());
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzinput::RunOnInputFile("vantrel-draw-fuzz", data, size, OpenAndDraw);
}
