// Geometry writers: what they store is what the readers get back, with the
// lazily made properties padded, bounds computed, and malformed input refused.
#include "SchemaTestSupport.h"

#include <functional>

using namespace Alembic::AbcGeom;
using SchemaTests::OpenArchive;
using SchemaTests::ScratchPath;

namespace {

// The file is complete once the returned archive and the objects made from it are destroyed, so
// tests that read it back keep the writing part in its own block.
OArchive CreateArchive(const std::string &iPath)
{
    return OArchive(Alembic::AbcCoreOgawa::WriteArchive(), iPath);
}

// Gives the same sample for the same f, so a test can call it once to write and again to get the
// expected value. The op positions matter, since the animation checks index by them: 0 translate,
// 1 to 3 single-axis rotations, 4 free rotation, 5 matrix, 6 scale.
XformSample EveryOpSample(int f)
{
    XformSample s;
    s.addOp(XformOp(kTranslateOperation, kRotatePivotPointHint), V3d(f, 2, 3));
    s.addOp(XformOp(kRotateXOperation), 10.0 * f);
    s.addOp(XformOp(kRotateYOperation, kRotateOrientationHint), 5.0);
    s.addOp(XformOp(kRotateZOperation), -30.0);
    s.addOp(XformOp(kRotateOperation), V3d(1, 1, 0), 45.0 + f);
    M44d shear;
    shear.makeIdentity();
    // Row 1, column 0 is channel 1 * 4 + 0 = 4 of the matrix op. At f = 0 the matrix is still the
    // identity.
    shear[1][0] = 0.5 * f;
    s.addOp(XformOp(kMatrixOperation, kMayaShearHint), shear);
    s.addOp(XformOp(kScaleOperation), V3d(1, 2, 3 + f));
    // Frames 0 and 2 inherit the parent transform and frame 1 does not, so the flag has to be
    // stored per sample.
    s.setInheritsXforms(f != 1);
    return s;
}

} // namespace

// Three samples are written, then rebuilt with EveryOpSample() and compared channel by channel.
// The comparisons have no tolerance: the doubles must come back unchanged.
TEST(XformWriter, EveryOpTypeAndHintRoundTrips)
{
    const std::string path = ScratchPath("xform_ops.abc");
    std::vector<M44d> written;
    {
        OArchive archive = CreateArchive(path);
        const uint32_t ts = archive.addTimeSampling(TimeSampling(1.0 / 24.0, 0.0));
        OXform x(archive.getTop(), "x", ts);
        for (int f = 0; f < 3; ++f) {
            XformSample s = EveryOpSample(f);
            written.push_back(s.getMatrix());
            x.getSchema().set(s);
        }
    }
    IArchive archive = OpenArchive(path);
    IXform x(archive.getTop(), "x");
    ASSERT_TRUE(x.valid());
    EXPECT_EQ(x.getSchema().getNumSamples(), 3u);
    EXPECT_FALSE(x.getSchema().isConstantIdentity());
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        const XformSample want = EveryOpSample(f);
        const XformSample got = x.getSchema().getValue(ISampleSelector(index_t(f)));
        ASSERT_EQ(got.getNumOps(), want.getNumOps());
        for (size_t i = 0; i < got.getNumOps(); ++i) {
            EXPECT_EQ(got[i].getType(), want[i].getType()) << "op " << i;
            EXPECT_EQ(got[i].getHint(), want[i].getHint()) << "op " << i;
            for (size_t c = 0; c < got[i].getNumChannels(); ++c) {
                EXPECT_EQ(got[i].getChannelValue(c), want[i].getChannelValue(c)) << "op " << i << " channel " << c;
            }
        }
        EXPECT_EQ(got.getMatrix(), written[f]);
        EXPECT_EQ(got.getInheritsXforms(), f != 1);
        EXPECT_EQ(x.getSchema().getInheritsXforms(ISampleSelector(index_t(f))), f != 1);
    }
    // Only the channels that changed are marked animated.
    const XformSample s = x.getSchema().getValue();
    // The default selector picks sample 0, yet the flags speak of the whole run of samples. The x
    // of op 0 goes 0, 1, 2 while its y stays 2; op 1 turns by 0, 10, 20 degrees while op 2 stays
    // at 5.
    EXPECT_TRUE(s[0].isXAnimated());
    EXPECT_FALSE(s[0].isYAnimated());
    EXPECT_TRUE(s[1].isAngleAnimated());
    EXPECT_FALSE(s[2].isAngleAnimated());
    EXPECT_TRUE(s[4].isAngleAnimated());
    // Channel 4 is shear[1][0], which runs 0, 0.5, 1; channel 0 is on the diagonal and stays 1.
    EXPECT_TRUE(s[5].isChannelAnimated(4));
    EXPECT_FALSE(s[5].isChannelAnimated(0));
    EXPECT_TRUE(s[6].isZAnimated());
}

