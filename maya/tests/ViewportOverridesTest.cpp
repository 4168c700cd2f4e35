// Which objects the viewport draws under a holder's overrides, the selection
// filter, the merge of documents and node strings, and the shader colours.

#include "HolderFixture.h"

#include "node/OverrideRoad.h"
#include "node/ShaderColors.h"
#include "node/ViewportOverrides.h"

#include <HashString.h>
#include <JsonUtils.h>

#include <Alembic/AbcCoreFactory/All.h>
#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vantrel_test;
using namespace Alembic::AbcGeom;

namespace
{

Json::Value Parse(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(ParseJson(text, value, true)) << text;
    return value;
}

ViewportOverrides OverridesOf(const std::string& attributes)
{
    ViewportOverrides overrides;
    SetViewportAttributes(overrides, Parse(attributes));
    return overrides;
}

// /root/char/body, /root/hidden (hidden in the archive) /root/hidden/body
class VisibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = ScratchPath("visibility.abc");
        {
            OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
            XformSample identity;
            OXform root(archive.getTop(), "root");
            root.getSchema().set(identity);
            OXform character(root, "char");
            character.getSchema().set(identity);
            OXform body(character, "body");
            body.getSchema().set(identity);
            OXform hidden(root, "hidden");
            hidden.getSchema().set(identity);
            CreateVisibilityProperty(hidden, 0).set(kVisibilityHidden);
            OXform hiddenBody(hidden, "body");
            hiddenBody.getSchema().set(identity);
        }
        Alembic::AbcCoreFactory::IFactory factory;
        archive = factory.getArchive(path);
        ASSERT_TRUE(archive.valid());
    }

    IObject Find(const std::string& a, const std::string& b = "", const std::string& c = "")
    {
        IObject object = archive.getTop().getChild(a);
        if (!b.empty())
            object = object.getChild(b);
        if (!c.empty())
            object = object.getChild(c);
        EXPECT_TRUE(object.valid());
        return object;
    }

    std::string path;
    IArchive archive;
};

TEST_F(VisibilityTest, VisibilityValuesTable)
{
    struct Case
    {
        const char* value;
        bool drawn;
    };
    const Case cases[] = {
        {"0", false},     {"1", false},       {"128", false},      {"true", false},   {"false", false},
        {"null", false},  {"100.7", false},   {"65536", false},    {"129", true},     {"255", true},
        {"-1", true},     {"4294967295", true}, {"4294967296", false}, {"\"0\"", true}, {"[0]", true},
        {"{}", true},     {"1e300", true},    {"-65536", false},
    };
    const IObject body = Find("root", "char", "body");
    for (const Case& c : cases)
    {
        const ViewportOverrides overrides =
            OverridesOf(std::string(R"({"/root/char": {"visibility": )") + c.value + "}}");
        EXPECT_EQ(IsObjectDrawn(body, 0.0, &overrides, true), c.drawn) << c.value;
    }
}

TEST_F(VisibilityTest, KeysWithoutSlashAndOtherBranchesAreIgnored)
{
    const IObject body = Find("root", "char", "body");
    const ViewportOverrides overrides =
        OverridesOf(R"({"body": {"visibility": 0}, "/root/ch": {"visibility": 0}, "/root/hidden": {"visibility": 0}})");
    EXPECT_TRUE(IsObjectDrawn(body, 0.0, &overrides, true));
    const ViewportOverrides shown = OverridesOf(R"({"/root/char": {"visibility": 0}})");
    EXPECT_FALSE(IsObjectDrawn(body, 0.0, &shown, true));
    EXPECT_FALSE(IsObjectDrawn(body, 0.0, &shown, true));
    // A later key with a large mask does not bring back what an earlier one hid.
    const ViewportOverrides both =
        OverridesOf(R"({"/root": {"visibility": 255}, "/root/char": {"visibility": 0}})");
    EXPECT_FALSE(IsObjectDrawn(body, 0.0, &both, true));
}

