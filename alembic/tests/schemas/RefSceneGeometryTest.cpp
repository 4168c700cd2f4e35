// Reads the shapes of the shared reference scene and checks them against
// the values its recipe (../shared/data/gen/ref_scene_recipe.cpp) wrote.
#include "SchemaTestSupport.h"

#include <cmath>

using namespace Alembic::AbcGeom;
using SchemaTests::FindObject;
using SchemaTests::OpenArchive;
using SchemaTests::SharedArchive;

namespace {

// Corners of a cube two units wide around the origin, the four with z = -1 first and then the four
// with z = 1. The recipe's meshes use this order, so ExpectCube can compare point by point after
// scaling.
const float kCube[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                           {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
// Six quads of four point indices each, so face f takes entries 4f to 4f + 3. Face 1, for example,
// is 4, 5, 6, 7, the side at z = 1, and face 3 is 2, 3, 7, 6, the side at y = 1.
const int32_t kCubeFaces[24] = {0, 3, 2, 1, 4, 5, 6, 7, 0, 1, 5, 4, 2, 3, 7, 6, 1, 2, 6, 5, 0, 4, 7, 3};

// Opens the archive once for the whole suite and shares it, which works because the tests only
// read from it. A test that altered the shared state would affect those run after it.
class RefScene : public ::testing::Test
{
protected:
    // Runs before the first test of the suite, so s_archive is null until then and must not be
    // used from static initialisers.
    static void SetUpTestSuite() { s_archive = new IArchive(OpenArchive(SharedArchive("ref_scene.abc"))); }
    static void TearDownTestSuite()
    {
        delete s_archive;
        s_archive = nullptr;
    }

    // Looks an object up by its full path. A missing object is recorded as a non-fatal failure,
    // since the fatal ASSERT macros need a function returning void. The caller then gets the
    // invalid object and has to cope with it.
    static IObject object(const std::string &iPath)
    {
        IObject o = FindObject(*s_archive, iPath);
        EXPECT_TRUE(o.valid()) << iPath;
        return o;
    }

    // Time of sample i of the scene's one-per-frame sampling (24 fps, starting at frame 1).
    static chrono_t frameTime(int iSample) { return (iSample + 1) / 24.0; }

    static IArchive *s_archive;
};

IArchive *RefScene::s_archive = nullptr;

// Compares all eight points with kCube times iScale. A fatal failure here only leaves this helper,
// so the calling test carries on with its next statement.
void ExpectCube(const P3fArraySamplePtr &iPositions, float iScale)
{
    ASSERT_TRUE(iPositions);
    ASSERT_EQ(iPositions->size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        // Exact equality holds because the scales in use (0.5, 1, 1.5 and 2) and the unit
        // coordinates are all exact in binary.
        EXPECT_EQ((*iPositions)[i], V3f(kCube[i][0], kCube[i][1], kCube[i][2]) * iScale) << "point " << i;
    }
}

// Checks for six quads and the index list of kCubeFaces. The sizes are asserted before the loops
// so that a short array ends the helper instead of being read past its end.
void ExpectCubeTopology(const Int32ArraySamplePtr &iIndices, const Int32ArraySamplePtr &iCounts)
{
    ASSERT_TRUE(iIndices && iCounts);
    ASSERT_EQ(iCounts->size(), 6u);
    for (size_t i = 0; i < 6; ++i) { EXPECT_EQ((*iCounts)[i], 4); }
    ASSERT_EQ(iIndices->size(), 24u);
    for (size_t i = 0; i < 24; ++i) { EXPECT_EQ((*iIndices)[i], kCubeFaces[i]) << "face vertex " << i; }
}

} // namespace

TEST_F(RefScene, StaticMeshHasPositionsTopologyAndBounds)
{
    IPolyMesh mesh(object("/root/geo"), "cubeShape");
    ASSERT_TRUE(mesh.valid());
    const IPolyMeshSchema &schema = mesh.getSchema();
    EXPECT_EQ(schema.getNumSamples(), 1u);
    // With a single sample neither points nor faces can change, so the variance is constant.
    EXPECT_EQ(schema.getTopologyVariance(), kConstantTopology);
    IPolyMeshSchema::Sample s = schema.getValue();
    ExpectCube(s.getPositions(), 1.0f);
    ExpectCubeTopology(s.getFaceIndices(), s.getFaceCounts());
    // Velocities are optional. None were written for this mesh, so the sample holds a null pointer
    // rather than an empty array.
    EXPECT_FALSE(s.getVelocities());
    EXPECT_EQ(s.getSelfBounds(), Box3d(V3d(-1, -1, -1), V3d(1, 1, 1)));
}

TEST_F(RefScene, IndexedUVsAndPlainNormalsAreFaceVarying)
{
    IPolyMesh mesh(object("/root/geo"), "cubeShape");
    IV2fGeomParam uv = mesh.getSchema().getUVsParam();
    ASSERT_TRUE(uv.valid());
    EXPECT_TRUE(uv.isIndexed());
    EXPECT_EQ(uv.getScope(), kFacevaryingScope);
    IV2fGeomParam::Sample indexed = uv.getIndexedValue();
    ASSERT_TRUE(indexed.getVals() && indexed.getIndices());
    // One value per face corner: 6 faces times 4 corners make 24. Nothing is shared between
    // corners, although the parameter is stored as indexed.
    ASSERT_EQ(indexed.getVals()->size(), 24u);
    ASSERT_EQ(indexed.getIndices()->size(), 24u);
    for (uint32_t i = 0; i < 24; ++i) {
        EXPECT_EQ((*indexed.getIndices())[i], i);
        // The remainder i % 4 is the corner within the face and the integer quotient i / 4 is the
        // face. For i = 13 that is corner 1 of face 3, giving (0.25, 0.5).
        EXPECT_EQ((*indexed.getVals())[i], V2f((i % 4) / 4.0f, (i / 4) / 6.0f)) << "uv " << i;
    }

    IN3fGeomParam n = mesh.getSchema().getNormalsParam();
    ASSERT_TRUE(n.valid());
    EXPECT_FALSE(n.isIndexed());
    EXPECT_EQ(n.getScope(), kFacevaryingScope);
    IN3fGeomParam::Sample expanded = n.getExpandedValue();
    ASSERT_TRUE(expanded.getVals());
    ASSERT_EQ(expanded.getVals()->size(), 24u);
    // Every corner carries the same normal, whichever way its face points, so these are test
    // values and not the true normals of the cube.
    for (size_t i = 0; i < 24; ++i) { EXPECT_EQ((*expanded.getVals())[i], N3f(0, 0, 1)); }
    // A plain parameter read as indexed gets the identity indices.
    IN3fGeomParam::Sample asIndexed = n.getIndexedValue();
    ASSERT_TRUE(asIndexed.getIndices());
    ASSERT_EQ(asIndexed.getIndices()->size(), 24u);
    EXPECT_EQ((*asIndexed.getIndices())[23], 23u);
}

TEST_F(RefScene, ArbitraryGeometryParametersOfEachForm)
{
    IPolyMesh mesh(object("/root/geo"), "cubeShape");
    ICompoundProperty arb = mesh.getSchema().getArbGeomParams();
    ASSERT_TRUE(arb.valid());
    // The three are the two constants and the vertex colour Cd, each opened by name below.
    ASSERT_EQ(arb.getNumProperties(), 3u);

    ASSERT_TRUE(IStringGeomParam::matches(*arb.getPropertyHeader("mtoa_constant_tags")));
    IStringGeomParam tags(arb, "mtoa_constant_tags");
    EXPECT_EQ(tags.getScope(), kConstantScope);
    IStringGeomParam::Sample tv = tags.getExpandedValue();
    ASSERT_TRUE(tv.getVals());
    ASSERT_EQ(tv.getVals()->size(), 1u);
    // The bracketed list is one string as far as Alembic is concerned, which is why the array
    // above has size 1 and not 2.
    EXPECT_EQ((*tv.getVals())[0], "[\"hero\",\"metal\"]");

    IFloatGeomParam rough(arb, "mtoa_constant_roughness");
    EXPECT_EQ(rough.getScope(), kConstantScope);
    EXPECT_EQ(rough.getArrayExtent(), 1u);
    EXPECT_FLOAT_EQ((*rough.getExpandedValue().getVals())[0], 0.25f);

    // Indexed vertex colours: two values spread over eight points.
    ASSERT_TRUE(IC3fGeomParam::matches(*arb.getPropertyHeader("Cd")));
    // The counterpart of the check on Cd: a float parameter must not pass for a colour.
    EXPECT_FALSE(IC3fGeomParam::matches(*arb.getPropertyHeader("mtoa_constant_roughness")));
    IC3fGeomParam cd(arb, "Cd");
    EXPECT_TRUE(cd.isIndexed());
    EXPECT_EQ(cd.getScope(), kVertexScope);
    // getIndexedValue returns the stored values as they are, here two, while getExpandedValue
    // below resolves the indices into one value per point.
    EXPECT_EQ(cd.getIndexedValue().getVals()->size(), 2u);
    IC3fGeomParam::Sample colours = cd.getExpandedValue();
    ASSERT_TRUE(colours.getVals());
    ASSERT_EQ(colours.getVals()->size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        // Even points are red and odd points green, so point 5 is green.
        EXPECT_EQ((*colours.getVals())[i], i % 2 == 0 ? C3f(1, 0, 0) : C3f(0, 1, 0)) << "colour " << i;
    }

    ICompoundProperty user = mesh.getSchema().getUserProperties();
    ASSERT_TRUE(user.valid());
    // User properties are a separate compound from the geometry parameters. Their members are
    // plain properties without a scope or indices, so they are read with IStringProperty and not
    // IStringGeomParam.
    IStringProperty note(user, "note");
    EXPECT_EQ(note.getValue(), "made by gen_ref");
}

TEST_F(RefScene, FaceSetIsAnExclusiveChildOfTheMesh)
{
    IPolyMesh mesh(object("/root/geo"), "cubeShape");
    std::vector<std::string> names;
    mesh.getSchema().getFaceSetNames(names);
    ASSERT_EQ(names, std::vector<std::string>{"top"});
    EXPECT_TRUE(mesh.getSchema().hasFaceSet("top"));
    EXPECT_FALSE(mesh.getSchema().hasFaceSet("bottom"));
    // hasFaceSet only answers, while getFaceSet throws for an unknown name, so code that is unsure
    // of a name has to ask first.
    EXPECT_THROW(mesh.getSchema().getFaceSet("bottom"), Alembic::Util::Exception);

    IFaceSet fs = mesh.getSchema().getFaceSet("top");
    ASSERT_TRUE(fs.valid());
    EXPECT_EQ(fs.getSchema().getFaceExclusivity(), kFaceSetExclusive);
    IFaceSetSchema::Sample s = fs.getSchema().getValue();
    ASSERT_TRUE(s.getFaces());
    ASSERT_EQ(s.getFaces()->size(), 2u);
    // The entries are face numbers of the parent mesh, not point indices. Faces 1 and 3 are the
    // entries 4, 5, 6, 7 and 2, 3, 7, 6 of kCubeFaces.
    EXPECT_EQ((*s.getFaces())[0], 1);
    EXPECT_EQ((*s.getFaces())[1], 3);
    // The writer stores the bounds it is given: none.
    EXPECT_TRUE(s.getSelfBounds().isEmpty());
}

TEST_F(RefScene, DeformingMeshSamplesPositionsVelocitiesAndBounds)
{
    IPolyMesh mesh(object("/root/deform"), "deformShape");
    ASSERT_TRUE(mesh.valid());
    const IPolyMeshSchema &schema = mesh.getSchema();
    EXPECT_EQ(schema.getNumSamples(), 3u);
    // Homogenous means that the points move while the face arrays stay the same, so every sample
    // below is checked against the same topology.
    EXPECT_EQ(schema.getTopologyVariance(), kHomogenousTopology);
    // The sampling starts at 1/24 of a second and not at zero, because sample 0 belongs to frame
    // 1.
    EXPECT_DOUBLE_EQ(schema.getTimeSampling()->getSampleTime(0), frameTime(0));
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        IPolyMeshSchema::Sample s = schema.getValue(ISampleSelector(frameTime(f)));
        // The cube grows by half its size with each sample: 1, 1.5, 2. The bounds have to follow,
        // so sample 2 spans -2 to 2 on each axis.
        const float scale = 1.0f + 0.5f * f;
        ExpectCube(s.getPositions(), scale);
        ExpectCubeTopology(s.getFaceIndices(), s.getFaceCounts());
        ASSERT_TRUE(s.getVelocities());
        ASSERT_EQ(s.getVelocities()->size(), 8u);
        // Only the last point is looked at, after the size check has shown that index 7 exists.
        EXPECT_EQ((*s.getVelocities())[7], V3f(0, 1, 0));
        EXPECT_EQ(s.getSelfBounds(), Box3d(V3d(-scale, -scale, -scale), V3d(scale, scale, scale)));
    }
}

TEST_F(RefScene, VisibilityFollowsTheNearestExplicitValue)
{
    IObject deform = object("/root/deform");
    IObject shape(deform, "deformShape");
    // Only the parent transform carries a visibility property. The shape has none, so its state
    // has to come from above.
    EXPECT_TRUE(GetVisibilityProperty(deform).valid());
    EXPECT_FALSE(GetVisibilityProperty(shape).valid());

    struct Case
    {
        int sample;
        ObjectVisibility own;
        bool shapeHidden;
    };
    // Sample 0 shows the parent, sample 1 hides it and sample 2 defers. In the last case the
    // search goes on above the parent and meets nothing that hides, so the shape is not hidden.
    const Case cases[] = {{0, kVisibilityVisible, false}, {1, kVisibilityHidden, true}, {2, kVisibilityDeferred, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sample);
        const ISampleSelector at(frameTime(c.sample));
        EXPECT_EQ(GetVisibility(deform, at), c.own);
        // GetVisibility reports only the object's own property and answers deferred when there is
        // none. IsAncestorInvisible below is the call that climbs the hierarchy.
        EXPECT_EQ(GetVisibility(shape, at), kVisibilityDeferred);
        EXPECT_EQ(IsAncestorInvisible(shape, at), c.shapeHidden);
    }
    // Objects without any visibility up their chain are visible.
    EXPECT_FALSE(IsAncestorInvisible(object("/root/geo/cubeShape"), ISampleSelector(frameTime(1))));
}

TEST_F(RefScene, SubdivisionSurfaceCarriesSchemeBoundaryAndCreases)
{
    ISubD subd(object("/root"), "subdShape");
    ASSERT_TRUE(subd.valid());
    ISubDSchema::Sample s = subd.getSchema().getValue();
    // The same cube as the mesh at half size, so its corners lie at plus and minus 0.5.
    ExpectCube(s.getPositions(), 0.5f);
    ExpectCubeTopology(s.getFaceIndices(), s.getFaceCounts());
    EXPECT_EQ(s.getSubdivisionScheme(), "catmull-clark");
    EXPECT_EQ(s.getInterpolateBoundary(), 1);
    EXPECT_EQ(s.getFaceVaryingInterpolateBoundary(), 0);
    EXPECT_EQ(s.getFaceVaryingPropagateCorners(), 0);
    // The three arrays belong together: the lengths say how many entries of the index list each
    // crease takes, and there is one sharpness per crease. Here the single length 2 takes points 0
    // and 1, which makes one creased edge of sharpness 2.
    ASSERT_TRUE(s.getCreaseIndices() && s.getCreaseLengths() && s.getCreaseSharpnesses());
    ASSERT_EQ(s.getCreaseIndices()->size(), 2u);
    EXPECT_EQ((*s.getCreaseIndices())[0], 0);
    EXPECT_EQ((*s.getCreaseIndices())[1], 1);
    ASSERT_EQ(s.getCreaseLengths()->size(), 1u);
    EXPECT_EQ((*s.getCreaseLengths())[0], 2);
    ASSERT_EQ(s.getCreaseSharpnesses()->size(), 1u);
    EXPECT_FLOAT_EQ((*s.getCreaseSharpnesses())[0], 2.0f);
    // Corners and holes were not written. Their pointers are null, so a reader has to test them
    // before use.
    EXPECT_FALSE(s.getCornerIndices());
    EXPECT_FALSE(s.getHoles());
    // No scheme property is stored, yet the sample above reported "catmull-clark", so the reader
    // supplies that name itself when the property is absent.
    EXPECT_FALSE(subd.getSchema().getSubdivisionSchemeProperty().valid());
    EXPECT_EQ(s.getSelfBounds(), Box3d(V3d(-0.5, -0.5, -0.5), V3d(0.5, 0.5, 0.5)));
}

TEST_F(RefScene, CurvesOnATwoSamplesPerFrameSampling)
{
    ICurves curves(object("/root"), "hairShape");
    ASSERT_TRUE(curves.valid());
    const ICurvesSchema &schema = curves.getSchema();
    ASSERT_EQ(schema.getNumSamples(), 2u);
    EXPECT_TRUE(schema.getTimeSampling()->getTimeSamplingType().isCyclic());
    // Cyclic sampling repeats a short list of times every cycle. The second sample lies a quarter
    // of a frame in, about 0.0104 seconds, and a tolerance allows for rounding.
    EXPECT_NEAR(schema.getTimeSampling()->getSampleTime(1), 0.25 / 24.0, 1e-12);
    EXPECT_EQ(schema.getTopologyVariance(), kHomogenousTopology);

    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        // Samples are picked by index because they do not fall on whole frames. The cast to
        // index_t is needed, as a plain int would be ambiguous between the index and the time
        // constructor.
        ICurvesSchema::Sample s = schema.getValue(ISampleSelector(index_t(f)));
        EXPECT_EQ(s.getType(), kCubic);
        EXPECT_EQ(s.getWrap(), kNonPeriodic);
        EXPECT_EQ(s.getBasis(), kBezierBasis);
        ASSERT_EQ(s.getNumCurves(), 2u);
        EXPECT_EQ((*s.getCurvesNumVertices())[0], 4);
        EXPECT_EQ((*s.getCurvesNumVertices())[1], 4);
        ASSERT_EQ(s.getPositions()->size(), 8u);
        // Point 7 is the last of the second curve, since both curves have four points in one
        // shared array. Its y is 1.5 in sample 0 and 1.6 in sample 1.
        EXPECT_EQ((*s.getPositions())[7], V3f(1, 3 * 0.5f + f * 0.1f, 0));
    }

