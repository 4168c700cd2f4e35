// Archives written by the library and read back through the Abc layer.
#include "TestPaths.h"

#include "ArchiveWalk.h"

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreFactory/All.h>
#include <Alembic/AbcCoreOgawa/All.h>

#include <gtest/gtest.h>

#include <limits>
#include <thread>

using namespace Alembic::Abc;
namespace AbcF = Alembic::AbcCoreFactory;

namespace {

// Reads through the factory, which works out the storage format itself, while the tests write with
// the Ogawa core directly. Failure to open shows in valid(), which callers check before going on.
IArchive openArchive(const std::string &path)
{
    AbcF::IFactory factory;
    return factory.getArchive(path);
}

// Writes the values as successive samples of one property, reopens the file and compares each
// sample exactly, without a tolerance. OPROP and IPROP must be the writing and reading side of the
// same type, since the reader is opened with strict matching.
template <class OPROP, class IPROP>
void checkScalarRoundTrip(const std::vector<typename OPROP::value_type> &values)
{
    // Extent, interpretation and POD name together keep the types' files apart: a point and a
    // normal of three floats differ in the interpretation alone.
    const std::string path = TempPath(std::string("scalar_") + std::to_string(OPROP::traits_type::extent) + "_" +
                                      OPROP::traits_type::interpretation() + PODName(OPROP::traits_type::pod_enum) + ".abc");
    {
        // This scope has to end before the file is read, because the archive is completed when its
        // writer and the objects and properties under it are gone.
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        const uint32_t ts = archive.addTimeSampling(TimeSampling(1.0 / 24.0, 0.0));
        OObject obj(archive.getTop(), "obj");
        OPROP prop(obj.getProperties(), "value", ts);
        for (const auto &v : values) { prop.set(v); }
    }
    IArchive archive = openArchive(path);
    ASSERT_TRUE(archive.valid());
    IObject obj(archive.getTop(), "obj");
    IPROP prop(obj.getProperties(), "value", kStrictMatching);
    ASSERT_TRUE(prop.valid());
    ASSERT_EQ(prop.getNumSamples(), values.size());
    EXPECT_EQ(prop.getDataType(), OPROP::traits_type::dataType());
    // The interpretation lives in the metadata, not in the data type, so it needs its own check
    // beside getDataType.
    EXPECT_EQ(prop.getMetaData().get("interpretation"), OPROP::traits_type::interpretation());
    for (size_t i = 0; i < values.size(); ++i)
    {
        // The cast to index_t picks the selector by index; a plain integer would be ambiguous with
        // the selector by time.
        EXPECT_TRUE(prop.getValue(ISampleSelector(index_t(i))) == values[i]) << "sample " << i;
    }
}

// The array counterpart of checkScalarRoundTrip, without a time sampling of its own. Samples may
// differ in length, and an empty one must come back as a sample of size 0, not as a null pointer.
template <class OPROP, class IPROP>
void checkArrayRoundTrip(const std::vector<std::vector<typename OPROP::value_type>> &samples)
{
    typedef typename OPROP::sample_type Sample;
    const std::string path = TempPath(std::string("array_") + std::to_string(OPROP::traits_type::extent) + "_" +
                                      OPROP::traits_type::interpretation() + PODName(OPROP::traits_type::pod_enum) + ".abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OObject obj(archive.getTop(), "obj");
        OPROP prop(obj.getProperties(), "values");
        // The array sample refers to the vector's memory instead of owning a copy, so s has to
        // live until set returns, as it does here.
        for (const auto &s : samples) { prop.set(Sample(s)); }
    }
    IArchive archive = openArchive(path);
    ASSERT_TRUE(archive.valid());
    IPROP prop(IObject(archive.getTop(), "obj").getProperties(), "values", kStrictMatching);
    ASSERT_TRUE(prop.valid());
    ASSERT_EQ(prop.getNumSamples(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
    {
        typename IPROP::sample_ptr_type got = prop.getValue(ISampleSelector(index_t(i)));
        ASSERT_TRUE(got) << "sample " << i;
        // Stops on a size mismatch, because the loop below indexes got by the size of the expected
        // sample.
        ASSERT_EQ(got->size(), samples[i].size()) << "sample " << i;
        for (size_t k = 0; k < samples[i].size(); ++k)
        {
            EXPECT_TRUE((*got)[k] == samples[i][k]) << "sample " << i << " element " << k;
        }
    }
}

} // namespace

TEST(RoundTrip, EveryScalarPodKeepsItsValues)
{
    // Most integer types are tried at their limits, where a wrong width or sign would change the
    // value: 65535 would come back as -1 from a signed 16-bit read. The floating-point values are
    // compared exactly as well.
    checkScalarRoundTrip<OBoolProperty, IBoolProperty>({true, false, true});
    checkScalarRoundTrip<OUcharProperty, IUcharProperty>({0, 255, 7});
    checkScalarRoundTrip<OCharProperty, ICharProperty>({-128, 127, 0});
    checkScalarRoundTrip<OUInt16Property, IUInt16Property>({0, 65535});
    checkScalarRoundTrip<OInt16Property, IInt16Property>({-32768, 32767});
    checkScalarRoundTrip<OUInt32Property, IUInt32Property>({0, 4294967295u});
    checkScalarRoundTrip<OInt32Property, IInt32Property>({std::numeric_limits<int32_t>::min(), 42});
    checkScalarRoundTrip<OUInt64Property, IUInt64Property>({std::numeric_limits<uint64_t>::max(), 1});
    checkScalarRoundTrip<OInt64Property, IInt64Property>({std::numeric_limits<int64_t>::min(), -1});
    checkScalarRoundTrip<OHalfProperty, IHalfProperty>({half(1.5f), half(-0.25f)});
    checkScalarRoundTrip<OFloatProperty, IFloatProperty>({1.25f, -3.5e-7f, 0.0f});
    checkScalarRoundTrip<ODoubleProperty, IDoubleProperty>({1e300, -2.5});
    // An empty string, plain ASCII and a multi-byte character: lengths have to count stored bytes,
    // and an empty value must remain a sample.
    checkScalarRoundTrip<OStringProperty, IStringProperty>({"", "hello", "utf-8 \xc3\xa9"});
    checkScalarRoundTrip<OWstringProperty, IWstringProperty>({L"", L"wide", L"\x00e9\x4e2d"});
}

TEST(RoundTrip, CompositeScalarsKeepExtentAndInterpretation)
{
    checkScalarRoundTrip<OV2fProperty, IV2fProperty>({V2f(1, 2), V2f(3, 4)});
    checkScalarRoundTrip<OV3dProperty, IV3dProperty>({V3d(1, 2, 3)});
    // Points and normals both store three floats, so the interpretation is what tells this
    // property from the next.
    checkScalarRoundTrip<OP3fProperty, IP3fProperty>({V3f(-1, 0, 1)});
    checkScalarRoundTrip<ON3fProperty, IN3fProperty>({N3f(0, 0, 1)});
    // Six distinct components, so a swapped minimum and maximum or a changed component order would
    // show.
    checkScalarRoundTrip<OBox3dProperty, IBox3dProperty>({Box3d(V3d(-1, -2, -3), V3d(1, 2, 3))});
    // A translation makes the matrix asymmetric; a transposed result would not compare equal.
    checkScalarRoundTrip<OM44dProperty, IM44dProperty>({M44d().setTranslation(V3d(1, 2, 3))});
    checkScalarRoundTrip<OQuatfProperty, IQuatfProperty>({Quatf(0.5f, 0.5f, 0.5f, 0.5f)});
    checkScalarRoundTrip<OC3fProperty, IC3fProperty>({C3f(1, 0.5f, 0.25f)});
    checkScalarRoundTrip<OC4cProperty, IC4cProperty>({C4c(1, 2, 3, 4)});
    checkScalarRoundTrip<OC3hProperty, IC3hProperty>({C3h(half(1.0f), half(0.5f), half(0.0f))});
}

TEST(RoundTrip, ArraysKeepElementsAcrossChangingSizes)
{
    // Covers shrinking to nothing, growing again and a repeated sample: {4} is set twice, and both
    // indices must still return it.
    checkArrayRoundTrip<OInt32ArrayProperty, IInt32ArrayProperty>({{1, 2, 3}, {}, {4}, {4}, {5, 6}});
    checkArrayRoundTrip<OP3fArrayProperty, IP3fArrayProperty>({{V3f(1, 2, 3), V3f(4, 5, 6)}, {}, {V3f(0, 0, 0)}});
    // An array with no strings and an array with one empty string are different samples, of sizes
    // 0 and 1, and must stay so. The empty string inside the first sample checks that neighbours
    // are not merged.
    checkArrayRoundTrip<OStringArrayProperty, IStringArrayProperty>({{"a", "", "bc"}, {}, {""}, {"x"}});
    checkArrayRoundTrip<OWstringArrayProperty, IWstringArrayProperty>({{L"a", L"", L"\x4e2d"}, {L"z"}});
    checkArrayRoundTrip<OBoolArrayProperty, IBoolArrayProperty>({{true, false}, {false}});
    checkArrayRoundTrip<OHalfArrayProperty, IHalfArrayProperty>({{half(1.0f), half(2.0f)}});
    checkArrayRoundTrip<OUInt64ArrayProperty, IUInt64ArrayProperty>({{0, std::numeric_limits<uint64_t>::max()}});
    checkArrayRoundTrip<OBox2iArrayProperty, IBox2iArrayProperty>({{Box2i(V2i(0, 0), V2i(1, 1))}});
}

TEST(RoundTrip, RankTwoArraysKeepTheirDimensions)
{
    const std::string path = TempPath("rank2.abc");
    const std::vector<float> values = {1, 2, 3, 4, 5, 6};
    // The two shapes, 2 x 3 and 3 x 2, both cover the six values, so one buffer serves both
    // samples.
    Dimensions dims;
    dims.setRank(2);
    dims[0] = 2;
    dims[1] = 3;
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OFloatArrayProperty prop(OObject(archive.getTop(), "o").getProperties(), "grid");
        prop.set(FloatArraySample(values.data(), dims));
        dims[0] = 3;
        dims[1] = 2;
        // Same bytes, other shape: a change, not a repeat.
        prop.set(FloatArraySample(values.data(), dims));
    }
    IArchive archive = openArchive(path);
    IFloatArrayProperty prop(IObject(archive.getTop(), "o").getProperties(), "grid");
    ASSERT_EQ(prop.getNumSamples(), 2u);
    Dimensions got;
    prop.getDimensions(got, ISampleSelector(index_t(0)));
    ASSERT_EQ(got.rank(), 2u);
    EXPECT_EQ(got[0], 2u);
    EXPECT_EQ(got[1], 3u);
    prop.getDimensions(got, ISampleSelector(index_t(1)));
    EXPECT_EQ(got[0], 3u);
    EXPECT_EQ(got[1], 2u);
    FloatArraySamplePtr s = prop.getValue(ISampleSelector(index_t(1)));
    // size() is the total number of elements, 3 * 2, whatever the rank.
    ASSERT_EQ(s->size(), 6u);
    EXPECT_EQ((*s)[5], 6.0f);
}

// Samples A A B B C C store A, B, a copy of B and C; every index must still
// read its own value, and constant properties keep their full count.
TEST(RoundTrip, RepeatedSamplesMapBackToTheirIndices)
{
    // The values do double duty: the array sample for a value v has v elements equal to v, so a
    // wrong index shows in the length as well as in the content. Values must be at least 1,
    // because the first element is read back.
    struct Case
    {
        const char *name;
        std::vector<int32_t> values;
        bool constant;
    };
    const Case cases[] = {
        {"AABBCC", {1, 1, 2, 2, 3, 3}, false},
        {"constant", {7, 7, 7, 7}, true},
        {"allDifferent", {1, 2, 3, 4}, false},
        {"changeAtEnd", {1, 1, 1, 2}, false},
        {"trailingRepeats", {1, 2, 2, 2}, false},
        {"single", {5}, true},
    };
    for (const Case &c : cases)
    {
        const std::string path = TempPath(std::string("repeat_") + c.name + ".abc");
        {
            OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
            OObject obj(archive.getTop(), "o");
            OInt32Property scalar(obj.getProperties(), "s");
            OInt32ArrayProperty array(obj.getProperties(), "a");
            for (size_t i = 0; i < c.values.size(); ++i)
            {
                // Repeats are written in both ways: at odd indices through setFromPrevious, at
                // even ones by setting an equal value again. For 7, 7, 7, 7 that is set, previous,
                // set, previous, and the property must still count as constant. Index 0 has no
                // previous sample and is always set.
                if (i > 0 && c.values[i] == c.values[i - 1] && i % 2)
                {
                    scalar.setFromPrevious();
                    array.setFromPrevious();
                }
                else
                {
                    scalar.set(c.values[i]);
                    std::vector<int32_t> v(size_t(c.values[i]), c.values[i]);
                    array.set(Int32ArraySample(v));
                }
            }
        }
        IArchive archive = openArchive(path);
        ICompoundProperty props = IObject(archive.getTop(), "o").getProperties();
        IInt32Property scalar(props, "s");
        IInt32ArrayProperty array(props, "a");
        ASSERT_EQ(scalar.getNumSamples(), c.values.size()) << c.name;
        ASSERT_EQ(array.getNumSamples(), c.values.size()) << c.name;
        // A single sample counts as constant too.
        EXPECT_EQ(scalar.isConstant(), c.constant) << c.name;
        EXPECT_EQ(array.isConstant(), c.constant) << c.name;
        for (size_t i = 0; i < c.values.size(); ++i)
        {
            EXPECT_EQ(scalar.getValue(ISampleSelector(index_t(i))), c.values[i]) << c.name << " " << i;
            Int32ArraySamplePtr s = array.getValue(ISampleSelector(index_t(i)));
            // Guards the access to the first element below.
            ASSERT_EQ(s->size(), size_t(c.values[i])) << c.name << " " << i;
            EXPECT_EQ((*s)[0], c.values[i]) << c.name << " " << i;
        }
        // A constant property counts once towards the archive's maximum.
        EXPECT_EQ(archive.getMaxNumSamplesForTimeSamplingIndex(0), c.constant ? 1 : index_t(c.values.size()))
            << c.name;
    }
}

TEST(RoundTrip, TimeSamplingsOfEveryKindAreStoredAndShared)
{
    const std::string path = TempPath("timesampling.abc");
    const TimeSampling uniform(1.0 / 24.0, 1.0);
    // Two samples per cycle of 1/24 second, with the offsets of the two inside the cycle.
    const TimeSampling cyclic(TimeSamplingType(2, 1.0 / 24.0), std::vector<chrono_t>{0.0, 0.01});
    // Acyclic times are listed one by one, so the three entries are also the limit on the number
    // of samples.
    const TimeSampling acyclic(TimeSamplingType(TimeSamplingType::kAcyclic), std::vector<chrono_t>{0.0, 0.5, 2.0});
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        // Index 0 is taken by the archive's default sampling, so the first one added gets 1.
        EXPECT_EQ(archive.addTimeSampling(uniform), 1u);
        EXPECT_EQ(archive.addTimeSampling(cyclic), 2u);
        EXPECT_EQ(archive.addTimeSampling(acyclic), 3u);
        // An equal sampling is shared rather than added: it returns the first index, and the
        // archive ends up with the default and three others, 4 in all.
        EXPECT_EQ(archive.addTimeSampling(TimeSampling(1.0 / 24.0, 1.0)), 1u);
        OObject obj(archive.getTop(), "o");
        // Variable and property names do not line up: b writes the cyclic "c" and c the acyclic
        // "a". The reading half below uses the same pairs.
        ODoubleProperty a(obj.getProperties(), "u", 1u);
        ODoubleProperty b(obj.getProperties(), "c", 2u);
        ODoubleProperty c(obj.getProperties(), "a", 3u);
        for (int i = 0; i < 3; ++i)
        {
            a.set(i);
            b.set(i);
            c.set(i);
        }
        // An acyclic sampling has no time for a fourth sample.
        EXPECT_THROW(c.set(3.0), Alembic::Util::Exception);
    }
    IArchive archive = openArchive(path);
    ASSERT_EQ(archive.getNumTimeSamplings(), 4u);
    EXPECT_TRUE(*archive.getTimeSampling(1) == uniform);
    EXPECT_TRUE(*archive.getTimeSampling(2) == cyclic);
    EXPECT_TRUE(*archive.getTimeSampling(3) == acyclic);
    EXPECT_TRUE(archive.getTimeSampling(3)->getTimeSamplingType().isAcyclic());
    EXPECT_TRUE(archive.getTimeSampling(2)->getTimeSamplingType().isCyclic());
    // The refused fourth sample must not have raised the count.
    EXPECT_EQ(archive.getMaxNumSamplesForTimeSamplingIndex(3), 3);

