#pragma once
// Small archives for the drawing tests, written with the project's writer
// into a temporary folder of the test, and the offscreen OpenGL set-up.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <MayaOffscreenGL.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace drawtest
{

using namespace Alembic::AbcGeom;

// A folder of this test process under the build's test folder.
inline std::string TempFolder(const std::string& name)
{
    const std::string path =
        std::string(PIPELINE_TEST_TMP) + "/vantrel-draw-" + name + "-" + std::to_string(::getpid());
    std::filesystem::create_directories(path);
    return path;
}

struct MeshData
{
    std::vector<V3f> positions;
    std::vector<int32_t> counts;
    std::vector<int32_t> indices;
    std::vector<N3f> normals; // per point when not empty
    GeometryScope normalScope = kVertexScope;
};

// A quad in the z = 0 plane from (x0, y0) to (x1, y1), wound as the
// archives store faces (clockwise seen from +z, its front).
inline MeshData Quad(float x0, float y0, float x1, float y1, float z = 0.0f)
{
    MeshData d;
    d.positions = {V3f(x0, y0, z), V3f(x0, y1, z), V3f(x1, y1, z), V3f(x1, y0, z)};
    d.counts = {4};
    d.indices = {0, 1, 2, 3};
    return d;
}

// n x n quads (2 n n triangles) covering [x0, x1] x [y0, y1].
inline MeshData Grid(int n, float x0, float y0, float x1, float y1, float z = 0.0f)
{
    MeshData d;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            d.positions.push_back(V3f(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * j / n, z));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i;
            d.counts.push_back(4);
            d.indices.insert(d.indices.end(), {a, a + n + 1, a + n + 2, a + 1});
        }
    return d;
}

inline uint32_t FrameSampling(Alembic::Abc::OArchive& archive, double fps = 24.0)
{
    return archive.addTimeSampling(Alembic::AbcCoreAbstract::TimeSampling(1.0 / fps, 1.0 / fps));
}

inline OPolyMesh WriteMesh(Alembic::Abc::OObject parent, const std::string& name,
                           const std::vector<MeshData>& samples, uint32_t timeSampling = 0)
{
    OPolyMesh mesh(parent, name, timeSampling);
    for (const MeshData& d : samples) {
        OPolyMeshSchema::Sample sample;
        sample.setPositions(P3fArraySample(d.positions.data(), d.positions.size()));
        sample.setFaceCounts(Int32ArraySample(d.counts.data(), d.counts.size()));
        sample.setFaceIndices(Int32ArraySample(d.indices.data(), d.indices.size()));
        if (!d.normals.empty())
            sample.setNormals(
                ON3fGeomParam::Sample(N3fArraySample(d.normals.data(), d.normals.size()), d.normalScope));
        mesh.getSchema().set(sample);
    }
    return mesh;
}

inline OXform WriteXform(Alembic::Abc::OObject parent, const std::string& name,
                         const std::vector<M44d>& matrices = {}, uint32_t timeSampling = 0)
{
    OXform xform(parent, name, timeSampling);
    if (matrices.empty()) {
        XformSample sample;
        xform.getSchema().set(sample);
    }
    for (const M44d& m : matrices) {
        XformSample sample;
        sample.setMatrix(m);
        xform.getSchema().set(sample);
    }
    return xform;
}

inline M44d Translation(double x, double y, double z)
{
    M44d m;
    m.setTranslation(V3d(x, y, z));
    return m;
}

inline OPoints WritePoints(Alembic::Abc::OObject parent, const std::string& name,
                           const std::vector<std::vector<V3f>>& samples, uint32_t timeSampling = 0)
{
    OPoints points(parent, name, timeSampling);
    for (const std::vector<V3f>& p : samples) {
        std::vector<uint64_t> ids(p.size());
        for (size_t i = 0; i < ids.size(); ++i)
            ids[i] = i;
        points.getSchema().set(OPointsSchema::Sample(P3fArraySample(p.data(), p.size()),
                                                     UInt64ArraySample(ids.data(), ids.size())));
    }
    return points;
}

inline OCurves WriteCurves(Alembic::Abc::OObject parent, const std::string& name,
                           const std::vector<V3f>& points)
{
    OCurves curves(parent, name);
    const std::vector<int32_t> counts = {static_cast<int32_t>(points.size())};
    curves.getSchema().set(OCurvesSchema::Sample(P3fArraySample(points.data(), points.size()),
                                                 Int32ArraySample(counts.data(), counts.size()), kLinear));
    return curves;
}

// "mtoa_constant_tags" on a transform or a mesh.
template <class SHAPE>
void WriteTags(SHAPE& shape, const std::string& text, GeometryScope scope = kConstantScope)
{
    Alembic::Abc::OCompoundProperty params = shape.getSchema().getArbGeomParams();
    OStringGeomParam param(params, "mtoa_constant_tags", false, scope, 1);
    const std::string values[1] = {text};
    param.set(OStringGeomParam::Sample(StringArraySample(values, 1), scope));
}

inline void WriteVisibility(Alembic::Abc::OObject object, const std::vector<int8_t>& values,
                            uint32_t sampling = 0)
{
    OVisibilityProperty visible = CreateVisibilityProperty(object, sampling);
    for (int8_t v : values)
        visible.set(v);
}

inline Alembic::Abc::IArchive OpenArchive(const std::string& path)
{
    return Alembic::Abc::IArchive(Alembic::AbcCoreOgawa::ReadArchive(), path);
}

// Makes the offscreen context current, cleared black, with an orthographic
// view of [-1, 1] x [-1, 1] looking down -z and depth testing on.
inline bool StartOffscreen(int size = 64)
{
    if (!mayatest::makeOffscreenGLCurrent(size, size))
        return false;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
    return true;
}

#define REQUIRE_OFFSCREEN(size)                                                                              \
    if (!drawtest::StartOffscreen(size))                                                                     \
    GTEST_SKIP() << "no offscreen OpenGL context: " << mayatest::offscreenGLError()

// Pixels whose red, green or blue exceed threshold.
inline int LitPixels(const std::vector<uint8_t>& rgba, int threshold = 20)
{
    int count = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] > threshold || rgba[i + 1] > threshold || rgba[i + 2] > threshold)
            ++count;
    return count;
}

inline std::vector<uint8_t> ReadAll()
{
    return mayatest::readPixelsRGBA(0, 0, mayatest::offscreenGLWidth(), mayatest::offscreenGLHeight());
}

inline bool Lit(const std::vector<uint8_t>& rgba, int x, int y, int threshold = 20)
{
    const mayatest::RGBA p = mayatest::pixelAt(rgba, mayatest::offscreenGLWidth(), x, y);
    return p.r > threshold || p.g > threshold || p.b > threshold;
}

// Every OpenGL error flag, drained; GL_NO_ERROR when there was none.
inline GLenum TakeGLError()
{
    GLenum first = GL_NO_ERROR;
    for (int i = 0; i < 16; ++i) {
        const GLenum e = glGetError();
        if (e == GL_NO_ERROR)
            break;
        if (first == GL_NO_ERROR)
            first = e;
    }
    return first;
}

} // namespace drawtest
