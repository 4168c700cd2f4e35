// libFuzzer target: any bytes, written as an archive, opened as a holder's
// scene and drawn in an offscreen OpenGL context at its first, middle and
// last times. The holder catches what the scene raises; a crash, a hang, a
// leak or an OpenGL call on freed memory is what the fuzzer reports.
#include "scene/GLDeletionQueue.h"
#include "scene/Scene.h"

#include <MayaOffscreenGL.h>

#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

std::string TempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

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
    std::string path = TempFolder() + "/vantrel-draw-fuzz-XXXXXX";
    const int fd = ::mkstemp(&path[0]);
    if (fd < 0)
        return 0;
    const bool written = WriteAll(fd, data, size);
    ::close(fd);
    if (written)
        OpenAndDraw(path);
    ::unlink(path.c_str());
    return 0;
}
