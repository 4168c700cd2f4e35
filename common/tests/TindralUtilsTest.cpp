#include "tindralutils.h"

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreOgawa/All.h>
#include <ai.h>
#include <ai_standin_testing.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{

using namespace Alembic::Abc;

const char* const kNodeType = "tindral_utils_test";
const char* kEnumNames[] = {"a", "b", "c", nullptr};

void TestParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterFlt("f", 0.5f);
    AiParameterInt("i", 3);
    AiParameterEnum("e", 1, kEnumNames);
    AiParameterByte("by", 7);
    AiParameterUInt("u", 9);
    AiParameterBool("b", true);
    AiParameterStr("s", "C:\\tex\\default.tx");
    AiParameterStr("snull", nullptr);
    AiParameterVec("v", 1.0f, 2.0f, 3.0f);
    AiParameterPnt("p", 1.0f, 2.0f, 3.0f);
    AiParameterRGB("c", 0.1f, 0.2f, 0.3f);
    AiParameterRGBA("c4", 0.1f, 0.2f, 0.3f, 1.0f);
    AiParameterPnt2("p2", 1.0f, 2.0f);
    AiParameterArray("farr", AiArrayAllocate(0, 1, AI_TYPE_FLOAT));
    AiParameterArray("iarr", AiArrayAllocate(0, 1, AI_TYPE_INT));
    AiParameterArray("barr", AiArrayAllocate(0, 1, AI_TYPE_BYTE));
    AiParameterArray("uarr", AiArrayAllocate(0, 1, AI_TYPE_UINT));
    AiParameterArray("boarr", AiArrayAllocate(0, 1, AI_TYPE_BOOLEAN));
    AiParameterArray("sarr", AiArrayAllocate(0, 1, AI_TYPE_STRING));
    AiParameterArray("varr", AiArrayAllocate(0, 1, AI_TYPE_VECTOR));
    AiParameterArray("parr", AiArrayAllocate(0, 1, AI_TYPE_POINT));
    AiParameterArray("carr", AiArrayAllocate(0, 1, AI_TYPE_RGB));
    AiParameterArray("c4arr", AiArrayAllocate(0, 1, AI_TYPE_RGBA));
    AiParameterArray("p2arr", AiArrayAllocate(0, 1, AI_TYPE_POINT2));
}

const AtCommonMethods kCommonMethods = {TestParameters, nullptr, nullptr, nullptr};
const AtNodeMethods kMethods = {&kCommonMethods, nullptr};

std::string ArchivePath(const std::string& name)
{
    std::filesystem::path dir = std::filesystem::path(PIPELINE_TEST_TMP) / "common-tindralutils";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

MetaData ByteMetaData()
{
    MetaData md;
    md.set("type", "byte");
    return md;
}

class TindralUtilsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        AiBegin();
        AiNodeEntryInstall(AI_NODE_SHADER, AI_TYPE_RGB, kNodeType, "tests", &kMethods, AI_VERSION);
    }
    static void TearDownTestSuite() { AiEnd(); }

    AtNode* NewNode()
    {
        AtNode* node = AiNode(kNodeType);
        EXPECT_NE(node, nullptr);
        AiNodeSetStr(node, "name", ("n" + std::to_string(++m_nodes)).c_str());
        return node;
    }

    int m_nodes = 0;
};

typedef std::function<void(OCompoundProperty&)> Writer;
typedef std::function<void(AtNode*)> Check;

struct ScalarCase
{
    const char* name;
    Writer write;
    bool sets;
    std::string message; // the debug line, with the node name left out
    Check check;
};

