// What every emitted node receives besides its geometry: arbitrary geometry
// parameters, the holder's user parameters and the transform samples.

#include "MeshFixtures.h"

#include "writers/ArbGeomParams.h"
#include "walk/OpenArchive.h"
#include "writers/ProceduralUserParams.h"
#include "writers/NodeParameters.h"
#include "writers/WriteTransform.h"

#include <Alembic/AbcCoreOgawa/All.h>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

// Writes one sample of a geometry parameter. Passing indices makes it an indexed parameter;
// without them the values stand for themselves. Alembic's array samples point at the caller's
// memory without owning it, so the vectors must live until set() has returned.
template <class PARAM, class VALUE>
void SetParam(OCompoundProperty arb, const std::string& name, GeometryScope scope, const std::vector<VALUE>& values,
              const std::vector<uint32_t>& indices = {}, size_t arrayExtent = 1)
{
    PARAM param(arb, name, !indices.empty(), scope, arrayExtent);
    typename PARAM::sample_type sample;
    sample.setVals(typename PARAM::prop_type::sample_type(values.data(), values.size()));
    if (!indices.empty())
        sample.setIndices(UInt32ArraySample(indices.data(), indices.size()));
    sample.setScope(scope);
    param.set(sample);
}

// /params: a triangle and a quad (7 face vertices) with one parameter of each
// kind the walk handles, and a few it must leave alone.
std::string WriteParamArchive()
{
    const std::string path = ScratchPath("params.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    MeshData d;
    // No point is shared between the faces, so there are seven points and seven face vertices.
    // Vertex, varying and face-varying parameters can therefore all hold seven values.
    d.positions = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(0, 1, 0), V3f(2, 0, 0), V3f(3, 0, 0), V3f(3, 1, 0), V3f(2, 1, 0)};
    d.counts = {3, 4};
    d.indices = {0, 1, 2, 3, 4, 5, 6};
    OPolyMesh mesh = WriteMesh(archive.getTop(), "params", {d});
    OCompoundProperty arb = mesh.getSchema().getArbGeomParams();
    // The values go into a vector of Alembic's bool_t, since std::vector<bool> packs its bits and
    // has no data() pointer to hand to the sample.
    const bool yes[1] = {true};
    // The names carry a prefix that is removed on the way: this one ends up as "matte", which the
    // instance node has built in, the next as "weight", which has to be declared.
    SetParam<OBoolGeomParam>(arb, "mtoa_constant_matte", kConstantScope, std::vector<Alembic::Util::bool_t>(yes, yes + 1));
    SetParam<OFloatGeomParam>(arb, "mtoa_constant_weight", kConstantScope, std::vector<float>{0.25f});
    SetParam<ODoubleGeomParam>(arb, "pscale", kConstantScope, std::vector<double>{2.5});
    SetParam<OInt32GeomParam>(arb, "id", kConstantScope, std::vector<int32_t>{7});
    SetParam<OC3fGeomParam>(arb, "Cd", kFacevaryingScope,
                            std::vector<C3f>{C3f(1, 0, 0), C3f(0, 1, 0), C3f(0, 0, 1), C3f(1, 1, 1), C3f(0, 0, 0),
                                             C3f(1, 1, 0), C3f(0, 1, 1)},
                            {0, 1, 2, 3, 4, 5, 6});
    SetParam<OP3fGeomParam>(arb, "rest", kVertexScope, d.positions);
    SetParam<OFloatGeomParam>(arb, "width", kVaryingScope, std::vector<float>(7, 0.5f));
    // Three floats with an extent of 3 form one constant element, not three.
    SetParam<OFloatGeomParam>(arb, "triple", kConstantScope, std::vector<float>{1, 2, 3}, {}, 3);
    // "name" and "node" are parameters of the instance itself. Taking them from the archive would
    // rename it or point it away from its source.
    SetParam<OStringGeomParam>(arb, "name", kConstantScope, std::vector<std::string>{"renamed"});
    SetParam<OStringGeomParam>(arb, "node", kConstantScope, std::vector<std::string>{"elsewhere"});
    // Uniform scope means one value per face, hence two strings for the triangle and the quad.
    SetParam<OStringGeomParam>(arb, "look", kUniformScope, std::vector<std::string>{"a", "b"});
    SetParam<OUInt32GeomParam>(arb, "count", kConstantScope, std::vector<uint32_t>{3});
    // Face-varying without indices, unlike Cd. Its values equal their positions, so the curves
    // test can read from the result which ones were kept.
    SetParam<OFloatGeomParam>(arb, "fvw", kFacevaryingScope, std::vector<float>{0, 1, 2, 3, 4, 5, 6});
    return path;
}

