// Archives written by DCC exporters and other libraries: every schema
// object reads cleanly with consistent sizes, a few values the listings
// fix, instances, and a transform whose data is malformed.
#include "SchemaTestSupport.h"

#include <algorithm>
#include <functional>
#include <numeric>

using namespace Alembic::AbcGeom;
using SchemaTests::FindObject;
using SchemaTests::OpenArchive;
using SchemaTests::SharedArchive;

namespace {

// Values per element of each scope: 0 means "not checked" for that shape.
struct ScopeSizes
{
    // A shape that leaves a scope at 0 opts out of checking it, while constant starts at 1 because
    // such a parameter holds one value for the whole object.
    size_t constant = 1, uniform = 0, varying = 0, vertex = 0, faceVarying = 0;

    // Unknown scopes fall to the default and give 0, which CheckParam takes as "not checked"
    // rather than as an error.
    size_t of(GeometryScope iScope) const
    {
        switch (iScope) {
        case kConstantScope: return constant;
        case kUniformScope: return uniform;
        case kVaryingScope: return varying;
        case kVertexScope: return vertex;
        case kFacevaryingScope: return faceVarying;
        default: return 0;
        }
    }
};

// Every float/int/string geometry parameter of a compound, expanded, must
// hold one value (times its array extent) per element of its scope.
template <class PARAM>
void CheckParam(const ICompoundProperty &iParent, const AbcA::PropertyHeader &iHeader, const ScopeSizes &iSizes,
                const ISampleSelector &iSS, const std::string &iWhere)
{
    // The parameter is opened by name under iParent, so the caller must pass the compound that
    // directly holds it: the schema itself for UVs and normals, the arbitrary-parameter compound
    // for the rest.
    PARAM param(iParent, iHeader.getName());
    // A failed ASSERT returns from this helper only; the caller carries on with its next
    // parameter.
    ASSERT_TRUE(param.valid()) << iWhere;
    // Expansion resolves indices, so the count is per element and not per distinct value: 4
    // distinct UVs used by 6 face vertices come back as 6 values.
    typename PARAM::Sample s = param.getExpandedValue(iSS);
    ASSERT_TRUE(s.getVals()) << iWhere;
    const size_t want = iSizes.of(param.getScope());
    // An empty sample passes whatever its scope, so the size check applies only to parameters that
    // carry data.
    if (want == 0 || s.getVals()->size() == 0) { return; }
    // Values are counted in units of the parameter's own type: a float parameter of extent 2 on
    // 386 points must hold 772.
    EXPECT_EQ(s.getVals()->size(), want * param.getArrayExtent()) << iWhere;
}

// The first type that matches wins, and kNoMatching keeps the interpretation metadata from ruling
// a candidate out. A parameter of a type not listed here is passed over without a check.
void CheckArbGeomParams(const ICompoundProperty &iArb, const ScopeSizes &iSizes, const ISampleSelector &iSS,
                        const std::string &iWhere)
{
    // Shapes without arbitrary parameters give an invalid compound, which is normal and not a
    // failure.
    if (!iArb.valid()) { return; }
    for (size_t i = 0; i < iArb.getNumProperties(); ++i) {
        const AbcA::PropertyHeader &h = iArb.getPropertyHeader(i);
        const std::string where = iWhere + "/" + h.getName();
        if (IFloatGeomParam::matches(h, kNoMatching)) { CheckParam<IFloatGeomParam>(iArb, h, iSizes, iSS, where); }
        else if (IInt32GeomParam::matches(h, kNoMatching)) { CheckParam<IInt32GeomParam>(iArb, h, iSizes, iSS, where); }
        else if (IStringGeomParam::matches(h, kNoMatching)) { CheckParam<IStringGeomParam>(iArb, h, iSizes, iSS, where); }
        else if (IV2fGeomParam::matches(h, kNoMatching)) { CheckParam<IV2fGeomParam>(iArb, h, iSizes, iSS, where); }
        else if (IV3fGeomParam::matches(h, kNoMatching)) { CheckParam<IV3fGeomParam>(iArb, h, iSizes, iSS, where); }
    }
}

// Checks that counts, indices and points agree: two triangles have counts {3, 3}, so they need 6
// indices, and with 4 points each index must lie in 0 to 3.
void CheckMeshTopology(const Int32ArraySamplePtr &iIndices, const Int32ArraySamplePtr &iCounts, size_t iNumPoints,
                       const std::string &iWhere)
{
    ASSERT_TRUE(iIndices && iCounts) << iWhere;
    // The 0L start value makes accumulate add up in long; a plain 0 would sum in int.
    const long total = std::accumulate(iCounts->get(), iCounts->get() + iCounts->size(), 0L);
    EXPECT_EQ(size_t(total), iIndices->size()) << iWhere;
    for (size_t i = 0; i < iIndices->size(); ++i) {
        // The cast turns a negative index into a huge unsigned number, so this one comparison
        // guards both ends of the range. ASSERT stops at the first bad index instead of reporting
        // thousands.
        ASSERT_LT(size_t((*iIndices)[i]), iNumPoints) << iWhere << " face vertex " << i;
    }
}

// Varying and vertex scopes both hold one value per point. A cube of 8 points and 6 quads gives
// uniform 6, varying and vertex 8, faceVarying 24, with constant left at 1.
ScopeSizes MeshScopes(size_t iPoints, size_t iFaces, size_t iFaceVertices)
{
    ScopeSizes s;
    s.uniform = iFaces;
    s.varying = s.vertex = iPoints;
    s.faceVarying = iFaceVertices;
    return s;
}

// Checks one object by its schema and then descends to its children. ioShapes is shared by the
// whole walk and counts meshes, subdivision surfaces, curves and points, but not transforms,
// cameras or lights. A failed ASSERT directly in this body returns before the descent, so the
// subtree below that object goes unvisited.
void CheckObject(const IObject &iObject, int &ioShapes)
{
    const AbcA::ObjectHeader &h = iObject.getHeader();
    const std::string where = iObject.getFullName();
    // Traces stack up through the recursion, so a failure deep in the tree also lists the objects
    // above it.
    SCOPED_TRACE(where);
    if (IPolyMesh::matches(h)) {
        // kWrapExisting treats iObject itself as the mesh; without it the constructor would look
        // for a named child.
        IPolyMesh mesh(iObject, kWrapExisting);
        ASSERT_TRUE(mesh.valid());
        const IPolyMeshSchema &schema = mesh.getSchema();
        for (size_t i = 0; i < schema.getNumSamples(); ++i) {
            // The cast to index_t selects by sample number; a floating-point argument would select
            // by time instead.
            const ISampleSelector at{index_t(i)};
            IPolyMeshSchema::Sample s = schema.getValue(at);
            ASSERT_TRUE(s.valid());
            CheckMeshTopology(s.getFaceIndices(), s.getFaceCounts(), s.getPositions()->size(), where);
            // Rebuilt for each sample, because the topology, and with it the expected sizes, may
            // change over time.
            const ScopeSizes sizes =
                MeshScopes(s.getPositions()->size(), s.getFaceCounts()->size(), s.getFaceIndices()->size());
            // UVs and normals are optional and sit directly under the schema, so the walk over
            // arbitrary parameters below does not cover them.
            if (schema.getUVsParam()) {
                CheckParam<IV2fGeomParam>(schema, schema.getUVsParam().getHeader(), sizes, at, where + " uv");
            }
            if (schema.getNormalsParam()) {
                CheckParam<IN3fGeomParam>(schema, schema.getNormalsParam().getHeader(), sizes, at, where + " N");
            }
            CheckArbGeomParams(schema.getArbGeomParams(), sizes, at, where);
        }
        std::vector<std::string> faceSets;
        schema.getFaceSetNames(faceSets);
        for (const std::string &name : faceSets) {
            IFaceSet fs = schema.getFaceSet(name);
            ASSERT_TRUE(fs.valid()) << name;
            // The default selector reads the first sample only, and the check is that a face list
            // exists, not that its faces are in range.
            EXPECT_TRUE(fs.getSchema().getValue().getFaces()) << name;
        }
        ++ioShapes;
    } else if (ISubD::matches(h)) {
        ISubD subd(iObject, kWrapExisting);
        ASSERT_TRUE(subd.valid());
        for (size_t i = 0; i < subd.getSchema().getNumSamples(); ++i) {
            // Subdivision surfaces get the same topology check as meshes, but their parameters are
            // not examined here.
            ISubDSchema::Sample s = subd.getSchema().getValue(ISampleSelector(index_t(i)));
            CheckMeshTopology(s.getFaceIndices(), s.getFaceCounts(), s.getPositions()->size(), where);
        }
        ++ioShapes;
    } else if (ICurves::matches(h)) {
        ICurves curves(iObject, kWrapExisting);
        ASSERT_TRUE(curves.valid());
        for (size_t i = 0; i < curves.getSchema().getNumSamples(); ++i) {
            ICurvesSchema::Sample s = curves.getSchema().getValue(ISampleSelector(index_t(i)));
            ASSERT_TRUE(s.valid());
            const Int32ArraySamplePtr n = s.getCurvesNumVertices();
            const long total = std::accumulate(n->get(), n->get() + n->size(), 0L);
            // Curves store their points end to end, so curves of 4 and 3 vertices need exactly 7
            // positions.
            EXPECT_EQ(size_t(total), s.getPositions()->size());
        }
        ++ioShapes;
    } else if (IPoints::matches(h)) {
        IPoints points(iObject, kWrapExisting);
        ASSERT_TRUE(points.valid());
        for (size_t i = 0; i < points.getSchema().getNumSamples(); ++i) {
            const ISampleSelector at{index_t(i)};
            IPointsSchema::Sample s = points.getSchema().getValue(at);
            const size_t n = s.getPositions()->size();
            // Ids may be absent; when present there must be one per point.
            if (s.getIds()) { EXPECT_EQ(s.getIds()->size(), n); }
            ScopeSizes sizes;
            // Points have no faces, so uniform stays 0 and goes unchecked, while the other three
            // scopes all mean one value per point.
            sizes.varying = sizes.vertex = sizes.faceVarying = n;
            CheckArbGeomParams(points.getSchema().getArbGeomParams(), sizes, at, where);
        }
        ++ioShapes;
    } else if (IXform::matches(h)) {
        IXform xform(iObject, kWrapExisting);
        ASSERT_TRUE(xform.valid());
        for (size_t i = 0; i < xform.getSchema().getNumSamples(); ++i) {
            // The matrix is discarded: the check is that reading the sample and composing its ops
            // does not throw, since an escaping exception fails the test.
            xform.getSchema().getValue(ISampleSelector(index_t(i))).getMatrix();
        }
    } else if (ICamera::matches(h)) {
        ICamera camera(iObject, kWrapExisting);
        ASSERT_TRUE(camera.valid());
        EXPECT_GT(camera.getSchema().getValue().getFocalLength(), 0.0);
    } else if (ILight::matches(h)) {
        EXPECT_TRUE(ILight(iObject, kWrapExisting).valid());
    }
    // Objects that match no schema above, such as plain groups, still reach this line, so shapes
    // below them are found.
    for (size_t i = 0; i < iObject.getNumChildren(); ++i) { CheckObject(IObject(iObject, iObject.getChildHeader(i).getName()), ioShapes); }
}

class ForeignArchive : public ::testing::TestWithParam<const char *>
{
};

} // namespace

