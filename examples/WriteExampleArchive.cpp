// Writes the example archive of the main job with the project's own writer:
// four crates that repeat one cube (UVs, normals, face sets; one of them
// animated), a flag that deforms over three frames, a rock stored as a
// subdivision surface with a tag, a lamp tagged for its own shader with a
// warm point light inside, grass blades as b-spline curves with widths, and
// sparks as points with velocities. Given a second file, writes there the
// instancer archive of the crowd holder: points where copies of the rock go.
//
// usage: WriteExampleArchive out.abc [instancer.abc]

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

// Polygon data in the layout Sample hands to the archive. counts gives the number of vertices of
// each face, indices lists the points face after face, and uvs and normals run parallel to
// indices, not to points, so the sum of counts must equal the size of the other three lists.
struct Mesh
{
    std::vector<V3f> points;
    std::vector<int32_t> counts;
    std::vector<int32_t> indices;
    std::vector<V2f> uvs;       // one per face vertex
    std::vector<N3f> normals;   // one per face vertex
};

// Eight points are shared by the faces, but uvs and normals are repeated per face corner, so each
// face keeps a flat normal and a full uv square. The face order (+z, +y, -z, -y, +x, -x) is what
// the face sets in Write refer to.
Mesh Cube(float size)
{
    Mesh m;
    const float h = size / 2;
    m.points = {V3f(-h, -h, h), V3f(h, -h, h), V3f(-h, h, h),  V3f(h, h, h),
                V3f(-h, h, -h), V3f(h, h, -h), V3f(-h, -h, -h), V3f(h, -h, -h)};
    m.indices = {0, 1, 3, 2, 2, 3, 5, 4, 4, 5, 7, 6, 6, 7, 1, 0, 1, 7, 5, 3, 6, 0, 2, 4};
    m.counts = {4, 4, 4, 4, 4, 4};
    // Same order as the faces in m.indices: the third face, points 4, 5, 7, 6, lies at z = -h and
    // takes (0, 0, -1).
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
            // The factor x pins the column at x = 0 to z = 0 for every phase, like cloth on a
            // pole, and lets the wave grow towards the free edge.
            m.points.push_back(V3f(x * 2, y * 1.2f, 0.15f * x * std::sin(6.0f * x + phase)));
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
        {
            // Points lie in rows of n + 1. With n = 8 and i = j = 1, a is 10 and the quad is 10,
            // 11, 20, 19.
            const int a = j * (n + 1) + i;
            m.counts.push_back(4);
            for (int v : {a, a + 1, a + n + 2, a + n + 1})
            {
                m.indices.push_back(v);
                // Recovers column and row from the point number: with n = 8, point 20 is column 2,
                // row 2, so its uv is (0.25, 0.25).
                m.uvs.push_back(V2f(static_cast<float>(v % (n + 1)) / n, static_cast<float>(v / (n + 1)) / n));
                m.normals.push_back(N3f(0, 0, 1));
            }
        }
    return m;
}

// The array samples only point into the vectors of m, so m must live until the schema's set call
// has returned. A temporary Mesh built inside that call's argument lives just long enough.
OPolyMeshSchema::Sample Sample(const Mesh& m)
{
    OV2fGeomParam::Sample uvs(V2fArraySample(m.uvs.data(), m.uvs.size()), kFacevaryingScope);
    ON3fGeomParam::Sample normals(N3fArraySample(m.normals.data(), m.normals.size()), kFacevaryingScope);
    return OPolyMeshSchema::Sample(P3fArraySample(m.points.data(), m.points.size()),
                                   Int32ArraySample(m.indices.data(), m.indices.size()),
                                   Int32ArraySample(m.counts.data(), m.counts.size()), uvs, normals);
}