class NodeParametersTest : public WalkTest
{
protected:
    const AtUserParamEntry* User(const AtNode* node, const char* name)
    {
        return AiNodeLookUpUserParameter(node, name);
    }
    // Rebuilds the declaration string of a user parameter, such as "varying FLOAT", or gives an
    // empty string if there is none. For an array it names the element type, so the category alone
    // tells a single value from a list.
    std::string Declaration(const AtNode* node, const char* name)
    {
        const AtUserParamEntry* entry = User(node, name);
        if (!entry)
            return "";
        // Indexed by Arnold's category number, so the order must follow that enum.
        static const char* const categories[] = {"undefined", "constant", "uniform", "varying", "indexed"};
        const int type = AiUserParamGetType(entry) == AI_TYPE_ARRAY ? AiUserParamGetArrayType(entry)
                                                                     : AiUserParamGetType(entry);
        return std::string(categories[AiUserParamGetCategory(entry)]) + " " +
               AiParamGetTypeName(static_cast<AtByte>(type));
    }
};

TEST_F(NodeParametersTest, ArchiveParametersReachTheSourceAndTheInstance)
{
    Walk(WriteParamArchive());
    AtNode* source = AiNodeLookUpByName("/params:src");
    AtNode* instance = AiNodeLookUpByName("/params");
    // Stops here if either node is missing, since the checks below read from both pointers.
    ASSERT_TRUE(source && instance);

    // A name the node type has takes the value; no user parameter appears.
    EXPECT_TRUE(AiNodeGetBool(instance, "matte"));
    EXPECT_EQ(User(instance, "matte"), nullptr);
    EXPECT_EQ(Declaration(instance, "weight"), "constant FLOAT");
    EXPECT_FLOAT_EQ(AiNodeGetFlt(instance, "weight"), 0.25f);
    // Written as a double in the archive, stored as a float on the node.
    EXPECT_EQ(Declaration(instance, "pscale"), "constant FLOAT");
    EXPECT_FLOAT_EQ(AiNodeGetFlt(instance, "pscale"), 2.5f);
    EXPECT_EQ(AiNodeGetInt(instance, "id"), 7);

    // Indexed face-varying colours: unique values and indices in the mesh's winding.
    EXPECT_EQ(Declaration(source, "Cd"), "indexed RGB");
    EXPECT_EQ(AiNodeGetArray(source, "Cd")->nelements, 7u);
    // Each face is reversed within its own range: the triangle's 0, 1, 2 becomes 2, 1, 0 and the
    // quad's 3 to 6 becomes 6, 5, 4, 3.
    EXPECT_EQ(UIntValues(source, "Cdidxs"), (std::vector<unsigned>{2, 1, 0, 6, 5, 4, 3}));
    // Face-varying and varying data belong to the source's geometry and are not repeated on the
    // instance. The unindexed face-varying "fvw" is not even declared on the mesh.
    EXPECT_EQ(User(instance, "Cd"), nullptr);
    EXPECT_EQ(User(instance, "width"), nullptr);
    EXPECT_EQ(User(source, "fvw"), nullptr);

    // Vertex scope is written on the instance too.
    EXPECT_EQ(Declaration(instance, "rest"), "varying POINT");
    EXPECT_EQ(AiNodeGetArray(instance, "rest")->nelements, 7u);
    EXPECT_EQ(Declaration(source, "width"), "varying FLOAT");
    EXPECT_EQ(Declaration(instance, "look"), "uniform STRING");

    // Left alone: an array extent of 3, unsigned integers, and the names.
    EXPECT_EQ(User(instance, "triple"), nullptr);
    EXPECT_EQ(User(instance, "count"), nullptr);
    EXPECT_STREQ(AiNodeGetName(instance), "/params");
    EXPECT_STREQ(AiNodeGetName(source), "/params:src");
    EXPECT_EQ(AiNodeGetPtr(instance, "node"), source);
}

TEST_F(NodeParametersTest, ASecondPassSetsOwnParametersAgainAndDeclaresNothing)
{
    const std::string path = WriteParamArchive();
    IArchive archive = OpenArchive(path);
    IPolyMesh mesh(archive.getTop(), "params");
    AtNode* node = MakeNode("ginstance", "target");
    // Declared beforehand with a value other than the archive's 0.25, so that an overwrite would
    // show. The 9 must survive: a user parameter already on the node wins.
    AiNodeDeclare(node, "weight", "constant FLOAT");
    AiNodeSetFlt(node, "weight", 9.0f);
    AddArbitraryGeomParams(mesh.getSchema().getArbGeomParams(), ISampleSelector(), node);
    EXPECT_FLOAT_EQ(AiNodeGetFlt(node, "weight"), 9.0f);
    // Undoes what the first pass wrote, so the true found at the end can only come from the
    // second. Parameters built into the type are set on every pass, unlike declared ones.
    AiNodeSetBool(node, "matte", false);
    AddArbitraryGeomParams(mesh.getSchema().getArbGeomParams(), ISampleSelector(), node);
    EXPECT_TRUE(AiNodeGetBool(node, "matte"));
}

