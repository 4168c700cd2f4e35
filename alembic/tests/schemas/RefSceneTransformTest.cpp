// Transforms of the shared reference scene: the op stack, matrices at
// sampled and unsampled times, inheritance and the identity flags.
#include "SchemaTestSupport.h"

#include <cmath>

using namespace Alembic::AbcGeom;
using SchemaTests::FindObject;
using SchemaTests::OpenArchive;
using SchemaTests::SharedArchive;

namespace {

// Where the root transform of frame f (translate (f,0,0), rotate 10f degrees
// about y, scale (1,2,1)) takes the point p.
V3d ExpectedRootImage(int f, const V3d &p)
{
    // The angle is 10 degrees per frame, turned into radians for the trigonometric functions.
    const double a = 10.0 * f * M_PI / 180.0;
    // The order is scale, rotate, translate, the reverse of the order in which the ops are stored.
    // At frame 1 the point (0, 1, 0) is scaled to (0, 2, 0), is left there by the turn about y,
    // and ends at (1, 2, 0).
    const V3d scaled(p.x, 2.0 * p.y, p.z);
    const V3d rotated(scaled.x * std::cos(a) + scaled.z * std::sin(a), scaled.y,
                      -scaled.x * std::sin(a) + scaled.z * std::cos(a));
    return rotated + V3d(f, 0, 0);
}

// Checks a matrix by what it does to points, so the expected values come from plain trigonometry
// and not from the library's own matrix code.
void ExpectRootFrame(const M44d &iMatrix, int f)
{
    // Four points that do not lie in one plane determine an affine transform completely, so a
    // wrong scale, rotation or offset must show up in at least one of them.
    const V3d probes[] = {V3d(1, 0, 0), V3d(0, 1, 0), V3d(0, 0, 1), V3d(0.5, -2, 3)};
    for (const V3d &p : probes) {
        // Imath treats points as row vectors, so the point stands to the left of the matrix.
        const V3d got = p * iMatrix;
        const V3d want = ExpectedRootImage(f, p);
        EXPECT_NEAR(got.x, want.x, 1e-12) << "frame " << f << " point " << p;
        EXPECT_NEAR(got.y, want.y, 1e-12) << "frame " << f << " point " << p;
        EXPECT_NEAR(got.z, want.z, 1e-12) << "frame " << f << " point " << p;
    }
}

class RefSceneTransforms : public ::testing::Test
{
protected:
    void SetUp() override { m_archive = OpenArchive(SharedArchive("ref_scene.abc")); }
    IArchive m_archive;
};

} // namespace

TEST_F(RefSceneTransforms, AnimatedStackDecodesOpsAndChannels)
{
    IXform root(m_archive.getTop(), "root");
    ASSERT_TRUE(root.valid());
    const IXformSchema &schema = root.getSchema();
    EXPECT_EQ(schema.getNumSamples(), 3u);
    EXPECT_EQ(schema.getNumOps(), 3u);
    EXPECT_FALSE(schema.isConstant());
    EXPECT_FALSE(schema.isConstantIdentity());

    XformSample s = schema.getValue(ISampleSelector(index_t(2)));
    ASSERT_EQ(s.getNumOps(), 3u);
    EXPECT_EQ(s[0].getType(), kTranslateOperation);
    EXPECT_EQ(s[1].getType(), kRotateOperation);
    EXPECT_EQ(s[2].getType(), kScaleOperation);
    // Three for the translation, four for the rotation (its axis and the angle) and three for the
    // scale.
    EXPECT_EQ(s.getNumOpChannels(), 10u);
    EXPECT_EQ(s[0].getTranslate(), V3d(2, 0, 0));
    EXPECT_EQ(s[1].getAxis(), V3d(0, 1, 0));
    EXPECT_DOUBLE_EQ(s[1].getAngle(), 20.0);
    EXPECT_EQ(s[2].getScale(), V3d(1, 2, 1));
    EXPECT_TRUE(s.getInheritsXforms());

    // The writer recorded which channels move: translate x and the angle.
    EXPECT_TRUE(s[0].isXAnimated());
    // Only x of the translation changes from frame to frame, so y has to be reported as still.
    EXPECT_FALSE(s[0].isYAnimated());
    EXPECT_TRUE(s[1].isAngleAnimated());
    // For a rotation, x means the x component of the axis, which stays fixed while the angle
    // moves.
    EXPECT_FALSE(s[1].isXAnimated());
    // Channel 1 of the scale is y. It differs from 1 but is the same in each sample, so it does
    // not count as animated.
    EXPECT_FALSE(s[2].isChannelAnimated(1));
}

