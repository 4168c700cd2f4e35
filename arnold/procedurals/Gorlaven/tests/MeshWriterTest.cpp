// Polygon meshes and subdivision surfaces written from archives of the
// project's own writer: source nodes, their sharing, motion, UVs, normals,
// face sets, overrides, damaged topology and mesh lights.

#include "MeshFixtures.h"

#include "caches/MeshCacheKey.h"
#include "caches/NodeCollector.h"
#include "walk/OpenArchive.h"
#include "writers/ShapeWriters.h"

#include <JsonUtils.h>

#include <Alembic/AbcCoreOgawa/All.h>

#include <cmath>
#include <cstdio>
#include <map>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

class MeshWriterTest : public WalkTest
{
protected:
    std::string Archive(const std::string& name) { return ScratchPath(name); }

    // A missing node is reported but null is still returned, so a test that reads from the result
    // should assert on it first.
    AtNode* Node(const std::string& name)
    {
        AtNode* node = AiNodeLookUpByName(name.c_str());
        EXPECT_NE(node, nullptr) << name;
        return node;
    }

    // Open and close are in frames relative to the current one. The walk finds the shutter through
    // the camera set in the options, so this has to run before Walk.
    void OpenShutter(float open, float close)
    {
        AtNode* camera = MakeNode("persp_camera", "camera");
        AiNodeSetFlt(camera, "shutter_start", open);
        AiNodeSetFlt(camera, "shutter_end", close);
        AiNodeSetPtr(AiUniverseGetOptions(), "camera", camera);
    }

    // Gives x, y, z of each point, key after key: 3 points with 2 keys make 18 floats. A missing
    // array gives an empty list.
    std::vector<float> Points(const AtNode* node)
    {
        std::vector<float> values;
        const AtArray* array = AiNodeGetArray(node, "vlist");
        for (AtUInt32 i = 0; array && i < array->nelements * array->nkeys; ++i)
        {
            const AtPoint p = AiArrayGetPnt(array, i);
            values.insert(values.end(), {p.x, p.y, p.z});
        }
        return values;
    }
};

// Lays points out as Points does, so that the two results can be compared directly.
std::vector<float> Flat(const std::vector<V3f>& points)
{
    std::vector<float> values;
    for (const V3f& p : points)
        values.insert(values.end(), {p.x, p.y, p.z});
    return values;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected)
{
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "element " << i;
}

// Five quads, a triangle, a pentagon and six quads, each face on points of
// its own numbered in order, with face-varying UVs indexed in reverse: runs of
// quads meet the other faces at every offset.
MeshData MixedFaces()
{
    MeshData d;
    d.counts = {4, 4, 4, 4, 4, 3, 5, 4, 4, 4, 4, 4, 4};
    int32_t next = 0;
    for (int32_t n : d.counts)
        for (int32_t v = 0; v < n; ++v, ++next)
        {
            d.positions.push_back(Imath::V3f(static_cast<float>(next), static_cast<float>(v), 0));
            d.indices.push_back(next);
            d.uvs.push_back(Imath::V2f(static_cast<float>(next), 0));
        }
    for (int32_t i = next - 1; i >= 0; --i)
        d.uvIndices.push_back(static_cast<uint32_t>(i));
    return d;
}

// values reversed within each face of the given sizes.
std::vector<unsigned> ReversedPerFace(const std::vector<int32_t>& counts, const std::vector<unsigned>& values)
{
    std::vector<unsigned> out;
    size_t at = 0;
    for (int32_t n : counts)
    {
        for (int32_t v = n - 1; v >= 0; --v)
            out.push_back(values[at + static_cast<size_t>(v)]);
        at += static_cast<size_t>(n);
    }
    return out;
}

// The expected lists are the node's arrays after writing, already reversed. data is a function, so
// the test can build the mesh once for writing and once more for comparing.
struct WindingCase
{
    const char* name;
    MeshData (*data)();
    std::vector<unsigned> nsides;
    std::vector<unsigned> vidxs;
    std::vector<unsigned> uvidxs;
    std::vector<unsigned> nidxs;
};