    ICompoundProperty props = IObject(archive.getTop(), "o").getProperties();
    IDoubleProperty c(props, "a");
    EXPECT_TRUE(*c.getTimeSampling() == acyclic);
    // 0.6 lies between the times 0.5 and 2.0, at indices 1 and 2. The values equal their indices,
    // so the floor gives 1 and the ceiling 2.
    EXPECT_EQ(c.getValue(ISampleSelector(0.6, ISampleSelector::kFloorIndex)), 1.0);
    EXPECT_EQ(c.getValue(ISampleSelector(0.6, ISampleSelector::kCeilIndex)), 2.0);
    IDoubleProperty b(props, "c");
    // Cyclic: times 0, 0.01, 1/24, 1/24 + 0.01.
    EXPECT_EQ(b.getValue(ISampleSelector(1.0 / 24.0 + 0.009)), 2.0);

    double start = 0, end = 0;
    GetArchiveStartAndEndTime(archive, start, end);
    EXPECT_DOUBLE_EQ(start, 0.0);
    // The last sample times are 1 + 2/24 for the uniform sampling, 1/24 for the cyclic and 2.0 for
    // the acyclic one, which sets the end. The start of 0 comes from the latter two, as the
    // uniform one begins at 1.
    EXPECT_DOUBLE_EQ(end, 2.0);
}