std::vector<ScalarCase> ScalarCases()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {
        {"float equal to default", [](OCompoundProperty& p) { OFloatProperty(p, "f").set(0.5f); }, false, "", nullptr},
        {"float different", [](OCompoundProperty& p) { OFloatProperty(p, "f").set(0.25f); }, true,
         "Setting float parameter %s.f with value 0.250000",
         [](AtNode* n) { EXPECT_EQ(AiNodeGetFlt(n, "f"), 0.25f); }},
        {"float NaN never equals", [nan](OCompoundProperty& p) { OFloatProperty(p, "f").set(nan); }, true,
         "Setting float parameter %s.f with value nan", [](AtNode* n) { EXPECT_TRUE(std::isnan(AiNodeGetFlt(n, "f"))); }},
        {"int equal", [](OCompoundProperty& p) { OInt32Property(p, "i").set(3); }, false, "", nullptr},
        {"int different", [](OCompoundProperty& p) { OInt32Property(p, "i").set(-4); }, true,
         "Setting int32 parameter %s.i with value -4", [](AtNode* n) { EXPECT_EQ(AiNodeGetInt(n, "i"), -4); }},
        {"enum index equal", [](OCompoundProperty& p) { OInt32Property(p, "e").set(1); }, false, "", nullptr},
        {"enum index different", [](OCompoundProperty& p) { OInt32Property(p, "e").set(2); }, true,
         "Setting int32 parameter %s.e with value 2", [](AtNode* n) { EXPECT_EQ(AiNodeGetInt(n, "e"), 2); }},
        {"byte equal sets nothing", [](OCompoundProperty& p) { OUInt32Property(p, "by", ByteMetaData()).set(7u); },
         false, "", [](AtNode* n) { EXPECT_EQ(AiNodeGetByte(n, "by"), 7); }},
        {"byte different", [](OCompoundProperty& p) { OUInt32Property(p, "by", ByteMetaData()).set(200u); }, true,
         "Setting Byte parameter %s.by with value 200", [](AtNode* n) { EXPECT_EQ(AiNodeGetByte(n, "by"), 200); }},
        {"byte keeps the low bits", [](OCompoundProperty& p) { OUInt32Property(p, "by", ByteMetaData()).set(263u); },
         true, "Setting Byte parameter %s.by with value 263", [](AtNode* n) { EXPECT_EQ(AiNodeGetByte(n, "by"), 7); }},
        {"uint equal", [](OCompoundProperty& p) { OUInt32Property(p, "u").set(9u); }, false, "", nullptr},
        {"uint different", [](OCompoundProperty& p) { OUInt32Property(p, "u").set(4000000000u); }, true,
         "Setting Uint32 parameter %s.u with value -294967296",
         [](AtNode* n) { EXPECT_EQ(AiNodeGetUInt(n, "u"), 4000000000u); }},
        {"bool equal", [](OCompoundProperty& p) { OBoolProperty(p, "b").set(true); }, false, "", nullptr},
        {"bool different", [](OCompoundProperty& p) { OBoolProperty(p, "b").set(false); }, true,
         "Setting bool parameter %s.b with value 0", [](AtNode* n) { EXPECT_FALSE(AiNodeGetBool(n, "b")); }},
        {"string equal before cleaning", [](OCompoundProperty& p) { OStringProperty(p, "s").set("C:\\tex\\default.tx"); },
         false, "", [](AtNode* n) { EXPECT_STREQ(AiNodeGetStr(n, "s"), "C:\\tex\\default.tx"); }},
        {"string cleaned and remapped", [](OCompoundProperty& p) { OStringProperty(p, "s").set("C:\\tex\\a.tx"); }, true,
         "Setting string parameter %s.s with value /mnt/tex/a.tx",
         [](AtNode* n) { EXPECT_STREQ(AiNodeGetStr(n, "s"), "/mnt/tex/a.tx"); }},
        {"empty string against a null default", [](OCompoundProperty& p) { OStringProperty(p, "snull").set(""); }, false,
         "", nullptr},
        {"string against a null default", [](OCompoundProperty& p) { OStringProperty(p, "snull").set("x"); }, true,
         "Setting string parameter %s.snull with value x", [](AtNode* n) { EXPECT_STREQ(AiNodeGetStr(n, "snull"), "x"); }},
        {"vector equal", [](OCompoundProperty& p) { OV3fProperty(p, "v").set(V3f(1, 2, 3)); }, false, "", nullptr},
        {"vector z differs", [](OCompoundProperty& p) { OV3fProperty(p, "v").set(V3f(1, 2, 4)); }, true,
         "Setting vector parameter %s.v with value 1.000000 2.000000 4.000000",
         [](AtNode* n) { EXPECT_EQ(AiNodeGetVec(n, "v").z, 4.0f); }},
        {"point equal", [](OCompoundProperty& p) { OP3fProperty(p, "p").set(V3f(1, 2, 3)); }, false, "", nullptr},
        {"point x differs", [](OCompoundProperty& p) { OP3fProperty(p, "p").set(V3f(0, 2, 3)); }, true,
         "Setting point parameter %s.p with value 0.000000 2.000000 3.000000",
         [](AtNode* n) { EXPECT_EQ(AiNodeGetPnt(n, "p").x, 0.0f); }},
        {"colour equal", [](OCompoundProperty& p) { OC3fProperty(p, "c").set(C3f(0.1f, 0.2f, 0.3f)); }, false, "",
         nullptr},
        {"colour g differs", [](OCompoundProperty& p) { OC3fProperty(p, "c").set(C3f(0.1f, 0.5f, 0.3f)); }, true,
         "Setting color parameter %s.c with value 0.100000 0.500000 0.300000",
         [](AtNode* n) { EXPECT_EQ(AiNodeGetRGB(n, "c").g, 0.5f); }},
        {"rgba equal", [](OCompoundProperty& p) { OC4fProperty(p, "c4").set(C4f(0.1f, 0.2f, 0.3f, 1.0f)); }, false, "",
         nullptr},
        {"rgba alpha differs", [](OCompoundProperty& p) { OC4fProperty(p, "c4").set(C4f(0.1f, 0.2f, 0.3f, 0.5f)); },
         true, "Setting color parameter %s.c4 with value 0.100000 0.200000 0.300000 0.500000",
         [](AtNode* n) { EXPECT_EQ(AiNodeGetRGBA(n, "c4").a, 0.5f); }},
        {"point2 equal", [](OCompoundProperty& p) { OP2fProperty(p, "p2").set(V2f(1, 2)); }, false, "", nullptr},
        {"point2 y differs", [](OCompoundProperty& p) { OP2fProperty(p, "p2").set(V2f(1, 5)); }, true,
         "Setting point2 parameter %s.p2 with value 1.000000 5.000000",
         [](AtNode* n) { EXPECT_EQ(AiNodeGetPnt2(n, "p2").y, 5.0f); }},
        {"no such parameter", [](OCompoundProperty& p) { OFloatProperty(p, "missing").set(2.0f); }, false, "", nullptr},
        {"unsupported kind", [](OCompoundProperty& p) { ODoubleProperty(p, "f").set(2.0); }, false, "",
         [](AtNode* n) { EXPECT_EQ(AiNodeGetFlt(n, "f"), 0.5f); }},
        {"vector of another interpretation", [](OCompoundProperty& p) { ON3fProperty(p, "v").set(V3f(5, 5, 5)); },
         false, "", [](AtNode* n) { EXPECT_EQ(AiNodeGetVec(n, "v").x, 1.0f); }},
        {"compound property", [](OCompoundProperty& p) { OCompoundProperty(p, "f"); }, false, "", nullptr},
        {"array property", [](OCompoundProperty& p) { OFloatArrayProperty(p, "f").set(std::vector<float>{1.0f}); },
         false, "", nullptr},
    };
}