TEST_F(VisibilityTest, HiddenObjectsComeBackOnlyThroughForceVisible)
{
    const IObject hidden = Find("root", "hidden");
    EXPECT_FALSE(IsObjectDrawn(hidden, 0.0, nullptr, true));
    const ViewportOverrides none;
    EXPECT_FALSE(IsObjectDrawn(hidden, 0.0, &none, true));
    EXPECT_TRUE(IsObjectDrawn(Find("root", "char"), 0.0, &none, true));
    // Drawable says invisible (an ancestor hides it).
    EXPECT_FALSE(IsObjectDrawn(Find("root", "char"), 0.0, &none, false));

    struct Case
    {
        const char* attributes;
        bool drawn;
    };
    const Case cases[] = {
        {R"({"/root/hidden": {"forceVisible": true}})", true},
        {R"({"/root/hidden": {"forceVisible": "yes"}})", true},
        {R"({"/root/hidden": {"forceVisible": 0}})", false},
        {R"({"/root/hidden": {"forceVisible": []}})", false},
        {R"({"hidden": {"forceVisible": true}})", false},
        // A substring anywhere in the name: '/hid' occurs in '/root/hidden'.
        {R"({"/hid": {"forceVisible": true}})", true},
        // The first key in ascending order decides.
        {R"({"/root": {"forceVisible": false}, "/root/hidden": {"forceVisible": true}})", false},
        {R"({"/root": {"other": 1}, "/root/hidden": {"forceVisible": true}})", true},
        // Forced visible, but a containing key hides it.
        {R"({"/root/hidden": {"forceVisible": true, "visibility": 0}})", false},
    };
    for (const Case& c : cases)
    {
        const ViewportOverrides overrides = OverridesOf(c.attributes);
        EXPECT_EQ(IsObjectDrawn(hidden, 0.0, &overrides, true), c.drawn) << c.attributes;
    }
}

TEST(ViewportAttributesTest, VisibilityPathsListEachKeyOnceAscending)
{
    const ViewportOverrides overrides = OverridesOf(
        R"({"/b": {"visibility": 1, "forceVisible": true}, "/a": {"forceVisible": 1}, "/c": {"x": 1}, "p*": {"visibility": 3}})");
    EXPECT_TRUE(overrides.hasAttributes);
    EXPECT_EQ(overrides.visibilityPaths, (std::vector<std::string>{"/a", "/b", "p*"}));

    ViewportOverrides reset = overrides;
    SetViewportAttributes(reset, Json::Value());
    EXPECT_FALSE(reset.hasAttributes);
    EXPECT_TRUE(reset.visibilityPaths.empty());
    // Attribute overrides of another kind count as empty.
    SetViewportAttributes(reset, Parse("[1, 2]"));
    EXPECT_FALSE(reset.hasAttributes);
    SetViewportAttributes(reset, Parse(R"({"/a": 5, "/b": [1]})"));
    EXPECT_TRUE(reset.hasAttributes);
    EXPECT_TRUE(reset.visibilityPaths.empty());
}

TEST(SelectionContainsPathTest, Table)
{
    struct Case
    {
        const char* name;
        const char* selection;
        bool contained;
    };
    const Case cases[] = {
        {"/root/char/body", R"(["/root/char"])", true},
        {"/root/char", R"(["/root/char"])", true},
        {"/root/charm", R"(["/root/char"])", false},
        {"/root/char/body", R"(["root/char"])", false},
        {"/root/char/body", R"(["/root/char/"])", false},
        {"/root/prop", R"(["/root/char", "/root/prop"])", true},
        {"/root", R"(["/root"])", true},
        {"/root/a/b", R"(["/root"])", true},
        {"/other", R"(["/root"])", false},
        {"/root", "[]", false},
        {"/root", "not json", false},
        {"/root", R"({"/root": 1})", false},
        {"/root", R"([1, ["/root"], "/root"])", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionContainsPath(c.name, c.selection), c.contained) << c.name << " in " << c.selection;
}

// The documents and node strings of a holder merged for the viewport.
class OverrideRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document = ScratchPath("doc.json");
        WriteTextFile(document, R"({
            "attributes": {"/a": {"visibility": 0, "x": 1}},
            "layers": {"layer1": {"properties": {"/l": {"visibility": 1}}},
                       "layer2": {"removeProperties": true, "properties": {"/r": {"visibility": 2}}}}
        })");
        secondary = ScratchPath("second.json");
        WriteTextFile(secondary, R"({"attributes": {"/a": {"x": 2}, "/s": {"visibility": 3}}})");
        broken = ScratchPath("broken.json");
        WriteTextFile(broken, "{ not json");
    }

    std::string Merge(ViewportOverrideInputs inputs)
    {
        return JsonFastText(MergeViewportAttributes(inputs));
    }

    std::string document;
    std::string secondary;
    std::string broken;
};