TEST_P(ForeignArchive, EverySchemaObjectReadsConsistently)
{
    IArchive archive = OpenArchive(SharedArchive(GetParam()));
    ASSERT_TRUE(archive.valid());
    int shapes = 0;
    CheckObject(archive.getTop(), shapes);
    // GetParam() is a const char pointer; the std::string wrapper makes this compare text and not
    // addresses.
    if (std::string(GetParam()) != "tinyabc__test_ogawa_empty.abc" &&
        std::string(GetParam()) != "tinyabc__test_blender_light_with_custom_properties.abc" &&
        std::string(GetParam()) != "unity__camera_ztranslate_300f_24fps.abc") {
        // Without this, an archive in which no shape was recognised would pass with nothing
        // checked. An archive without geometry that is added to the list below must also be
        // exempted above.
        EXPECT_GT(shapes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SharedArchives, ForeignArchive,
    ::testing::Values("HoudiniAlembicLoader__points_attributes.abc", "HoudiniAlembicLoader__polymesh_attributes.abc",
                      "alembic-rs__heart.abc", "openusd__indexedTextureCoordinates.abc",
                      "openusd__nestedInstancing.abc", "openusd__testUsdAbcP_OldEncoding.abc",
                      "tinyabc__test_blender_light_with_custom_properties.abc", "tinyabc__test_blender_monkey.abc",
                      "tinyabc__test_ogawa_empty.abc", "unity__MVPCloth.abc", "unity__camera_ztranslate_300f_24fps.abc",
                      "unity__cubes_coloured.abc", "unity__pointcloudEmission_xTranslate_visibilityAnim_15_24fps.abc",
                      "unity__singleCurve.abc", "unity__staticSubdTest.abc", "unity__twoTris_twoFaceSets_1f_24fps.abc",
                      "unity__uv_grid.abc", "unity__varTopo_bakedVelocity_0-1_30fps.abc"));

// Opens the same broken transform under both error policies: the default one throws, the quiet one
// hands back an invalid object that can still be queried.
TEST(ForeignArchives, MalformedTransformFailsAtTheSchemaLevel)
{
    IArchive archive = OpenArchive(SharedArchive("alembic__malformed_xform.abc"));
    ASSERT_TRUE(archive.valid());
    IObject top = archive.getTop();
    const AbcA::ObjectHeader *header = top.getChildHeader("xform");
    ASSERT_TRUE(header);
    // Old-style metadata: a transform by title only.
    EXPECT_FALSE(IXform::matches(*header));
    EXPECT_TRUE(IXform::matches(*header, kSchemaTitleMatching));

    // Its one matrix op needs 16 channels; ".vals" holds 3.
    try {
        IXform xform(top, "xform");
        // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "a transform with too few channels opened";
    } catch (const Alembic::Util::Exception &e) {
        // Matching the text keeps an unrelated exception, such as a missing child, from passing
        // for the channel check.
        EXPECT_NE(std::string(e.what()).find("holds 3 channels but its ops need 16"), std::string::npos) << e.what();
    }
    IXform quiet(top, "xform", ErrorHandler::kQuietNoopPolicy);
    EXPECT_FALSE(quiet.valid());
    XformSample s;
    // Reading through the invalid schema must leave the sample as constructed: no ops, hence the
    // identity matrix that M44d() yields.
    quiet.getSchema().get(s);
    EXPECT_EQ(s.getNumOps(), 0u);
    EXPECT_EQ(s.getMatrix(), M44d());
}

TEST(ForeignArchives, MayaFaceSetsAreExclusiveShadingGroups)
{
    IArchive archive = OpenArchive(SharedArchive("unity__twoTris_twoFaceSets_1f_24fps.abc"));
    IPolyMesh mesh(FindObject(archive, "/pPlane1"), "pPlaneShape1");
    ASSERT_TRUE(mesh.valid());
    std::vector<std::string> names;
    mesh.getSchema().getFaceSetNames(names);
    // Stored as phong2SG then phong1SG; listed by name.
    ASSERT_EQ(mesh.getNumChildren(), 2u);
    EXPECT_EQ(mesh.getChildHeader(0).getName(), "phong2SG");
    EXPECT_EQ(names, (std::vector<std::string>{"phong1SG", "phong2SG"}));
    std::vector<int32_t> faces;
    for (const std::string &name : names) {
        IFaceSet fs = mesh.getSchema().getFaceSet(name);
        EXPECT_EQ(fs.getSchema().getFaceExclusivity(), kFaceSetExclusive) << name;
        Int32ArraySamplePtr f = fs.getSchema().getValue().getFaces();
        ASSERT_EQ(f->size(), 1u) << name;
        faces.push_back((*f)[0]);
    }
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(faces, (std::vector<int32_t>{0, 1}));
}

TEST(ForeignArchives, AnimatedVisibilityHidesTheParticlesBelow)
{
    IArchive archive = OpenArchive(SharedArchive("unity__pointcloudEmission_xTranslate_visibilityAnim_15_24fps.abc"));
    IObject xform = FindObject(archive, "/nParticle1");
    IPoints points(xform, "nParticleShape1");
    ASSERT_TRUE(points.valid());
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        // Sample i lies at (i + 1) / 24 seconds, so the hidden stretch, i from 4 to 8, runs from
        // 5/24 to 9/24.
        const ISampleSelector at{(i + 1) / 24.0};
        const bool hidden = i >= 4 && i <= 8;
        // When not hidden, the transform reports deferred rather than explicitly visible, leaving
        // the decision to its parents.
        EXPECT_EQ(GetVisibility(xform, at), hidden ? kVisibilityHidden : kVisibilityDeferred);
        // The query starts at the points object although the animation sits on its parent
        // transform, so the answer has to come from walking up the hierarchy.
        EXPECT_EQ(IsAncestorInvisible(points, at), hidden);
    }
    // Emission: no particles at first, then a growing count.
    EXPECT_EQ(points.getSchema().getValue(ISampleSelector(index_t(0))).getPositions()->size(), 0u);
    // These two reads select by sample index, unlike the loop above, which selects by time.
    EXPECT_EQ(points.getSchema().getValue(ISampleSelector(index_t(14))).getPositions()->size(), 37u);
}

TEST(ForeignArchives, HoudiniAttributesOfEveryScope)
{
    IArchive archive = OpenArchive(SharedArchive("HoudiniAlembicLoader__polymesh_attributes.abc"));
    IPolyMesh mesh(FindObject(archive, "/box"), "primitives");
    ASSERT_TRUE(mesh.valid());
    ICompoundProperty arb = mesh.getSchema().getArbGeomParams();
    struct Case
    {
        const char *name;
        GeometryScope scope;
        // Counts single floats, that is, elements times arrayExtent.
        size_t arrayExtent, values;
    };
    // The box has 386 points, 768 faces and 2304 face vertices, three per face. Thus vec2_points
    // expects 386 * 2 = 772 floats and vec4_primitives 768 * 4 = 3072.
    const Case cases[] = {
        {"float_points", kVaryingScope, 1, 386},       {"vec2_points", kVaryingScope, 2, 772},
        {"float_vertices", kFacevaryingScope, 1, 2304}, {"vec3_vertices", kFacevaryingScope, 3, 3 * 2304},
        {"float_primitives", kUniformScope, 1, 768},    {"vec4_primitives", kUniformScope, 4, 4 * 768},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Even the vector attributes open as float parameters, because their width is held in the
        // array extent and not in the element type.
        IFloatGeomParam p(arb, c.name);
        ASSERT_TRUE(p.valid());
        EXPECT_EQ(p.getScope(), c.scope);
        EXPECT_EQ(p.getArrayExtent(), c.arrayExtent);
        EXPECT_EQ(p.getExpandedValue().getVals()->size(), c.values);
    }
    IStringGeomParam strings(arb, "string_primitives");
    ASSERT_TRUE(strings.valid());
    EXPECT_EQ(strings.getExpandedValue().getVals()->size(), 768u);
    IInt32GeomParam ints(arb, "int_vertices");
    EXPECT_EQ(ints.getScope(), kFacevaryingScope);
    // A parameter of another type does not open as this one.
    EXPECT_FALSE(IFloatGeomParam::matches(*arb.getPropertyHeader("int_points")));
    // Opening by name enforces the type as well: under the default policy a mismatch throws
    // instead of giving an invalid parameter.
    EXPECT_THROW(IFloatGeomParam(arb, "int_points", kStrictMatching), Alembic::Util::Exception);
}

TEST(ForeignArchives, InstancesPresentTheirSourceGeometry)
{
    IArchive archive = OpenArchive(SharedArchive("openusd__nestedInstancing.abc"));
    IObject instance = FindObject(archive, "/rootNode/c/instance1");
    ASSERT_TRUE(instance.valid());
    EXPECT_TRUE(instance.isInstanceRoot());
    // An instance takes on the schema of its source, so it can be wrapped as a transform directly.
    IXform asXform(instance, kWrapExisting);
    EXPECT_TRUE(asXform.valid());

    IPolyMesh source(FindObject(archive, "/rootNode/instance0/a"), "aMesh");
    IPolyMesh viaInstance(FindObject(archive, "/rootNode/c/instance1/a"), "aMesh");
    ASSERT_TRUE(source.valid());
    ASSERT_TRUE(viaInstance.valid());
    // The full name follows the path used to get here, not the path of the source mesh.
    EXPECT_EQ(viaInstance.getFullName(), "/rootNode/c/instance1/a/aMesh");
    P3fArraySamplePtr a = source.getSchema().getValue().getPositions();
    P3fArraySamplePtr b = viaInstance.getSchema().getValue().getPositions();
    // The sizes must agree before the loop, which indexes both arrays by the length of the first.
    ASSERT_EQ(a->size(), b->size());
    for (size_t i = 0; i < a->size(); ++i) { EXPECT_EQ((*a)[i], (*b)[i]); }
}
