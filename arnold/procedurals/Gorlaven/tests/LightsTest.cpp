// Lights from archives: the node type of each kind, suppression by
// intensity, the blackbody colour, colour-temperature overrides and the
// exposure that makes up for the procedural node's scale.

#include "RoadFixtures.h"

#include "writers/BlackbodyColor.h"
#include "callbacks/ProcArgs.h"
#include "writers/WriteLights.h"

#include <JsonUtils.h>

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <cmath>
#include <optional>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

// What one light of a fixture archive stores among its arbitrary parameters.
struct StoredLight
{
    std::string name;
    // An optional left unset means the parameter is not written at all, which is a different case
    // from a stored 0 or false.
    std::optional<int32_t> lightType;
    std::optional<float> intensity;
    std::optional<bool> useColorTemperature;
    std::optional<float> colorTemperature;
    GeometryScope typeScope = kConstantScope;
    bool emptyType = false; // "light_type" stored with no value
};

// Writes one unindexed geometry parameter with an extent of 1. With empty set, the sample has
// length 0 but the property still exists, so a reader finds "light_type" and no value in it.
template <class TRAITS>
void SetParam(OCompoundProperty arb, const std::string& name, const typename TRAITS::value_type& value,
              GeometryScope scope = kConstantScope, bool empty = false)
{
    OTypedGeomParam<TRAITS> param(arb, name, false, scope, 1);
    // The array sample points at this local instead of copying it, so it has to live until
    // param.set has returned.
    const typename TRAITS::value_type values[1] = {value};
    param.set(typename OTypedGeomParam<TRAITS>::Sample(
        Alembic::Abc::TypedArraySample<TRAITS>(values, empty ? 0 : 1), scope));
}

// Every light under /lights (a transform moved by 0,0,2).
std::string WriteLights(const std::vector<StoredLight>& lights)
{
    // The file name is fixed, so a second call within a test writes to the same path; a test
    // builds the archive it needs in one call.
    const std::string path = ScratchPath("lights.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OXform group(archive.getTop(), "lights");
    XformSample move;
    move.setTranslation(V3d(0, 0, 2));
    group.getSchema().set(move);
    // The OArchive and its objects are locals, so the file is finished when they are destroyed on
    // return. A caller can open the returned path at once.
    for (const StoredLight& stored : lights)
    {
        OLight light(group, stored.name);
        light.getSchema().setCameraSample(CameraSample());
        OCompoundProperty arb = light.getSchema().getArbGeomParams();
        if (stored.lightType)
            SetParam<Alembic::Abc::Int32TPTraits>(arb, "light_type", *stored.lightType, stored.typeScope, stored.emptyType);
        if (stored.intensity)
            SetParam<Alembic::Abc::Float32TPTraits>(arb, "intensity", *stored.intensity);
        // This asks whether the optional is set, not whether it is true: a stored false is written
        // as a parameter with the value false.
        if (stored.useColorTemperature)
            SetParam<Alembic::Abc::BooleanTPTraits>(arb, "use_color_temperature", Alembic::Util::bool_t(*stored.useColorTemperature));
        if (stored.colorTemperature)
            SetParam<Alembic::Abc::Float32TPTraits>(arb, "color_temperature", *stored.colorTemperature);
    }
    return path;
}

// Compares channel by channel, expected value first. A tolerance of 0 asks for exactly equal
// channels, which the tests use for colours that must not have been touched.
void ExpectColor(const AtRGB& expected, const AtRGB& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.r, actual.r, tolerance);
    EXPECT_NEAR(expected.g, actual.g, tolerance);
    EXPECT_NEAR(expected.b, actual.b, tolerance);
}

// Runs a whole expansion from a holder node to finished lights. With the prefix "p", the light
// written as /lights/key is looked up as "p/lights/key".
class LightsTest : public RoadTest
{
protected:
    // Expands one holder with prefix "p" over archive; attributes as a node string.
    AtNode* Expand(const std::string& archive, const std::string& attributes = "")
    {
        AtNode* holder = MakeHolder("holder", "-filename " + archive + " -nameprefix p -frame 1");
        // The parameter is declared only when there is text for it, so a test without overrides
        // runs on a holder that has no "attributes" at all.
        if (!attributes.empty())
            DeclareString(holder, "attributes", attributes);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a node. A failed expansion is reported and the test goes on.
        EXPECT_EQ(ExpandHolders(), AI_SUCCESS);
        return holder;
    }
};

