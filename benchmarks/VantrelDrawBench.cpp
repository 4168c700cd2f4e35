// VantrelDrawBench: the Maya plug-in's drawing on the offscreen OpenGL
// context.
//
// 1. A static mesh of about a million triangles, already uploaded, drawn per
//    frame in the shaded style's two culled passes through the holder's
//    scene, beside plain glDrawElements calls of the same buffers in the same
//    passes.
// 2. A deforming mesh of the same size scrubbed frame by frame (a new scene
//    time and a new Maya time each frame: read, upload and draw), beside the
//    archive library's read of one frame plus a plain upload of positions,
//    normals and indices and the two plain draws.
// Memory per triangle: OpenGL buffer bytes and the helper's own arrays.

#include "BenchSupport.h"

#include "draw/IObjectDrw.h"
#include "draw/IPolyMeshDrw.h"
#include "scene/GLDeletionQueue.h"
#include "scene/Scene.h"

#include <MayaOffscreenGL.h>

#include <maya/MAnimControl.h>
#include <maya/MTime.h>

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

const char* const kUsage =
    "usage: VantrelDrawBench [--triangles N] [--frames N] [--repeats N] [--size PIXELS]\n"
    "\n"
    "Draws a static and a deforming mesh of about N triangles (default 1000000)\n"
    "through the Vantrel scene on an offscreen OpenGL context of PIXELS square\n"
    "(default 256), with --frames deforming samples (default 8) and --repeats\n"
    "static frames (default 30), and prints per-frame times beside plain OpenGL\n"
    "calls of the same work. Archives go to a temporary folder that is removed.\n"
    "\n"
    "Goals: static draw at most 1.3 x the plain draws; scrub at most 2 x the\n"
    "archive read plus plain upload and draw.\n";

// side x side quads in z = wave, wound as archives store faces.
struct Grid
{
    std::vector<V3f> points;
    std::vector<int32_t> indices;
    std::vector<int32_t> counts;
};

Grid MakeGrid(int side, float phase)
{
    Grid g;
    g.points.reserve(size_t(side + 1) * (side + 1));
    for (int j = 0; j <= side; ++j)
        for (int i = 0; i <= side; ++i) {
            const float x = -1.0f + 2.0f * i / side, y = -1.0f + 2.0f * j / side;
            g.points.push_back(V3f(x, y, 0.1f * std::sin(6.0f * x + phase) * std::cos(6.0f * y)));
        }
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            const int a = j * (side + 1) + i;
            g.indices.insert(g.indices.end(), {a, a + side + 1, a + side + 2, a + 1});
            g.counts.push_back(4);
        }
    return g;
}

void WriteMeshArchive(const std::string& path, int side, int frames)
{
    Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    const uint32_t ts = archive.addTimeSampling(Alembic::AbcCoreAbstract::TimeSampling(1.0 / 24, 1.0 / 24));
    OPolyMesh mesh(archive.getTop(), "grid", ts);
    for (int f = 0; f < frames; ++f) {
        const Grid g = MakeGrid(side, 0.4f * f);
        mesh.getSchema().set(OPolyMeshSchema::Sample(P3fArraySample(g.points.data(), g.points.size()),
                                                     Int32ArraySample(g.indices.data(), g.indices.size()),
                                                     Int32ArraySample(g.counts.data(), g.counts.size())));
    }
}

void SetUpView(int size)
{
    glViewport(0, 0, size, size);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.1, 1.1, -1.1, 1.1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(0.7f, 0.7f, 0.7f, 1.0f);
}

// The shaded style's two passes; draw(flip) draws one.
template <class DRAW> double TimedFrame(DRAW draw)
{
    const double start = bench::Now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    draw(true);
    glCullFace(GL_BACK);
    draw(false);
    glDisable(GL_CULL_FACE);
    glFinish();
    return bench::SecondsSince(start);
}

struct PlainBuffers
{
    GLuint vertices = 0, normals = 0, flipped = 0, indices = 0;
    GLsizei count = 0;
};

