// Curves and points written as shared source nodes: radii from widths per
// basis, the radius inputs of the holder and the overrides, velocity motion,
// and which objects share a source node.

#include "RoadFixtures.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

// One curves object to be written at a single sample. All its curves share one run of points, and
// counts says how many each takes.
struct StoredCurves
{
    std::string name;
    BasisType basis;
    std::vector<int32_t> counts;
    std::vector<float> widths;        // none when empty
    std::vector<V3f> velocities;      // none when empty
    float x = 0;                      // where the points start
};

struct StoredPoints
{
    std::string name;
    size_t count;
    std::vector<float> widths;
    std::vector<V3f> velocities;
    float x = 0;
    std::string pscale = {}; // a float geometry parameter "pscale" of this many values when not empty
};

// Points one unit apart along x: Line(3, 10) gives x 10, 11 and 12. Known positions let the
// velocity test work out exactly where each point ends up.
std::vector<V3f> Line(size_t n, float x)
{
    std::vector<V3f> points;
    for (size_t i = 0; i < n; ++i)
        points.push_back(V3f(x + static_cast<float>(i), 0, 0));
    return points;
}

// Each object gets one sample under the default time sampling, which puts it at time 0. That is
// why Expand asks for frame 0 unless told otherwise.
std::string WriteShapes(const std::vector<StoredCurves>& curves, const std::vector<StoredPoints>& points)
{
    const std::string path = ScratchPath("shapes.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    for (const StoredCurves& c : curves)
    {
        // The point count is the sum of the vertex counts, so counts {2, 5} need 7 positions.
        size_t n = 0;
        for (int32_t count : c.counts)
            n += static_cast<size_t>(count);
        const std::vector<V3f> positions = Line(n, c.x);
        OCurves object(archive.getTop(), c.name);
        // The curve type is cubic for all objects, even those without a basis, so the basis is
        // what tells the cases apart.
        OCurvesSchema::Sample sample(V3fArraySample(positions), Int32ArraySample(c.counts), kCubic, kNonPeriodic);
        sample.setBasis(c.basis);
        // Widths are set only when there are some, so an object without widths has no such
        // property at all. The scope is vertex even where a case stores fewer widths than points.
        if (!c.widths.empty())
            sample.setWidths(OFloatGeomParam::Sample(FloatArraySample(c.widths), kVertexScope));
        if (!c.velocities.empty())
            sample.setVelocities(V3fArraySample(c.velocities));
        object.getSchema().set(sample);
    }
    for (const StoredPoints& p : points)
    {
        const std::vector<V3f> positions = Line(p.count, p.x);
        // The ids are all 0. The points sample asks for an id per point, but these tests do not
        // depend on the values.
        std::vector<uint64_t> ids(p.count);
        OPoints object(archive.getTop(), p.name);
        OPointsSchema::Sample sample{V3fArraySample(positions), UInt64ArraySample(ids)};
        if (!p.widths.empty())
            sample.setWidths(OFloatGeomParam::Sample(FloatArraySample(p.widths), kVertexScope));
        if (!p.velocities.empty())
            sample.setVelocities(V3fArraySample(p.velocities));
        object.getSchema().set(sample);
        if (!p.pscale.empty())
        {
            // The string is the name of the parameter itself, so "size" writes one called "size".
            // Every point gets the value 0.5.
            OFloatGeomParam pscale(object.getSchema().getArbGeomParams(), p.pscale, false, kVertexScope, 1);
            const std::vector<float> values(p.count, 0.5f);
            pscale.set(OFloatGeomParam::Sample(FloatArraySample(values), kVertexScope));
        }
    }
    return path;
}

class CurvesPointsTest : public RoadTest
{
protected:
    // A failed assertion here ends only this function, not the test that called it. The prefix "p"
    // is what puts the instances under "p/".
    void Expand(const std::string& archive, const std::string& frame = "0")
    {
        m_holder = MakeHolder("holder", "-filename " + archive + " -nameprefix p -frame " + frame);
        ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
    }
    AtNode* Holder() const { return m_holder; }
    // Must come before the holder is expanded, since the shutter decides how many motion keys are
    // written.
    void SetShutter(float open, float close)
    {
        AtNode* camera = MakeNode("persp_camera", "renderCam");
        AiNodeSetFlt(camera, "shutter_start", open);
        AiNodeSetFlt(camera, "shutter_end", close);
        AiNodeSetPtr(AiUniverseGetOptions(), "camera", camera);
    }
    // The source node behind the instance of object.
    static AtNode* Source(const std::string& object)
    {
        // The visible node is an instance, and its "node" pointer leads to the hidden source that
        // holds the geometry. When the instance is missing, the check fails and null is returned,
        // so callers test the result before they use it.
        AtNode* instance = Find("p/" + object);
        EXPECT_NE(instance, nullptr) << object;
        return instance ? static_cast<AtNode*>(AiNodeGetPtr(instance, "node")) : nullptr;
    }

    AtNode* m_holder = nullptr;
};

TEST_F(CurvesPointsTest, CurveRadiiFollowTheBasisAndShortWidths)
{
    // A bezier curve has a radius at every third vertex, so 7 widths give 0, 3 and 6. Five
    // b-spline vertices make two segments and so three radii, from the first width to the last. In
    // "bsplineShort" the two widths of 9 belong to the short curve and are passed over. In
    // "partialBezier" the radii sit at points 0, 3, 4 and 7; only the first has a width, and the
    // rest take the factor 1.
    const struct
    {
        StoredCurves stored;
        // The expected Arnold value: 0 for bezier, 1 for b-spline, 2 for Catmull-Rom and 3 for
        // linear. Hermite and power curves are written as linear too.
        int basis;
        std::vector<float> radius;
    } cases[] = {
        {{"bezier", kBezierBasis, {7}, {0, 1, 2, 3, 4, 5, 6}, {}}, 0, {0, 3, 6}},
        {{"bspline", kBsplineBasis, {5}, {0, 1, 2, 3, 4}, {}}, 1, {0, 2, 4}},
        // A b-spline curve of two vertices keeps no radius.
        {{"bsplineShort", kBsplineBasis, {2, 5}, {9, 9, 0, 1, 2, 3, 4}, {}}, 1, {0, 2, 4}},
        {{"catmull", kCatmullromBasis, {4}, {0, 1, 2, 3}, {}}, 2, {0, 3}},
        {{"linear", kNoBasis, {3}, {0, 1, 2}, {}}, 3, {0, 1, 2}},
        {{"hermite", kHermiteBasis, {3}, {0, 1, 2}, {}}, 3, {0, 1, 2}},
        {{"power", kPowerBasis, {2}, {5, 6}, {}}, 3, {5, 6}},
        {{"noWidths", kBezierBasis, {4}, {}, {}}, 0, {1}},
        // Widths shorter than the points: one for all, one per curve, or
        // the factor past the end.
        {{"oneWidth", kNoBasis, {3, 3}, {0.5f}, {}}, 3, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {{"perCurve", kNoBasis, {3, 3}, {2, 4}, {}}, 3, {2, 2, 2, 4, 4, 4}},
        {{"partial", kNoBasis, {3, 3}, {2, 4, 6}, {}}, 3, {2, 4, 6, 1, 1, 1}},
        {{"partialBezier", kBezierBasis, {4, 4}, {2, 4, 6}, {}}, 0, {2, 1, 1, 1}},
    };
    std::vector<StoredCurves> stored;
    for (const auto& c : cases)
    {
        stored.push_back(c.stored);
        // The size is taken after the push, so the cases start at x 100, 200 and so on. "linear"
        // and "hermite" would otherwise write the same node and share one source, and the check of
        // the source name below would fail for one of them.
        stored.back().x = static_cast<float>(stored.size() * 100); // no two alike
    }
    Expand(WriteShapes(stored, {}));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored.name);
        AtNode* source = Source(c.stored.name);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(AiNodeIs(source, "curves"));
        EXPECT_EQ(std::string(AiNodeGetName(source)), "p/" + c.stored.name + ":src");
        // The source is hidden so that only its instances are rendered.
        EXPECT_EQ(AiNodeGetByte(source, "visibility"), 0);
        EXPECT_EQ(AiNodeGetInt(source, "basis"), c.basis);
        EXPECT_EQ(Floats(AiNodeGetArray(source, "radius")), c.radius);
        const AtArray* numPoints = AiNodeGetArray(source, "num_points");
        ASSERT_NE(numPoints, nullptr);
        // The short b-spline curve keeps its entry in num_points although it has no radius.
        ASSERT_EQ(numPoints->nelements, c.stored.counts.size());
        for (unsigned k = 0; k < numPoints->nelements; ++k)
            EXPECT_EQ(AiArrayGetUInt(numPoints, k), static_cast<unsigned>(c.stored.counts[k]));
        // No shutter was set, so a single key is expected.
        EXPECT_EQ(AiNodeGetArray(source, "points")->nkeys, 1);
    }
}

