// Writes the example archive of the main job with the project's own writer:
// four crates that repeat one cube (UVs, normals, face sets; one of them
// animated), a flag that deforms over three frames, a rock stored as a
// subdivision surface with a tag, and a lamp tagged for its own shader.
//
// usage: WriteExampleArchive out.abc

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

struct Mesh
{
    std::vector<V3f> points;
    std::vector<int32_t> counts;
    std::vector<int32_t> indices;
    std::vector<V2f> uvs;       // one per face vertex
    std::vector<N3f> normals;   // one per face vertex
};

Mesh Cube(float size)
{
    Mesh m;
    const float h = size / 2;
    m.points = {V3f(-h, -h, h), V3f(h, -h, h), V3f(-h, h, h),  V3f(h, h, h),
                V3f(-h, h, -h), V3f(h, h, -h), V3f(-h, -h, -h), V3f(h, -h, -h)};
    m.indices = {0, 1, 3, 2, 2, 3, 5, 4, 4, 5, 7, 6, 6, 7, 1, 0, 1, 7, 5, 3, 6, 0, 2, 4};
    m.counts = {4, 4, 4, 4, 4, 4};
    const N3f faceNormals[6] = {N3f(0, 0, 1), N3f(0, 1, 0),  N3f(0, 0, -1),
                                N3f(0, -1, 0), N3f(1, 0, 0), N3f(-1, 0, 0)};
    const V2f corners[4] = {V2f(0, 0), V2f(1, 0), V2f(1, 1), V2f(0, 1)};
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 4; ++c)
        {
            m.uvs.push_back(corners[c]);
            m.normals.push_back(faceNormals[f]);
        }
    return m;
}

// A grid of n x n quads in the xy plane, waving along z with phase.
Mesh Flag(int n, float phase)
{
    Mesh m;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
        {
            const float x = static_cast<float>(i) / n;
            const float y = static_cast<float>(j) / n;
            m.points.push_back(V3f(x * 2, y * 1.2f, 0.15f * x * std::sin(6.0f * x + phase)));
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
        {
            const int a = j * (n + 1) + i;
            m.counts.push_back(4);
            for (int v : {a, a + 1, a + n + 2, a + n + 1})
            {
                m.indices.push_back(v);
                m.uvs.push_back(V2f(static_cast<float>(v % (n + 1)) / n, static_cast<float>(v / (n + 1)) / n));
                m.normals.push_back(N3f(0, 0, 1));
            }
        }
    return m;
}

OPolyMeshSchema::Sample Sample(const Mesh& m)
{
    OV2fGeomParam::Sample uvs(V2fArraySample(m.uvs.data(), m.uvs.size()), kFacevaryingScope);
    ON3fGeomParam::Sample normals(N3fArraySample(m.normals.data(), m.normals.size()), kFacevaryingScope);
    return OPolyMeshSchema::Sample(P3fArraySample(m.points.data(), m.points.size()),
                                   Int32ArraySample(m.indices.data(), m.indices.size()),
                                   Int32ArraySample(m.counts.data(), m.counts.size()), uvs, normals);
}

OXform Xform(OObject parent, const std::string& name, const std::vector<V3d>& positions, uint32_t frames)
{
    OXform xform(parent, name, frames);
    for (const V3d& p : positions)
    {
        XformSample sample;
        sample.setTranslation(p);
        xform.getSchema().set(sample);
    }
    return xform;
}

void Tag(OCompoundProperty arbGeomParams, const std::string& tags)
{
    OStringGeomParam param(arbGeomParams, "mtoa_constant_tags", false, kConstantScope, 1);
    param.set(OStringGeomParam::Sample(StringArraySample(&tags, 1), kConstantScope));
}

void Write(const std::string& path)
{
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    const uint32_t frames = archive.addTimeSampling(TimeSampling(1.0 / 24.0, 1.0 / 24.0));
    OXform world = Xform(archive.getTop(), "world", {V3d(0, 0, 0)}, frames);

    OXform crates = Xform(world, "crates", {V3d(0, 0, 0)}, frames);
    const Mesh cube = Cube(1.0f);
    for (int i = 1; i <= 4; ++i)
    {
        std::vector<V3d> path = {V3d(-3.0 + 1.5 * i, 0.5, 0)};
        if (i == 2)
            path = {V3d(-0.75, 0.5, 0), V3d(-0.5, 0.75, 0), V3d(-0.25, 1.0, 0)};
        OXform crate = Xform(crates, "crate_" + std::to_string(i), path, frames);
        OPolyMesh shape(crate, "crateShape");
        shape.getSchema().set(Sample(cube));
        const int32_t top[1] = {1};
        const int32_t sides[4] = {0, 2, 4, 5};
        shape.getSchema().createFaceSet("top").getSchema().set(OFaceSetSchema::Sample(Int32ArraySample(top, 1)));
        shape.getSchema().createFaceSet("sides").getSchema().set(
            OFaceSetSchema::Sample(Int32ArraySample(sides, 4)));
    }

    OXform flag = Xform(world, "flag", {V3d(-1, 2, -1)}, frames);
    OPolyMesh flagShape(flag, "flagShape", frames);
    for (int f = 0; f < 3; ++f)
        flagShape.getSchema().set(Sample(Flag(8, 0.8f * f)));

    OXform rock = Xform(world, "rock", {V3d(2.5, 0.4, 1)}, frames);
    OSubD rockShape(rock, "rockShape");
    const Mesh stone = Cube(0.8f);
    OSubDSchema::Sample subd(P3fArraySample(stone.points.data(), stone.points.size()),
                             Int32ArraySample(stone.indices.data(), stone.indices.size()),
                             Int32ArraySample(stone.counts.data(), stone.counts.size()));
    rockShape.getSchema().set(subd);
    Tag(rockShape.getSchema().getArbGeomParams(), R"(["stone"])");

    OXform lamp = Xform(world, "lamp", {V3d(0, 3, 0)}, frames);
    OPolyMesh lampShape(lamp, "lampShape");
    lampShape.getSchema().set(Sample(Cube(0.3f)));
    Tag(lampShape.getSchema().getArbGeomParams(), R"(["emissive"])");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s out.abc\n", argv[0]);
        return 2;
    }
    try
    {
        Write(argv[1]);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
