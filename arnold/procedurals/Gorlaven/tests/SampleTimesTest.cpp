// Sample times over the shutter window, and transform samples by time.

#include "PelloranTestSupport.h"

#include "callbacks/ProcArgs.h"
#include "walk/SampleTimes.h"

#include <Imath/ImathMatrixAlgo.h>

#include <cmath>

using namespace pelloran_test;
using Alembic::AbcCoreAbstract::TimeSampling;
using Alembic::AbcCoreAbstract::TimeSamplingType;

namespace
{

// One sample per frame at 24 fps, starting at frame 0.
Alembic::Abc::TimeSamplingPtr EveryFrame()
{
    return Alembic::Abc::TimeSamplingPtr(new TimeSampling(1.0 / 24.0, 0.0));
}

// The times are explicit and need no regular spacing. The number of samples passed along with this
// sampling has to match the length of the list.
Alembic::Abc::TimeSamplingPtr AtTimes(const std::vector<double>& times)
{
    return Alembic::Abc::TimeSamplingPtr(
        new TimeSampling(TimeSamplingType(TimeSamplingType::kAcyclic), times));
}

class SampleTimesTest : public UniverseTest
{
protected:
    // The shutter bounds are offsets in frames from the given frame: with frame 10 and open -0.25
    // the window starts at 9.75 / 24 seconds.
    std::unique_ptr<ProcArgs> Args(double frame, double open, double close)
    {
        std::unique_ptr<ProcArgs> args(new ProcArgs(("-frame " + std::to_string(frame)).c_str()));
        args->shutterOpen = open;
        args->shutterClose = close;
        return args;
    }
};

TEST_F(SampleTimesTest, ChoosesTheSamplesThatCoverTheShutter)
{
    const double f = 1.0 / 24.0;
    const double open = 9.75 / 24.0;
    // Frame 10 is at about 0.4167 s. These two parent times stretch a closed shutter to 0.4 to
    // 0.45, and the frame samples that enclose that window are 9 (0.375), 10 and 11 (0.4583).
    MatrixSampleMap wideParent;
    wideParent[0.4] = Imath::M44d();
    wideParent[0.45] = Imath::M44d();
    // One parent time describes no motion, so it must leave the window as it is, even though 0.1
    // lies far from the frame.
    MatrixSampleMap singleParent;
    singleParent[0.1] = Imath::M44d();

    struct Case
    {
        const char* what;
        double shutterOpen, shutterClose;
        Alembic::Abc::TimeSamplingPtr sampling;
        size_t numSamples;
        const MatrixSampleMap* parent;
        std::vector<double> expected;
    };
    // When samples exist around the window, the result reaches from the last one at or before the
    // opening to the first one at or after the closing. With one sample, none, or a shutter past
    // the end (five samples stop at frame 4), the frame time itself is expected. In the
    // near-coincidence case a sample 0.00005 s after the opening counts as covering it, so 0.3 is
    // left out.
    const Case cases[] = {
        {"closed shutter on a sample", 0, 0, EveryFrame(), 100, nullptr, {10 * f}},
        {"open shutter between samples", -0.25, 0.25, EveryFrame(), 100, nullptr, {9 * f, 10 * f, 11 * f}},
        {"samples inside the shutter", -0.25, 0.25, AtTimes({9.75 * f, 10 * f, 10.25 * f}), 3, nullptr,
         {9.75 * f, 10 * f, 10.25 * f}},
        {"a sample that practically coincides with the opening", -0.25, 0.25,
         AtTimes({0.3, open + 0.00005, 0.45}), 3, nullptr, {open + 0.00005, 0.45}},
        {"one stored sample", -0.25, 0.25, EveryFrame(), 1, nullptr, {10 * f}},
        {"no stored sample", -0.25, 0.25, EveryFrame(), 0, nullptr, {10 * f}},
        {"shutter beyond the last sample", -0.25, 0.25, EveryFrame(), 5, nullptr, {10 * f}},
        {"parent samples widen the window", 0, 0, EveryFrame(), 100, &wideParent, {9 * f, 10 * f, 11 * f}},
        {"a single parent sample does not", 0, 0, EveryFrame(), 100, &singleParent, {10 * f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto args = Args(10, c.shutterOpen, c.shutterClose);
        SampleTimeSet times;
        RelevantSampleTimes(*args, c.sampling, c.numSamples, &times, c.parent);
        // Stops the case on a size mismatch, since the loop below indexes the expected list
        // without a bounds check.
        ASSERT_EQ(times.size(), c.expected.size());
        size_t i = 0;
        for (double t : times)
            EXPECT_NEAR(t, c.expected[i++], 1e-12);
    }
}

// Relative times are measured in frames, not seconds. An offset of 0.00009 frame on either side
// must come back as exactly 0, hence EXPECT_EQ, while half a frame stays 0.5.
TEST_F(SampleTimesTest, RelativeTimesSnapToTheFrame)
{
    auto args = Args(10, 0, 0);
    const double frameTime = 10.0 / 24.0;
    EXPECT_EQ(RelativeSampleTime(*args, frameTime + 0.00009 / 24.0), 0.0);
    EXPECT_EQ(RelativeSampleTime(*args, frameTime - 0.00009 / 24.0), 0.0);
    EXPECT_NEAR(RelativeSampleTime(*args, frameTime + 0.5 / 24.0), 0.5, 1e-12);
    EXPECT_NEAR(RelativeSampleTime(*args, 9.75 / 24.0), -0.25, 1e-12);
}

Imath::M44d Translation(double x, double y, double z)
{
    // A default Imath matrix is the identity, so the translation is the one thing that changes.
    Imath::M44d m;
    m.setTranslation(Imath::V3d(x, y, z));
    return m;
}

Imath::M44d RotationZ(double degrees)
{
    Imath::M44d m;
    m.setAxisAngle(Imath::V3d(0, 0, 1), degrees * M_PI / 180.0);
    return m;
}

void ExpectMatrixNear(const Imath::M44d& actual, const Imath::M44d& expected)
{
    // Reports the row and column with each mismatch, because a bare difference between two numbers
    // would not tell which part of the transform is off.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual[r][c], expected[r][c], 1e-9) << "element " << r << "," << c;
}

// Outside the sampled range the end samples hold: -5 gives the first and 7 gives the last. Between
// samples the translation is linear, so 1.75 is three quarters of the way from (2, 0, 0) to (2, 4,
// 0), which is (2, 3, 0).
TEST_F(SampleTimesTest, EvaluatesTransformsBetweenAndBeyondSamples)
{
    MatrixSampleMap samples;
    samples[0.0] = Translation(0, 0, 0);
    samples[1.0] = Translation(2, 0, 0);
    samples[2.0] = Translation(2, 4, 0);
    struct Case
    {
        double t;
        Imath::M44d expected;
    };
    const Case cases[] = {
        {0.0, Translation(0, 0, 0)}, {1.0, Translation(2, 0, 0)},  {-5.0, Translation(0, 0, 0)},
        {7.0, Translation(2, 4, 0)}, {0.5, Translation(1, 0, 0)},  {1.5, Translation(2, 2, 0)},
        {1.75, Translation(2, 3, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.t);
        ExpectMatrixNear(MatrixAtTime(samples, c.t), c.expected);
    }
    // An empty map yields the identity, and a map with one sample yields that sample at whatever
    // time is asked for.
    ExpectMatrixNear(MatrixAtTime(MatrixSampleMap(), 3.0), Imath::M44d());
    MatrixSampleMap one;
    one[5.0] = Translation(1, 2, 3);
    ExpectMatrixNear(MatrixAtTime(one, 0.0), Translation(1, 2, 3));
}

// From 179 to -179 degrees the short way is 2 degrees through 180, so a quarter of the way is
// 179.5. Blending the angles as plain numbers would swing through 0 instead.
TEST_F(SampleTimesTest, InterpolatesRotationAlongTheShorterArc)
{
    MatrixSampleMap samples;
    samples[0.0] = RotationZ(179);
    samples[1.0] = RotationZ(-179);
    ExpectMatrixNear(MatrixAtTime(samples, 0.5), RotationZ(180));
    ExpectMatrixNear(MatrixAtTime(samples, 0.25), RotationZ(179.5));
}

TEST_F(SampleTimesTest, RecomposesScaleShearRotationAndTranslation)
{
    const Imath::V3d scale(2, 3, 0.5), shear(0.25, -0.5, 0.125), translation(1, -2, 3);
    Imath::Quatd rotation;
    rotation.setAxisAngle(Imath::V3d(1, 2, 3).normalized(), 0.7);
    const Imath::M44d composed = ComposeMatrix(scale, shear, rotation, translation);

    // Imath's own reading of the composed matrix gives the parts back.
    Imath::M44d remainder(composed);
    Imath::V3d s, h;
    // The call strips scale and shear from its argument, so it works on a copy and leaves the
    // composed matrix for the checks that follow.
    ASSERT_TRUE(Imath::extractAndRemoveScalingAndShear(remainder, s, h));
    EXPECT_NEAR((s - scale).length(), 0, 1e-9);
    EXPECT_NEAR((h - shear).length(), 0, 1e-9);
    EXPECT_NEAR((composed.translation() - translation).length(), 0, 1e-9);

    // Interpolating between two equal samples decomposes and recomposes it.
    MatrixSampleMap samples;
    samples[0.0] = composed;
    samples[1.0] = composed;
    ExpectMatrixNear(MatrixAtTime(samples, 0.3), composed);
}

// A matrix with a zero scale cannot be split into scale and rotation for blending. The nearer
// sample is returned whole instead: at 0.25 the flat one, at 0.75 the other.
TEST_F(SampleTimesTest, FallsBackToTheNearerSampleWhenAScaleIsZero)
{
    Imath::M44d flat = Translation(5, 0, 0);
    flat[0][0] = 0.0;
    MatrixSampleMap samples;
    samples[0.0] = flat;
    samples[1.0] = Translation(1, 0, 0);
    ExpectMatrixNear(MatrixAtTime(samples, 0.25), flat);
    ExpectMatrixNear(MatrixAtTime(samples, 0.75), Translation(1, 0, 0));
}

TEST_F(SampleTimesTest, ConcatenatesLocalAndParentSamples)
{
    const double t = 10.0 / 24.0;
    MatrixSampleMap parent, local, out;
    parent[t] = Translation(1, 0, 0);
    local[t] = RotationZ(90);
    ConcatXformSamples(*Args(10, 0, 0), parent, local, &out);
    ASSERT_EQ(out.size(), 1u);
    // Output times pass through single precision. The double 10 / 24 is not exactly representable
    // as a float, so looking up out[t] would miss the entry and insert a new one.
    EXPECT_EQ(out.begin()->first, static_cast<double>(static_cast<float>(t)));
    // Imath multiplies row vectors from the left, so the local matrix stands first and the parent
    // is applied after it.
    ExpectMatrixNear(out.begin()->second, RotationZ(90) * Translation(1, 0, 0));

    // Every time of either level, each level evaluated there.
    MatrixSampleMap movingParent, scaledLocal, combined;
    movingParent[0.0] = Translation(0, 0, 0);
    movingParent[1.0] = Translation(4, 0, 0);
    Imath::M44d scale;
    scale.setScale(Imath::V3d(2, 2, 2));
    scaledLocal[0.5] = scale;
    // The times 0, 0.5 and 1 all appear, although frame 0 with a closed shutter covers just one of
    // them. The local level has a single sample, so its scale applies at each time, and the parent
    // at 0.5 is halfway, at x = 2.
    ConcatXformSamples(*Args(0, 0, 0), movingParent, scaledLocal, &combined);
    ASSERT_EQ(combined.size(), 3u);
    // Indexing by time works here because 0.5 and 1.0 are exact in single precision.
    ExpectMatrixNear(combined[0.5], scale * Translation(2, 0, 0));
    ExpectMatrixNear(combined[1.0], scale * Translation(4, 0, 0));
}

} // namespace