TEST_F(MeshWriterTest, FacesUvAndNormalIndicesAreReversedFaceByFace)
{
    const MeshData mixed = MixedFaces();
    const std::vector<unsigned> mixedSizes(mixed.counts.begin(), mixed.counts.end());
    const std::vector<unsigned> mixedPoints(mixed.indices.begin(), mixed.indices.end());
    const std::vector<unsigned> mixedVidxs = ReversedPerFace(mixed.counts, mixedPoints);
    const std::vector<unsigned> mixedUvidxs =
        ReversedPerFace(mixed.counts, std::vector<unsigned>(mixed.uvIndices.begin(), mixed.uvIndices.end()));
    const WindingCase cases[] = {
        {"triangle", Triangle, {3}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}},
        {"quad", Quad, {4}, {3, 2, 1, 0}, {0, 1, 2, 3}, {1, 0, 1, 0}},
        {"triangleAndQuad", TriangleAndQuad, {4, 3}, {3, 2, 1, 0, 2, 4, 1}, {3, 2, 1, 0, 2, 4, 1}, {3, 2, 1, 0, 2, 4, 1}},
        {"mixedFaces", MixedFaces, mixedSizes, mixedVidxs, mixedUvidxs, mixedVidxs},
    };
    const std::string path = Archive("winding.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        for (const WindingCase& c : cases)
        {
            MeshData d = c.data();
            if (d.normals.empty())
                d.normals = d.positions, d.normalScope = kVertexScope;
            WriteMesh(archive.getTop(), c.name, {d});
        }
    }
    Walk(path);
    for (const WindingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("/") + c.name;
        AtNode* source = Node(name + ":src");
        AtNode* instance = Node(name);
        ASSERT_TRUE(source && instance);
        EXPECT_EQ(UIntValues(source, "nsides"), c.nsides);
        EXPECT_EQ(UIntValues(source, "vidxs"), c.vidxs);
        EXPECT_EQ(UIntValues(source, "uvidxs"), c.uvidxs);
        EXPECT_EQ(UIntValues(source, "nidxs"), c.nidxs);
        // Positions and UV values keep their order.
        const MeshData d = c.data();
        EXPECT_EQ(Points(source), Flat(d.positions));
        const AtArray* uvlist = AiNodeGetArray(source, "uvlist");
        ASSERT_EQ(uvlist->nelements, d.uvs.size());
        EXPECT_EQ(AiArrayGetPnt2(uvlist, 1).x, d.uvs[1].x);
        EXPECT_EQ(AiNodeGetByte(source, "visibility"), 0);
        EXPECT_TRUE(AiNodeGetBool(source, "smoothing"));
        EXPECT_EQ(AiNodeGetPtr(instance, "node"), source);
        EXPECT_FALSE(AiNodeGetBool(instance, "inherit_xform"));
        EXPECT_EQ(AiNodeGetByte(instance, "visibility"), 255);
    }
    EXPECT_EQ(CollectedNames(),
              (std::vector<std::string>{"/triangle:src", "/triangle", "/quad:src", "/quad", "/triangleAndQuad:src",
                                        "/triangleAndQuad", "/mixedFaces:src", "/mixedFaces"}));
}

TEST_F(MeshWriterTest, KeyBeginsWithTheTimesDigestsAndOverrideHash)
{
    const std::string path = Archive("key.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        MeshData bare = Quad();
        bare.uvs.clear();
        WriteMesh(archive.getTop(), "bare", {bare});
        WriteMesh(archive.getTop(), "uvs", {Quad()});
    }
    IArchive archive = OpenArchive(path);
    ProcArgs plain("-frame 1");
    for (const char* name : {"bare", "uvs"})
    {
        SCOPED_TRACE(name);
        IPolyMesh mesh(archive.getTop(), name);
        Alembic::AbcCoreAbstract::ArraySampleKey positions, uvs;
        ASSERT_TRUE(mesh.getSchema().getPositionsProperty().getKey(positions, ISampleSelector()));
        std::string expected = "0:" + positions.digest.str() + ":";
        if (mesh.getSchema().getUVsParam().valid())
        {
            ASSERT_TRUE(mesh.getSchema().getUVsParam().getValueProperty().getKey(uvs, ISampleSelector()));
            expected += uvs.digest.str() + ":";
        }
        expected += "@b4e37009c5ce8c08|";
        const std::string key = PolyMeshCacheKey(mesh, ReadMeshInputs(mesh, plain), plain);
        EXPECT_EQ(key.substr(0, expected.size()), expected);
    }
}