TEST_F(CurvesPointsTest, PointRadiiTakeOneWidthForAllAndTheFactorPastTheEnd)
{
    // Points have one radius each. A single width serves all of them, but two widths for three
    // points leave the third with the factor 1. "pscale" is the parameter looked up by default, so
    // the values in "size" are not picked up and the radii stay at 1.
    const struct
    {
        StoredPoints stored;
        std::vector<float> radius;
    } cases[] = {
        {{"none", 3, {}, {}}, {1, 1, 1}},
        {{"one", 3, {0.5f}, {}}, {0.5f, 0.5f, 0.5f}},
        {{"partial", 3, {2, 3}, {}}, {2, 3, 1}},
        {{"full", 3, {2, 3, 4}, {}}, {2, 3, 4}},
        // Without widths, the float parameter named by the radius property.
        {{"pscaled", 2, {}, {}, 0, "pscale"}, {0.5f, 0.5f}},
        {{"otherScale", 2, {}, {}, 0, "size"}, {1, 1}},
    };
    std::vector<StoredPoints> stored;
    for (const auto& c : cases)
    {
        stored.push_back(c.stored);
        // Again a separate start for each case, so that those with equal radii, such as "none" and
        // "otherScale", are not written as one shared source.
        stored.back().x = static_cast<float>(stored.size() * 100);
    }
    Expand(WriteShapes({}, stored));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored.name);
        AtNode* source = Source(c.stored.name);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(AiNodeIs(source, "points"));
        EXPECT_EQ(AiNodeGetByte(source, "visibility"), 0);
        EXPECT_EQ(Floats(AiNodeGetArray(source, "radius")), c.radius);
        EXPECT_EQ(AiNodeGetArray(source, "points")->nelements, c.stored.count);
    }
}