std::string Format(const std::string& pattern, const char* nodeName)
{
    std::string text = pattern;
    const std::string::size_type at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, nodeName);
    return text;
}

TEST_F(TindralUtilsTest, SetParameterValueSetsOnlyValuesOtherThanTheDefault)
{
    const std::vector<ScalarCase> cases = ScalarCases();
    const std::string path = ArchivePath("scalars.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        for (std::size_t i = 0; i < cases.size(); ++i)
        {
            OObject object(archive.getTop(), "case" + std::to_string(i));
            OCompoundProperty properties = object.getProperties();
            cases[i].write(properties);
        }
    }
    IArchive archive(Alembic::AbcCoreOgawa::ReadArchive(), path);
    const StringMap remapping = {{"C:/tex", "/mnt/tex"}};
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const ScalarCase& c = cases[i];
        SCOPED_TRACE(c.name);
        ICompoundProperty properties = IObject(archive.getTop(), "case" + std::to_string(i)).getProperties();
        ASSERT_EQ(properties.getNumProperties(), 1u);
        AtNode* node = NewNode();
        AiStandinMessageCapture capture;
        EXPECT_EQ(SetParameterValue(properties, properties.getPropertyHeader(0), node, remapping), c.sets);
        const std::vector<std::string> lines = capture.Lines(AI_LOG_DEBUG);
        if (c.sets)
            EXPECT_EQ(lines, std::vector<std::string>{Format(c.message, AiNodeGetName(node))});
        else
            EXPECT_TRUE(lines.empty());
        if (c.check)
            c.check(node);
    }
}

struct ArrayCase
{
    const char* name;
    Writer write;
    int type; // -1: nothing set
    unsigned count;
    Check check;
};