// Covers the valid kinds 0 to 6, one value past each end, and three ways in which a type can fail
// to be a single constant value.
TEST_F(LightsTest, EachKindBecomesItsNodeTypeAndOthersNone)
{
    std::vector<StoredLight> lights;
    // The position in this table is the stored light_type: 0 is distant_light and 6 is
    // cylinder_light.
    const char* const types[] = {"distant_light",     "point_light", "spot_light",    "quad_light",
                                 "photometric_light", "disk_light",  "cylinder_light"};
    // Names are shifted by one to avoid a minus sign: type -1 is called kind0, type 3 is kind4 and
    // type 7 is kind8.
    for (int32_t kind = -1; kind <= 7; ++kind)
        lights.push_back(StoredLight{"kind" + std::to_string(kind + 1), kind, {}, {}, {}});
    lights.push_back(StoredLight{"untyped", {}, 1.0f, {}, {}});
    // The value 1 would give a point light, so what keeps this light out is the uniform scope
    // alone.
    StoredLight uniform{"uniform", 1, {}, {}, {}};
    uniform.typeScope = kUniformScope;
    lights.push_back(uniform);
    StoredLight empty{"empty", 1, {}, {}, {}};
    empty.emptyType = true;
    lights.push_back(empty);
    Expand(WriteLights(lights));

    for (int32_t kind = -1; kind <= 7; ++kind)
    {
        const std::string name = "p/lights/kind" + std::to_string(kind + 1);
        SCOPED_TRACE(name);
        // Types -1 and 7 have no entry in the table and expect the empty string. The range check
        // comes first, so types is not indexed out of bounds.
        EXPECT_EQ(TypeOf(name), kind >= 0 && kind <= 6 ? types[kind] : "");
    }
    for (const char* none : {"p/lights/untyped", "p/lights/uniform", "p/lights/empty"})
        EXPECT_EQ(Find(none), nullptr) << none;

    // kind4 holds type 3, the quad light.
    AtNode* quad = Find("p/lights/kind4");
    ASSERT_NE(quad, nullptr);
    // Four corners of a 2 by 2 square in the plane z = 0, in the order the node must list them;
    // another starting corner or direction fails here.
    EXPECT_EQ(Points(AiNodeGetArray(quad, "vertices")),
              (std::vector<float>{1, -1, 0, -1, -1, 0, -1, 1, 0, 1, 1, 0}));
    // The light's own place: the transform above it.
    AtMatrix matrix;
    // Arnold keeps the translation in the last row, so matrix[3][2] is the z of the (0, 0, 2) move
    // on the "lights" transform.
    AiNodeGetMatrix(quad, "matrix", matrix);
    EXPECT_FLOAT_EQ(matrix[3][2], 2.0f);
    // The archive's parameters reach the node.
    EXPECT_NE(AiNodeLookUpUserParameter(quad, "light_type"), nullptr);
}

// Intensity is tested both as stored in the archive and as overridden. The two overridden lights
// store 1.0, so without their override they would be emitted.
TEST_F(LightsTest, IntensityOfZeroOrLessSuppressesTheLight)
{
    const std::string archive = WriteLights({
        {"dark", 1, 0.0f, {}, {}},
        {"negative", 1, -1.0f, {}, {}},
        {"lit", 1, 0.5f, {}, {}},
        {"realZero", 1, 1.0f, {}, {}},
        {"intZero", 1, 1.0f, {}, {}},
    });
    Expand(archive, R"({"/lights/realZero": {"intensity": 0.0}, "/lights/intZero": {"intensity": 0}})");
    EXPECT_EQ(Find("p/lights/dark"), nullptr);
    EXPECT_EQ(Find("p/lights/negative"), nullptr);
    EXPECT_EQ(Find("p/lights/realZero"), nullptr);
    // Asserted first because the next line reads a parameter from the node.
    ASSERT_NE(Find("p/lights/lit"), nullptr);
    EXPECT_FLOAT_EQ(AiNodeGetFlt(Find("p/lights/lit"), "intensity"), 0.5f);
    // An integer 0 is no real number: the light stays.
    EXPECT_NE(Find("p/lights/intZero"), nullptr);
}