TEST(XformWriter, ManyChannelsSwitchValsToAnArray)
{
    struct Case
    {
        size_t matrixOps;
        bool scalarVals;
    };
    // A scalar's extent is one byte: 255 channels at most.
    const Case cases[] = {{15, true}, {16, false}, {19, false}};
    // A matrix op takes 16 channels: 15 ops make 240 and fit a scalar, 16 make 256 and are the
    // first count too large, 19 make 304.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.matrixOps);
        const std::string path = ScratchPath("xform_channels.abc");
        {
            OArchive archive = CreateArchive(path);
            OXform x(archive.getTop(), "x");
            XformSample s;
            for (size_t i = 0; i < c.matrixOps; ++i) {
                M44d m;
                m.makeIdentity();
                m[3][0] = double(i);
                s.addOp(XformOp(kMatrixOperation), m);
            }
            x.getSchema().set(s);
        }
        IArchive archive = OpenArchive(path);
        IXform x(archive.getTop(), "x");
        ASSERT_TRUE(x.valid());
        const AbcA::PropertyHeader *vals = x.getSchema().getPropertyHeader(".vals");
        ASSERT_TRUE(vals);
        EXPECT_EQ(vals->isScalar(), c.scalarVals);
        const XformSample s = x.getSchema().getValue();
        ASSERT_EQ(s.getNumOps(), c.matrixOps);
        EXPECT_EQ(s[c.matrixOps - 1].getMatrix()[3][0], double(c.matrixOps - 1));
        // Translations add up when the matrices are multiplied: 0 + 1 + ... + 14 = 15 * 14 / 2 =
        // 105 for the first case, 120 and 171 for the others.
        EXPECT_EQ(s.getTranslation(), V3d(double(c.matrixOps * (c.matrixOps - 1) / 2), 0, 0));
    }
}