void PlainDraw(const PlainBuffers& b, bool flip)
{
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glEnableClientState(GL_NORMAL_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, flip ? b.flipped : b.normals);
    glNormalPointer(GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT, nullptr);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Upload(GLuint& name, GLenum target, const void* data, size_t bytes)
{
    if (name == 0)
        glGenBuffers(1, &name);
    glBindBuffer(target, name);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    glBindBuffer(target, 0);
}

const Vantrel::IPolyMeshDrw* MeshOf(const Vantrel::Scene& scene)
{
    if (!scene.root() || scene.root()->children().empty())
        return nullptr;
    return dynamic_cast<const Vantrel::IPolyMeshDrw*>(scene.root()->children().front().get());
}

} // namespace

int main(int argc, char** argv)
{
    bench::Arguments args(argc, argv, {"triangles", "frames", "repeats", "size"}, {"help"});
    if (args.Has("help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const long triangles = args.Integer("triangles", 1000000, 2, 20000000);
    const long frames = args.Integer("frames", 8, 2, 240);
    const long repeats = args.Integer("repeats", 30, 1, 10000);
    const long size = args.Integer("size", 256, 16, 4096);
    if (!args.ok()) {
        std::fprintf(stderr, "error: %s\n%s", args.error().c_str(), kUsage);
        return 1;
    }
    if (!mayatest::makeOffscreenGLCurrent(static_cast<int>(size), static_cast<int>(size))) {
        std::fprintf(stderr, "error: no offscreen OpenGL context: %s\n",
                     mayatest::offscreenGLError().c_str());
        return 1;
    }
    bench::TempFolder folder("VantrelDrawBench");
    if (!folder.ok()) {
        std::fprintf(stderr, "error: cannot make a temporary folder\n");
        return 1;
    }
    const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(triangles / 2.0))));
    const long drawn = 2L * side * side;
    const std::string staticFile = folder.File("static.abc"), deformingFile = folder.File("deforming.abc");
    WriteMeshArchive(staticFile, side, 1);
    WriteMeshArchive(deformingFile, side, static_cast<int>(frames));
    std::printf("mesh: %d x %d quads, %ld triangles, %d points; port %ld x %ld\n", side, side, drawn,
                (side + 1) * (side + 1), size, size);
    SetUpView(static_cast<int>(size));
    bool allMet = true;

    // 1. Static archive, already uploaded.
    {
        MAnimControl::setCurrentTime(MTime(1.0));
        Vantrel::Scene scene(staticFile, "");
        const double t = 1.0 / 24;
        scene.draw("", t, nullptr, false); // builds and uploads
        const Vantrel::IPolyMeshDrw* mesh = MeshOf(scene);
        if (!mesh || !mesh->currentEntry() || mesh->currentEntry()->helper.triangleCount() != drawn) {
            std::fprintf(stderr, "error: the static mesh was not built\n");
            return 1;
        }
        const Vantrel::MeshHelper& helper = mesh->currentEntry()->helper;
        const Vantrel::GLBufferSet& set = helper.buffers();
        PlainBuffers plain{set.vertexBuffer(), set.normalBuffer(), set.flippedNormalBuffer(),
                           set.indexBuffer(), static_cast<GLsizei>(set.indexCount())};
        std::vector<double> ours, theirs;
        for (long r = 0; r < repeats; ++r) {
            ours.push_back(TimedFrame([&](bool flip) { scene.draw("", t, nullptr, flip); }));
            theirs.push_back(TimedFrame([&](bool flip) { PlainDraw(plain, flip); }));
        }
        const double a = bench::Median(ours), b = bench::Median(theirs);
        std::printf(
            "static draw, two passes: %.3f ms per frame; plain glDrawElements: %.3f ms (ratio %.2f)\n",
            a * 1e3, b * 1e3, a / b);
        const double gpuBytes = static_cast<double>(set.byteSize());
        const double hostBytes = static_cast<double>(helper.hostBytes());
        std::printf("memory per triangle: %.1f bytes of OpenGL buffers, %.1f bytes of helper arrays\n",
                    gpuBytes / drawn, hostBytes / drawn);
        char goal[128];
        std::snprintf(goal, sizeof goal, "static draw at most 1.3 x the plain draws (%.2f)", a / b);
        allMet &= bench::PrintGoal(goal, a / b <= 1.3);
    }

    // 2. Deforming archive, scrubbed.
    {
        MAnimControl::setCurrentTime(MTime(1.0));
        Vantrel::Scene scene(deformingFile, "");
        std::vector<double> ours;
        for (long f = 1; f <= frames; ++f) {
            // Playback: Maya's time moves with the scene time.
            const double start = bench::Now();
            MAnimControl::setCurrentTime(MTime(double(f) + 1.0));
            Vantrel::DrainGLDeletionQueue();
            const double t = f / 24.0;
            TimedFrame([&](bool flip) { scene.draw("", t, nullptr, flip); });
            ours.push_back(bench::SecondsSince(start));
        }
        // Plain: the archive library reads the frame, the buffers a shaded
        // draw needs are uploaded, and the two passes are drawn.
        Alembic::Abc::IArchive archive(Alembic::AbcCoreOgawa::ReadArchive(), deformingFile);
        IPolyMesh mesh(archive.getTop(), "grid");
        const Grid topology = MakeGrid(side, 0.0f);
        std::vector<uint32_t> triangleIndices;
        triangleIndices.reserve(size_t(drawn) * 3);
        for (size_t q = 0; q < topology.counts.size(); ++q) {
            const int32_t* c = &topology.indices[4 * q];
            triangleIndices.insert(triangleIndices.end(), {uint32_t(c[0]), uint32_t(c[1]), uint32_t(c[2]),
                                                           uint32_t(c[0]), uint32_t(c[2]), uint32_t(c[3])});
        }
        PlainBuffers plain;
        plain.count = static_cast<GLsizei>(triangleIndices.size());
        std::vector<double> reads, theirs;
        for (long f = 1; f <= frames; ++f) {
            double start = bench::Now();
            IPolyMeshSchema::Sample sample;
            mesh.getSchema().get(sample, Alembic::Abc::ISampleSelector(Alembic::Abc::index_t(f - 1)));
            reads.push_back(bench::SecondsSince(start));
            start = bench::Now();
            const size_t bytes = sample.getPositions()->size() * sizeof(V3f);
            Upload(plain.vertices, GL_ARRAY_BUFFER, sample.getPositions()->get(), bytes);
            Upload(plain.normals, GL_ARRAY_BUFFER, sample.getPositions()->get(), bytes);
            Upload(plain.flipped, GL_ARRAY_BUFFER, sample.getPositions()->get(), bytes);
            Upload(plain.indices, GL_ELEMENT_ARRAY_BUFFER, triangleIndices.data(),
                   triangleIndices.size() * sizeof(uint32_t));
            const double uploadTime = bench::SecondsSince(start);
            theirs.push_back(uploadTime + TimedFrame([&](bool flip) { PlainDraw(plain, flip); }));
        }
        GLuint names[] = {plain.vertices, plain.normals, plain.flipped, plain.indices};
        glDeleteBuffers(4, names);
        const double a = bench::Median(ours), read = bench::Median(reads), plainWork = bench::Median(theirs);
        std::printf(
            "scrub (setTime, upload, draw): %.1f ms per frame; archive read %.1f ms + plain upload and "
            "draw %.1f ms = %.1f ms (ratio %.2f)\n",
            a * 1e3, read * 1e3, plainWork * 1e3, (read + plainWork) * 1e3, a / (read + plainWork));
        char goal[128];
        std::snprintf(goal, sizeof goal, "scrub at most 2 x read plus plain upload and draw (%.2f)",
                      a / (read + plainWork));
        allMet &= bench::PrintGoal(goal, a / (read + plainWork) <= 2.0);
    }
    Vantrel::DrainGLDeletionQueue();
    return allMet ? 0 : 2;
}
