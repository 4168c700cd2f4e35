// Attribute overrides written onto emitted nodes: which keys apply, in which
// order, and how each JSON kind reaches the node.

#include "PelloranTestSupport.h"

#include "callbacks/ProcArgs.h"
#include "overrides/WriteOverrides.h"

#include <JsonUtils.h>

#include <algorithm>

using namespace pelloran_test;

namespace
{

// A node type with one parameter of each kind the overrides can set.
void TestNodeParameters(AtList* params, AtMetaDataStore*)
{
    // The defaults serve as evidence in the tests: a parameter that still reads 255, 0 or false
    // was not changed by an override.
    AiParameterByte("visibility", 255);
    AiParameterByte("sidedness", 255);
    AiParameterInt("id", 0);
    AiParameterUInt("count", 0);
    AiParameterFlt("ray_bias", 0.0f);
    AiParameterBool("matte", false);
    AiParameterStr("sss_setname", "");
}
void TestNodeInitialize(AtNode*, AtParamValue*) {}
void TestNodeUpdate(AtNode*, AtParamValue*) {}
void TestNodeFinish(AtNode*) {}
// The entries are positional: parameters, initialize, update, finish. The last three do nothing,
// as the tests only read and write parameters.
AtCommonMethods testCommonMethods = {TestNodeParameters, TestNodeInitialize, TestNodeUpdate, TestNodeFinish};
AtNodeMethods testMethods = {&testCommonMethods, nullptr};

class WriteOverridesTest : public UniverseTest
{
protected:
    void SetUp() override
    {
        UniverseTest::SetUp();
        // The type has to be installed before a test asks MakeNode for "override_target", and
        // after the base fixture has run.
        AiNodeEntryInstall(AI_NODE_SHAPE, AI_TYPE_NONE, "override_target", "tests", &testMethods, "1");
        procedural = MakeProcedural("holder", "");
        args.reset(new ProcArgs(""));
        // ApplyOverrides gets the procedural through args, so a test changes the visibility of
        // this node to influence the result.
        args->proceduralNode = procedural;
    }

    // Installs the attribute document as Init does.
    void Attributes(const std::string& text)
    {
        // The document, the flag and the key list describe one another and are replaced together.
        // Changing only the document would leave the keys of the previous case in place.
        Json::Value document;
        ASSERT_TRUE(ParseJson(text, document)) << text;
        args->attributes = document;
        args->hasAttributes = true;
        args->attributeKeys = JsonMemberNames(document);
    }

    AtNode* procedural = nullptr;
    std::unique_ptr<ProcArgs> args;
};

// One object path with its tags, tried against one attribute document. As matte defaults to false,
// an expected false means either that no key applied or that the last one to apply set false.
struct KeyCase
{
    const char* what;
    const char* attributes;
    const char* object;
    TagList tags;
    bool matte;
};

TEST_F(WriteOverridesTest, AppliesAnEverLongerChainOfKeysAndEveryTag)
{
    // Keys are tried in sorted order, '*' before '/' before letters, and a matching path or
    // pattern must not be shorter than the last one applied. In the skipped pattern case
    // "/long/path/x" has 12 characters and sets true; "zz*" matches as well but has 3, so true
    // stays. Tags are exempt from the length rule: "a" still applies after the 10 characters of
    // "/root/body".
    const KeyCase cases[] = {
        {"the longer path has the last word", R"({"/root": {"matte": true}, "/root/body": {"matte": false}})",
         "/root/body", {}, false},
        {"a path prefix applies to what lies below", R"({"/root": {"matte": true}})", "/root/body/arm", {}, true},
        {"whole segments only", R"({"/root/bo": {"matte": true}})", "/root/body", {}, false},
        {"a pattern, then a longer path", R"({"*": {"matte": true}, "/root/body": {"matte": false}})",
         "/root/body", {}, false},
        {"a shorter pattern after a longer path is skipped",
         R"({"/long/path/x": {"matte": true}, "zz*": {"matte": false}})", "/long/path/x/zz", {}, true},
        {"a tag sorting after a path applies last", R"({"/root": {"matte": false}, "hero": {"matte": true}})",
         "/root/body", {"hero"}, true},
        {"a tag the object lacks", R"({"hero": {"matte": true}})", "/root/body", {"villain"}, false},
        {"a tag applies whatever the length mark", R"({"/root/body": {"matte": false}, "a": {"matte": true}})",
         "/root/body", {"a"}, true},
        {"a key that matches nothing", R"({"/other": {"matte": true}, "x?z": {"matte": true}})", "/root/body", {},
         false},
        {"an invalid pattern matches nothing", R"({"[z-a]": {"matte": true}})", "/root/z", {}, false},
    };
    for (const KeyCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Attributes(c.attributes);
        AtNode* node = MakeNode("override_target", "target");
        ApplyOverrides(c.object, node, c.tags, *args);
        EXPECT_EQ(AiNodeGetBool(node, "matte"), c.matte);
        // Frees the name "target", so that the next case starts from a new node with default
        // values.
        AiNodeDestroy(node);
    }
}

TEST_F(WriteOverridesTest, SetsEachJsonKindThroughItsSetter)
{
    // The values sit on the edges of their types: 3000000000 is above the signed maximum of
    // 2147483647 but fits 32 unsigned bits, and 300 does not fit a byte. The key without a
    // matching parameter must not disturb the others.
    Attributes(R"({"/root": {
        "sss_setname": "skin",
        "matte": true,
        "ray_bias": 0.5,
        "id": -7,
        "count": 3000000000,
        "sidedness": 300,
        "missing_parameter": 1,
        "visibility": null
    }})");
    AtNode* node = MakeNode("override_target", "target");
    ApplyOverrides("/root/a", node, {}, *args);
    EXPECT_STREQ(AiNodeGetStr(node, "sss_setname"), "skin");
    EXPECT_TRUE(AiNodeGetBool(node, "matte"));
    EXPECT_FLOAT_EQ(AiNodeGetFlt(node, "ray_bias"), 0.5f);
    EXPECT_EQ(AiNodeGetInt(node, "id"), -7);
    EXPECT_EQ(AiNodeGetUInt(node, "count"), 3000000000u);
    // Only the low eight bits arrive: 300 - 256 = 44.
    EXPECT_EQ(AiNodeGetByte(node, "sidedness"), 300 & 0xFF);
    EXPECT_EQ(AiNodeGetByte(node, "visibility"), 255); // null sets nothing
}