// Ties two things together that must be opposites: the presence of the isNotConstantIdentity
// property in the file and the answer of isConstantIdentity(). Ops set to their default values
// must leave the property out.
TEST(XformWriter, IdentityFlagFollowsTheOpDefaults)
{
    struct Case
    {
        const char *name;
        std::function<void(XformSample &)> build;
        bool flagged;
    };
    const Case cases[] = {
        {"defaults", [](XformSample &s) { s.setTranslation(V3d(0, 0, 0)); s.setScale(V3d(1, 1, 1)); }, false},
        {"translated", [](XformSample &s) { s.setTranslation(V3d(0, 0, 1e-6)); }, true},
        // A rotation axis is not a default value even at angle 0.
        {"axis only", [](XformSample &s) { s.setRotation(V3d(0, 1, 0), 0.0); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = ScratchPath("xform_identity.abc");
        {
            OArchive archive = CreateArchive(path);
            OXform x(archive.getTop(), "x");
            XformSample s;
            c.build(s);
            // The same sample goes in twice, so isConstant() and the missing .animChans are
            // checked on repeated values, not on a single write.
            x.getSchema().set(s);
            x.getSchema().set(s);
        }
        IArchive archive = OpenArchive(path);
        IXform x(archive.getTop(), "x");
        EXPECT_EQ(x.getSchema().getPropertyHeader("isNotConstantIdentity") != nullptr, c.flagged);
        EXPECT_EQ(x.getSchema().isConstantIdentity(), !c.flagged);
        EXPECT_TRUE(x.getSchema().isConstant());
        EXPECT_EQ(x.getSchema().getPropertyHeader(".animChans"), nullptr);
    }
}

// The first set() fixes the op stack of the schema; later samples may change the values but not
// the ops. The file is not read back here, so no inner block is needed to close it.
TEST(XformWriter, RefusesAChangedOpStackAndMixedBuilding)
{
    const std::string path = ScratchPath("xform_refused.abc");
    OArchive archive = CreateArchive(path);
    OXform x(archive.getTop(), "x");
    XformSample first;
    first.setTranslation(V3d(1, 0, 0));
    x.getSchema().set(first);
    XformSample second;
    second.setTranslation(V3d(2, 0, 0));
    second.setScale(V3d(2, 2, 2));
    EXPECT_THROW(x.getSchema().set(second), Alembic::Util::Exception);

    XformSample mixed;
    mixed.setTranslation(V3d(1, 0, 0));
    // Once setTranslation() has built a sample, addOp() is refused on it: a sample is built either
    // by the setters or by op calls.
    EXPECT_THROW(mixed.addOp(XformOp(kScaleOperation), V3d(1, 1, 1)), Alembic::Util::Exception);
    EXPECT_THROW(mixed[3], Alembic::Util::Exception);
}

// Three samples: the first without UVs or velocities, the second with both plus explicit bounds,
// the third plain again. Reading shows the two rules for late data: samples before the first value
// become empty, and samples after it repeat the last one given.
TEST(MeshWriter, LateUVsAndVelocitiesArePaddedAndBoundsComputed)
{
    const std::string path = ScratchPath("mesh_lazy.abc");
    const std::vector<V3f> p = {V3f(0, 0, 0), V3f(2, 0, 0), V3f(0, 3, -1)};
    const std::vector<int32_t> idx = {0, 1, 2}, cnt = {3};
    const std::vector<V2f> uv = {V2f(0, 0), V2f(1, 0), V2f(0, 1)};
    const std::vector<V3f> vel(3, V3f(0, 0, 1));
    {
        OArchive archive = CreateArchive(path);
        OPolyMesh mesh(archive.getTop(), "mesh");
        mesh.getSchema().set(OPolyMeshSchema::Sample(P3fArraySample(p), Int32ArraySample(idx), Int32ArraySample(cnt)));
        OPolyMeshSchema::Sample second(P3fArraySample(p), Int32ArraySample(idx), Int32ArraySample(cnt),
                                       OV2fGeomParam::Sample(V2fArraySample(uv), kFacevaryingScope));
        second.setVelocities(V3fArraySample(vel));
        // Wider than the points need, so the read-back tells stored bounds from computed ones.
        second.setSelfBounds(Box3d(V3d(-5, -5, -5), V3d(5, 5, 5)));
        mesh.getSchema().set(second);
        // Left out: repeats the previous sample.
        mesh.getSchema().set(OPolyMeshSchema::Sample(P3fArraySample(p), Int32ArraySample(idx), Int32ArraySample(cnt)));
    }
    IArchive archive = OpenArchive(path);
    IPolyMesh mesh(archive.getTop(), "mesh");
    ASSERT_TRUE(mesh.valid());
    const IPolyMeshSchema &schema = mesh.getSchema();
    ASSERT_EQ(schema.getNumSamples(), 3u);
    // Positions, indices and counts repeat in the three samples; moving points alone would give
    // kHomogenousTopology.
    EXPECT_EQ(schema.getTopologyVariance(), kConstantTopology);

    IPolyMeshSchema::Sample s0 = schema.getValue(ISampleSelector(index_t(0)));
    // Computed from the points: x spans 0 to 2, y 0 to 3, z -1 to 0.
    EXPECT_EQ(s0.getSelfBounds(), Box3d(V3d(0, 0, -1), V3d(2, 3, 0)));
    // The padded sample is present but empty, which is not the same as a null pointer: the
    // property covers the earlier samples too once one sample has velocities.
    ASSERT_TRUE(s0.getVelocities());
    EXPECT_EQ(s0.getVelocities()->size(), 0u);
    EXPECT_EQ(schema.getValue(ISampleSelector(index_t(1))).getSelfBounds(), Box3d(V3d(-5, -5, -5), V3d(5, 5, 5)));
    EXPECT_EQ(schema.getValue(ISampleSelector(index_t(2))).getVelocities()->size(), 3u);

    IV2fGeomParam uvs = schema.getUVsParam();
    ASSERT_TRUE(uvs.valid());
    EXPECT_FALSE(uvs.isIndexed());
    EXPECT_EQ(uvs.getNumSamples(), 3u);
    EXPECT_EQ(uvs.getExpandedValue(ISampleSelector(index_t(0))).getVals()->size(), 0u);
    EXPECT_EQ((*uvs.getExpandedValue(ISampleSelector(index_t(2))).getVals())[2], V2f(0, 1));
    EXPECT_EQ(uvs.getMetaData().get("podName"), "float32_t");
    EXPECT_EQ(uvs.getMetaData().get("isGeomParam"), "true");
}

// Two values are addressed by four indices, two of them past the end. Expansion must still give
// four results, with a zero colour wherever the index has no value, so that they keep matching the
// face corners.
TEST(GeomParamReader, IndicesPastTheValuesNeverReadOutside)
{
    const std::string path = ScratchPath("geomparam_indices.abc");
    {
        OArchive archive = CreateArchive(path);
        OPolyMesh mesh(archive.getTop(), "mesh");
        const std::vector<V3f> p(4, V3f(1, 1, 1));
        const std::vector<int32_t> idx = {0, 1, 2, 3}, cnt = {4};
        mesh.getSchema().set(OPolyMeshSchema::Sample(P3fArraySample(p), Int32ArraySample(idx), Int32ArraySample(cnt)));
        const std::vector<C3f> vals = {C3f(1, 0, 0), C3f(0, 0, 1)};
        // 7 is a plain overrun. 4000000000 is above the largest signed 32-bit number, 2147483647,
        // so it would turn negative if an index were handled as int32_t.
        const std::vector<uint32_t> indices = {1, 7, 0, 4000000000u};
        OC3fGeomParam cd(mesh.getSchema().getArbGeomParams(), "Cd", true, kFacevaryingScope, 1);
        cd.set(OC3fGeomParam::Sample(C3fArraySample(vals), UInt32ArraySample(indices), kFacevaryingScope));
    }
    IArchive archive = OpenArchive(path);
    IPolyMesh mesh(archive.getTop(), "mesh");
    IC3fGeomParam cd(mesh.getSchema().getArbGeomParams(), "Cd");
    ASSERT_TRUE(cd.valid());
    C3fArraySamplePtr expanded = cd.getExpandedValue().getVals();
    ASSERT_EQ(expanded->size(), 4u);
    EXPECT_EQ((*expanded)[0], C3f(0, 0, 1));
    EXPECT_EQ((*expanded)[1], C3f(0, 0, 0));
    EXPECT_EQ((*expanded)[2], C3f(1, 0, 0));
    EXPECT_EQ((*expanded)[3], C3f(0, 0, 0));
}

// The first sample gives bare faces, the second adds a scheme, corners, holes and a face-varying
// rule. Rules never given must leave no property in the file, and those given late must read as
// defaults for the first sample.
TEST(SubDWriter, OptionalRulesAreStoredOnlyOnceGiven)
{
    const std::string path = ScratchPath("subd_rules.abc");
    const std::vector<V3f> p(4, V3f(0, 0, 0));
    const std::vector<int32_t> idx = {0, 1, 2, 3}, cnt = {4}, corners = {2}, holes = {0};
    const std::vector<float> sharp = {3.5f};
    {
        OArchive archive = CreateArchive(path);
        OSubD subd(archive.getTop(), "subd");
        subd.getSchema().set(OSubDSchema::Sample(P3fArraySample(p), Int32ArraySample(idx), Int32ArraySample(cnt)));
        // Braces are needed here. With parentheses, P3fArraySample(p) could be read as a parameter
        // named p, likewise the other two, and the line would declare a function instead of a
        // sample.
        OSubDSchema::Sample s{P3fArraySample(p), Int32ArraySample(idx), Int32ArraySample(cnt)};
        s.setSubdivisionScheme("loop");
        s.setFaceVaryingPropagateCorners(1);
        s.setCorners(Int32ArraySample(corners), FloatArraySample(sharp));
        s.setHoles(Int32ArraySample(holes));
        subd.getSchema().set(s);
    }
    IArchive archive = OpenArchive(path);
    ISubD subd(archive.getTop(), "subd");
    ASSERT_TRUE(subd.valid());
    const ISubDSchema &schema = subd.getSchema();
    EXPECT_EQ(schema.getPropertyHeader(".interpolateBoundary"), nullptr);
    EXPECT_EQ(schema.getPropertyHeader(".creaseIndices"), nullptr);
    // Both samples have the same faces, so face data alone does not explain this result; they
    // differ in scheme, corners, holes and the face-varying setting.
    EXPECT_EQ(schema.getTopologyVariance(), kHeterogenousTopology);

    ISubDSchema::Sample first = schema.getValue(ISampleSelector(index_t(0)));
    EXPECT_EQ(first.getSubdivisionScheme(), "catmull-clark");
    EXPECT_EQ(first.getFaceVaryingPropagateCorners(), 0);
    EXPECT_EQ(first.getCornerIndices()->size(), 0u);

    ISubDSchema::Sample second = schema.getValue(ISampleSelector(index_t(1)));
    EXPECT_EQ(second.getSubdivisionScheme(), "loop");
    EXPECT_EQ(second.getFaceVaryingPropagateCorners(), 1);
    EXPECT_EQ(second.getInterpolateBoundary(), 0);
    ASSERT_EQ(second.getCornerIndices()->size(), 1u);
    EXPECT_EQ((*second.getCornerIndices())[0], 2);
    EXPECT_FLOAT_EQ((*second.getCornerSharpnesses())[0], 3.5f);
    ASSERT_EQ(second.getHoles()->size(), 1u);
}

TEST(CameraWriter, FilmBackOpsAndChannelsRoundTrip)
{
    const std::string path = ScratchPath("camera_filmback.abc");
    {
        OArchive archive = CreateArchive(path);
        // Samples start at 1/24 s, not at 0: sample 0 lies at 1/24 and sample 1 at 2/24. The
        // lookup at 2/24 below must therefore give sample 1, with focal length 20 + 1 = 21.
        const uint32_t ts = archive.addTimeSampling(TimeSampling(1.0 / 24.0, 1.0 / 24.0));
        OCamera cam(archive.getTop(), "cam", ts);
        for (int f = 0; f < 2; ++f) {
            CameraSample s;
            s.setFocalLength(20.0 + f);
            FilmBackXformOp t(kTranslateFilmBackOperation, "pan");
            t.setTranslate(V2d(0.1 * f, 0.2));
            s.addOp(t);
            FilmBackXformOp sc(kScaleFilmBackOperation, "");
            sc.setScale(V2d(2, 3));
            s.addOp(sc);
            cam.getSchema().set(s);
        }
    }
    IArchive archive = OpenArchive(path);
    ICamera cam(archive.getTop(), "cam");
    ASSERT_TRUE(cam.valid());
    EXPECT_EQ(cam.getSchema().getNumSamples(), 2u);
    EXPECT_FALSE(cam.getSchema().isConstant());
    // The channels are stored with time sampling 0 but follow the camera's.
    CameraSample s = cam.getSchema().getValue(ISampleSelector(2.0 / 24.0));
    EXPECT_DOUBLE_EQ(s.getFocalLength(), 21.0);
    ASSERT_EQ(s.getNumOps(), 2u);
    EXPECT_EQ(s[0].getTypeAndHint(), "tpan");
    EXPECT_EQ(s[0].getTranslate(), V2d(0.1, 0.2));
    EXPECT_EQ(s[1].getScale(), V2d(2, 3));
    const M33d m = s.getFilmBackMatrix();
    const V2d image = V2d(1, 1) * m;
    // The point is a row vector and the last op acts first: 1 * 2 + 0.1 = 2.1 and 1 * 3 + 0.2 =
    // 3.2. Translating first would give (1 + 0.1) * 2 = 2.2 for x.
    EXPECT_NEAR(image.x, 2.0 + 0.1, 1e-12);
    EXPECT_NEAR(image.y, 3.0 + 0.2, 1e-12);
}

// Widths arrive with the second sample, so the first must get an empty one for the sample counts
// to agree.
TEST(PointsWriter, LateWidthsArePaddedWithEmptySamples)
{
    const std::string path = ScratchPath("points_widths.abc");
    {
        OArchive archive = CreateArchive(path);
        OPoints pts(archive.getTop(), "pts");
        const std::vector<V3f> p = {V3f(1, 2, 3)};
        const std::vector<uint64_t> ids = {42};
        pts.getSchema().set(OPointsSchema::Sample(P3fArraySample(p), UInt64ArraySample(ids)));
        const std::vector<float> w = {0.5f};
        // The default-made V3fArraySample fills the place of the velocities argument and gives
        // none, so no velocities property is created, as checked below.
        pts.getSchema().set(OPointsSchema::Sample(P3fArraySample(p), UInt64ArraySample(ids), V3fArraySample(),
                                                  OFloatGeomParam::Sample(FloatArraySample(w), kVaryingScope)));
    }
    IArchive archive = OpenArchive(path);
    IPoints pts(archive.getTop(), "pts");
    ASSERT_TRUE(pts.valid());
    IFloatGeomParam widths = pts.getSchema().getWidthsParam();
    ASSERT_TRUE(widths.valid());
    EXPECT_EQ(widths.getNumSamples(), 2u);
    EXPECT_EQ(widths.getExpandedValue(ISampleSelector(index_t(0))).getVals()->size(), 0u);
    EXPECT_FLOAT_EQ((*widths.getExpandedValue(ISampleSelector(index_t(1))).getVals())[0], 0.5f);
    EXPECT_FALSE(pts.getSchema().getVelocitiesProperty().valid());
    EXPECT_EQ((*pts.getSchema().getValue().getIds())[0], 42u);
    EXPECT_EQ(pts.getSchema().getValue().getSelfBounds(), Box3d(V3d(1, 2, 3), V3d(1, 2, 3)));
}

// Archive bounds are a property named .childBnds on the top object, absent until
// CreateOArchiveBounds() makes it.
TEST(ArchiveBounds, StoredOnTheTopObject)
{
    const std::string path = ScratchPath("archive_bounds.abc");
    {
        OArchive archive = CreateArchive(path);
        EXPECT_FALSE(archive.getTop().getProperties().getPropertyHeader(".childBnds"));
        OBox3dProperty bounds = CreateOArchiveBounds(archive);
        bounds.set(Box3d(V3d(-1, -2, -3), V3d(4, 5, 6)));
    }
    IArchive archive = OpenArchive(path);
    IBox3dProperty bounds = GetIArchiveBounds(archive);
    ASSERT_TRUE(bounds.valid());
    EXPECT_EQ(bounds.getValue(), Box3d(V3d(-1, -2, -3), V3d(4, 5, 6)));
    // Bounds are optional, so the lookup on an archive without them must hand back an invalid
    // property instead of throwing.
    EXPECT_FALSE(GetIArchiveBounds(OpenArchive(SchemaTests::SharedArchive("ref_scene.abc"))).valid());
}