std::vector<ArrayCase> ArrayCases()
{
    auto array = [](AtNode* n, const char* p) { return AiNodeGetArray(n, p); };
    return {
        {"floats", [](OCompoundProperty& p) { OFloatArrayProperty(p, "farr").set(std::vector<float>{1.5f, -2.0f}); },
         AI_TYPE_FLOAT, 2,
         [array](AtNode* n) {
             EXPECT_EQ(AiArrayGetFlt(array(n, "farr"), 0), 1.5f);
             EXPECT_EQ(AiArrayGetFlt(array(n, "farr"), 1), -2.0f);
         }},
        {"empty floats", [](OCompoundProperty& p) { OFloatArrayProperty(p, "farr").set(std::vector<float>{}); },
         AI_TYPE_FLOAT, 0, nullptr},
        {"ints", [](OCompoundProperty& p) { OInt32ArrayProperty(p, "iarr").set(std::vector<int32_t>{-1, 7, 9}); },
         AI_TYPE_INT, 3, [array](AtNode* n) { EXPECT_EQ(AiArrayGetInt(array(n, "iarr"), 2), 9); }},
        {"bytes",
         [](OCompoundProperty& p) {
             OUInt32ArrayProperty(p, "barr", ByteMetaData()).set(std::vector<uint32_t>{1, 255, 256 + 3});
         },
         AI_TYPE_BYTE, 3,
         [array](AtNode* n) {
             EXPECT_EQ(AiArrayGetByte(array(n, "barr"), 1), 255);
             EXPECT_EQ(AiArrayGetByte(array(n, "barr"), 2), 3);
         }},
        {"uints",
         [](OCompoundProperty& p) { OUInt32ArrayProperty(p, "uarr").set(std::vector<uint32_t>{4000000000u, 2}); },
         AI_TYPE_UINT, 2, [array](AtNode* n) { EXPECT_EQ(AiArrayGetUInt(array(n, "uarr"), 0), 4000000000u); }},
        {"bools",
         [](OCompoundProperty& p) { OBoolArrayProperty(p, "boarr").set(std::vector<bool_t>{true, false, true}); },
         AI_TYPE_BOOLEAN, 3,
         [array](AtNode* n) {
             EXPECT_TRUE(AiArrayGetBool(array(n, "boarr"), 0));
             EXPECT_FALSE(AiArrayGetBool(array(n, "boarr"), 1));
         }},
        {"strings cleaned",
         [](OCompoundProperty& p) {
             OStringArrayProperty(p, "sarr").set(std::vector<std::string>{"C:\\tex\\a.tx", "", "q"});
         },
         AI_TYPE_STRING, 3,
         [array](AtNode* n) {
             EXPECT_STREQ(AiArrayGetStr(array(n, "sarr"), 0), "/mnt/tex/a.tx");
             EXPECT_STREQ(AiArrayGetStr(array(n, "sarr"), 1), "");
             EXPECT_STREQ(AiArrayGetStr(array(n, "sarr"), 2), "r");
         }},
        {"vectors", [](OCompoundProperty& p) { OV3fArrayProperty(p, "varr").set(std::vector<V3f>{V3f(1, 2, 3)}); },
         AI_TYPE_VECTOR, 1, [array](AtNode* n) { EXPECT_EQ(AiArrayGetVec(array(n, "varr"), 0).z, 3.0f); }},
        {"points", [](OCompoundProperty& p) { OP3fArrayProperty(p, "parr").set(std::vector<V3f>{V3f(4, 5, 6)}); },
         AI_TYPE_POINT, 1, [array](AtNode* n) { EXPECT_EQ(AiArrayGetPnt(array(n, "parr"), 0).y, 5.0f); }},
        {"colours",
         [](OCompoundProperty& p) { OC3fArrayProperty(p, "carr").set(std::vector<C3f>{C3f(0.1f, 0.2f, 0.3f)}); },
         AI_TYPE_RGB, 1, [array](AtNode* n) { EXPECT_EQ(AiArrayGetRGB(array(n, "carr"), 0).b, 0.3f); }},
        {"rgbas",
         [](OCompoundProperty& p) {
             OC4fArrayProperty(p, "c4arr").set(std::vector<C4f>{C4f(0.1f, 0.2f, 0.3f, 0.4f), C4f(1, 1, 1, 1)});
         },
         AI_TYPE_RGBA, 2, [array](AtNode* n) { EXPECT_EQ(AiArrayGetRGBA(array(n, "c4arr"), 0).a, 0.4f); }},
        {"point2s", [](OCompoundProperty& p) { OP2fArrayProperty(p, "p2arr").set(std::vector<V2f>{V2f(7, 8)}); },
         AI_TYPE_POINT2, 1, [array](AtNode* n) { EXPECT_EQ(AiArrayGetPnt2(array(n, "p2arr"), 0).x, 7.0f); }},
        {"doubles are not restored",
         [](OCompoundProperty& p) { ODoubleArrayProperty(p, "darr").set(std::vector<double>{1.0}); }, -1, 0, nullptr},
        {"no sample", [](OCompoundProperty& p) { OFloatArrayProperty(p, "farr"); }, -1, 0, nullptr},
        {"scalar property", [](OCompoundProperty& p) { OFloatProperty(p, "f").set(1.0f); }, -1, 0, nullptr},
    };
}