// An instance presents its source's properties and children under its own path.
TEST(RoundTrip, InstancesResolveToTheirSourceUnderTheirOwnPath)
{
    const std::string path = TempPath("instances.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OObject set(archive.getTop(), "set");
        OObject chair(set, "chair");
        OObject leg(chair, "leg");
        OInt32Property(leg.getProperties(), "id").set(9);
        OObject copies(archive.getTop(), "copies");
        // The instance is made before "inner" is added to chair, yet the reader has to find both
        // children below it.
        EXPECT_TRUE(copies.addChildInstance(chair, "chair2"));
        // Neither an ancestor nor an instance may be a target.
        OObject inner(chair, "inner");
        // "set" contains chair and so inner itself; an instance of it here would make the
        // hierarchy endless.
        EXPECT_THROW(inner.addChildInstance(set, "loop"), Alembic::Util::Exception);
        OObject chair2 = copies.getChild("chair2");
        EXPECT_THROW(copies.addChildInstance(chair2, "again"), Alembic::Util::Exception);
    }
    IArchive archive = openArchive(path);
    IObject inst(IObject(archive.getTop(), "copies"), "chair2");
    ASSERT_TRUE(inst.valid());
    EXPECT_TRUE(inst.isInstanceRoot());
    EXPECT_EQ(inst.getFullName(), "/copies/chair2");
    EXPECT_EQ(inst.instanceSourcePath(), "/set/chair");
    // These are "leg" and "inner"; the refused "loop" went to inner and the refused "again" to
    // copies, and neither may have left a child behind.
    ASSERT_EQ(inst.getNumChildren(), 2u);
    IObject leg = inst.getChild("leg");
    // Paths below an instance follow the instance, not the source, where this object is
    // "/set/chair/leg".
    EXPECT_EQ(leg.getFullName(), "/copies/chair2/leg");
    EXPECT_TRUE(leg.isInstanceDescendant());
    EXPECT_EQ(IInt32Property(leg.getProperties(), "id").getValue(), 9);
    // The parent can tell from the child's name alone that it is an instance, without opening it.
    EXPECT_TRUE(IObject(archive.getTop(), "copies").isChildInstance("chair2"));
}