TEST(BlackbodyColorTest, MatchesAnIndependentComputation)
{
    // Computed apart, with the primaries' matrix inverted numerically.
    const struct
    {
        float kelvin;
        AtRGB rgb;
    } cases[] = {
        {1000, {1.0f, 0.1296f, 0.0009f}},   {3000, {1.0f, 0.6188f, 0.2652f}},
        {6500, {0.7786f, 0.9152f, 1.0f}},   {10000, {0.4762f, 0.7053f, 1.0f}},
        {40000, {0.2560f, 0.5228f, 1.0f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kelvin);
        // No valid result has a negative channel, so a call that returns true without writing the
        // colour is caught.
        AtRGB rgb = {-1, -1, -1};
        ASSERT_TRUE(BlackbodyColor(c.kelvin, &rgb));
        ExpectColor(c.rgb, rgb, 1e-4f);
    }
    // Zero, negative, not-a-number and infinite temperatures are refused, and so is 0.01, which is
    // positive but too small to give a colour.
    const float refused[] = {0.0f, -300.0f, 0.01f, std::nanf(""), INFINITY};
    for (float kelvin : refused)
    {
        SCOPED_TRACE(kelvin);
        // The caller's colour must survive a refusal unchanged, hence the arbitrary start values
        // and the tolerance of 0 below.
        AtRGB rgb = {0.25f, 0.5f, 0.75f};
        EXPECT_FALSE(BlackbodyColor(kelvin, &rgb));
        ExpectColor(AtRGB{0.25f, 0.5f, 0.75f}, rgb, 0.0f);
    }
}

TEST_F(LightsTest, ColorTemperatureFromTheArchiveAndTheOverrides)
{
    // "default" has no temperature of its own and so falls back to 6500 once switched on. "off"
    // stores 1000 but leaves the switch false, so its temperature must have no effect.
    const std::string archive = WriteLights({
        {"default", 1, {}, false, {}},
        {"stored", 1, {}, true, 3000.0f},
        {"off", 1, {}, false, 1000.0f},
        {"wrongKind", 1, {}, true, 1000.0f},
    });
    AiStandinMessageCapture capture;
    // The string "false" is true by the truth rule; a temperature written
    // as a string is skipped with a warning.
    Expand(archive, R"({
        "/lights/default": {"use_color_temperature": "false"},
        "/lights/wrongKind": {"color_temperature": "6500"}
    })");
    const struct
    {
        const char* name;
        float kelvin; // 0: the colour stays the node's default
    } cases[] = {{"default", 6500}, {"stored", 3000}, {"off", 0}, {"wrongKind", 1000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        AtNode* light = Find(std::string("p/lights/") + c.name);
        ASSERT_NE(light, nullptr);
        // White is the node's default colour and remains the expectation when kelvin is 0.
        AtRGB rgb = {1, 1, 1};
        if (c.kelvin > 0)
        {
            ASSERT_TRUE(BlackbodyColor(c.kelvin, &rgb));
        }
        ExpectColor(rgb, AiNodeGetRGB(light, "color"));
    }
    // The one warning belongs to "wrongKind", whose string "6500" is skipped so that the stored
    // 1000 still applies.
    EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS).size(), 1u);
}

// BlackbodyColor refuses -5 and 0, yet the lights are still emitted. They stay exactly white, with
// one warning for each.
TEST_F(LightsTest, ATemperatureWithoutColourLeavesTheColourWithAWarning)
{
    const std::string archive = WriteLights({{"frozen", 1, {}, true, -5.0f}, {"cold", 1, {}, true, 0.0f}});
    AiStandinMessageCapture capture;
    Expand(archive);
    for (const char* name : {"p/lights/frozen", "p/lights/cold"})
    {
        SCOPED_TRACE(name);
        ASSERT_NE(Find(name), nullptr);
        ExpectColor(AtRGB{1, 1, 1}, AiNodeGetRGB(Find(name), "color"), 0.0f);
    }
    EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS).size(), 2u);
}