TEST_F(MeshWriterTest, KeyOverridePartFollowsTheWritersMatchOnTheNodeName)
{
    const std::string path = Archive("keyOverrides.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OXform root = WriteXform(archive.getTop(), "root");
        WriteMesh(root, "geo", {Quad()});
    }
    IArchive archive = OpenArchive(path);
    IPolyMesh mesh(IObject(archive.getTop(), "root"), "geo");
    struct Case
    {
        const char* attributes;
        bool changesKey;
    } cases[] = {
        {R"({"geo": {"subdiv_iterations": 2}})", true},      // a substring of the node name
        {R"({"/root": {"disp_height": 0.5}})", true},        // a path prefix, as a substring
        {R"({"/root/geo": {"opaque": false}})", false},      // not a geometry parameter
        {R"({"other": {"subdiv_iterations": 2}})", false},   // no match
    };
    ProcArgs plain("-frame 1");
    const std::string base = PolyMeshCacheKey(mesh, ReadMeshInputs(mesh, plain), plain);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.attributes);
        ProcArgs args("-frame 1");
        ASSERT_TRUE(ParseJson(c.attributes, args.attributes));
        args.hasAttributes = true;
        args.attributeKeys = JsonMemberNames(args.attributes);
        EXPECT_EQ(PolyMeshCacheKey(mesh, ReadMeshInputs(mesh, args), args) != base, c.changesKey);
    }
}

TEST_F(MeshWriterTest, EqualContentSharesOneSourceWithinAndAcrossHolders)
{
    const std::string path = Archive("sharing.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        // The two transforms differ, but the meshes below them are equal. Placement belongs to the
        // instance, so it must not keep them from sharing.
        OXform a = WriteXform(archive.getTop(), "a", {Translation(1, 0, 0)});
        OXform b = WriteXform(archive.getTop(), "b", {Translation(2, 0, 0)});
        WriteMesh(a, "mesh", {Quad()});
        WriteMesh(b, "mesh", {Quad()});
        // Same positions and UV values, other faces: not the same geometry.
        MeshData fan = Quad();
        // The quad cut into the triangles 0 1 2 and 0 2 3. Its positions and UV values are
        // unchanged, so a key made from those two alone would wrongly match.
        fan.counts = {3, 3};
        fan.indices = {0, 1, 2, 0, 2, 3};
        fan.uvIndices = {0, 1, 2, 0, 2, 3};
        fan.normalIndices = {0, 0, 0, 0, 0, 0};
        WriteMesh(archive.getTop(), "fan", {fan});
        // Same content as a subdivision surface: another kind of node.
        WriteSubD(archive.getTop(), "subd", Quad());
    }
    Walk(path);
    const std::vector<AtNode*> sources = CollectedOfType("polymesh");
    // Four meshes give three sources: one for /a/mesh and /b/mesh together, one for the fan and
    // one for the subdivision surface.
    ASSERT_EQ(sources.size(), 3u);
    // The shared source is named after the mesh that was met first.
    AtNode* shared = Node("/a/mesh:src");
    EXPECT_EQ(AiNodeGetPtr(Node("/a/mesh"), "node"), shared);
    EXPECT_EQ(AiNodeGetPtr(Node("/b/mesh"), "node"), shared);
    EXPECT_NE(AiNodeGetPtr(Node("/fan"), "node"), shared);
    EXPECT_NE(AiNodeGetPtr(Node("/subd"), "node"), shared);
    EXPECT_STREQ(AiNodeGetStr(Node("/subd:src"), "subdiv_type"), "catclark");

    // A second holder with another prefix writes no geometry of its own.
    holder = MakeProcedural("second", "");
    // Walk makes a new collector but keeps the nodes of the first walk, so the sources are found
    // again and just the four instances are new.
    Walk(path, "-frame 1 -nameprefix two");
    EXPECT_TRUE(CollectedOfType("polymesh").empty());
    EXPECT_EQ(CollectedOfType("ginstance").size(), 4u);
    EXPECT_EQ(AiNodeGetPtr(Node("two/b/mesh"), "node"), shared);
}