TEST_F(OverrideRoadTest, Table)
{
    struct Case
    {
        const char* what;
        std::string layer;
        std::string json;
        std::string secondaryJson;
        bool skipJson, skipAttributes, skipLayers;
        std::string attributes;
        std::string layersOverride;
        std::string expected;
    };
    const std::string def = "defaultRenderLayer";
    const Case cases[] = {
        {"document only", def, document, "", false, false, false, "", "",
         R"({"/a":{"visibility":0,"x":1}})"},
        {"secondary merged over the document", def, document, secondary, false, false, false, "", "",
         R"({"/a":{"visibility":0,"x":2},"/s":{"visibility":3}})"},
        {"node string merged over the document", def, document, "", false, false, false,
         R"({"/a": {"x": 5}, "/n": {"y": 1}})", "", R"({"/a":{"visibility":0,"x":5},"/n":{"y":1}})"},
        {"unparsable node string ignored on the document road", def, document, "", false, false, false,
         "{oops", "", R"({"/a":{"visibility":0,"x":1}})"},
        {"skipAttributes on the document road", def, document, "", false, true, false, R"({"/n": {"y": 1}})",
         "", "null\n"},
        {"default layer never applies layers", def, document, "", false, false, false, "",
         R"({"defaultRenderLayer": {"properties": {"/d": {"v": 1}}}})", R"({"/a":{"visibility":0,"x":1}})"},
        {"layer properties merged", "layer1", document, "", false, false, false, "", "",
         R"({"/a":{"visibility":0,"x":1},"/l":{"visibility":1}})"},
        {"removeProperties replaces", "layer2", document, "", false, false, false, "", "",
         R"({"/r":{"visibility":2}})"},
        {"skipLayers ignores the document's layers", "layer1", document, "", false, false, true, "", "",
         R"({"/a":{"visibility":0,"x":1}})"},
        {"node layersOverride merges into the layer", "layer1", document, "", false, false, false, "",
         R"({"layer1": {"properties": {"/m": {"visibility": 9}}}})",
         R"({"/a":{"visibility":0,"x":1},"/l":{"visibility":1},"/m":{"visibility":9}})"},
        {"node layersOverride resets removeProperties to skipAttributes", "layer2", document, "", false, false,
         false, "", R"({"layer2": {}})", R"({"/a":{"visibility":0,"x":1},"/r":{"visibility":2}})"},
        {"node layersOverride sets removeProperties", "layer1", document, "", false, false, false, "",
         R"({"layer1": {"removeProperties": 1}})", R"({"/l":{"visibility":1}})"},
        {"missing document: node road", def, ScratchDir() + "/missing.json", "", false, false, false,
         R"({"/n": {"y": 1}})", "", R"({"/n":{"y":1}})"},
        {"broken document: node road", def, broken, secondary, false, false, false, R"({"/n": {"y": 1}})", "",
         R"({"/n":{"y":1}})"},
        {"skipJsonFile: node road", def, document, "", true, false, false, R"({"/n": {"y": 1}})", "",
         R"({"/n":{"y":1}})"},
        {"node road: skipLayers not consulted", "layer1", "", "", false, false, true, R"({"/n": {"y": 1}})",
         R"({"layer1": {"properties": {"/m": {"v": 1}}}})", R"({"/m":{"v":1},"/n":{"y":1}})"},
        {"node road: removeProperties", "layer1", "", "", false, false, false, R"({"/n": {"y": 1}})",
         R"({"layer1": {"removeProperties": true, "properties": {"/m": {"v": 1}}}})", R"({"/m":{"v":1}})"},
        {"node road: empty layer properties change nothing", "layer1", "", "", false, false, false,
         R"({"/n": {"y": 1}})", R"({"layer1": {"removeProperties": true, "properties": {}}})",
         R"({"/n":{"y":1}})"},
        {"node road: skipAttributes", def, "", "", false, true, false, R"({"/n": {"y": 1}})", "", "null\n"},
        {"node road: attributes of another kind", def, "", "", false, false, false, "[1, 2]", "", "null\n"},
        {"layers of another kind count as empty", "layer1", "", "", false, false, false, R"({"/n": {"y": 1}})",
         R"({"layer1": [1], "x": 2})", R"({"/n":{"y":1}})"},
        {"properties of another kind count as empty", "layer1", "", "", false, false, false,
         R"({"/n": {"y": 1}})", R"({"layer1": {"properties": "text"}})", R"({"/n":{"y":1}})"},
    };
    for (const Case& c : cases)
    {
        ViewportOverrideInputs inputs;
        inputs.renderLayer = c.layer;
        inputs.jsonFile = c.json;
        inputs.secondaryJsonFile = c.secondaryJson;
        inputs.skipJsonFile = c.skipJson;
        inputs.skipAttributes = c.skipAttributes;
        inputs.skipLayers = c.skipLayers;
        inputs.attributes = c.attributes;
        inputs.layersOverride = c.layersOverride;
        std::string expected = c.expected;
        if (expected.back() != '\n')
            expected += "\n";
        EXPECT_EQ(Merge(inputs), expected) << c.what;
    }
}