TEST_F(CurvesPointsTest, RadiusInputsFromTheHolderAndTheOverrides)
{
    // The curves have no widths, so their radius is the holder's factor 2. The points have 0.5
    // times the factor 3, which is 1.5. A multiplier of 1.5 makes these 3 and 2.25. With
    // "radius_attribute" set to "size", a parameter the archive lacks, the points fall back to the
    // bare factor 3. The key "thing" reaches both objects, so a bad override warns twice.
    const struct
    {
        const char* what;
        const char* attributes;
        const char* radiusProperty; // declared on the holder when set
        float curveRadius, pointRadius;
        size_t warnings;
    } cases[] = {
        // The points carry "pscale" 0.5, the curves nothing of the kind.
        {"holder factors", "", nullptr, 2, 1.5f, 0},
        {"multipliers", R"({"thing": {"radius_multiplier": 1.5}})", nullptr, 3, 2.25f, 0},
        {"a multiplier of the wrong kind is skipped", R"({"thing": {"radius_multiplier": "2"}})", nullptr, 2, 1.5f, 2},
        {"a velocity multiplier of the wrong kind is named", R"({"thing": {"velocity_multiplier": [2]}})", nullptr,
         2, 1.5f, 2},
        {"radius_attribute", R"({"thing": {"radius_attribute": "size"}})", nullptr, 2, 3, 0},
        {"radiusProperty wins", R"({"thing": {"radius_attribute": "size"}})", "pscale", 2, 1.5f, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case reuses the same holder and object names, so the nodes of the case before have
        // to go first.
        Restart();
        StoredCurves curves{"thingCurves", kNoBasis, {2}, {}, {}};
        StoredPoints points{"thingPoints", 2, {}, {}, 10, "pscale"};
        const std::string archive = WriteShapes({curves}, {points});
        AtNode* holder = MakeHolder("holder", "-filename " + archive + " -nameprefix p -frame 0");
        AiNodeDeclare(holder, "radiusCurves", "constant FLOAT");
        AiNodeSetFlt(holder, "radiusCurves", 2);
        AiNodeDeclare(holder, "radiusPoint", "constant FLOAT");
        AiNodeSetFlt(holder, "radiusPoint", 3);
        // An empty string means that "attributes" is not declared at all, rather than declared
        // without content.
        if (*c.attributes)
            DeclareString(holder, "attributes", c.attributes);
        if (c.radiusProperty)
            DeclareString(holder, "radiusProperty", c.radiusProperty);
        // Opened before the expansion, because the warnings are logged while the objects are being
        // written.
        AiStandinMessageCapture capture;
        ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
        // The curves give one radius for the whole object, the points one for each point.
        EXPECT_EQ(Floats(AiNodeGetArray(Source("thingCurves"), "radius")), std::vector<float>{c.curveRadius});
        const std::vector<float> pointRadius = Floats(AiNodeGetArray(Source("thingPoints"), "radius"));
        ASSERT_EQ(pointRadius.size(), 2u);
        EXPECT_FLOAT_EQ(pointRadius[0], c.pointRadius);
        // One line per object that reads the override.
        EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS).size(), c.warnings);
    }
}