// Velocities are per second and the archive runs at 24 frames per second, so 24 units per second
// move a point by 1 per frame. With the shutter open, the writer places two keys one frame apart
// along the velocity.
TEST_F(MeshWriterTest, VelocityMotionAddsOneKeyAlongTheVelocities)
{
    const std::string path = Archive("velocity.abc");
    MeshData moving = Triangle();
    moving.velocities = {V3f(24, 0, 0), V3f(0, 48, 0), V3f(0, 0, -24)};
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        WriteMesh(archive.getTop(), "m", {moving}, FrameSampling(archive));
    }
    const std::vector<float> p = Flat(moving.positions);
    const std::vector<float> v = Flat(moving.velocities);
    // The expected keys are p + scale * v * k for k = d and k = 1 + d, where d is the distance in
    // frames from the stored sample. For point 0 at frame 1.5, x is 0.5 and then 1.5.
    auto keys = [&](float scale, float d) {
        std::vector<float> out;
        for (float k : {d, 1.0f + d})
            for (size_t i = 0; i < p.size(); ++i)
                out.push_back(p[i] + scale * v[i] * k);
        return out;
    };
    // A scaleVelocity of 0 means the holder does not get the parameter. In the last case the 3 in
    // 3 / 24 equals 2 * 3 * 0.5, the product of both overrides and scaleVelocity.
    struct Case
    {
        const char* name;
        std::string data;
        const char* attributes;
        float scaleVelocity;
        std::vector<float> expected;
    } cases[] = {
        {"on the sample", "-frame 1", "", 0.0f, keys(1.0f / 24, 0.0f)},
        {"half a frame past it", "-frame 1.5", "", 0.0f, keys(1.0f / 24, 0.5f)},
        {"with multipliers", "-frame 1", R"({"/m": {"velocity_multiplier": 2}, "m": {"velocity_multiplier": 3}})",
         0.5f, keys(3.0f / 24, 0.0f)},
    };
    OpenShutter(0.0f, 0.5f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new holder for each case, so that parameters declared for the one before do not carry
        // over.
        AiNodeDestroy(holder);
        holder = MakeProcedural("holder", "");
        if (*c.attributes)
            DeclareString(holder, "attributes", c.attributes);
        if (c.scaleVelocity != 0.0f)
        {
            AiNodeDeclare(holder, "scaleVelocity", "constant FLOAT");
            AiNodeSetFlt(holder, "scaleVelocity", c.scaleVelocity);
        }
        // The position of the case serves as its name prefix, which keeps the node names of the
        // three walks apart.
        Walk(path, c.data + " -nameprefix " + std::to_string(&c - cases));
        const std::vector<AtNode*> sources = CollectedOfType("polymesh");
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(AiNodeGetArray(sources[0], "vlist")->nkeys, 2);
        ExpectNear(Points(sources[0]), c.expected);
        // The key times are relative to the frame rendered, so they stay 0 and 1 even at frame
        // 1.5; the half frame shows in the positions instead.
        EXPECT_EQ(FloatValues(sources[0], "deform_time_samples"), (std::vector<float>{0.0f, 1.0f}));
        // The normals get as many keys as the positions.
        EXPECT_EQ(AiNodeGetArray(sources[0], "nlist")->nkeys, 2);
    }
}

// The velocities are valid, but a shutter that opens and closes at the same moment leaves no
// motion to show, so the stored positions are written unmoved.
TEST_F(MeshWriterTest, AClosedShutterWritesOnePositionKey)
{
    const std::string path = Archive("velocityClosed.abc");
    MeshData moving = Triangle();
    moving.velocities = {V3f(24, 0, 0), V3f(0, 48, 0), V3f(0, 0, -24)};
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        WriteMesh(archive.getTop(), "m", {moving}, FrameSampling(archive));
    }
    OpenShutter(0.25f, 0.25f);
    Walk(path);
    AtNode* source = Node("/m:src");
    EXPECT_EQ(AiNodeGetArray(source, "vlist")->nkeys, 1);
    EXPECT_EQ(Points(source), Flat(moving.positions));
}