// Calls ColorTemperatureOverride directly, without a holder or an archive, so the choice among
// competing keys is seen apart from the colour made from it.
TEST_F(LightsTest, ColorTemperatureOverrideTakesStrictlyLongerKeys)
{
    ProcArgs args("");
    // The JSON is parsed here by hand, so the flag and the key list that go with it have to be set
    // by hand too.
    args.hasAttributes = true;
    ASSERT_TRUE(ParseJson(R"({
        "/a": {"color_temperature": 3000},
        "/a/b": {"color_temperature": 5000, "use_color_temperature": 1},
        "/a/c": {"color_temperature": 7000},
        "/a/d": {"color_temperature": 8000},
        "b*": {"color_temperature": 9000},
        "warm": {"color_temperature": 2000},
        "zz": {"color_temperature": true}
    })",
                          args.attributes));
    args.attributeKeys = common::JsonMemberNames(args.attributes);
    // For "/a/b/light" both "/a" with 3000 and "/a/b" with 5000 apply, and the longer key wins. It
    // is also the only key that carries use_color_temperature, so the other rows expect false.
    const struct
    {
        const char* path;
        TagList tags;
        bool use;
        float kelvin;
    } cases[] = {
        {"/a/b/light", {}, true, 5000},
        {"/a/c/light", {}, false, 7000},
        // Equally long keys: the first in sorted order stays.
        {"/a/c", {}, false, 7000},
        // A tag counts only while no path or pattern key has applied.
        {"/x/light", {"warm"}, false, 2000},
        {"/a/light", {"warm"}, false, 3000},
        // true reads as 1 kelvin; longer than "/a" it is taken.
        {"/a", {"zz"}, false, 3000},
        {"/x/light", {"zz"}, false, 1},
        {"/nowhere", {}, false, 6500},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        // Both values are passed in and changed in place. Starting from false and 6500 in each
        // round shows what "/nowhere" must leave alone.
        bool use = false;
        float kelvin = 6500;
        ColorTemperatureOverride(c.path, c.tags, args, &use, &kelvin);
        EXPECT_EQ(use, c.use);
        EXPECT_FLOAT_EQ(kelvin, c.kelvin);
    }
}

// The expected stops follow 2 * log2(scale): a scale of 2 makes the area 4 times as large, which
// is 2 stops, and 0.5 gives -2.
TEST_F(LightsTest, ExposureGrowsWithTheProceduralScale)
{
    // A scale of 0 has no stops: the exposure stays.
    const struct
    {
        float scale;
        float exposure;
    } cases[] = {{1, 0}, {2, 2}, {0.5f, -2}, {0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.scale);
        // Each round makes a node called "holder" and a light called "p/lights/key", so it must
        // not find those of the round before.
        Restart();
        AtNode* holder =
            MakeHolder("holder", "-filename " + WriteLights({{"key", 1, {}, {}, {}}}) + " -nameprefix p -frame 1");
        AtMatrix matrix;
        const AtVector scale = {c.scale, c.scale, c.scale};
        AiM4Scaling(matrix, &scale);
        // The matrix has to be on the holder before the expansion, which reads it to work out the
        // exposure.
        AiNodeSetMatrix(holder, "matrix", matrix);
        ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
        AtNode* light = Find("p/lights/key");
        ASSERT_NE(light, nullptr);
        EXPECT_FLOAT_EQ(AiNodeGetFlt(light, "exposure"), c.exposure);
    }
    // These args were never prepared for a procedural node, so there is no scale to make up for
    // and the exposure comes back as given.
    ProcArgs args("");
    EXPECT_FLOAT_EQ(ExposureFromMatrix(1.5f, args), 1.5f);
}

} // namespace