TEST_F(CurvesPointsTest, VelocitiesMoveEachKeyForwardFromTheStoredSample)
{
    // Two velocities for three points, to cover an array that ends early.
    const std::vector<V3f> velocities = {V3f(24, 0, 0), V3f(0, 48, 0)};
    const StoredCurves curves{"hair", kNoBasis, {3}, {}, velocities};
    const StoredPoints points{"spray", 3, {}, velocities, 10};
    // The frame lies 0.25 frame after the stored sample; at 24 fps a
    // velocity of 24 moves one unit per frame. The third point has no
    // velocity and stays.
    const std::vector<float> curveKeys = {0.25f, 0, 0, 1, 0.5f, 0, 2, 0, 0,
                                          1.25f, 0, 0, 1, 2.5f, 0, 2, 0, 0};
    const std::vector<float> pointKeys = {10.25f, 0, 0, 11, 0.5f, 0, 12, 0, 0,
                                          11.25f, 0, 0, 11, 2.5f, 0, 12, 0, 0};
    // The keys lie at relative times 0 and 1, not at the shutter's ends, so the points move for
    // 0.25 and then 1.25 frames. The second point, at 48 units per second, covers 2 units a frame
    // and reaches y 0.5 and 2.5.
    SetShutter(-0.25f, 0.25f);
    Expand(WriteShapes({curves}, {points}), "0.25");
    for (const auto& shape : {std::make_pair("hair", curveKeys), std::make_pair("spray", pointKeys)})
    {
        SCOPED_TRACE(shape.first);
        AtNode* source = Source(shape.first);
        ASSERT_NE(source, nullptr);
        const AtArray* p = AiNodeGetArray(source, "points");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->nkeys, 2);
        // Both keys come back in one list, all points of the first key and then all of the second,
        // which is the layout of the expected values above.
        const std::vector<float> got = Points(p);
        ASSERT_EQ(got.size(), shape.second.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], shape.second[i], 1e-5) << i;
        EXPECT_EQ(Floats(AiNodeGetArray(source, "deform_time_samples")), (std::vector<float>{0, 1}));
        // Only the positions move; the radii need no second key.
        EXPECT_EQ(AiNodeGetArray(source, "radius")->nkeys, 1);
    }

    // A closed shutter: one key where the archive has the points.
    Restart();
    // SetShutter is not called again after the restart, so the velocities are present but there is
    // no window to spread keys over.
    Expand(WriteShapes({curves}, {points}), "0.25");
    for (const char* name : {"hair", "spray"})
    {
        SCOPED_TRACE(name);
        AtNode* source = Source(name);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(AiNodeGetArray(source, "points")->nkeys, 1);
        EXPECT_EQ(AiNodeGetArray(source, "radius")->nkeys, 1);
    }
}