TEST_F(MeshWriterTest, DeformingMeshWritesOneKeyPerSampleInsideTheShutter)
{
    const std::string path = Archive("deform.abc");
    std::vector<MeshData> samples;
    // Sample f sits at z = f, so the z of a key tells which sample it came from.
    for (int f = 0; f < 5; ++f)
        samples.push_back(Moved(Triangle(), V3f(0, 0, static_cast<float>(f))));
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        WriteMesh(archive.getTop(), "m", samples, FrameSampling(archive));
    }
    OpenShutter(0.0f, 2.0f);
    // Samples 0 to 4 lie at frames 1 to 5. A shutter from 0 to 2 at frame 2 spans frames 2 to 4,
    // which are samples 1 to 3, both ends included.
    Walk(path, "-frame 2");
    AtNode* source = Node("/m:src");
    const AtArray* vlist = AiNodeGetArray(source, "vlist");
    ASSERT_EQ(vlist->nkeys, 3);
    // Times count from the rendered frame, not from the start of the archive.
    EXPECT_EQ(FloatValues(source, "deform_time_samples"), (std::vector<float>{0.0f, 1.0f, 2.0f}));
    std::vector<float> expected;
    for (int f = 1; f <= 3; ++f)
    {
        const std::vector<float> key = Flat(samples[static_cast<size_t>(f)].positions);
        expected.insert(expected.end(), key.begin(), key.end());
    }
    ExpectNear(Points(source), expected);
    EXPECT_EQ(AiNodeGetArray(source, "nlist")->nkeys, 3);
}

TEST_F(MeshWriterTest, UvArchiveFindsTheLastNameWithDeformed)
{
    const std::string path = Archive("uvMain.abc");
    const std::string uvPath = Archive("uvSource.abc");
    // The positions are the same as in the main archive, so UV values and indices are what shows
    // where the UVs came from. The values are exact binary fractions and can be compared without a
    // tolerance.
    MeshData other = Triangle();
    other.uvs = {V2f(0.5f, 0.5f), V2f(0.25f, 0.75f), V2f(0.125f, 0.875f)};
    other.uvIndices = {0, 1, 2};
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OXform a = WriteXform(archive.getTop(), "a");
        WriteMesh(a, "b", {Triangle()});
        OXform c = WriteXform(archive.getTop(), "c");
        WriteMesh(c, "d", {Triangle()});
    }
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), uvPath);
        OXform a = WriteXform(archive.getTop(), "a");
        WriteMesh(a, "bDeformed", {other});
        // A parent with "Deformed" is never tried.
        OXform c = WriteXform(archive.getTop(), "cDeformed");
        WriteMesh(c, "d", {other});
    }
    DeclareString(holder, "uvsArchive", uvPath);
    // /a/b is paired with /a/bDeformed. /c/d finds no partner, since the UV archive has that mesh
    // below cDeformed, and so it keeps its own UVs.
    Walk(path);
    const AtArray* found = AiNodeGetArray(Node("/a/b:src"), "uvlist");
    EXPECT_EQ(AiArrayGetPnt2(found, 1).y, 0.75f);
    // The other archive's indices 0 1 2 reversed; the mesh's own 2 0 1 would have given 1 0 2.
    EXPECT_EQ(UIntValues(Node("/a/b:src"), "uvidxs"), (std::vector<unsigned>{2, 1, 0}));
    const AtArray* own = AiNodeGetArray(Node("/c/d:src"), "uvlist");
    EXPECT_EQ(AiArrayGetPnt2(own, 1).y, 0.0f);
    // The two meshes share positions but not UVs.
    EXPECT_NE(AiNodeGetPtr(Node("/a/b"), "node"), AiNodeGetPtr(Node("/c/d"), "node"));
}