TEST_F(TindralUtilsTest, SetArrayParameterDoesNotLookTheParameterUp)
{
    // The renderer, not the utilities, reports an array for a parameter the type lacks.
    const std::string path = ArchivePath("undeclared.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OObject object(archive.getTop(), "node");
        OCompoundProperty properties = object.getProperties();
        OFloatArrayProperty(properties, "undeclared").set(std::vector<float>{1.0f});
        OFloatProperty(properties, "undeclaredScalar").set(1.0f);
    }
    IArchive archive(Alembic::AbcCoreOgawa::ReadArchive(), path);
    ICompoundProperty properties = IObject(archive.getTop(), "node").getProperties();
    AtNode* node = NewNode();
    EXPECT_TRUE(SetArrayParameter(properties, *properties.getPropertyHeader("undeclared"), node, EmptyStringMap));
    EXPECT_FALSE(SetParameterValue(properties, *properties.getPropertyHeader("undeclaredScalar"), node, EmptyStringMap));
}

TEST_F(TindralUtilsTest, SetArrayParameterRestoresEveryElement)
{
    const std::vector<ArrayCase> cases = ArrayCases();
    const std::string path = ArchivePath("arrays.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        for (std::size_t i = 0; i < cases.size(); ++i)
        {
            OObject object(archive.getTop(), "case" + std::to_string(i));
            OCompoundProperty properties = object.getProperties();
            cases[i].write(properties);
        }
    }
    IArchive archive(Alembic::AbcCoreOgawa::ReadArchive(), path);
    const StringMap remapping = {{"C:/tex", "/mnt/tex"}, {"q", "r"}};
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const ArrayCase& c = cases[i];
        SCOPED_TRACE(c.name);
        ICompoundProperty properties = IObject(archive.getTop(), "case" + std::to_string(i)).getProperties();
        ASSERT_EQ(properties.getNumProperties(), 1u);
        const PropertyHeader& header = properties.getPropertyHeader(0);
        AtNode* node = NewNode();
        EXPECT_EQ(SetArrayParameter(properties, header, node, remapping), c.type >= 0);
        if (c.type < 0)
            continue;
        const AtArray* array = AiNodeGetArray(node, header.getName().c_str());
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(array->type, c.type);
        EXPECT_EQ(array->nelements, c.count);
        EXPECT_EQ(array->nkeys, 1);
        if (c.check)
            c.check(node);
    }
}

TEST(CleanParameterText, ReplacesBackslashesThenRunsThePairsInOrder)
{
    struct Case
    {
        const char* text;
        StringMap remapping;
        const char* cleaned;
    };
    const Case cases[] = {
        {"C:\\tex\\a.tx", {{"C:/tex", "/mnt/tex"}}, "/mnt/tex/a.tx"},
        {"C:\\tex\\a.tx", {}, "C:/tex/a.tx"},
        {"a", {{"a", "b"}, {"b", "c"}}, "c"},
        {"b", {{"a", "x"}, {"b", "a"}}, "a"},
        {"aaa", {{"a", "aa"}}, "aaaaaa"},
        {"x\\\\y", {}, "x//y"},
        {"abc", {{"", "zz"}}, "abc"},
        {"", {{"a", "b"}}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CleanParameterText(c.text, c.remapping), c.cleaned);
    }
    EXPECT_TRUE(EmptyStringMap.empty());
}

} // namespace