TEST_F(OverrideRoadTest, DocumentsOfUnexpectedShapeNeverThrow)
{
    const char* documents[] = {"[1, 2, 3]", "\"text\"", "42", R"({"attributes": [1], "layers": "x"})",
                               R"({"attributes": {"/a": 5}, "layers": {"layer1": {"properties": [1]}}})",
                               R"({"layers": {"layer1": {"removeProperties": "yes", "properties": {"/p": {"v": 1}}}}})"};
    for (const char* text : documents)
    {
        WriteTextFile(document, text);
        ViewportOverrideInputs inputs;
        inputs.renderLayer = "layer1";
        inputs.jsonFile = document;
        inputs.attributes = R"({"/n": {"y": 1}})";
        inputs.layersOverride = R"({"layer1": {"removeProperties": [], "properties": {"/q": {"v": 2}}}})";
        EXPECT_NO_THROW(MergeViewportAttributes(inputs)) << text;
    }
}

TEST(PseudoRandomColorTest, PinnedAndIndependentOfTheProcessGenerator)
{
    // The generator's first values for seed 1 are those of the platform the
    // colours were first seen on.
    ColorGenerator generator(1);
    EXPECT_EQ(generator.next(), 41);
    EXPECT_EQ(generator.next(), 18467);
    EXPECT_EQ(generator.next(), 6334);

    std::srand(7);
    const int expected = std::rand();
    const MColor first = PseudoRandomColor("lambert2SG");
    std::srand(7);
    EXPECT_EQ(std::rand(), expected);
    const MColor second = PseudoRandomColor("lambert2SG");
    EXPECT_EQ(first, second);
    ColorGenerator seeded(static_cast<uint32_t>(HashString("lambert2SG")));
    EXPECT_FLOAT_EQ(first.r, seeded.next() / 32767.0f);
    EXPECT_FLOAT_EQ(first.g, seeded.next() / 32767.0f);
    EXPECT_FLOAT_EQ(first.b, seeded.next() / 32767.0f);
    EXPECT_FLOAT_EQ(first.a, 1.0f);
    EXPECT_FALSE(first.r == 1.0f && first.g == 1.0f && first.b == 1.0f);
    EXPECT_NE(PseudoRandomColor("other"), first);
}