TEST_F(NodeParametersTest, FaceVaryingValuesOnCurvesAreThinnedLikeTheRadii)
{
    const std::string path = WriteParamArchive();
    IArchive archive = OpenArchive(path);
    IPolyMesh mesh(archive.getTop(), "params");
    // Every parameter in the archive except "fvw". Passed as the names to skip, it leaves that one
    // alone on the curves node.
    std::set<std::string> others;
    for (const char* name : {"mtoa_constant_matte", "mtoa_constant_weight", "pscale", "id", "Cd", "rest", "width",
                             "triple", "name", "node", "look", "count"})
        others.insert(name);
    // The expected values are also the indices kept from 0 to 6. Bezier steps by three: 0, 3, 6.
    // In the catmull-rom case the two-point curve yields nothing but still uses up values 0 and 1,
    // so the five-point curve starts at 2 and gives 2, 4, 6. Linear keeps all seven.
    struct Case
    {
        const char* basis;
        std::vector<unsigned> numPoints;
        unsigned radii;
        std::vector<float> expected;
    } cases[] = {
        {"bezier", {7}, 3, {0, 3, 6}},
        {"b-spline", {5}, 3, {0, 2, 4}},
        {"catmull-rom", {2, 5}, 3, {2, 4, 6}},
        {"linear", {7}, 7, {0, 1, 2, 3, 4, 5, 6}},
        {"bezier", {7}, 1, {0}}, // never more values than radii
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.basis);
        // The case's index goes into the name because "bezier" occurs twice and node names should
        // differ.
        AtNode* curves = MakeNode("curves", std::string("curves_") + std::to_string(&c - cases));
        AiNodeSetStr(curves, "basis", c.basis);
        AiNodeSetArray(curves, "num_points",
                       AiArrayConvert(static_cast<AtUInt32>(c.numPoints.size()), 1, AI_TYPE_UINT, c.numPoints.data()));
        // Just the number of radii matters here, so the elements are left unset. Basis, point
        // counts and radii must all be on the node before the call, which thins the values
        // according to them.
        AiNodeSetArray(curves, "radius", AiArrayAllocate(c.radii, 1, AI_TYPE_FLOAT));
        AddArbitraryGeomParams(mesh.getSchema().getArbGeomParams(), ISampleSelector(), curves, &others);
        EXPECT_EQ(FloatValues(curves, "fvw"), c.expected);
    }
}

