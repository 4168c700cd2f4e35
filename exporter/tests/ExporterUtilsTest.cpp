// The network-export routines: names, texts, default detection, upstream
// collection and the material that one root's network becomes.

#include "ExportTestSupport.h"
#include "MaterialWriter.h"
#include "RootShaders.h"
#include "abcExporterUtils.h"

#include <ai_standin_testing.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

namespace
{

// ---------------------------------------------------------------------------
// Names and texts.

struct NameCase
{
    const char* root;
    const char* node;
    const char* expected;
};

// Each ".message" is cut out wherever it occurs, not just at the end, and the dots that remain
// become underscores. So "x.messages" gives "xs", and "n.message.b" first becomes "n.b" and then
// "n_b". With the steps swapped, "file1.message" would end as "file1_message". Colons are kept, so
// a node already named "jade:alPattern1" gets a second "jade:" in front.
TEST(BrevaskNamesTest, JoinsDropsMessageAndReplacesDots)
{
    const NameCase cases[] = {
        {"mat.a", "file1.message", "mat_a:file1"},
        {"blinn1", "place2d.out", "blinn1:place2d_out"},
        {"blinn1", "blinn1", "blinn1:blinn1"},
        {"a.b", "n", "a_b:n"},
        {"jade", "jade:alPattern1", "jade:jade:alPattern1"},
        {"r", "x.message.messagey", "r:xy"},
        {"r", "x.messages", "r:xs"},
        {"r.message", "n.message.b", "r:n_b"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(NetworkNodeName(c.root, c.node), c.expected) << c.root << " + " << c.node;
}

// Unlike network node names, interface names keep dots and ".message" and carry no root prefix.
// The same node therefore has the same interface name in every material that contains it.
TEST(BrevaskNamesTest, InterfaceNameKeepsTheNodeNameAsItIs)
{
    EXPECT_EQ(InterfaceParameterName("file1.a", "filename"), "file1.a:filename");
    EXPECT_EQ(InterfaceParameterName("n.message", "Kd"), "n.message:Kd");
}

// Nine significant digits are enough to bring any float back exactly, which is why 0.1f shows its
// rounding. Near 123456789 neighbouring floats are 8 apart, so the value is stored, and printed,
// as 123456792. The sign of a NaN is kept as well.
TEST(BrevaskFloatMetadataTest, NineSignificantDigitsAndSpecialValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.100000001"}, {1.0f, "1"},     {1e10f, "1e+10"},  {-0.5f, "-0.5"}, {0.0f, "0"},
        {123456789.0f, "123456792"}, {nan, "nan"}, {-nan, "-nan"}, {inf, "inf"},  {-inf, "-inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatMetadataText(c.value), c.text);
}

TEST(BrevaskComponentNamesTest, ListsFollowTheParameterType)
{
    typedef std::vector<std::string> Names;
    EXPECT_EQ(ComponentNames(AI_TYPE_RGB), (Names{"r", "g", "b"}));
    EXPECT_EQ(ComponentNames(AI_TYPE_RGBA), (Names{"r", "g", "b", "a"}));
    EXPECT_EQ(ComponentNames(AI_TYPE_VECTOR), (Names{"x", "y", "z"}));
    EXPECT_EQ(ComponentNames(AI_TYPE_POINT), (Names{"x", "y", "z"}));
    EXPECT_EQ(ComponentNames(AI_TYPE_POINT2), (Names{"x", "y"}));
    // Types without named components give an empty list, not an error.
    for (int type : {AI_TYPE_BYTE, AI_TYPE_FLOAT, AI_TYPE_STRING, AI_TYPE_MATRIX, AI_TYPE_ENUM, AI_TYPE_NODE})
        EXPECT_TRUE(ComponentNames(type).empty()) << type;
}

// The index is looked up in a list shared by a family of types and is not limited to the size of
// the type: RGB with index 3 still gives "a", and POINT2 with index 2 gives "z". An index of -1
// stands for the whole output and gives an empty name, as do an index past the list and a type
// without components.
TEST(BrevaskComponentNamesTest, OutputComponentNamesFollowTheSourceOutputType)
{
    const struct
    {
        int outputType;
        int component;
        const char* name;
    } cases[] = {
        {AI_TYPE_RGB, -1, ""},    {AI_TYPE_RGB, 0, "r"},     {AI_TYPE_RGB, 3, "a"},      {AI_TYPE_RGBA, 3, "a"},
        {AI_TYPE_RGBA, 4, ""},    {AI_TYPE_VECTOR, 2, "z"},  {AI_TYPE_VECTOR, 3, ""},    {AI_TYPE_POINT, 1, "y"},
        {AI_TYPE_POINT2, 2, "z"}, {AI_TYPE_FLOAT, 0, ""},    {AI_TYPE_MATRIX, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputComponentName(c.outputType, c.component), c.name) << c.outputType << "/" << c.component;
}

// INT_MIN has no positive counterpart in int, so it catches a conversion that negates first.
// 4000000000 is above INT_MAX and comes out right only if the value is handled as unsigned.
TEST(BrevaskToStringTest, DecimalWithoutGrouping)
{
    EXPECT_EQ(ToString(0), "0");
    EXPECT_EQ(ToString(-12345), "-12345");
    EXPECT_EQ(ToString(INT_MIN), "-2147483648");
    EXPECT_EQ(ToString(4000000000u), "4000000000");
}

// ---------------------------------------------------------------------------
// Default values.

class BrevaskIsDefaultValueTest : public ArnoldUniverseTest
{
};

TEST_F(BrevaskIsDefaultValueTest, ComparesByTheDeclaredType)
{
    AtNode* node = Make("brevask_every_type", "n");
    ASSERT_NE(node, nullptr);
    // Fresh node: everything at its default except enumerations, which
    // never count as default.
    for (const char* param : {"byte_p", "int_p", "uint_p", "bool_p", "float_p", "rgb_p", "rgba_p", "vector_p",
                              "point_p", "point2_p", "string_p"})
        EXPECT_TRUE(IsDefaultValue(node, param)) << param;
    // An enumeration is reported as changed even on an untouched node, and so are an unknown name
    // and a matrix. For these, false does not mean that somebody set a value.
    EXPECT_FALSE(IsDefaultValue(node, "enum_p"));
    EXPECT_FALSE(IsDefaultValue(node, "no_such_parameter"));
    EXPECT_FALSE(IsDefaultValue(node, "matrix_p"));

    // The rows run in order on one node that is not reset, so a later row sees what earlier ones
    // set. string_p goes to "ABC", which differs from the default "abc" by case alone, and then
    // back to "abc", which counts as default again. NaN equals nothing and is never default, while
    // -0.0f equals 0.0f and is.
    const struct
    {
        const char* param;
        void (*set)(AtNode*);
        bool isDefault;
    } cases[] = {
        {"float_p", [](AtNode* n) { AiNodeSetFlt(n, "float_p", std::numeric_limits<float>::quiet_NaN()); }, false},
        {"plain_float_p", [](AtNode* n) { AiNodeSetFlt(n, "plain_float_p", -0.0f); }, true},
        {"string_p", [](AtNode* n) { AiNodeSetStr(n, "string_p", "ABC"); }, false},
        {"string_p", [](AtNode* n) { AiNodeSetStr(n, "string_p", "abc"); }, true},
        {"rgba_p", [](AtNode* n) { AiNodeSetRGBA(n, "rgba_p", 0.1f, 0.2f, 0.3f, 1.0f); }, false},
        {"point2_p", [](AtNode* n) { AiNodeSetPnt2(n, "point2_p", 7.0f, 8.5f); }, false},
        {"vector_p", [](AtNode* n) { AiNodeSetVec(n, "vector_p", 1.0f, 2.0f, 3.0f); }, true},
        {"byte_p", [](AtNode* n) { AiNodeSetByte(n, "byte_p", 8); }, false},
        {"uint_p", [](AtNode* n) { AiNodeSetUInt(n, "uint_p", 5); }, true},
        {"bool_p", [](AtNode* n) { AiNodeSetBool(n, "bool_p", false); }, false},
        {"enum_p", [](AtNode* n) { AiNodeSetInt(n, "enum_p", 1); }, false},
    };
    for (const auto& c : cases)
    {
        c.set(node);
        EXPECT_EQ(IsDefaultValue(node, c.param), c.isDefault) << c.param;
    }
}

// ---------------------------------------------------------------------------
// Upstream collection.

class BrevaskCollectUpstreamTest : public ArnoldUniverseTest
{
};

// The links run deep to whole to root, so deep is found only if the walk goes on past the direct
// inputs. alpha feeds one component, element one array entry, and inArray is merely listed in a
// node array.
TEST_F(BrevaskCollectUpstreamTest, FollowsWholeComponentAndElementLinksAndNodeArrays)
{
    AtNode* root = Make("brevask_every_type", "root");
    AtNode* whole = Make("brevask_rgb_source", "whole");
    AtNode* alpha = Make("brevask_float_source", "alpha");
    AtNode* element = Make("brevask_float_source", "element");
    AtNode* inArray = Make("brevask_vector_source", "inArray");
    AtNode* unlinkedRef = Make("brevask_rgb_source", "unlinkedRef");
    AtNode* deep = Make("brevask_rgb_source", "deep");
    ASSERT_TRUE(root && whole && alpha && element && inArray && unlinkedRef && deep);

    ASSERT_TRUE(AiNodeLink(whole, "rgb_p", root));
    ASSERT_TRUE(AiNodeLink(deep, "color", whole));
    ASSERT_TRUE(AiNodeLink(alpha, "rgba_p.a", root));

    // The values are written as doubles because floats passed through variable arguments are
    // promoted to double. The array is set before the link, so that index 1 names one of its three
    // entries.
    AiNodeSetArray(root, "float_a", AiArray(3, 1, AI_TYPE_FLOAT, 1.0, 2.0, 3.0));
    ASSERT_TRUE(AiNodeLink(element, "float_a[1]", root));

    // A null entry between two references to the same node: the null must be skipped, and the
    // repeated node appears once because the result is a set.
    AiNodeSetArray(root, "node_a", AiArray(3, 1, AI_TYPE_NODE, static_cast<void*>(inArray), static_cast<void*>(nullptr),
                                           static_cast<void*>(inArray)));
    // A plain node pointer is not followed, in contrast to a node array, so unlinkedRef must be
    // missing from the result.
    AiNodeSetPtr(root, "node_p", unlinkedRef);

    AtNodeSet nodes;
    CollectUpstreamNodes(root, nodes);
    // The start node is not part of its own upstream set here, since nothing leads back to it.
    EXPECT_EQ(nodes, (AtNodeSet{whole, deep, alpha, element, inArray}));
}

// a and b feed each other and a also feeds root. From root the walk goes a, b, a and must stop
// there. Root stays out because nothing returns to it, whereas a walk that starts at a meets a
// again through b and so includes it.
TEST_F(BrevaskCollectUpstreamTest, WalksACycleOnceAndAddsTheStartOnlyWhenReachedAgain)
{
    AtNode* root = Make("brevask_rgb_source", "root");
    AtNode* a = Make("brevask_rgb_source", "a");
    AtNode* b = Make("brevask_rgb_source", "b");
    ASSERT_TRUE(root && a && b);
    ASSERT_TRUE(AiNodeLink(a, "color", root));
    ASSERT_TRUE(AiNodeLink(b, "color", a));
    ASSERT_TRUE(AiNodeLink(a, "color", b));

    AtNodeSet fromRoot;
    CollectUpstreamNodes(root, fromRoot);
    EXPECT_EQ(fromRoot, (AtNodeSet{a, b}));

    AtNodeSet fromA;
    CollectUpstreamNodes(a, fromA);
    EXPECT_EQ(fromA, (AtNodeSet{a, b}));

    // Only adds to what the set holds.
    AtNodeSet preset{root};
    // root does not lie upstream of b, so it is in the result only because the set held it before
    // the call.
    CollectUpstreamNodes(b, preset);
    EXPECT_EQ(preset, (AtNodeSet{root, a, b}));
}

// ---------------------------------------------------------------------------
// Root discovery.

class BrevaskRootShadersTest : public ArnoldUniverseTest
{
};

// texture feeds two shaders, so it is no root, but both of its users are. lightColour feeds only a
// light, which does not count as a shader, so it remains a root. loopA and loopB feed each other,
// and feedsLoop feeds loopA, so each of these has a shader as its user and no root ever reaches
// them.
TEST_F(BrevaskRootShadersTest, RootsFeedNoShaderAndPureCyclesAreLogged)
{
    AtNode* surface = Make("brevask_rgb_source", "surface");
    AtNode* texture = Make("brevask_rgb_source", "texture");
    AtNode* second = Make("brevask_rgb_source", "second");
    AtNode* lightColour = Make("brevask_rgb_source", "lightColour");
    AtNode* light = Make("point_light", "light");
    AtNode* loopA = Make("brevask_every_type", "loopA");
    AtNode* loopB = Make("brevask_rgb_source", "loopB");
    AtNode* feedsLoop = Make("brevask_rgb_source", "feedsLoop");
    ASSERT_TRUE(surface && texture && second && lightColour && light && loopA && loopB && feedsLoop);
    ASSERT_TRUE(AiNodeLink(texture, "color", surface));
    ASSERT_TRUE(AiNodeLink(texture, "color", second));
    ASSERT_TRUE(AiNodeLink(lightColour, "color", light));
    ASSERT_TRUE(AiNodeLink(loopA, "color", loopB));
    ASSERT_TRUE(AiNodeLink(loopB, "rgb_p", loopA));
    ASSERT_TRUE(AiNodeLink(feedsLoop, "rgba_p", loopA));

    // The capture has to exist before the search starts, or the warnings would be missed.
    AiStandinMessageCapture capture;
    const AtNodeSet roots = FindRootShaders();
    EXPECT_EQ(roots, (AtNodeSet{surface, second, lightColour}));

    std::vector<std::string> warnings = capture.Lines(AI_LOG_WARNINGS);
    // Only warnings that mention a cycle are counted, so an unrelated warning does not fail the
    // test. One is expected for each node that no root reaches, including feedsLoop, which is not
    // in the cycle itself.
    std::vector<std::string> aboutCycle;
    for (const std::string& w : warnings)
        if (w.find("cycle") != std::string::npos)
            aboutCycle.push_back(w);
    ASSERT_EQ(aboutCycle.size(), 3u) << ::testing::PrintToString(warnings);
    EXPECT_THAT(aboutCycle, UnorderedElementsAre(HasSubstr("loopA"), HasSubstr("loopB"), HasSubstr("feedsLoop")));
}

// ---------------------------------------------------------------------------
// One root's network as a material, read back property by property.

class BrevaskMaterialTest : public ArnoldUniverseTest
{
};

// The expected form of one property as read back. kind holds the stored type, with the extent and
// interpretation where there are any, as in "float32_t[3]:rgb". text holds all values separated by
// single spaces, with array elements run together: two colours read "1 0 0 0 1 0".
struct PropertyCase
{
    const char* name;
    bool isArray;
    const char* kind;
    const char* text;
};

// Sets nearly every parameter of one node, links some of them in each supported way, writes the
// material and compares the complete content. Name lists, connections and the root's interface
// entries are compared as wholes, so an unexpected extra entry fails as surely as a missing one.
TEST_F(BrevaskMaterialTest, EveryParameterTypeLinkAndArray)
{
    AtNode* root = Make("brevask_every_type", "every.root");
    AtNode* rgb = Make("brevask_rgb_source", "rgbSource");
    AtNode* rgba = Make("brevask_rgba_source", "rgbaSource");
    AtNode* vec = Make("brevask_vector_source", "vectorSource");
    AtNode* flt = Make("brevask_float_source", "floatSource");
    ASSERT_TRUE(root && rgb && rgba && vec && flt);

    AiNodeSetByte(root, "byte_p", 200);
    AiNodeSetInt(root, "int_p", -7);
    // Above INT_MAX, so a detour through a signed integer would show up as a negative number.
    AiNodeSetUInt(root, "uint_p", 4000000000u);
    AiNodeSetBool(root, "bool_p", false);
    AiNodeSetFlt(root, "float_p", 0.25f);
    AiNodeSetRGBA(root, "rgba_p", 0.5f, 0.25f, 0.125f, 0.75f);
    AiNodeSetPnt(root, "point_p", -1.0f, 0.0f, 1.5f);
    AiNodeSetPnt2(root, "point2_p", 0.5f, -0.5f);
    AiNodeSetStr(root, "string_p", "hello world");
    // Set by its text but stored as an index, so it reads back as the integer 2.
    AiNodeSetStr(root, "enum_p", "two");
    // The pointer leaves no trace in the material: node_p is in neither the expected properties
    // nor the connections. rgb is in the network for other reasons.
    AiNodeSetPtr(root, "node_p", rgb);

    // Links: a whole parameter from one output component, one component of
    // a parameter, a parameter from a vector output's "z", an array element.
    ASSERT_TRUE(AiNodeLinkOutput(rgba, "g", root, "rgb_p"));
    ASSERT_TRUE(AiNodeLinkOutput(flt, "", root, "rgba_p.a"));
    ASSERT_TRUE(AiNodeLinkOutput(vec, "z", root, "vector_p"));
    // rgb now reaches the root in two ways, through floatSource and as an entry of node_a, yet
    // must be written as a single node.
    ASSERT_TRUE(AiNodeLink(rgb, "value", flt));

    AiNodeSetArray(root, "byte_a", AiArray(2, 1, AI_TYPE_BYTE, 1, 255));
    AiNodeSetArray(root, "int_a", AiArray(3, 1, AI_TYPE_INT, -1, 0, 2147483647));
    AiNodeSetArray(root, "uint_a", AiArray(1, 1, AI_TYPE_UINT, 4294967295u));
    AiNodeSetArray(root, "bool_a", AiArray(3, 1, AI_TYPE_BOOLEAN, 1, 0, 1));
    AiNodeSetArray(root, "float_a", AiArray(3, 1, AI_TYPE_FLOAT, 1.0, 2.5, -3.0));
    // A link on one element does not drop the array. All three values are still expected, 2.5 at
    // the linked index included, and the link is recorded next to them.
    ASSERT_TRUE(AiNodeLink(flt, "float_a[1]", root));
    AiNodeSetArray(root, "rgb_a", AiArray(2, 1, AI_TYPE_RGB, AtRGB{1, 0, 0}, AtRGB{0, 1, 0}));
    AiNodeSetArray(root, "rgba_a", AiArray(1, 1, AI_TYPE_RGBA, AtRGBA{1, 2, 3, 4}));
    AiNodeSetArray(root, "vector_a", AiArray(2, 1, AI_TYPE_VECTOR, AtVector{1, 2, 3}, AtVector{4, 5, 6}));
    AiNodeSetArray(root, "point_a", AiArray(1, 1, AI_TYPE_POINT, AtPoint{7, 8, 9}));
    AiNodeSetArray(root, "point2_a", AiArray(2, 1, AI_TYPE_POINT2, AtPoint2{1, 2}, AtPoint2{3, 4}));
    // Element 1 is left unset on purpose. It must come back as an empty string and keep its place,
    // so that "third" stays at index 2.
    AtArray* strings = AiArrayAllocate(3, 1, AI_TYPE_STRING);
    AiArraySetStr(strings, 0, "first");
    AiArraySetStr(strings, 2, "third");
    AiNodeSetArray(root, "string_a", strings);
    AiNodeSetArray(root, "node_a", AiArray(4, 1, AI_TYPE_NODE, static_cast<void*>(rgb), static_cast<void*>(vec),
                                           static_cast<void*>(nullptr), static_cast<void*>(rgba)));

    bool written = false;
    const std::string path = WriteMaterials({root}, &written);
    EXPECT_TRUE(written);

    // The material keeps the dot of the root's name, while the nodes inside it use the prefix
    // "every_root".
    ASSERT_THAT(MaterialNames(path), ElementsAre("every.root"));
    const MaterialContent m = ReadMaterial(path, "every.root");

    ASSERT_EQ(m.nodes.count("every_root:every_root"), 1u);
    std::vector<std::string> nodeNames;
    for (const auto& n : m.nodes)
        nodeNames.push_back(n.first);
    EXPECT_THAT(nodeNames, UnorderedElementsAre("every_root:every_root", "every_root:rgbSource",
                                                "every_root:rgbaSource", "every_root:vectorSource",
                                                "every_root:floatSource"));
    for (const auto& n : m.nodes)
        EXPECT_EQ(n.second.target, "arnold") << n.first;
    EXPECT_EQ(m.nodes.at("every_root:every_root").type, "brevask_every_type");
    EXPECT_EQ(m.nodes.at("every_root:vectorSource").type, "brevask_vector_source");

    ASSERT_EQ(m.terminals.size(), 1u);
    // The terminal is keyed by target and shader type, and names the root's network node with the
    // port "out".
    EXPECT_EQ(m.terminals.at("arnold/surface"), NodeAndPort("every_root:every_root", "out"));

    const NetworkNodeContent& node = m.nodes.at("every_root:every_root");
    const PropertyCase expected[] = {
        {"name", false, "string", "every.root"},
        {"byte_p", false, "uint32_t", "200"},
        {"int_p", false, "int32_t", "-7"},
        {"uint_p", false, "uint32_t", "4000000000"},
        {"bool_p", false, "bool_t", "0"},
        {"float_p", false, "float32_t", "0.25"},
        {"plain_float_p", false, "float32_t", "0"},
        // Linked in "a" only: the value stays, for the unlinked components.
        {"rgba_p", false, "float32_t[4]:rgba", "0.5 0.25 0.125 0.75"},
        {"point_p", false, "float32_t[3]:point", "-1 0 1.5"},
        {"point2_p", false, "float32_t[2]:point", "0.5 -0.5"},
        {"string_p", false, "string", "hello world"},
        {"enum_p", false, "int32_t", "2"},
        {"byte_a", true, "uint32_t", "1 255"},
        {"int_a", true, "int32_t", "-1 0 2147483647"},
        {"uint_a", true, "uint32_t", "4294967295"},
        {"bool_a", true, "bool_t", "1 0 1"},
        {"float_a", true, "float32_t", "1 2.5 -3"},
        {"rgb_a", true, "float32_t[3]:rgb", "1 0 0 0 1 0"},
        {"rgba_a", true, "float32_t[4]:rgba", "1 2 3 4"},
        {"vector_a", true, "float32_t[3]:vector", "1 2 3 4 5 6"},
        {"point_a", true, "float32_t[3]:point", "7 8 9"},
        {"point2_a", true, "float32_t[2]:point", "1 2 3 4"},
        {"string_a", true, "string", "first  third"},
    };
    std::vector<std::string> names;
    for (const auto& p : node.params)
        names.push_back(p.first);
    // Names are compared as a whole first, because the loop below visits only expected properties
    // and would not notice a surplus one.
    std::vector<std::string> expectedNames;
    for (const PropertyCase& c : expected)
        expectedNames.push_back(c.name);
    // Linked parameters, pointers, nodes, matrices and node arrays give none.
    EXPECT_THAT(names, ::testing::UnorderedElementsAreArray(expectedNames));
    for (const PropertyCase& c : expected)
    {
        // A missing property has already been reported by the name comparison, so it is skipped
        // here. Using at() would throw and hide the results of the remaining rows.
        auto it = node.params.find(c.name);
        if (it == node.params.end())
            continue;
        EXPECT_EQ(it->second.isArray, c.isArray) << c.name;
        EXPECT_EQ(it->second.kind, c.kind) << c.name;
        EXPECT_EQ(it->second.text, c.text) << c.name;
    }
    // The joined text "first  third" shows the empty string only as a double space, so the
    // elements are also compared one by one.
    EXPECT_EQ(node.params.at("string_a").strings, (std::vector<std::string>{"first", "", "third"}));

    // Metadata: "byte" on byte properties only; float keys that the type
    // declares as floats only, on scalars only.
    typedef std::map<std::string, std::string> Meta;
    // Bytes and unsigned integers are both stored as uint32_t. This entry is the only thing that
    // tells a reader which of the two the parameter was, so it must not appear on the unsigned
    // ones.
    EXPECT_EQ(node.params.at("byte_p").metadata.at("type"), "byte");
    EXPECT_EQ(node.params.at("byte_a").metadata.at("type"), "byte");
    EXPECT_EQ(node.params.at("uint_p").metadata.count("type"), 0u);
    EXPECT_EQ(node.params.at("uint_a").metadata.count("type"), 0u);
    const Meta floatMeta = node.params.at("float_p").metadata;
    EXPECT_EQ(floatMeta.at("min"), "0.100000001");
    EXPECT_EQ(floatMeta.at("softmax"), "1e+10");
    for (const char* absent : {"max", "softmin", "desc"})
        EXPECT_EQ(floatMeta.count(absent), 0u) << absent;
    EXPECT_EQ(node.params.at("plain_float_p").metadata.count("max"), 0u);
    EXPECT_EQ(node.params.at("float_a").metadata.count("min"), 0u);

    typedef std::map<std::string, NodeAndPort> Connections;
    // The key tells how much of the parameter is linked: "rgb_p" all of it, "rgba_p.a" one
    // component, "float_a[1]" one element. The second part of the value is the source's output
    // component, empty for the whole output. The null at index 2 of node_a gives no connection,
    // and the entry after it keeps its own index 3.
    EXPECT_EQ(node.connections, (Connections{
                                    {"rgb_p", {"every_root:rgbaSource", "g"}},
                                    {"rgba_p.a", {"every_root:floatSource", ""}},
                                    {"vector_p", {"every_root:vectorSource", "z"}},
                                    {"float_a[1]", {"every_root:floatSource", ""}},
                                    {"node_a[0]", {"every_root:rgbSource", ""}},
                                    {"node_a[1]", {"every_root:vectorSource", ""}},
                                    {"node_a[3]", {"every_root:rgbaSource", ""}},
                                }));
    EXPECT_EQ(m.nodes.at("every_root:floatSource").connections,
              (Connections{{"value", {"every_root:rgbSource", ""}}}));

    // The interface: scalars away from their default of the mapped types,
    // and every unlinked enumeration; never "name", never component-linked.
    typedef std::map<std::string, NodeAndPort> Interface;
    const std::string n = "every_root:every_root";
    // rgba_p, point_p and point2_p were changed too but must not appear: the first has a linked
    // component and the others are not of a mapped type. plain_float_p is missing because it still
    // has its default. The keys use the raw name "every.root", the targets the converted one.
    Interface expectedInterface = {
        {"every.root:byte_p", {n, "byte_p"}},     {"every.root:int_p", {n, "int_p"}},
        {"every.root:uint_p", {n, "uint_p"}},     {"every.root:bool_p", {n, "bool_p"}},
        {"every.root:float_p", {n, "float_p"}},   {"every.root:string_p", {n, "string_p"}},
        {"every.root:enum_p", {n, "enum_p"}},
    };
    // Source nodes can add interface entries of their own, so only those that point at the root's
    // node are compared.
    Interface rootInterface;
    for (const auto& entry : m.interface)
        if (entry.second.first == n)
            rootInterface.insert(entry);
    EXPECT_EQ(rootInterface, expectedInterface);
}

TEST_F(BrevaskMaterialTest, EmptyAndNullValuesCountAsEmpty)
{
    AtNode* root = Make("brevask_every_type", "root");
    ASSERT_NE(root, nullptr);
    // A null string must be written as an empty one, not left out.
    AiNodeSetStr(root, "string_p", nullptr);
    AiNodeSetArray(root, "float_a", AiArrayAllocate(0, 1, AI_TYPE_FLOAT));

    const std::string path = WriteMaterials({root});
    const MaterialContent m = ReadMaterial(path, "root");
    const NetworkNodeContent& node = m.nodes.at("root:root");
    EXPECT_EQ(node.params.at("string_p").kind, "string");
    EXPECT_EQ(node.params.at("string_p").text, "");
    // An empty array still gives a property, with no elements. The same holds for string_a, which
    // this test never touches.
    EXPECT_EQ(node.params.at("float_a").count, 0u);
    EXPECT_EQ(node.params.at("string_a").count, 0u);
    // Away from its default "abc", so mapped.
    EXPECT_EQ(m.interface.count("root:string_p"), 1u);
    EXPECT_TRUE(node.connections.empty());
}

TEST_F(BrevaskMaterialTest, SharedNodeBelongsToEachRootUnderItsPrefix)
{
    AtNode* first = Make("brevask_rgb_source", "first");
    AtNode* second = Make("brevask_rgb_source", "second.b");
    AtNode* texture = Make("brevask_rgb_source", "texture");
    ASSERT_TRUE(first && second && texture);
    // Moves the colour away from its default, without which texture:color would not be in either
    // interface.
    AiNodeSetRGB(texture, "color", 0.5f, 0.5f, 0.5f);
    ASSERT_TRUE(AiNodeLink(texture, "color", first));
    ASSERT_TRUE(AiNodeLink(texture, "color", second));

    const std::string path = WriteMaterials({first, second});
    EXPECT_THAT(MaterialNames(path), UnorderedElementsAre("first", "second.b"));
    const MaterialContent a = ReadMaterial(path, "first");
    const MaterialContent b = ReadMaterial(path, "second.b");
    EXPECT_EQ(a.nodes.count("first:texture"), 1u);
    EXPECT_EQ(b.nodes.count("second_b:texture"), 1u);
    EXPECT_EQ(a.nodes.at("first:first").connections.at("color"), NodeAndPort("first:texture", ""));
    EXPECT_EQ(b.nodes.at("second_b:second_b").connections.at("color"), NodeAndPort("second_b:texture", ""));
    // Both materials use the same interface name, since it has no root prefix, but each maps it to
    // its own copy of the texture node.
    EXPECT_EQ(a.interface.at("texture:color"), NodeAndPort("first:texture", "color"));
    EXPECT_EQ(b.interface.at("texture:color"), NodeAndPort("second_b:texture", "color"));
}

// In each case a root that must be refused is written before a good one into the same archive. The
// refused root may leave no material behind, must not stop the good one, and must cause exactly
// one error that names it and the reason.
TEST_F(BrevaskMaterialTest, NetworksTheSchemaRefusesAreReportedAndNotWritten)
{
    const struct
    {
        const char* rootName;
        const char* otherName;
        const char* reason;
    } cases[] = {
        {"clash", "n.x", "n_x"},    // two nodes, one network node name
        {"slash", "a/b", "\"/\""},  // a node name the schema refuses
        {"with/slash", "ok", "\"/\""}, // a material name the schema refuses
        {"param", "odd", "bad/param"},  // a parameter name that cannot name a property
    };
    for (const auto& c : cases)
    {
        // Starts an empty universe for each case, so that nodes and links of the previous one are
        // gone. SetUp has already begun the first one, and the last is left open for TearDown to
        // end.
        AiEnd();
        AiBegin();
        AiLoadPlugins(BREVASK_TEST_PLUGIN_DIR);
        AtNode* root = Make("brevask_rgb_source", c.rootName);
        // "odd" is a marker that selects the node type with the unusable parameter name; the node
        // name itself is acceptable.
        AtNode* other = Make(std::string(c.otherName) == "odd" ? "brevask_bad_parameter" : "brevask_rgb_source",
                             c.otherName);
        ASSERT_TRUE(root && other);
        ASSERT_TRUE(AiNodeLink(other, "color", root)) << c.rootName;
        if (std::string(c.otherName) == "n.x")
        {
            // "n.x" and "n_x" are different Arnold nodes, but both become "clash:n_x" once dots
            // are replaced. The twin is linked behind the first node, so both belong to the same
            // root.
            AtNode* twin = Make("brevask_rgb_source", "n_x");
            ASSERT_TRUE(AiNodeLink(twin, "color", other));
        }
        AtNode* good = Make("brevask_rgb_source", "good");

        AiStandinMessageCapture capture;
        // Starts as true, so the check below fails if the function never sets it.
        bool allWritten = true;
        const std::string path = WriteMaterials({root, good}, &allWritten);
        EXPECT_FALSE(allWritten) << c.rootName;
        EXPECT_THAT(MaterialNames(path), ElementsAre("good")) << c.rootName;
        const std::vector<std::string> errors = capture.Lines(AI_LOG_ERRORS);
        ASSERT_EQ(errors.size(), 1u) << c.rootName;
        EXPECT_THAT(errors[0], HasSubstr(c.rootName));
        EXPECT_THAT(errors[0], HasSubstr(c.reason));
    }
}

// Writing a root indents its log lines by two levels below the container line. The message logged
// afterwards shows whether the indentation went back, which matters because it would otherwise
// carry over to all later output.
TEST_F(BrevaskMaterialTest, LogLinesOfOneRootAreIndentedAndTheIndentationRestored)
{
    AtNode* root = Make("brevask_rgb_source", "root");
    AtNode* texture = Make("brevask_rgb_source", "texture");
    ASSERT_TRUE(root && texture);
    ASSERT_TRUE(AiNodeLink(texture, "color", root));

    AiStandinMessageCapture capture;
    WriteMaterials({root});
    AiMsgInfo("after");
    const std::vector<AiStandinMessage> messages = capture.Messages();

    // The two start values differ, so the equality check cannot pass when neither message was
    // found.
    int containerTabs = -1, afterTabs = -2;
    std::vector<std::pair<std::string, int>> nodeLines;
    for (const AiStandinMessage& msg : messages)
    {
        if (msg.text == "[EXPORT] Creating container : root")
            containerTabs = msg.tabs;
        else if (msg.text == "after")
            afterTabs = msg.tabs;
        else if (msg.text.rfind("[EXPORTING root]", 0) == 0)
            nodeLines.emplace_back(msg.text, msg.tabs);
    }
    ASSERT_GE(containerTabs, 0);
    EXPECT_EQ(afterTabs, containerTabs);
    // Three lines carry the root's prefix, but only the texts of two are checked below; the
    // indentation is checked for all three.
    ASSERT_EQ(nodeLines.size(), 3u);
    for (const auto& line : nodeLines)
        EXPECT_EQ(line.second, containerTabs + 2) << line.first;
    std::vector<std::string> texts;
    for (const auto& line : nodeLines)
        texts.push_back(line.first);
    EXPECT_THAT(texts, ::testing::Contains("[EXPORTING root] Root node is : root:root"));
    EXPECT_THAT(texts, ::testing::Contains("[EXPORTING root] Added node : root:texture"));
}

} // namespace