TEST_F(CurvesPointsTest, OnlyObjectsThatWriteTheSameNodeShareIt)
{
    // All objects start at x 0 and have four points, so their positions are identical. What keeps
    // two of them apart is just the field each name mentions: "otherWidths" differs in its last
    // value alone, and "otherCounts" splits the same four points into two curves.
    const std::vector<StoredCurves> curves = {
        {"a", kBsplineBasis, {4}, {1, 2, 3, 4}, {}},
        {"sameAsA", kBsplineBasis, {4}, {1, 2, 3, 4}, {}},
        {"otherWidths", kBsplineBasis, {4}, {1, 2, 3, 5}, {}},
        {"otherCounts", kBsplineBasis, {2, 2}, {1, 2, 3, 4}, {}},
        {"otherBasis", kCatmullromBasis, {4}, {1, 2, 3, 4}, {}},
    };
    const std::vector<StoredPoints> points = {
        {"cloud", 4, {1, 2, 3, 4}, {}},
        {"sameAsCloud", 4, {1, 2, 3, 4}, {}},
        {"cloudUnsized", 4, {}, {}},
    };
    Expand(WriteShapes(curves, points));
    const struct
    {
        const char* object;
        const char* sharesWith; // null: a source of its own
    } cases[] = {
        {"sameAsA", "a"},         {"otherWidths", nullptr}, {"otherCounts", nullptr},
        {"otherBasis", nullptr},  {"sameAsCloud", "cloud"}, {"cloudUnsized", nullptr},
        // Same positions as the curves "a", but points are no curves.
        {"cloud", nullptr},
    };
    // A source is named after the object it was first written for. An object that shares must
    // therefore point to the other's source, while one with its own finds its own name followed by
    // ":src".
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.object);
        AtNode* source = Source(c.object);
        ASSERT_NE(source, nullptr);
        if (c.sharesWith)
            EXPECT_EQ(source, Source(c.sharesWith));
        else
            EXPECT_EQ(std::string(AiNodeGetName(source)), std::string("p/") + c.object + ":src");
    }
}

} // namespace

namespace
{

// Curves and points of archives written by other tools come out whole: the
// vertex counts add up to the points, and every point has its radius.
TEST_F(CurvesPointsTest, SharedArchivesGiveConsistentSources)
{
    // Absolute object paths in archives from several exporters, each at a frame where the object
    // is expected to have points.
    const struct
    {
        const char* file;
        const char* frame;
        const char* object;
        const char* type;
    } cases[] = {
        {"abc/ref_scene.abc", "1", "/root/hairShape", "curves"},
        {"abc/ref_scene.abc", "1", "/root/particleShape", "points"},
        {"abc/unity__singleCurve.abc", "1", "/description12_splineDescription/SplineGrp0", "curves"},
        {"abc/unity__pointcloudEmission_xTranslate_visibilityAnim_15_24fps.abc", "10",
         "/nParticle1/nParticleShape1", "points"},
        {"abc/HoudiniAlembicLoader__points_attributes.abc", "1", "/sphere/delete1", "points"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file + std::string(" ") + c.object);
        Restart();
        // An open shutter also takes these objects through the code for motion. The element counts
        // compared below are per key, so they hold whatever the number of keys.
        SetShutter(-0.25f, 0.25f);
        MakeHolder("holder", "-filename " + SharedData(c.file) + " -nameprefix p -frame " + c.frame);
        AiStandinMessageCapture capture;
        ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
        EXPECT_TRUE(Lines(capture, AI_LOG_ERRORS).empty());
        // Skips the leading slash, because Source puts "p/" in front: "/root/hairShape" is looked
        // up as "p/root/hairShape".
        AtNode* source = Source(c.object + 1);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(AiNodeIs(source, c.type));
        const AtArray* points = AiNodeGetArray(source, "points");
        const AtArray* radius = AiNodeGetArray(source, "radius");
        ASSERT_NE(points, nullptr);
        ASSERT_NE(radius, nullptr);
        EXPECT_GT(points->nelements, 0u);
        // Points must match one to one. For curves the number of radii depends on the basis, for
        // example two for a bezier curve of four vertices, so only its limits are checked.
        if (std::string(c.type) == "points")
            EXPECT_EQ(radius->nelements, points->nelements);
        else
        {
            const AtArray* numPoints = AiNodeGetArray(source, "num_points");
            ASSERT_NE(numPoints, nullptr);
            size_t total = 0;
            for (unsigned k = 0; k < numPoints->nelements; ++k)
                total += AiArrayGetUInt(numPoints, k);
            // If the vertex counts did not add up to the stored points, curves would read past the
            // end or leave points unused.
            EXPECT_EQ(total, points->nelements);
            EXPECT_GE(radius->nelements, 1u);
            EXPECT_LE(radius->nelements, points->nelements);
        }
    }
}

} // namespace