TEST_F(MeshWriterTest, FaceSetsMarkFacesAndTakeTheirOwnShaders)
{
    const std::string path = Archive("faceSets.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OXform geo = WriteXform(archive.getTop(), "geo");
        // Face 0 is the quad and face 1 the triangle. The mesh has no face 7.
        WriteMesh(geo, "mesh", {TriangleAndQuad()}, 0, {{"fs1", {1}}, {"fs2", {0, 7}}});
        // The shift in z gives this mesh other positions, so it gets a source of its own instead
        // of sharing the one above.
        WriteMesh(geo, "plain", {Moved(TriangleAndQuad(), V3f(0, 0, 1))}, 0, {{"fs1", {1}}, {"fs2", {0}}});
    }
    AtNode* shaderA = MakeNode("standard", "shA");
    AtNode* shaderB = MakeNode("standard", "shB");
    // fs1 is assigned by its own path. fs2 has no entry and takes the shader of the mesh it
    // belongs to.
    DeclareString(holder, "shadersAssignation", R"({"shA": ["/geo/mesh/fs1"], "shB": ["/geo/mesh"]})");
    AiStandinMessageCapture capture;
    Walk(path);
    AtNode* mesh = Node("/geo/mesh");
    const AtArray* shaders = AiNodeGetArray(mesh, "shader");
    // One shader per face set, in the order of the sets, so that shidxs can be used as an index
    // into this array.
    ASSERT_EQ(shaders->nelements, 2u);
    EXPECT_EQ(AiArrayGetPtr(shaders, 0), shaderA);
    EXPECT_EQ(AiArrayGetPtr(shaders, 1), shaderB);
    // Face 7 does not exist: the warning, and face 0 is still marked.
    EXPECT_EQ(UIntValues(Node("/geo/mesh:src"), "shidxs"), (std::vector<unsigned>{1, 0}));
    EXPECT_EQ(CountLines(capture, AI_LOG_WARNINGS, "Face set is higher than nsides side"), 1u);

    // Nothing assigned to /geo/plain: a "utility" node per face set.
    const AtArray* fallback = AiNodeGetArray(Node("/geo/plain"), "shader");
    // The assignments name only /geo/mesh, so this mesh has to make up its shaders itself, each
    // named after its face set.
    ASSERT_EQ(fallback->nelements, 2u);
    AtNode* utility = static_cast<AtNode*>(AiArrayGetPtr(fallback, 1));
    ASSERT_NE(utility, nullptr);
    EXPECT_STREQ(AiNodeGetName(utility), "/geo/plain/fs2");
    EXPECT_TRUE(AiNodeIs(utility, "utility"));
    const std::vector<std::string> names = CollectedNames();
    // The made-up shaders must be collected as well, or the procedural would not hand them on with
    // the mesh.
    EXPECT_NE(std::find(names.begin(), names.end(), "/geo/plain/fs1"), names.end());
}

// Describes what a damaged mesh should lead to: refused altogether, written without the array that
// does not fit, or, with a null warning, written without complaint.
struct DamagedCase
{
    const char* name;
    MeshData (*data)();
    const char* warning; // part of the one warning expected
    bool written;
    const char* missing; // a parameter left out, or null
};

// One face with n corners along a unit circle. The step of 0.01 radians keeps the points apart for
// the sizes used here: 300 corners cover 3 radians, less than half a turn.
MeshData WideFace(int n)
{
    MeshData d;
    for (int i = 0; i < n; ++i)
        d.positions.push_back(V3f(std::cos(i * 0.01f), std::sin(i * 0.01f), 0));
    d.counts = {n};
    for (int i = 0; i < n; ++i)
        d.indices.push_back(i);
    return d;
}

TEST_F(MeshWriterTest, DamagedTopologyRefusesTheObjectAndMisfitsAreLeftOut)
{
    const DamagedCase cases[] = {
        {"face255", [] { return WideFace(255); }, nullptr, true, nullptr},
        {"face256", [] { return WideFace(256); }, "has a face of 256 vertices", false, nullptr},
        {"negativeCount",
         [] {
             MeshData d = Triangle();
             d.counts = {-3};
             return d;
         },
         "negative vertex count", false, nullptr},
        {"indexPastPoints",
         [] {
             MeshData d = Triangle();
             d.indices = {0, 1, 3};
             return d;
         },
         "face index 3 lies outside its 3 points", false, nullptr},
        {"negativeIndex",
         [] {
             MeshData d = Triangle();
             d.indices = {0, -1, 2};
             return d;
         },
         "face index -1 lies outside its 3 points", false, nullptr},
        {"countsMissIndices",
         [] {
             MeshData d = Triangle();
             d.counts = {4};
             return d;
         },
         "its faces have 4 vertices but 3 face indices", false, nullptr},
        {"uvIndexPastValues",
         [] {
             MeshData d = Triangle();
             d.uvIndices = {0, 1, 5};
             return d;
         },
         "its UVs do not fit", true, "uvlist"},
        {"tooFewNormalIndices",
         [] {
             MeshData d = Triangle();
             d.normalIndices = {0, 1};
             return d;
         },
         "its normals do not fit", true, "nlist"},
    };
    const std::string path = Archive("damaged.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        for (const DamagedCase& c : cases)
            WriteMesh(archive.getTop(), c.name, {c.data()});
    }
    AiStandinMessageCapture capture;
    Walk(path);
    const std::vector<std::string> warnings = capture.Lines(AI_LOG_WARNINGS);
    for (const DamagedCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("/") + c.name;
        EXPECT_EQ(AiNodeLookUpByName((name + ":src").c_str()) != nullptr, c.written);
        EXPECT_EQ(AiNodeLookUpByName(name.c_str()) != nullptr, c.written);
        size_t matching = 0;
        for (const std::string& line : warnings)
            if (line.find(name + ":") != std::string::npos || line.find(name + " ") != std::string::npos)
            {
                ++matching;
                if (c.warning)
                {
                    EXPECT_NE(line.find(c.warning), std::string::npos) << line;
                }
            }
        EXPECT_EQ(matching, c.warning ? 1u : 0u);
        if (c.missing)
        {
            EXPECT_EQ(AiNodeGetArray(Node(name + ":src"), c.missing)->nelements, 0u);
        }
    }
}