TEST_F(WriteOverridesTest, SkipsIntegersWithoutA32BitReading)
{
    Attributes(R"({"/root": {"id": -3000000000, "count": 5000000000}})");
    AtNode* node = MakeNode("override_target", "target");
    AiStandinMessageCapture capture;
    ApplyOverrides("/root", node, {}, *args);
    EXPECT_EQ(AiNodeGetInt(node, "id"), 0);
    EXPECT_EQ(AiNodeGetUInt(node, "count"), 0u);
    EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS),
              (std::vector<std::string>{
                  "[ABC] /root: the override \"count\" = 5000000000 does not fit a parameter; it is skipped",
                  "[ABC] /root: the override \"id\" = -3000000000 does not fit a parameter; it is skipped"}));
}

TEST_F(WriteOverridesTest, CombinesTheVisibilityWithTheProcedurals)
{
    struct Case
    {
        int procedural, requested, expected;
    };
    // With 128 or more on the procedural, the expected byte is the bitwise AND of both values: 129
    // & 255 = 129, 255 & 511 = 255. With 127 or 0 on the procedural the expected result is 128,
    // where a plain AND with 255 would give 127 or 0.
    const Case cases[] = {
        {255, 253, 253}, {254, 255, 254}, {127, 255, 128}, {255, 0, 0}, {255, 128, 128},
        {129, 255, 129}, {128, 255, 128}, {0, 255, 128},   {255, 511, 255},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.procedural) + " with " + std::to_string(c.requested));
        // Set anew for each case, because the procedural outlives the loop while the instance does
        // not.
        AiNodeSetByte(procedural, "visibility", static_cast<AtByte>(c.procedural));
        Attributes("{\"/root\": {\"visibility\": " + std::to_string(c.requested) + "}}");
        AtNode* node = MakeNode("ginstance", "instance");
        ApplyOverrides("/root", node, {}, *args);
        EXPECT_EQ(AiNodeGetByte(node, "visibility"), c.expected);
        AiNodeDestroy(node);
    }
}

TEST_F(WriteOverridesTest, LeavesParametersTheNodeTypeLacks)
{
    // The known "opaque" shares the object with the unknown key, which shows that skipping one
    // parameter does not stop the others.
    Attributes(R"({"/root": {"subdiv_iterations": 3, "opaque": false}})");
    AtNode* node = MakeNode("ginstance", "instance");
    AiStandinMessageCapture capture;
    ApplyOverrides("/root", node, {}, *args);
    EXPECT_FALSE(AiNodeGetBool(node, "opaque"));
    // The unknown key must not turn into a user parameter on the node either, and the skip has to
    // be silent.
    EXPECT_EQ(AiNodeLookUpUserParameter(node, "subdiv_iterations"), nullptr);
    EXPECT_TRUE(Lines(capture, AI_LOG_WARNINGS | AI_LOG_ERRORS).empty());
}

} // namespace