    IFloatGeomParam width = schema.getWidthsParam();
    ASSERT_TRUE(width.valid());
    EXPECT_FALSE(width.isIndexed());
    EXPECT_EQ(width.getScope(), kVertexScope);
    FloatArraySamplePtr w = width.getExpandedValue(ISampleSelector(index_t(1))).getVals();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->size(), 8u);
    const float expected[4] = {0.1f, 0.08f, 0.06f, 0.04f};
    // The widths taper along a curve and start again on the next one, so point 6 is the third of
    // the second curve and expects 0.06.
    for (size_t i = 0; i < 8; ++i) { EXPECT_FLOAT_EQ((*w)[i], expected[i % 4]); }
    // Parameters that were never written come back as invalid objects, without an exception.
    EXPECT_FALSE(schema.getUVsParam().valid());
    EXPECT_FALSE(schema.getNormalsParam().valid());
}

TEST_F(RefScene, PointsChangeCountWithIdsVelocitiesAndWidths)
{
    IPoints points(object("/root"), "particleShape");
    ASSERT_TRUE(points.valid());
    const IPointsSchema &schema = points.getSchema();
    ASSERT_EQ(schema.getNumSamples(), 2u);
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        IPointsSchema::Sample s = schema.getValue(ISampleSelector(frameTime(f)));
        // The number of points grows from five to six, so sizes have to be taken from each sample
        // and cannot be carried over from the first.
        const size_t n = 5 + f;
        ASSERT_TRUE(s.getPositions() && s.getIds() && s.getVelocities());
        ASSERT_EQ(s.getPositions()->size(), n);
        ASSERT_EQ(s.getIds()->size(), n);
        ASSERT_EQ(s.getVelocities()->size(), n);
        for (size_t k = 0; k < n; ++k) {
            EXPECT_EQ((*s.getPositions())[k], V3f(float(k), float(f), 0));
            EXPECT_EQ((*s.getIds())[k], k);
            EXPECT_EQ((*s.getVelocities())[k], V3f(1, 0, 0));
        }
        // Widths are not part of the points sample. They are a parameter of their own and must be
        // read at the same time as the positions, or the counts would not agree.
        FloatArraySamplePtr widths = schema.getWidthsParam().getExpandedValue(ISampleSelector(frameTime(f))).getVals();
        ASSERT_TRUE(widths);
        ASSERT_EQ(widths->size(), n);
        EXPECT_FLOAT_EQ((*widths)[n - 1], 0.2f);
    }
    EXPECT_EQ(schema.getWidthsParam().getScope(), kVaryingScope);
}