TEST(ArnoldDeclarationTest, CategoryFollowsTheScopeAndTheNodeType)
{
    // Uses no fixture, so the test opens and closes the Arnold session itself.
    AiBegin();
    AtNode* points = AiNode("points");
    AtNode* mesh = AiNode("polymesh");
    // The same scope can give different categories: constant and varying become uniform on points,
    // while vertex scope becomes varying there. An unknown scope falls back to constant, doubles
    // are declared as FLOAT, and a type that cannot be declared gives an empty string.
    struct Case
    {
        int scope;
        AtNode* node;
        bool indexed;
        int type;
        const char* expected;
    } cases[] = {
        {kConstantScope, mesh, false, AI_TYPE_FLOAT, "constant FLOAT"},
        {kConstantScope, points, false, AI_TYPE_RGB, "uniform RGB"},
        {kUniformScope, mesh, false, AI_TYPE_INT, "uniform INT"},
        {kVaryingScope, mesh, false, AI_TYPE_VECTOR, "varying VECTOR"},
        {kVaryingScope, points, false, AI_TYPE_VECTOR, "uniform VECTOR"},
        {kVertexScope, points, false, AI_TYPE_POINT, "varying POINT"},
        {kFacevaryingScope, mesh, true, AI_TYPE_POINT2, "indexed POINT2"},
        {kFacevaryingScope, mesh, false, kArbTypeDouble, "varying FLOAT"},
        {kUnknownScope, points, false, AI_TYPE_MATRIX, "constant MATRIX"},
        {kConstantScope, mesh, false, AI_TYPE_BOOLEAN, "constant BOOL"},
        {kConstantScope, mesh, false, AI_TYPE_UINT, ""},
        {kConstantScope, mesh, false, AI_TYPE_NODE, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetArnoldDeclaration(c.scope, c.type, c.node, c.indexed), c.expected)
            << c.scope << " " << c.type;
    EXPECT_EQ(StripConstantPrefix("mtoa_constant_tags"), "tags");
    // Only the first occurrence is removed, wherever it stands: "my_" and "x_mtoa_constant_"
    // remain and are joined.
    EXPECT_EQ(StripConstantPrefix("my_mtoa_constant_x_mtoa_constant_"), "my_x_mtoa_constant_");
    EXPECT_EQ(StripConstantPrefix("plain"), "plain");
    AiEnd();
}

TEST_F(NodeParametersTest, HolderUserParametersAreCopiedExceptItsControls)
{
    // Two of these three are controls of the holder and must not reach the target. "jsonFile" is
    // copied like an ordinary parameter.
    DeclareString(holder, "Tindrals", "materials.abc");
    DeclareBool(holder, "skipShaders", true);
    DeclareString(holder, "jsonFile", "looks.json");
    AiNodeDeclare(holder, "layer", "uniform INT");
    AiNodeSetInt(holder, "layer", 4);
    // Unsigned integers and arrays are not carried over, so neither of these two may appear on the
    // target.
    AiNodeDeclare(holder, "mask", "constant UINT");
    AiNodeDeclare(holder, "list", "constant ARRAY FLOAT");
    // A user parameter named like a parameter of the target's type sets that one.
    DeclareBool(holder, "inherit_xform", true);
    AiNodeDeclare(holder, "tint", "constant RGB");
    AiNodeSetRGB(holder, "tint", 0.5f, 0.25f, 1.0f);
    DeclareString(holder, "kept", "holder");

    AtNode* target = MakeNode("ginstance", "target");
    // Declared before the copy to create a clash. The target's own "archive" must remain, whereas
    // the built-in inherit_xform set below is overwritten by the holder's true.
    AiNodeDeclare(target, "kept", "constant STRING");
    AiNodeSetStr(target, "kept", "archive");
    AiNodeSetBool(target, "inherit_xform", false);
    CopyProceduralUserParams(holder, target);

    EXPECT_EQ(Declaration(target, "jsonFile"), "constant STRING");
    EXPECT_STREQ(AiNodeGetStr(target, "jsonFile"), "looks.json");
    EXPECT_EQ(User(target, "Tindrals"), nullptr);
    EXPECT_EQ(User(target, "skipShaders"), nullptr);
    EXPECT_EQ(Declaration(target, "layer"), "uniform INT");
    EXPECT_EQ(AiNodeGetInt(target, "layer"), 4);
    EXPECT_EQ(User(target, "mask"), nullptr);
    EXPECT_EQ(User(target, "list"), nullptr);
    EXPECT_TRUE(AiNodeGetBool(target, "inherit_xform"));
    EXPECT_EQ(User(target, "inherit_xform"), nullptr);
    EXPECT_FLOAT_EQ(AiNodeGetRGB(target, "tint").g, 0.25f);
    EXPECT_STREQ(AiNodeGetStr(target, "kept"), "archive");

    // The exclusion holds for the name together with its type.
    AtNode* other = MakeProcedural("other", "");
    DeclareString(other, "skipShaders", "text");
    AtNode* second = MakeNode("ginstance", "second");
    CopyProceduralUserParams(other, second);
    EXPECT_STREQ(AiNodeGetStr(second, "skipShaders"), "text");
    // A null on either side must be accepted and do nothing; the test passes here by not crashing.
    CopyProceduralUserParams(nullptr, second);
    CopyProceduralUserParams(other, nullptr);
}

// Builds the map from time in seconds to matrix. The map sorts by time, so keys come out in time
// order however the entries are listed.
MatrixSampleMap Samples(std::initializer_list<std::pair<double, Imath::M44d>> entries)
{
    return MatrixSampleMap(entries.begin(), entries.end());
}

TEST_F(NodeParametersTest, TransformSamplesBecomeMatrixKeysAndRelativeTimes)
{
    ProcArgs args("-frame 10 -fps 24");
    Imath::M44d nearIdentity;
    // Not zero as a double but zero once converted to float. The matrix is therefore not exactly
    // the identity, and a key is expected for it.
    nearIdentity[3][0] = 1e-300;
    // Frame 10 at 24 frames per second, in seconds. The times written to the node are in frames
    // relative to it: a sample at frame - 0.25 / 24 becomes -0.25.
    const double frame = 10.0 / 24.0;
    // "nearFrame" lies 0.00001 of a frame after the current one and must come out as exactly 0,
    // since the lists are compared without tolerance. The light case shows that the name of the
    // time parameter depends on the node type.
    struct Case
    {
        const char* name;
        const char* type;
        MatrixSampleMap samples;
        int keys; // 0: "matrix" untouched
        const char* timesParam;
        std::vector<float> times;
    } cases[] = {
        {"empty", "ginstance", {}, 0, nullptr, {}},
        {"identity", "ginstance", Samples({{frame, Imath::M44d()}}), 0, nullptr, {}},
        {"nearIdentity", "ginstance", Samples({{frame, nearIdentity}}), 1, nullptr, {}},
        {"two", "ginstance",
         Samples({{frame - 0.25 / 24, Translation(1, 0, 0)}, {frame + 0.25 / 24, Translation(2, 0, 0)}}), 2,
         "transform_time_samples", {-0.25f, 0.25f}},
        {"nearFrame", "ginstance",
         Samples({{frame + 0.00001 / 24, Translation(1, 0, 0)}, {frame + 1.0 / 24, Translation(2, 0, 0)}}), 2,
         "transform_time_samples", {0.0f, 1.0f}},
        {"light", "point_light",
         Samples({{frame, Translation(1, 0, 0)}, {frame + 0.5 / 24, Translation(2, 0, 0)}}), 2, "time_samples",
         {0.0f, 0.5f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AtNode* node = MakeNode(c.type, c.name);
        SetNodeTransform(node, &c.samples, args);
        const AtArray* matrix = AiNodeGetArray(node, "matrix");
        if (c.keys == 0)
        {
            // An untouched node still has its default matrix of one key, so the count alone would
            // not show that nothing was written; the translation is read as well.
            EXPECT_EQ(matrix->nkeys, 1);
            AtMatrix m;
            AiArrayGetMtx(matrix, 0, m);
            EXPECT_EQ(m[3][0], 0.0f);
            continue;
        }
        EXPECT_EQ(matrix->nkeys, c.keys);
        if (c.timesParam)
        {
            EXPECT_EQ(FloatValues(node, c.timesParam), c.times);
        }
        if (c.keys == 2)
        {
            AtMatrix last;
            AiArrayGetMtx(matrix, 1, last);
            // The later sample moves by 2 in x, so the last key must hold it. Translation sits in
            // row 3 of the matrix.
            EXPECT_EQ(last[3][0], 2.0f);
        }
    }
    // Case 3 is "two", which has samples to write, so it is the null node that must stop the call.
    // The next call has a node but no map.
    SetNodeTransform(nullptr, &cases[3].samples, args);
    AtNode* untouched = MakeNode("ginstance", "noMap");
    SetNodeTransform(untouched, nullptr, args);
    EXPECT_EQ(AiNodeGetArray(untouched, "matrix")->nkeys, 1);
    EXPECT_TRUE(HasParameter(untouched, "inherit_xform"));
    EXPECT_FALSE(HasParameter(untouched, "kept"));
}

// Too many samples must be reduced to the limit without losing the ends of the motion.
TEST_F(NodeParametersTest, ManyTransformSamplesAreResampledToTheKeyLimit)
{
    ProcArgs args("-frame 0 -fps 24");
    MatrixSampleMap samples;
    // One sample per frame from 0 to 399, moving x by the frame number, so a key's translation can
    // be checked directly against its time.
    for (int i = 0; i < 400; ++i)
        samples[i / 24.0] = Translation(i, 0, 0);
    AtNode* node = MakeNode("ginstance", "many");
    // Created just before the call, so that it catches the warning given while resampling.
    AiStandinMessageCapture capture;
    SetNodeTransform(node, &samples, args);
    const AtArray* matrix = AiNodeGetArray(node, "matrix");
    ASSERT_EQ(matrix->nkeys, kMaxTransformKeys);
    const std::vector<float> times = FloatValues(node, "transform_time_samples");
    // There must be one time for each matrix key, or the two arrays would no longer match.
    ASSERT_EQ(times.size(), kMaxTransformKeys);
    EXPECT_FLOAT_EQ(times.front(), 0.0f);
    EXPECT_FLOAT_EQ(times.back(), 399.0f);
    AtMatrix last;
    AiArrayGetMtx(matrix, kMaxTransformKeys - 1, last);
    // The last key keeps the last sample's value as well as its time: frame 399, x = 399.
    EXPECT_FLOAT_EQ(last[3][0], 399.0f);
    // One warning for the whole node, not one for each sample dropped.
    EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 1u);
}

} // namespace
