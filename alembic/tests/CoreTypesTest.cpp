// Time sampling lookups and metadata parsing.
#include <Alembic/AbcCoreAbstract/All.h>

#include <gtest/gtest.h>

#include <functional>

namespace AbcA = Alembic::AbcCoreAbstract;
using AbcA::chrono_t;
using AbcA::index_t;
using AbcA::TimeSampling;
using AbcA::TimeSamplingType;

namespace {

// One lookup and its expected answers: the sample indices at or before, at or after, and closest
// to the time, given that numSamples samples exist.
struct LookupCase
{
    const char *sampling;
    index_t numSamples;
    chrono_t time;
    index_t floor;
    index_t ceil;
    index_t near;
};

// Uniform puts sample i at time i, and film puts it at (i + 1) / 24. Cyclic repeats two times per
// 1.0 cycle: 0, 0.25, 1, 1.25, 2, 2.25. Any other name gives the acyclic times 0, 0.5 and 2.
TimeSampling samplingNamed(const std::string &name)
{
    if (name == "uniform") { return TimeSampling(1.0, 0.0); }
    if (name == "film") { return TimeSampling(1.0 / 24.0, 1.0 / 24.0); }
    if (name == "cyclic") { return TimeSampling(TimeSamplingType(2, 1.0), {0.0, 0.25}); }
    return TimeSampling(TimeSamplingType(TimeSamplingType::kAcyclic), {0.0, 0.5, 2.0});
}

} // namespace

TEST(TimeSamplingLookup, FloorCeilAndNearFollowTheToleranceRules)
{
    // A time within 1e-6 of a sample counts as that sample in all three lookups, while 1e-3 away
    // does not. Times outside the range clamp to the first or last index, no samples gives 0, and
    // a tie such as 2.5 goes to the lower index.
    const LookupCase cases[] = {
        {"uniform", 10, -1.0, 0, 0, 0},
        {"uniform", 10, 2.5, 2, 3, 2},
        {"uniform", 10, 2.6, 2, 3, 3},
        {"uniform", 10, 3.0 - 1e-6, 3, 3, 3},
        {"uniform", 10, 3.0 + 1e-6, 3, 3, 3},
        {"uniform", 10, 3.0 - 1e-3, 2, 3, 3},
        {"uniform", 10, 100.0, 9, 9, 9},
        {"uniform", 0, 5.0, 0, 0, 0},
        {"film", 48, 2.0, 47, 47, 47},
        {"film", 48, 1.0 + 1e-7, 23, 23, 23},
        {"cyclic", 6, 0.1, 0, 1, 0},
        {"cyclic", 6, 0.9, 1, 2, 2},
        {"cyclic", 6, 1.25, 3, 3, 3},
        {"cyclic", 6, 1.9, 3, 4, 4},
        {"cyclic", 6, 2.0 - 1e-6, 4, 4, 4},
        {"cyclic", 6, 9.0, 5, 5, 5},
        {"acyclic", 3, 0.6, 1, 2, 1},
        {"acyclic", 3, 1.5, 1, 2, 2},
        {"acyclic", 3, 0.5 + 1e-6, 1, 1, 1},
        {"acyclic", 3, 2.0 - 1e-6, 2, 2, 2},
        {"acyclic", 3, -4.0, 0, 0, 0},
    };
    for (const LookupCase &c : cases)
    {
        const TimeSampling ts = samplingNamed(c.sampling);
        const std::string what = std::string(c.sampling) + " t=" + std::to_string(c.time);
        EXPECT_EQ(ts.getFloorIndex(c.time, c.numSamples).first, c.floor) << what;
        EXPECT_EQ(ts.getCeilIndex(c.time, c.numSamples).first, c.ceil) << what;
        EXPECT_EQ(ts.getNearIndex(c.time, c.numSamples).first, c.near) << what;
    }
}

TEST(TimeSamplingLookup, SampleTimesOfEachKind)
{
    EXPECT_DOUBLE_EQ(samplingNamed("film").getSampleTime(23), 1.0);
    // Index 3 is the second slot of the second cycle: 1.0 + 0.25.
    EXPECT_DOUBLE_EQ(samplingNamed("cyclic").getSampleTime(3), 1.25);
    EXPECT_DOUBLE_EQ(samplingNamed("acyclic").getSampleTime(2), 2.0);
    // Acyclic times are stored and not computed, so the index after the last of the three has no
    // time.
    EXPECT_THROW(samplingNamed("acyclic").getSampleTime(3), Alembic::Util::Exception);
}