TEST_F(RefScene, LightHasACameraAndArnoldParameters)
{
    IObject root = object("/root");
    const AbcA::ObjectHeader *header = root.getChildHeader("keyLight");
    ASSERT_TRUE(header);
    EXPECT_TRUE(ILight::matches(*header));
    EXPECT_FALSE(ICamera::matches(*header));
    // A light holds a camera schema but does not count as a camera, nor as a geometric object with
    // bounds, so code that filters on either of those will pass over lights.
    EXPECT_FALSE(IGeomBase::matches(header->getMetaData()));

    ILight light(root, "keyLight");
    ASSERT_TRUE(light.valid());
    // The camera sits inside the light's schema and is not a child object, so it is reached
    // through getCameraSchema.
    ICameraSchema camera = light.getSchema().getCameraSchema();
    ASSERT_TRUE(camera.valid());
    EXPECT_EQ(light.getSchema().getNumSamples(), 1u);
    CameraSample cs = camera.getValue();
    EXPECT_DOUBLE_EQ(cs.getFocalLength(), 35.0);
    // 1/48 of a second is half a frame at 24 frames per second.
    EXPECT_DOUBLE_EQ(cs.getShutterClose(), 1.0 / 48.0);

    ICompoundProperty arb = light.getSchema().getArbGeomParams();
    ASSERT_TRUE(arb.valid());
    IStringGeomParam type(arb, "light_type");
    // Arnold's settings travel as ordinary geometry parameters on the light, each with its value
    // in element 0 of an array.
    EXPECT_EQ((*type.getExpandedValue().getVals())[0], "spot_light");
    IFloatGeomParam intensity(arb, "intensity");
    EXPECT_FLOAT_EQ((*intensity.getExpandedValue().getVals())[0], 3.5f);
}