TEST(RoundTrip, WriterRefusesInvalidNamesAndTypes)
{
    const std::string path = TempPath("refusals.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OObject obj(archive.getTop(), "o");
    // Names must be unique among siblings, not empty and free of '/', which separates the parts of
    // a full name.
    EXPECT_THROW(OObject(archive.getTop(), "o"), Alembic::Util::Exception);
    EXPECT_THROW(OObject(archive.getTop(), ""), Alembic::Util::Exception);
    EXPECT_THROW(OObject(archive.getTop(), "a/b"), Alembic::Util::Exception);
    OCompoundProperty props = obj.getProperties();
    OInt32Property p(props, "p");
    // Property names follow the same rule of uniqueness within their compound.
    EXPECT_THROW(OInt32Property(props, "p"), Alembic::Util::Exception);
    EXPECT_THROW(OScalarProperty(props, "zero", DataType(kFloat32POD, 0)), Alembic::Util::Exception);
    // No sampling has been added, so index 7 does not exist in this archive.
    EXPECT_THROW(OInt32Property(props, "ts", 7u), Alembic::Util::Exception);
    // There is no earlier sample to repeat, since p has not been set.
    EXPECT_THROW(p.setFromPrevious(), Alembic::Util::Exception);
    AbcA::MetaData md;
    // Metadata is serialized as text with ';' between its entries, so a key containing one could
    // not be read back.
    EXPECT_THROW(md.set("a;b", "c"), Alembic::Util::Exception);
    // A quiet policy records the error instead of throwing.
    OObject quiet(archive.getTop(), "o", ErrorHandler::kQuietNoopPolicy);
    EXPECT_FALSE(quiet.valid());
}

TEST(RoundTrip, TypedScalarReadsRefuseStoredValuesWiderThanTheirType)
{
    // Loose matching does not check the extent of types without an
    // interpretation; reading must still never write past the value.
    const std::string path = TempPath("wide_scalars.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OObject obj(archive.getTop(), "obj");
        const float wide[3] = {1.f, 2.f, 3.f};
        // The untyped property takes a pointer to as many values as its extent, three floats here,
        // and stores them as one sample.
        OScalarProperty(obj.getProperties(), "wideFloat", DataType(kFloat32POD, 3)).set(wide);
        const std::string names[2] = {"a", "b"};
        OScalarProperty(obj.getProperties(), "wideString", DataType(kStringPOD, 2)).set(names);
    }
    IArchive archive = openArchive(path);
    ASSERT_TRUE(archive.valid());
    ICompoundProperty props = IObject(archive.getTop(), "obj").getProperties();

    // Matching is switched off so that the typed property opens on a mismatched one and the check
    // inside get is what gets tested.
    IFloatProperty wideFloat(props, "wideFloat", kNoMatching);
    ASSERT_TRUE(wideFloat.valid());
    float value = 0.f;
    // The stored sample has three floats, 12 bytes, against the 4 bytes of value. The refusal must
    // come before anything is copied, which the unchanged 0 confirms.
    EXPECT_THROW(wideFloat.get(value), Alembic::Util::Exception);
    EXPECT_EQ(value, 0.f);

    IStringProperty wideString(props, "wideString", kNoMatching);
    ASSERT_TRUE(wideString.valid());
    std::string text;
    // The same for strings, where the second one would land in memory that is not a string object.
    EXPECT_THROW(wideString.get(text), Alembic::Util::Exception);

    // A quiet policy leaves the value as it was.
    IFloatProperty quiet(props, "wideFloat", kNoMatching, ErrorHandler::kQuietNoopPolicy);
    EXPECT_EQ(quiet.getValue(), 0.f);
}

TEST(RoundTrip, ParallelReadersShareOneArchive)
{
    const std::string path = TempPath("parallel.abc");
    const int kSamples = 50;
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OP3fArrayProperty p(OObject(archive.getTop(), "o").getProperties(), "P");
        for (int s = 0; s < kSamples; ++s)
        {
            // The x coordinate carries the sample index, so a thread that receives another
            // thread's data notices it, and no two samples are equal.
            std::vector<V3f> pts(1000, V3f(float(s), 0, 0));
            p.set(P3fArraySample(pts));
        }
    }
    AbcF::IFactory factory;
    // One stream for each of the four threads started below.
    factory.setOgawaNumStreams(4);
    IArchive archive = factory.getArchive(path);
    ASSERT_TRUE(archive.valid());
    IP3fArrayProperty p(IObject(archive.getTop(), "o").getProperties(), "P");
    // One slot per thread: each writes its own element, so no lock is needed, and the results are
    // read after the joins.
    std::vector<int> bad(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        // t is captured by value because the loop changes it while the threads run; the rest is
        // captured by reference and outlives them, as they are joined in this test.
        threads.emplace_back([&, t]() {
            for (int s = 0; s < kSamples; ++s)
            {
                P3fArraySamplePtr v = p.getValue(ISampleSelector(index_t(s)));
                // The size is tested first, so the last element is read only when there are 1000.
                // Mismatches are counted here and asserted later on the main thread.
                if (v->size() != 1000 || (*v)[999].x != float(s)) { ++bad[size_t(t)]; }
            }
        });
    }
    for (auto &th : threads) { th.join(); }
    EXPECT_EQ(bad, std::vector<int>(4, 0));
}