TEST_F(MeshWriterTest, VelocitiesThatDoNotFitThePointsLeaveOneKey)
{
    const std::string path = Archive("badVelocity.abc");
    MeshData moving = Triangle();
    // One velocity for three points.
    moving.velocities = {V3f(24, 0, 0)};
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        WriteMesh(archive.getTop(), "m", {moving}, FrameSampling(archive));
    }
    // The shutter is open, so velocities that fit would have given a second key; a single key
    // shows they were left out.
    OpenShutter(0.0f, 0.5f);
    AiStandinMessageCapture capture;
    Walk(path);
    EXPECT_EQ(AiNodeGetArray(Node("/m:src"), "vlist")->nkeys, 1);
    EXPECT_EQ(CountLines(capture, AI_LOG_WARNINGS, "[ABC] /m: its velocities do not fit the mesh and are left out"),
              1u);
}

TEST_F(MeshWriterTest, OverridesShapeTheSourceAndSubdivisionStaysCatclark)
{
    const std::string path = Archive("overrides.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        WriteMesh(archive.getTop(), "smooth", {Triangle()});
        // Moved so that its positions differ from those of "smooth" and the two cannot be taken
        // for the same geometry.
        WriteMesh(archive.getTop(), "flat", {Moved(Triangle(), V3f(1, 0, 0))});
        WriteSubD(archive.getTop(), "subd", Quad());
    }
    DeclareString(holder, "attributes",
                  R"({"smooth": {"subdiv_type": "catclark", "subdiv_iterations": 3, "disp_height": 0.5},
                      "flat": {"subdiv_type": "none", "smoothing": false},
                      "subd": {"subdiv_type": "linear"}})");
    // Made before the walk, which looks the assigned shader up by its name.
    AtNode* displacement = MakeNode("flat", "bumps");
    DeclareString(holder, "displacementsAssignation", R"({"bumps": ["/smooth"]})");
    Walk(path);
    AtNode* smooth = Node("/smooth:src");
    EXPECT_STREQ(AiNodeGetStr(smooth, "subdiv_type"), "catclark");
    EXPECT_EQ(AiNodeGetByte(smooth, "subdiv_iterations"), 3);
    EXPECT_FLOAT_EQ(AiNodeGetFlt(smooth, "disp_height"), 0.5f);
    // The mesh stores normals, but they are left out once it is subdivided. "flat", with
    // subdivision off, keeps its three.
    EXPECT_EQ(AiNodeGetArray(smooth, "nlist")->nelements, 0u);
    const AtArray* dispMap = AiNodeGetArray(smooth, "disp_map");
    ASSERT_EQ(dispMap->nelements, 1u);
    EXPECT_EQ(AiArrayGetPtr(dispMap, 0), displacement);
    AtNode* flat = Node("/flat:src");
    EXPECT_FALSE(AiNodeGetBool(flat, "smoothing"));
    EXPECT_EQ(AiNodeGetArray(flat, "nlist")->nelements, 3u);
    // The "linear" override has no effect on a surface that was stored as a subdivision surface.
    EXPECT_STREQ(AiNodeGetStr(Node("/subd:src"), "subdiv_type"), "catclark");
}