// Shading groups of the stand-in: a lambert's colour, a textured or black one,
// and a group with two surface shaders.
class ShaderColorsTest : public HolderTest
{
protected:
    MObject ShadingGroup(const std::string& name, const std::string& shaderType, float r, float g, float b)
    {
        const MObject group = mayatest::createNode("shadingEngine", name.c_str());
        const MObject shader = mayatest::createNode(shaderType.c_str(), (name + "_shader").c_str());
        EXPECT_FALSE(group.isNull());
        EXPECT_FALSE(shader.isNull());
        MPlug color = Plug(shader, "color");
        color.child(0).setValue(r);
        color.child(1).setValue(g);
        color.child(2).setValue(b);
        EXPECT_EQ(mayatest::connectAttr(Plug(shader, "outColor"), Plug(group, "surfaceShader")), MS::kSuccess);
        return shader;
    }

    template <typename F>
    std::string Stderr(F f)
    {
        ::testing::internal::CaptureStderr();
        f();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(ShaderColorsTest, ColoursFromShadingGroups)
{
    ShadingGroup("redSG", "lambert", 0.5f, 0.25f, 0.125f);
    ShadingGroup("blackSG", "lambert", 0.0f, 0.0f, 0.0f);
    const MObject textured = ShadingGroup("texturedSG", "lambert", 0.3f, 0.3f, 0.3f);
    const MObject texture = mayatest::createNode("file", "file1");
    ASSERT_EQ(mayatest::connectAttr(Plug(texture, "outColor"), Plug(textured, "color")), MS::kSuccess);

    MColor color;
    EXPECT_TRUE(ShaderColorFromMaya("redSG", &color));
    EXPECT_EQ(color, MColor(0.5f, 0.25f, 0.125f, 1.0f));
    EXPECT_FALSE(ShaderColorFromMaya("blackSG", &color));
    EXPECT_FALSE(ShaderColorFromMaya("texturedSG", &color));
    EXPECT_FALSE(ShaderColorFromMaya("noSuchSG", &color));

    std::map<std::string, MColor> colors;
    AssignShaderColors(Parse(R"({"blackSG": ["/b"], "redSG": ["/r", "*mesh"], "texturedSG": ["/t"], "noSuchSG": ["/n"]})"),
                       &colors);
    EXPECT_EQ(colors["/r"], MColor(0.5f, 0.25f, 0.125f, 1.0f));
    EXPECT_EQ(colors["*mesh"], MColor(0.5f, 0.25f, 0.125f, 1.0f));
    EXPECT_EQ(colors["/b"], PseudoRandomColor("blackSG"));
    EXPECT_EQ(colors["/t"], PseudoRandomColor("texturedSG"));
    EXPECT_EQ(colors["/n"], PseudoRandomColor("noSuchSG"));
    // A key listed under two shaders takes the colour of the last in name order.
    AssignShaderColors(Parse(R"({"blackSG": ["/both"], "redSG": ["/both"]})"), &colors);
    EXPECT_EQ(colors["/both"], MColor(0.5f, 0.25f, 0.125f, 1.0f));
}

TEST_F(ShaderColorsTest, GroupsWithoutOneSurfaceShader)
{
    const MObject group = mayatest::createNode("shadingEngine", "emptySG");
    ASSERT_FALSE(group.isNull());
    MColor color;
    std::string err = Stderr([&] { EXPECT_TRUE(SurfaceShaderOf(group).isNull()); });
    EXPECT_EQ(err, "Error getting shader\n");
    err = Stderr([&] { EXPECT_FALSE(ShaderColorFromMaya("emptySG", &color)); });
    EXPECT_EQ(err, "Error getting shader\n");
    // A node without "surfaceShader" (a shader itself) gives no colour and no message.
    mayatest::createNode("lambert", "plainLambert");
    err = Stderr([&] { EXPECT_FALSE(ShaderColorFromMaya("plainLambert", &color)); });
    EXPECT_EQ(err, "");
}

TEST_F(ShaderColorsTest, HolderColoursFollowItsShadingGroups)
{
    ShadingGroup("redSG", "lambert", 0.5f, 0.25f, 0.125f);
    const std::string file = WriteAnimatedArchive("anim.abc");
    const MObject node = Holder();
    Set(node, "cacheFileName", file);
    Set(node, "shadersAssignation", R"({"redSG": ["/group"]})");
    std::map<std::string, MColor>& colors = Node(node)->geometry()->overrides->shaderColors;
    EXPECT_EQ(colors["/group"], MColor(0.5f, 0.25f, 0.125f, 1.0f));
}

// The override road through a holder: documents resolved like the render's,
// the current render layer, the skip flags.
TEST_F(HolderTest, OverrideRoadThroughTheGraph)
{
    const std::string folder = ScratchDir();
    WriteTextFile(folder + "/doc.json", R"({"attributes": {"/a": {"visibility": 0}},
        "layers": {"layer1": {"removeProperties": true, "properties": {"/l": {"forceVisible": true}}}}})");
    mayatest::setEnvironmentVariable("VANTREL_DOCS", folder);
    const MObject node = Holder();
    blvVantrel* holder = Node(node);
    Set(node, "jsonFile", "$VANTREL_DOCS/doc.json");
    ViewportOverrides* overrides = holder->geometry()->overrides.get();
    EXPECT_TRUE(overrides->hasAttributes);
    EXPECT_EQ(overrides->visibilityPaths, std::vector<std::string>{"/a"});

    const int computes = Computes(node, "updateAssign");
    ASSERT_EQ(mayatest::setCurrentRenderLayer("layer1"), MS::kSuccess);
    SetBool(node, "skipLayers", false); // any input of the road dirties it
    holder->checkUpdates();
    EXPECT_EQ(Computes(node, "updateAssign"), computes + 1);
    EXPECT_EQ(overrides->visibilityPaths, std::vector<std::string>{"/l"});

    SetBool(node, "skipLayers", true);
    holder->checkUpdates();
    EXPECT_EQ(overrides->visibilityPaths, std::vector<std::string>{"/a"});

    SetBool(node, "skipJsonFile", true);
    Set(node, "attributes", R"({"/n": {"visibility": 3}})");
    holder->checkUpdates();
    EXPECT_EQ(overrides->visibilityPaths, std::vector<std::string>{"/n"});

    SetBool(node, "skipAttributes", true);
    holder->checkUpdates();
    EXPECT_FALSE(overrides->hasAttributes);
    EXPECT_FALSE(Plug(node, "forceReload").asBool());

    // A name relative to the project resolves like the render's.
    mayatest::setWorkspace(folder);
    SetBool(node, "skipLayers", false);
    SetBool(node, "skipJsonFile", false);
    SetBool(node, "skipAttributes", false);
    Set(node, "attributes", "");
    Set(node, "jsonFile", "doc.json");
    holder->checkUpdates();
    EXPECT_EQ(overrides->visibilityPaths, std::vector<std::string>{"/l"});

    // Documents of an unexpected shape raise nothing.
    SetBool(node, "skipJsonFile", false);
    SetBool(node, "skipAttributes", false);
    WriteTextFile(folder + "/doc.json", R"({"attributes": [1], "layers": {"layer1": "x"}})");
    Set(node, "attributes", R"({"/n": 4})");
    Set(node, "layersOverride", R"({"layer1": [true]})");
    EXPECT_NO_THROW(holder->checkUpdates());
    EXPECT_FALSE(overrides->hasAttributes);
}

} // namespace