// Readers of a path never see a partial archive: the old file stays until
// the new one is complete.
TEST(RoundTrip, AnArchiveAppearsAtItsPathOnlyWhenComplete)
{
    const std::string path = TempPath("replace.abc");
    {
        OArchive first(Alembic::AbcCoreOgawa::WriteArchive(), path);
        // A child that exists just in the first archive, used below to tell which of the two files
        // is at the path.
        OObject(first.getTop(), "old");
    }
    {
        OArchive second(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OObject obj(second.getTop(), "new");
        OInt32Property(obj.getProperties(), "v").set(1);
        // Opened while the second archive is still being written, so it must see the first file.
        // It is declared last and therefore closes before the writer completes and replaces the
        // file.
        IArchive during = openArchive(path);
        ASSERT_TRUE(during.valid());
        EXPECT_TRUE(during.getTop().getChildHeader("old") != nullptr);
    }
    IArchive after = openArchive(path);
    ASSERT_TRUE(after.valid());
    EXPECT_TRUE(after.getTop().getChildHeader("new") != nullptr);
    EXPECT_TRUE(after.getTop().getChildHeader("old") == nullptr);

    // A path that cannot be replaced is refused at once.
    const std::string folder = TempPath("a-folder.abc");
    ::mkdir(folder.c_str(), 0755);
    // The refusal has to come from the constructor, before anything is written, and not when the
    // archive is completed. The same holds for the missing parent folder below.
    EXPECT_THROW(OArchive(Alembic::AbcCoreOgawa::WriteArchive(), folder), Alembic::Util::Exception);
    EXPECT_THROW(OArchive(Alembic::AbcCoreOgawa::WriteArchive(), TempPath("no/such/folder.abc")),
                 Alembic::Util::Exception);
}

// Threads walking one archive's hierarchy at once share the headers parsed
// by whichever comes first and all see the whole tree.
TEST(RoundTrip, ParallelWalksOfOneHierarchyAgree)
{
    const std::string path = TempPath("parallel_walks.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        for (int g = 0; g < 20; ++g)
        {
            OObject group(archive.getTop(), "group" + std::to_string(g));
            for (int i = 0; i < 20; ++i)
            {
                OObject leaf(group, "leaf" + std::to_string(i));
                OCompoundProperty c(leaf.getProperties(), "c");
                OInt32Property(c, "v").set(i);
            }
        }
    }
    AbcA::ArchiveReaderPtr ar = Alembic::AbcCoreOgawa::ReadArchive()(path);
    std::vector<AlembicTools::HeaderCounts> counts(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < counts.size(); ++t)
    {
        threads.emplace_back([&, t]() {
            for (int pass = 0; pass < 5; ++pass) { counts[t] = AlembicTools::WalkHeaders(ar); }
        });
    }
    for (auto &th : threads) { th.join(); }
    for (const AlembicTools::HeaderCounts &c : counts)
    {
        EXPECT_EQ(c.objects, 1u + 20u + 400u);
        EXPECT_EQ(c.properties, 800u);
        EXPECT_EQ(c.failures, 0u);
    }
}