TEST_F(MeshWriterTest, MeshLightsNeedTheMeshInstance)
{
    const std::string path = Archive("meshLight.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        WriteMesh(archive.getTop(), "lamp", {Triangle()});
        // 300 vertices are more than a face may have, so this mesh is refused and never gets an
        // instance.
        WriteMesh(archive.getTop(), "broken", {WideFace(300)});
    }
    // The string "false" counts as true, so the lamp does become a mesh light.
    DeclareString(holder, "attributes",
                  R"({"/lamp": {"convert_to_mesh_light": "false"}, "/broken": {"convert_to_mesh_light": true}})");
    AiStandinMessageCapture capture;
    Walk(path);
    AtNode* light = Node("/lamp:Meshlight");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(AiNodeIs(light, "mesh_light"));
    // The light refers to the visible instance, not to the hidden source, which is why a mesh
    // without an instance cannot have one.
    EXPECT_EQ(AiNodeGetPtr(light, "mesh"), Node("/lamp"));
    EXPECT_EQ(AiNodeLookUpByName("/broken:Meshlight"), nullptr);
    EXPECT_EQ(CountLines(capture, AI_LOG_WARNINGS, "[ABC] /broken has no mesh instance; its mesh light is not emitted"),
              1u);
}

} // namespace

namespace
{

// 260 faces with a face set each go past the 256 that a byte index can tell apart. The mesh is
// handed straight to ProcessPolyMesh with a null holder, so the writer must also manage without
// one.
TEST_F(MeshWriterTest, FaceSetsPastTheByteRangeAreNotMarkedAndNoHolderIsNeeded)
{
    const std::string path = Archive("manyFaceSets.abc");
    MeshData strip;
    std::map<std::string, std::vector<int32_t>> faceSets;
    const int faces = 260;
    for (int f = 0; f < faces; ++f)
    {
        // Each triangle brings its own three points, so face f uses the points 3f to 3f + 2.
        const int32_t base = static_cast<int32_t>(strip.positions.size());
        strip.positions.insert(strip.positions.end(), {V3f(f, 0, 0), V3f(f + 1.0f, 0, 0), V3f(f, 1, 0)});
        strip.counts.push_back(3);
        strip.indices.insert(strip.indices.end(), {base, base + 1, base + 2});
        char name[16];
        // The zero padding makes name order equal to number order in the map: "set010" comes after
        // "set009", whereas "set10" would come before "set9". Face f therefore belongs to set
        // number f.
        std::snprintf(name, sizeof name, "set%03d", f);
        faceSets[name] = {f};
    }
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        WriteMesh(archive.getTop(), "strip", {strip}, 0, faceSets);
    }
    // Without a holder, a node collector or a node cache.
    IArchive archive = OpenArchive(path);
    IPolyMesh mesh(archive.getTop(), "strip");
    ProcArgs bare("-frame 1");
    AiStandinMessageCapture capture;
    // Called directly instead of through Walk, so no archive traversal prepares the args.
    ProcessPolyMesh(mesh, bare, nullptr);
    AtNode* instance = AiNodeLookUpByName("/strip");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(AiNodeGetByte(instance, "visibility"), 255);
    // The shader array still has an entry for all 260 sets; the limit applies to the marks on the
    // faces.
    EXPECT_EQ(AiNodeGetArray(instance, "shader")->nelements, static_cast<AtUInt32>(faces));
    const std::vector<unsigned> shidxs = UIntValues(AiNodeLookUpByName("/strip:src"), "shidxs");
    ASSERT_EQ(shidxs.size(), static_cast<size_t>(faces));
    EXPECT_EQ(shidxs[1], 1u);
    EXPECT_EQ(shidxs[255], 255u);
    // Faces 256 to 259 belong to sets that are not marked and keep index 0, which is the first
    // set's shader. Set 255 is the last that can be marked.
    EXPECT_EQ(shidxs[256], 0u);
    EXPECT_EQ(shidxs[259], 0u);
    // The whole list is compared, so there is one warning for the mesh and not one for each set
    // past the limit.
    EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS),
              std::vector<std::string>{"[ABC] /strip has 260 face sets: those after the first 256 are not marked"});
}

} // namespace