TEST_F(RefSceneTransforms, MatricesAtSampledAndUnsampledTimes)
{
    IXform root(m_archive.getTop(), "root");
    const IXformSchema &schema = root.getSchema();
    for (int f = 0; f < 3; ++f) {
        ExpectRootFrame(schema.getValue(ISampleSelector(index_t(f))).getMatrix(), f);
        // The same sample reached by time: sample f lies at (f + 1) / 24 seconds.
        ExpectRootFrame(schema.getValue(ISampleSelector((f + 1) / 24.0)).getMatrix(), f);
    }
    struct Case
    {
        chrono_t time;
        ISampleSelector::TimeIndexType rule;
        int frame;
    };
    // The samples lie at 1/24, 2/24 and 3/24. A time of 1.5/24 falls between the first two, so
    // floor takes sample 0 and ceil sample 1, while 2.6/24 is nearest to sample 2. Times before
    // the start or after the end are held at the first or last sample. The reader picks a stored
    // sample and does not interpolate.
    const Case cases[] = {
        {1.5 / 24.0, ISampleSelector::kFloorIndex, 0}, {1.5 / 24.0, ISampleSelector::kCeilIndex, 1},
        {1.4 / 24.0, ISampleSelector::kNearIndex, 0},  {2.6 / 24.0, ISampleSelector::kNearIndex, 2},
        {-5.0, ISampleSelector::kNearIndex, 0},        {100.0, ISampleSelector::kFloorIndex, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.time);
        ExpectRootFrame(schema.getValue(ISampleSelector(c.time, c.rule)).getMatrix(), c.frame);
    }
}

TEST_F(RefSceneTransforms, StaticIdentityTransforms)
{
    for (const char *path : {"/root/geo", "/root/deform"}) {
        SCOPED_TRACE(path);
        // kWrapExisting makes the IXform from the object already found, where the other
        // constructor would look for a child by name.
        IXform x(FindObject(m_archive, path), kWrapExisting);
        ASSERT_TRUE(x.valid());
        EXPECT_TRUE(x.getSchema().isConstant());
        EXPECT_TRUE(x.getSchema().isConstantIdentity());
        EXPECT_EQ(x.getSchema().getNumOps(), 0u);
        // The time makes no difference to a constant transform, so any value would serve.
        XformSample s = x.getSchema().getValue(ISampleSelector(0.5));
        EXPECT_EQ(s.getNumOps(), 0u);
        // A default M44d is the identity matrix, which is what an empty op stack has to produce.
        EXPECT_EQ(s.getMatrix(), M44d());
        EXPECT_TRUE(x.getSchema().getInheritsXforms());
        EXPECT_FALSE(x.getSchema().getChildBoundsProperty().valid());
    }
}

TEST_F(RefSceneTransforms, SampleShortcutsRecoverTranslationScaleAndRotation)
{
    IXform root(m_archive.getTop(), "root");
    XformSample s = root.getSchema().getValue(ISampleSelector(index_t(1)));
    EXPECT_NEAR((s.getTranslation() - V3d(1, 0, 0)).length(), 0.0, 1e-12);
    // Scale, angle and axis are extracted from the combined matrix, which costs some rounding, so
    // they get a wider tolerance than the translation.
    EXPECT_NEAR((s.getScale() - V3d(1, 2, 1)).length(), 0.0, 1e-9);
    EXPECT_NEAR(s.getAngle(), 10.0, 1e-9);
    EXPECT_NEAR((s.getAxis() - V3d(0, 1, 0)).length(), 0.0, 1e-9);
    // The rotation is about y alone, so its Euler angle about y equals the angle about the axis.
    EXPECT_NEAR(s.getYRotation(), 10.0, 1e-9);
}