// Writes one translation sample per entry of positions. frames is the index of a time sampling in
// the archive, not a number of frames; a single position gives a constant transform.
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
    // Sample 0 falls on 1/24 s, which is frame 1 at 24 frames per second, and sample 2 on frame 3.
    // Shapes created without this index use the archive's default sampling.
    const uint32_t frames = archive.addTimeSampling(TimeSampling(1.0 / 24.0, 1.0 / 24.0));
    OXform world = Xform(archive.getTop(), "world", {V3d(0, 0, 0)}, frames);

    OXform crates = Xform(world, "crates", {V3d(0, 0, 0)}, frames);
    const Mesh cube = Cube(1.0f);
    for (int i = 1; i <= 4; ++i)
    {
        // Inside the loop this name hides the file path parameter. The height 0.5 rests the unit
        // cube, centred on its origin, on y = 0.
        std::vector<V3d> path = {V3d(-3.0 + 1.5 * i, 0.5, 0)};
        // Three samples instead of one make this crate move by 0.25 in x and y per frame.
        if (i == 2)
            path = {V3d(-0.75, 0.5, 0), V3d(-0.5, 0.75, 0), V3d(-0.25, 1.0, 0)};
        OXform crate = Xform(crates, "crate_" + std::to_string(i), path, frames);
        OPolyMesh shape(crate, "crateShape");
        shape.getSchema().set(Sample(cube));
        // Face numbers follow the order in Cube: 1 is the +y face, and 0, 2, 4 and 5 are the
        // upright ones. Face 3, the bottom, belongs to neither set.
        const int32_t top[1] = {1};
        const int32_t sides[4] = {0, 2, 4, 5};
        shape.getSchema().createFaceSet("top").getSchema().set(OFaceSetSchema::Sample(Int32ArraySample(top, 1)));
        shape.getSchema().createFaceSet("sides").getSchema().set(
            OFaceSetSchema::Sample(Int32ArraySample(sides, 4)));
    }

    OXform flag = Xform(world, "flag", {V3d(-1, 2, -1)}, frames);
    OPolyMesh flagShape(flag, "flagShape", frames);
    // Each set call appends the next sample, so the phases 0, 0.8 and 1.6 land on frames 1 to 3.
    // Only the points differ; the topology stays the same.
    for (int f = 0; f < 3; ++f)
        flagShape.getSchema().set(Sample(Flag(8, 0.8f * f)));

    OXform rock = Xform(world, "rock", {V3d(2.5, 0.4, 1)}, frames);
    OSubD rockShape(rock, "rockShape");
    // Kept in a variable because subd points into its vectors until the set call below.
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

    // A point light (kind 1) at 3200 K inside the lamp.
    OLight lampLight(lamp, "lampLight");
    lampLight.getSchema().setCameraSample(CameraSample());
    OCompoundProperty lightParams = lampLight.getSchema().getArbGeomParams();
    const int32_t kind = 1;
    OInt32GeomParam(lightParams, "light_type", false, kConstantScope, 1)
        .set(OInt32GeomParam::Sample(Int32ArraySample(&kind, 1), kConstantScope));
    const float intensity = 10.0f;
    OFloatGeomParam(lightParams, "intensity", false, kConstantScope, 1)
        .set(OFloatGeomParam::Sample(FloatArraySample(&intensity, 1), kConstantScope));
    const Alembic::Util::bool_t warm = true;
    OBoolGeomParam(lightParams, "use_color_temperature", false, kConstantScope, 1)
        .set(OBoolGeomParam::Sample(BoolArraySample(&warm, 1), kConstantScope));
    const float kelvin = 3200.0f;
    OFloatGeomParam(lightParams, "color_temperature", false, kConstantScope, 1)
        .set(OFloatGeomParam::Sample(FloatArraySample(&kelvin, 1), kConstantScope));

    // Three grass blades of four vertices, thinning towards their tips.
    OXform grass = Xform(world, "grass", {V3d(-2, 0, 1)}, frames);
    OCurves grassShape(grass, "grassShape");
    std::vector<V3f> blades;
    std::vector<float> widths;
    for (int b = 0; b < 3; ++b)
        for (int v = 0; v < 4; ++v)
        {
            // The square of v bends the blade: x moves by 0, 0.05, 0.2 and 0.45 while the height
            // rises evenly.
            blades.push_back(V3f(0.2f * b + 0.05f * v * v, 0.3f * v, 0.1f * b));
            widths.push_back(0.04f - 0.01f * v);
        }
    // The parentheses matter: this is three curves of four vertices, whereas braces would make a
    // list of the two values 3 and 4.
    const std::vector<int32_t> bladeCounts(3, 4);
    OCurvesSchema::Sample blade(P3fArraySample(blades.data(), blades.size()),
                                Int32ArraySample(bladeCounts.data(), bladeCounts.size()), kCubic, kNonPeriodic,
                                OFloatGeomParam::Sample(FloatArraySample(widths), kVertexScope));
    blade.setBasis(kBsplineBasis);
    grassShape.getSchema().set(blade);

    // Sparks flying up and out of the lamp: velocity motion blur.
    OXform sparks = Xform(world, "sparks", {V3d(0, 3.3, 0)}, frames);
    OPoints sparksShape(sparks, "sparksShape");
    std::vector<V3f> sparkPoints, sparkVelocities;
    std::vector<uint64_t> sparkIds;
    for (int i = 0; i < 6; ++i)
    {
        // Six steps of 1.0472 radians make about one full turn, so the sparks start evenly spread
        // on a circle.
        const float a = static_cast<float>(i) * 1.0472f;
        sparkPoints.push_back(V3f(0.1f * std::cos(a), 0.05f * i, 0.1f * std::sin(a)));
        sparkVelocities.push_back(V3f(std::cos(a), 2.0f, std::sin(a)));
        sparkIds.push_back(static_cast<uint64_t>(i));
    }
    // One width with constant scope serves all six points.
    const std::vector<float> sparkWidths(1, 0.02f);
    OPointsSchema::Sample spark{P3fArraySample(sparkPoints.data(), sparkPoints.size()),
                                UInt64ArraySample(sparkIds.data(), sparkIds.size()),
                                V3fArraySample(sparkVelocities.data(), sparkVelocities.size()),
                                OFloatGeomParam::Sample(FloatArraySample(sparkWidths), kConstantScope)};
    sparksShape.getSchema().set(spark);
}

// Where the crowd holder places its copies: one child procedural per point.
void WriteInstancer(const std::string& path)
{
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OPoints spots(archive.getTop(), "spots");
    const std::vector<V3f> places = {V3f(-2.5f, 0, -1.5f), V3f(-1, 0, -2), V3f(1.5f, 0, -1.8f)};
    // Ids pair with places by position, so both lists must have the same length.
    const std::vector<uint64_t> ids = {0, 1, 2};
    spots.getSchema().set(OPointsSchema::Sample(P3fArraySample(places.data(), places.size()),
                                                UInt64ArraySample(ids.data(), ids.size())));
}

} // namespace

int main(int argc, char** argv)
{
    const char* usage = "usage: WriteExampleArchive out.abc [instancer.abc]\n"
                        "Writes the main job's example archive (and the instancer's points) with the\n"
                        "project's own writer.\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))
    {
        std::fputs(usage, stdout);
        return 0;
    }
    bool option = false;
    for (int i = 1; i < argc; ++i)
        option = option || argv[i][0] == '-';
    if ((argc != 2 && argc != 3) || option)
    {
        std::fputs(usage, stderr);
        return 2;
    }
    for (int i = 1; i < argc; ++i)
    {
        try
        {
            if (i == 1)
                Write(argv[i]);
            else
                WriteInstancer(argv[i]);
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
            return 1;
        }
    }
    return 0;
}