TEST(TimeSamplingLookup, InconsistentSamplingsAreRefused)
{
    // Refused in turn: times that do not increase, no times at all, samples spread over 1.5 in a
    // cycle of 1.0, and cycle lengths that are zero or negative.
    EXPECT_THROW(TimeSampling(TimeSamplingType(TimeSamplingType::kAcyclic), {1.0, 1.0}), Alembic::Util::Exception);
    EXPECT_THROW(TimeSampling(TimeSamplingType(TimeSamplingType::kAcyclic), {}), Alembic::Util::Exception);
    EXPECT_THROW(TimeSampling(TimeSamplingType(2, 1.0), {0.0, 1.5}), Alembic::Util::Exception);
    EXPECT_THROW(TimeSamplingType(0.0), Alembic::Util::Exception);
    EXPECT_THROW(TimeSamplingType(-1.0), Alembic::Util::Exception);
}

TEST(MetaDataText, ParsingStopsWhereTheFormatSays)
{
    struct Case
    {
        const char *text;
        std::map<std::string, std::string> expected;
    };
    // A value runs from the first '=' to the next ';', so it may itself contain '='. The first
    // token without '=', even an empty one, ends the parsing and drops the rest. An empty key is
    // kept, and for a repeated key the first value wins.
    const Case cases[] = {
        {"a=b=c", {{"a", "b=c"}}},
        {"a=1;junk;b=2", {{"a", "1"}}},
        {"x=1;;y=2", {{"x", "1"}}},
        {";a=1", {}},
        {"first=1;last", {{"first", "1"}}},
        {"=v", {{"", "v"}}},
        {"a=1;a=2", {{"a", "1"}}},
        {"schema=AbcGeom_PolyMesh_v1;schemaObjTitle=AbcGeom_PolyMesh_v1:.geom",
         {{"schema", "AbcGeom_PolyMesh_v1"}, {"schemaObjTitle", "AbcGeom_PolyMesh_v1:.geom"}}},
        {"", {}},
    };
    for (const Case &c : cases)
    {
        AbcA::MetaData md;
        md.deserialize(c.text);
        EXPECT_EQ(md.tokens(), c.expected) << c.text;
    }
}

TEST(MetaDataText, SerializedSortedWithoutEmptyValues)
{
    AbcA::MetaData md;
    // Set out of order so that the sorted output shows; the empty value of "c" is left out of the
    // text.
    md.set("b", "2");
    md.set("a", "1");
    md.set("c", "");
    EXPECT_EQ(md.serialize(), "a=1;b=2");
    // Setting is stricter than parsing: "a=b=c" can be read, but '=' in a value is refused here,
    // as is ';' in a key.
    EXPECT_THROW(md.set("k", "x=y"), Alembic::Util::Exception);
    EXPECT_THROW(md.set("k;", "v"), Alembic::Util::Exception);
}

// Copies share one dictionary until one changes; a change never shows in
// the others, whichever way it is made.
TEST(MetaDataText, CopiesStayIndependentWhenChanged)
{
    AbcA::MetaData original;
    original.set("schema", "AbcGeom_Xform_v3");
    typedef std::function<void(AbcA::MetaData &)> Change;
    const std::pair<const char *, Change> changes[] = {
        {"set", [](AbcA::MetaData &m) { m.set("schema", "other"); }},
        {"setUnique", [](AbcA::MetaData &m) { m.setUnique("extra", "1"); }},
        {"append", [](AbcA::MetaData &m) { m.append(AbcA::MetaData(AbcA::MetaData::TokenMap{{"schema", "other"}})); }},
        {"appendOnlyUnique", [](AbcA::MetaData &m) { m.appendOnlyUnique(AbcA::MetaData(AbcA::MetaData::TokenMap{{"extra", "1"}})); }},
        {"deserialize", [](AbcA::MetaData &m) { m.deserialize("a=1"); }},
        {"assign", [](AbcA::MetaData &m) { m = AbcA::MetaData(); }},
    };
    for (const auto &c : changes)
    {
        AbcA::MetaData copy(original);
        c.second(copy);
        EXPECT_EQ(original.serialize(), "schema=AbcGeom_Xform_v3") << c.first;
        EXPECT_NE(copy.serialize(), original.serialize()) << c.first;
    }
    // Appending a dictionary to itself, and to an empty one.
    AbcA::MetaData self(original);
    self.append(self);
    EXPECT_EQ(self.serialize(), "schema=AbcGeom_Xform_v3");
    AbcA::MetaData empty;
    empty.appendOnlyUnique(original);
    empty.set("extra", "1");
    EXPECT_EQ(original.size(), 1u);
    EXPECT_EQ(empty.size(), 2u);
    EXPECT_EQ(AbcA::MetaData().get("missing"), "");
    EXPECT_TRUE(AbcA::MetaData().begin() == AbcA::MetaData().end());
}
