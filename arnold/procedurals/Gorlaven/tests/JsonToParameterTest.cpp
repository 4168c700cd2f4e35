// The one conversion of a JSON override value to a node parameter: every
// parameter type, every JSON kind, and the values that fit no parameter.

#include "PelloranTestSupport.h"

#include "overrides/JsonToParameter.h"

#include <JsonUtils.h>

#include <cmath>

using namespace pelloran_test;

namespace
{

const char* kModes[] = {"ribbon", "thick", nullptr};

// A node type with one parameter of every type an override can set.
void TestNodeParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterByte("b", 9);
    AiParameterInt("i", 9);
    AiParameterUInt("u", 9);
    AiParameterFlt("f", 9.0f);
    AiParameterBool("t", false);
    AiParameterStr("s", "default");
    AiParameterEnum("e", 0, kModes);
}
void TestNodeInitialize(AtNode*, AtParamValue*) {}
void TestNodeUpdate(AtNode*, AtParamValue*) {}
void TestNodeFinish(AtNode*) {}
AtCommonMethods testCommonMethods = {TestNodeParameters, TestNodeInitialize, TestNodeUpdate, TestNodeFinish};
AtNodeMethods testMethods = {&testCommonMethods, nullptr};

// What a parameter reads after the conversion, as text.
std::string Read(const AtNode* node, const char* name)
{
    const AtParamEntry* param = AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), name);
    switch (AiParamGetType(param))
    {
    case AI_TYPE_BYTE:
        return std::to_string(AiNodeGetByte(node, name));
    case AI_TYPE_INT:
    case AI_TYPE_ENUM:
        return std::to_string(AiNodeGetInt(node, name));
    case AI_TYPE_UINT:
        return std::to_string(AiNodeGetUInt(node, name));
    case AI_TYPE_FLOAT:
        return std::to_string(AiNodeGetFlt(node, name));
    case AI_TYPE_BOOLEAN:
        return AiNodeGetBool(node, name) ? "true" : "false";
    case AI_TYPE_STRING:
        return AiNodeGetStr(node, name);
    default:
        return "?";
    }
}

class JsonToParameterTest : public UniverseTest
{
protected:
    void SetUp() override
    {
        UniverseTest::SetUp();
        AiNodeEntryInstall(AI_NODE_SHAPE, AI_TYPE_NONE, "json_target", "tests", &testMethods, "1");
    }
};

TEST_F(JsonToParameterTest, EveryParameterTypeTakesTheValuesThatFitIt)
{
    struct Case
    {
        const char* param;
        const char* json;
        bool set;             // whether the conversion sets the parameter
        std::string expected; // what it reads afterwards
        size_t warnings;
    };
    const Case cases[] = {
        // BYTE: the low 8 bits of a 32-bit integer.
        {"b", "7", true, "7", 0},
        {"b", "300", true, "44", 0},
        {"b", "-1", true, "255", 0},
        {"b", "99999999999", false, "9", 1},
        {"b", "-3000000000", false, "9", 1},
        // INT and ENUM: 32-bit signed integers.
        {"i", "-7", true, "-7", 0},
        {"i", "2147483647", true, "2147483647", 0},
        {"i", "-2147483648", true, "-2147483648", 0},
        {"i", "-2147483649", false, "9", 1},
        {"i", "99999999999", false, "9", 1},
        {"e", "1", true, "1", 0},
        {"e", "\"thick\"", true, "1", 0},
        {"e", "99999999999", false, "0", 1},
        // UINT: integers above the signed range up to the unsigned one.
        {"u", "3000000000", true, "3000000000", 0},
        {"u", "4294967295", true, "4294967295", 0},
        {"u", "4294967296", false, "9", 1},
        {"u", "18446744073709551615", false, "9", 1},
        // FLOAT: reals within single precision.
        {"f", "0.5", true, std::to_string(0.5f), 0},
        {"f", "-1e30", true, std::to_string(-1e30f), 0},
        {"f", "1e300", false, std::to_string(9.0f), 1},
        // BOOLEAN and STRING.
        {"t", "true", true, "true", 0},
        {"s", "\"abc\"", true, "abc", 0},
        // Null, arrays and objects set nothing, silently.
        {"s", "null", false, "default", 0},
        {"i", "[1, 2]", false, "9", 0},
        {"b", "{\"x\": 1}", false, "9", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.param) + " = " + c.json);
        Json::Value value;
        ASSERT_TRUE(ParseJson(c.json, value));
        AtNode* node = MakeNode("json_target", "target");
        const AtParamEntry* param = AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node), c.param);
        AiStandinMessageCapture capture;
        EXPECT_EQ(SetParameterFromJson(node, c.param, param, value, "/root/shape"), c.set);
        EXPECT_EQ(Read(node, c.param), c.expected);
        const std::vector<std::string> warnings = capture.Lines(AI_LOG_WARNINGS);
        ASSERT_EQ(warnings.size(), c.warnings);
        if (c.warnings)
        {
            EXPECT_NE(warnings[0].find("/root/shape"), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find(std::string("\"") + c.param + "\""), std::string::npos) << warnings[0];
        }
        AiNodeDestroy(node);
    }
}

TEST_F(JsonToParameterTest, UserParametersAreDeclaredByTheJsonKind)
{
    struct Case
    {
        const char* json;
        const char* declaration; // null: nothing to declare
    } cases[] = {
        {"\"abc\"", "constant STRING"}, {"true", "constant BOOL"}, {"0.5", "constant FLOAT"},
        {"-3", "constant INT"},         {"3000000000", "constant INT"}, {"null", nullptr},
        {"[1]", nullptr},               {"{}", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        Json::Value value;
        ASSERT_TRUE(ParseJson(c.json, value));
        JsonParameterValue read;
        ASSERT_TRUE(ReadJsonParameterValue(value, "p", "/o", &read));
        const char* declaration = JsonParameterDeclaration(read);
        if (c.declaration)
            EXPECT_STREQ(declaration, c.declaration);
        else
            EXPECT_EQ(declaration, nullptr);
    }
}

} // namespace