TEST_F(RefScene, CameraCoreAndFieldOfView)
{
    ICamera camera(object("/root"), "cameraShape");
    ASSERT_TRUE(camera.valid());
    CameraSample s = camera.getSchema().getValue();
    EXPECT_DOUBLE_EQ(s.getFocalLength(), 50.0);
    EXPECT_DOUBLE_EQ(s.getHorizontalAperture(), 3.6);
    EXPECT_DOUBLE_EQ(s.getVerticalAperture(), 2.4);
    EXPECT_DOUBLE_EQ(s.getFStop(), 5.6);
    EXPECT_DOUBLE_EQ(s.getFarClippingPlane(), 100000.0);
    // Apertures are in centimetres and the focal length in millimetres, so 3.6 becomes 36 and the
    // angle is 2 atan(36 / (2 * 50)), about 39.6 degrees. Leaving out the factor of ten would give
    // a far narrower view.
    EXPECT_NEAR(s.getFieldOfView(), 2.0 * std::atan(36.0 / 100.0) * 180.0 / M_PI, 1e-9);
    EXPECT_EQ(s.getNumOps(), 0u);
}

TEST_F(RefScene, SchemaMatchingTellsObjectsApart)
{
    struct Case
    {
        const char *path;
        // The flags are in the order of the checks in the loop. The last one is not exclusive: it
        // is true along with any of the shape schemas, face sets included, but false for
        // transforms and cameras.
        bool xform, mesh, subd, curves, points, faceSet, geomBase;
    };
    const Case cases[] = {
        {"/root", true, false, false, false, false, false, false},
        {"/root/geo/cubeShape", false, true, false, false, false, false, true},
        {"/root/geo/cubeShape/top", false, false, false, false, false, true, true},
        {"/root/subdShape", false, false, true, false, false, false, true},
        {"/root/hairShape", false, false, false, true, false, false, true},
        {"/root/particleShape", false, false, false, false, true, false, true},
        {"/root/cameraShape", false, false, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // The object is kept in a variable because h below is a reference obtained from it and
        // must not outlive it.
        const IObject o = object(c.path);
        const AbcA::ObjectHeader &h = o.getHeader();
        EXPECT_EQ(IXform::matches(h), c.xform);
        EXPECT_EQ(IPolyMesh::matches(h), c.mesh);
        EXPECT_EQ(ISubD::matches(h), c.subd);
        EXPECT_EQ(ICurves::matches(h), c.curves);
        EXPECT_EQ(IPoints::matches(h), c.points);
        EXPECT_EQ(IFaceSet::matches(h), c.faceSet);
        EXPECT_EQ(INuPatch::matches(h), false);
        EXPECT_EQ(IGeomBase::matches(h.getMetaData()), c.geomBase);
    }
    // Reading an object through the wrong schema fails cleanly: by matching
    // when asked for, else by the properties the schema needs.
    EXPECT_THROW(IPolyMesh(object("/root"), "subdShape", kStrictMatching), Alembic::Util::Exception);
    // Matching is not strict by default, and a subdivision surface has the positions and face
    // arrays a mesh needs, so it opens as one. Curves have no face arrays, so the next attempt
    // throws.
    EXPECT_TRUE(IPolyMesh(object("/root"), "subdShape").valid());
    EXPECT_THROW(IPolyMesh(object("/root"), "hairShape"), Alembic::Util::Exception);
    // With the quiet policy the same failure gives an invalid object, and the caller has to test
    // valid() instead of catching.
    IPolyMesh quiet(object("/root"), "hairShape", ErrorHandler::kQuietNoopPolicy);
    EXPECT_FALSE(quiet.valid());
}
