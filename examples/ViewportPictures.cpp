// ViewportPictures: what a Maya user sees of a holder. Loads the Vantrel
// plug-in into the Maya stand-in, creates a holder over an archive, draws it
// through the plug-in's Viewport 2.0 override into an offscreen OpenGL
// context at a few frames, and writes one PNG picture per frame.
//
// usage: ViewportPictures PLUGIN ARCHIVE FOLDER [FRAME...]   (default frames 1 2 3)

#include <MayaOffscreenGL.h>
#include <MayaStandin.h>
#include <MayaViewport2Testing.h>

#include <maya/MDagPath.h>
#include <maya/MFloatVector.h>
#include <maya/MFrameContext.h>
#include <maya/MMatrix.h>
#include <maya/MPlug.h>
#include <maya/MTime.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

const int kWidth = 640;
const int kHeight = 360;

struct Vec
{
    double x, y, z;
};

Vec Sub(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec Cross(Vec a, Vec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Unit(Vec a)
{
    const double l = std::sqrt(Dot(a, a));
    return l > 0 ? Vec{a.x / l, a.y / l, a.z / l} : a;
}

// Maya's row-vector view matrix of a camera at eye looking at target.
MMatrix LookAt(Vec eye, Vec target)
{
    const Vec back = Unit(Sub(eye, target));
    const Vec right = Unit(Cross({0, 1, 0}, back));
    const Vec up = Cross(back, right);
    MMatrix m;
    const Vec axes[3] = {right, up, back};
    for (int c = 0; c < 3; ++c) {
        m.matrix[0][c] = c == 0 ? right.x : c == 1 ? up.x : back.x;
        m.matrix[1][c] = c == 0 ? right.y : c == 1 ? up.y : back.y;
        m.matrix[2][c] = c == 0 ? right.z : c == 1 ? up.z : back.z;
        m.matrix[3][c] = -Dot(axes[c], eye);
    }
    return m;
}

MMatrix Perspective(double fovY, double aspect, double nearClip, double farClip)
{
    const double f = 1.0 / std::tan(fovY / 2);
    MMatrix m;
    m.matrix[0][0] = f / aspect;
    m.matrix[1][1] = f;
    m.matrix[2][2] = (farClip + nearClip) / (nearClip - farClip);
    m.matrix[2][3] = -1.0;
    m.matrix[3][2] = 2.0 * farClip * nearClip / (nearClip - farClip);
    m.matrix[3][3] = 0.0;
    return m;
}

float Child(const MObject& node, const std::string& name)
{
    return mayatest::findPlug(node, name.c_str()).asFloat();
}

} // namespace

int main(int argc, char** argv)
{
    const char* usage = "usage: ViewportPictures PLUGIN ARCHIVE FOLDER [FRAME...]\n"
                        "Loads the Vantrel plug-in in the Maya stand-in, draws a holder over ARCHIVE\n"
                        "through its Viewport 2.0 override at each frame (default 1 2 3) and writes\n"
                        "FOLDER/viewport_frameN.png.\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc < 4) {
        std::fputs(usage, stderr);
        return 1;
    }
    const std::string pluginPath = argv[1], archive = argv[2], folder = argv[3];
    std::vector<double> frames;
    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const double frame = std::strtod(argv[i], &end);
        if (end == argv[i] || *end != '\0') {
            std::fprintf(stderr, "error: frame '%s' is no number\n", argv[i]);
            return 1;
        }
        frames.push_back(frame);
    }
    if (frames.empty())
        frames = {1, 2, 3};

    if (!mayatest::makeOffscreenGLCurrent(kWidth, kHeight)) {
        std::fprintf(stderr, "error: no offscreen OpenGL context: %s\n",
                     mayatest::offscreenGLError().c_str());
        return 1;
    }
    mayatest::resetAll();
    MStatus status;
    const MObject plugin = mayatest::loadPlugin(pluginPath, &status);
    if (plugin.isNull() || status != MStatus::kSuccess) {
        std::fprintf(stderr, "error: cannot load the plug-in %s\n", pluginPath.c_str());
        return 1;
    }
    const MObject holder = mayatest::createNode("Vantrel", "exampleHolderShape", MObject::kNullObj, &status);
    if (status != MStatus::kSuccess) {
        std::fprintf(stderr, "error: the plug-in made no Vantrel node\n");
        return 1;
    }
    mayatest::findPlug(holder, "cacheFileName").setValue(MString(archive.c_str()));
    mayatest::findPlug(holder, "time").setValue(MTime(frames.front(), MTime::kFilm));
    mayatest::findPlug(holder, "updateCache").asInt(); // opens the scene, computes the box
    const Vec low{Child(holder, "MinBoundingBox0"), Child(holder, "MinBoundingBox1"),
                  Child(holder, "MinBoundingBox2")};
    const Vec high{Child(holder, "MaxBoundingBox0"), Child(holder, "MaxBoundingBox1"),
                   Child(holder, "MaxBoundingBox2")};
    const Vec centre{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
    const double radius = std::sqrt(Dot(Sub(high, low), Sub(high, low))) / 2;
    const Vec eye{centre.x + 0.3 * radius, centre.y + 0.7 * radius, centre.z + 1.9 * radius};

    mayatest::ScriptedDrawContext context;
    context.setViewMatrix(LookAt(eye, centre));
    context.setProjectionMatrix(
        Perspective(40.0 * M_PI / 180.0, double(kWidth) / kHeight, 0.05 * radius, 20 * radius));
    context.setViewportDimensions(0, 0, kWidth, kHeight);
    context.setDisplayStyle(MHWRender::MFrameContext::kGouraudShaded);
    context.addDirectionalLight(MFloatVector(-0.3f, -0.6f, -0.75f), MColor(1, 1, 1, 1));
    const MDagPath path = mayatest::dagPathOf(holder);
    mayatest::DrawOverrideDriver driver("drawdb/geometry/Vantrel", holder);
    if (!driver.drawOverride()) {
        std::fprintf(stderr, "error: no Viewport 2.0 override is registered for drawdb/geometry/Vantrel\n");
        return 1;
    }

    int failures = 0;
    for (double frame : frames) {
        mayatest::findPlug(holder, "time").setValue(MTime(frame, MTime::kFilm));
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.36f, 0.39f, 0.42f, 1.0f); // Maya's viewport grey
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        driver.prepareAndDraw(path, MDagPath(), context);
        const GLenum error = glGetError();
        char name[64];
        std::snprintf(name, sizeof name, "viewport_frame%g.png", frame);
        const std::string picture = folder + "/" + name;
        std::string why;
        if (error != GL_NO_ERROR) {
            std::fprintf(stderr, "error: OpenGL error 0x%x drawing frame %g\n", error, frame);
            ++failures;
        }
        if (!mayatest::writePNG(picture, mayatest::readPixelsRGBA(0, 0, kWidth, kHeight), kWidth, kHeight,
                                &why)) {
            std::fprintf(stderr, "error: cannot write %s: %s\n", picture.c_str(), why.c_str());
            ++failures;
            continue;
        }
        std::printf("viewport picture: %s\n", picture.c_str());
    }
    mayatest::deleteNode(holder);
    mayatest::unloadPlugin(plugin);
    return failures == 0 ? 0 : 1;
}
