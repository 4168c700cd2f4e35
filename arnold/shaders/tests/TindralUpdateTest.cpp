// Interface update of the Tindral node: user parameters named like an
// interface parameter reach the mapped parameter of the rebuilt network.

#include "MaterialFixture.h"
#include "TindralSession.h"

#include <ai.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace fixture;

namespace
{

// One network node "mat:probe" (the terminal) with a property of every kind,
// each mapped to the interface name "probe:<parameter>", and a second probe
// "mat:other" whose colour can be linked by name.
std::string WriteInterfaceNetwork(const std::string& fileName)
{
    const std::string path = TempPath(fileName);
    MaterialLibraryWriter writer(path);
    Mat::OMaterialSchema& mat = writer.AddMaterial("mat");
    mat.addNetworkNode("mat:probe", "arnold", "tindral_probe");
    Abc::OCompoundProperty p = mat.getNetworkNodeParameters("mat:probe");
    AddScalar<Abc::OC3fProperty>(p, "color", Imath::C3f(0.5f, 0.5f, 0.5f));
    // Small enough for any byte type; the copy test later replaces it with 250.
    AddScalar<Abc::OUInt32Property>(p, "byte_value", 9u, ByteMetaData());
    AddScalar<Abc::OInt32Property>(p, "int_value", 1);
    AddScalar<Abc::OUInt32Property>(p, "uint_value", 1u);
    AddScalar<Abc::OBoolProperty>(p, "bool_value", false);
    AddScalar<Abc::OFloatProperty>(p, "float_value", 1.0f);
    AddScalar<Abc::OV3fProperty>(p, "vector_value", Imath::V3f(1, 1, 1));
    AddScalar<Abc::OP3fProperty>(p, "point_value", Imath::V3f(1, 1, 1));
    AddScalar<Abc::OStringProperty>(p, "string_value", "start");
    AddArray<Abc::OFloatArrayProperty>(p, "layers", {1.0f});
    // The interface name repeats the parameter name after "probe:", so a user parameter
    // "probe:int_value" on the Tindral node is meant for "int_value" on the built probe.
    for (const char* name : {"color", "byte_value", "int_value", "uint_value", "bool_value", "float_value",
                             "vector_value", "point_value", "string_value", "layers"})
        mat.setNetworkInterfaceParameterMapping(std::string("probe:") + name, "mat:probe", name);
    // Mappings that lead nowhere: a node, a property and a node of another
    // target that are absent from the built network.
    mat.setNetworkInterfaceParameterMapping("ghost:float_value", "mat:ghost", "float_value");
    mat.setNetworkInterfaceParameterMapping("probe:missing", "mat:probe", "missing");
    mat.addNetworkNode("mat:other", "arnold", "tindral_probe");
    AddScalar<Abc::OC3fProperty>(mat.getNetworkNodeParameters("mat:other"), "color", Imath::C3f(0, 1, 0));
    mat.setNetworkTerminal("arnold", "surface", "mat:probe", "out");
    return path;
}

class TindralUpdate : public TindralSession
{
protected:
    // Builds the network with its stored values in a first render. Tests declare their user
    // parameters afterwards, so those take effect in a later Render(), which updates the node
    // instead of initialising it.
    AtNode* BuildLook(const std::string& fileName)
    {
        AtNode* look = MakeTindral("look", WriteInterfaceNetwork(fileName), "mat");
        Render();
        probe = Node("look_mat:probe");
        // A fatal assertion cannot be used in a function that returns a value, so each caller
        // asserts on the probe itself before using it.
        EXPECT_NE(probe, nullptr) << LogText();
        return look;
    }

    // Set by BuildLook() and owned by the universe, so it must not be used after TearDown ends the
    // session.
    AtNode* probe = nullptr;
};

// One user parameter and its expected effect: setUser writes the value on the Tindral node under
// userName, and expectOnProbe reads the mapped parameter on the built probe.
struct CopyCase
{
    const char* label;
    const char* userName;
    const char* declaration;
    std::function<void(AtNode*, const char*)> setUser;
    std::function<void(AtNode*)> expectOnProbe;
};

TEST_F(TindralUpdate, CopiesEachKindOfUserParameterOntoItsMappedParameter)
{
    // Each value differs from the stored one, so a copy that did not happen is noticed. Some also
    // test the range: 3000000000 does not fit a signed 32-bit int, and 250 does not fit a signed
    // byte. The vector given to a point is the one pair here whose types differ and which must
    // still be copied.
    const CopyCase cases[] = {
        {"float", "probe:float_value", "constant FLOAT", [](AtNode* n, const char* u) { AiNodeSetFlt(n, u, 2.5f); },
         [](AtNode* p) { EXPECT_FLOAT_EQ(AiNodeGetFlt(p, "float_value"), 2.5f); }},
        {"int", "probe:int_value", "constant INT", [](AtNode* n, const char* u) { AiNodeSetInt(n, u, -42); },
         [](AtNode* p) { EXPECT_EQ(AiNodeGetInt(p, "int_value"), -42); }},
        {"uint", "probe:uint_value", "constant UINT", [](AtNode* n, const char* u) { AiNodeSetUInt(n, u, 3000000000u); },
         [](AtNode* p) { EXPECT_EQ(AiNodeGetUInt(p, "uint_value"), 3000000000u); }},
        {"byte", "probe:byte_value", "constant BYTE", [](AtNode* n, const char* u) { AiNodeSetByte(n, u, 250); },
         [](AtNode* p) { EXPECT_EQ(AiNodeGetByte(p, "byte_value"), 250); }},
        {"bool", "probe:bool_value", "constant BOOL", [](AtNode* n, const char* u) { AiNodeSetBool(n, u, true); },
         [](AtNode* p) { EXPECT_TRUE(AiNodeGetBool(p, "bool_value")); }},
        {"string with backslashes", "probe:string_value", "constant STRING",
         [](AtNode* n, const char* u) { AiNodeSetStr(n, u, "C:\\tex\\a.tx"); },
         [](AtNode* p) { EXPECT_STREQ(AiNodeGetStr(p, "string_value"), "C:/tex/a.tx"); }},
        {"vector onto a point", "probe:point_value", "constant VECTOR",
         [](AtNode* n, const char* u) { AiNodeSetVec(n, u, 1.0f, -2.0f, 3.0f); },
         [](AtNode* p) {
             // Three different components, one of them negative, reveal a swapped order or a lost
             // sign.
             const AtPoint v = AiNodeGetPnt(p, "point_value");
             EXPECT_EQ(v.x, 1.0f);
             EXPECT_EQ(v.y, -2.0f);
             EXPECT_EQ(v.z, 3.0f);
         }},
        {"vector", "probe:vector_value", "constant VECTOR",
         [](AtNode* n, const char* u) { AiNodeSetVec(n, u, 0.0f, 7.0f, 0.0f); },
         [](AtNode* p) { EXPECT_EQ(AiNodeGetVec(p, "vector_value").y, 7.0f); }},
        {"rgb", "probe:color", "constant RGB", [](AtNode* n, const char* u) { AiNodeSetRGB(n, u, 0.1f, 0.2f, 0.3f); },
         [](AtNode* p) {
             const AtRGB c = AiNodeGetRGB(p, "color");
             EXPECT_FLOAT_EQ(c.r, 0.1f);
             EXPECT_FLOAT_EQ(c.b, 0.3f);
         }},
    };
    AtNode* look = BuildLook("copy.abc");
    ASSERT_NE(probe, nullptr);
    // All nine parameters are declared and set before one Render(), so a single update has to
    // handle every kind, and one copy must not disturb another.
    for (const CopyCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(AiNodeDeclare(look, c.userName, c.declaration));
        c.setUser(look, c.userName);
    }
    Render();
    for (const CopyCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        c.expectOnProbe(probe);
    }
    // The log has not been cleared since SetUp, so this covers the build as well. The mappings to
    // "mat:ghost" and "missing" are present in the archive and must not cause warnings by
    // themselves.
    EXPECT_EQ(CountKind(AI_LOG_WARNINGS), 0) << LogText();
    EXPECT_EQ(CountKind(AI_LOG_ERRORS), 0) << LogText();
}

TEST_F(TindralUpdate, UserValuesApplyInTheFirstRender)
{
    // One render, as one kick run: the values set before it reach the network.
    AtNode* look = MakeTindral("look", WriteInterfaceNetwork("first.abc"), "mat");
    ASSERT_TRUE(AiNodeDeclare(look, "probe:float_value", "constant FLOAT"));
    AiNodeSetFlt(look, "probe:float_value", 4.5f);
    Render();
    AtNode* built = Node("look_mat:probe");
    ASSERT_NE(built, nullptr) << LogText();
    EXPECT_FLOAT_EQ(AiNodeGetFlt(built, "float_value"), 4.5f);
}

TEST_F(TindralUpdate, SkipsUserParametersThatDoNotFitOrMatchNoMapping)
{
    struct MismatchCase
    {
        const char* userName;
        const char* declaration;
    };
    // Pairs that look convertible but are refused: a UINT for the byte, although the archive
    // itself stores bytes as 32-bit unsigned values, and a VECTOR for the colour, although both
    // hold three floats.
    const MismatchCase mismatches[] = {
        {"probe:float_value", "constant INT"},
        {"probe:byte_value", "constant UINT"},
        {"probe:string_value", "constant FLOAT"},
        {"probe:color", "constant VECTOR"},
        {"probe:int_value", "constant ARRAY INT"},
    };
    AtNode* look = BuildLook("mismatch.abc");
    ASSERT_NE(probe, nullptr);
    for (const MismatchCase& m : mismatches)
        ASSERT_TRUE(AiNodeDeclare(look, m.userName, m.declaration)) << m.userName;
    // A value that an int-to-float conversion would turn into 5.0, against the stored 1.0 checked
    // below.
    AiNodeSetInt(look, "probe:float_value", 5);
    // Plain names (no interface name) and mappings to what was not built.
    ASSERT_TRUE(AiNodeDeclare(look, "float_value", "constant FLOAT"));
    // Here the type fits and just the "probe:" part is absent. Matching on the bare parameter name
    // would put 8.0 on the probe.
    AiNodeSetFlt(look, "float_value", 8.0f);
    ASSERT_TRUE(AiNodeDeclare(look, "ghost:float_value", "constant FLOAT"));
    ASSERT_TRUE(AiNodeDeclare(look, "probe:missing", "constant FLOAT"));
    ASSERT_TRUE(AiNodeDeclare(look, "probe:layers", "constant FLOAT"));
    AiNodeSetFlt(look, "probe:layers", 3.0f);

    Render();
    EXPECT_FLOAT_EQ(AiNodeGetFlt(probe, "float_value"), 1.0f);
    EXPECT_EQ(AiNodeGetByte(probe, "byte_value"), 9);
    EXPECT_STREQ(AiNodeGetStr(probe, "string_value"), "start");
    EXPECT_FLOAT_EQ(AiNodeGetRGB(probe, "color").r, 0.5f);
    EXPECT_EQ(AiNodeGetInt(probe, "int_value"), 1);
    // An array property is of no kind that a user parameter is copied onto.
    EXPECT_FLOAT_EQ(AiArrayGetFlt(AiNodeGetArray(probe, "layers"), 0), 1.0f);
    for (const MismatchCase& m : mismatches)
        EXPECT_EQ(CountLogged(AI_LOG_WARNINGS, m.userName), 1) << m.userName << "\n" << LogText();
    // The five mismatches account for the whole count. The unprefixed name, the two mappings that
    // lead nowhere and the array property are therefore skipped without a warning.
    EXPECT_EQ(CountKind(AI_LOG_WARNINGS), 5) << LogText();
}

TEST_F(TindralUpdate, NodeUserParametersLinkTheMappedParameterOnce)
{
    AtNode* look = BuildLook("link.abc");
    ASSERT_NE(probe, nullptr);
    AtNode* x = AiNode("tindral_probe");
    AiNodeSetStr(x, "name", "x");
    AtNode* y = AiNode("tindral_probe");
    AiNodeSetStr(y, "name", "y");
    // Blue, so that shading through y can be told apart from the probe's stored grey of 0.5.
    AiNodeSetRGB(y, "color", 0.0f, 0.0f, 1.0f);
    ASSERT_TRUE(AiNodeDeclare(look, "probe:color", "constant NODE"));

    // The NODE parameter is declared but not set yet. The update must leave "color" unlinked and
    // note this at debug level.
    Render();
    EXPECT_FALSE(AiNodeIsLinked(probe, "color"));
    EXPECT_EQ(CountLogged(AI_LOG_DEBUG, "shader is not linked color"), 1) << LogText();

    AiNodeSetPtr(look, "probe:color", x);
    Render();
    // Repeats the update with the same source: the link must still lead to x, neither removed nor
    // refused because it already exists.
    Render();
    EXPECT_EQ(AiNodeGetLink(probe, "color"), x);

    // Changing the source has to replace the existing link, so an update that skipped inputs
    // already linked would keep x here.
    AiNodeSetPtr(look, "probe:color", y);
    Render();
    EXPECT_EQ(AiNodeGetLink(probe, "color"), y);
    const AtRGB shaded = Evaluate(look);
    EXPECT_FLOAT_EQ(shaded.b, 1.0f);
    // Zero red shows that the link overrides the stored grey, whose red is 0.5.
    EXPECT_FLOAT_EQ(shaded.r, 0.0f);
}

TEST_F(TindralUpdate, RepeatedUpdatesFollowTheUserValue)
{
    AtNode* look = BuildLook("repeat.abc");
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(AiNodeDeclare(look, "probe:color", "constant RGB"));
    AiNodeSetRGB(look, "probe:color", 0.25f, 0.5f, 0.75f);
    Render();
    AtRGB c = Evaluate(look);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    // Red and green both change from the values set before, 0.25 and 0.5, so a value copied just
    // once would fail the checks below.
    AiNodeSetRGB(look, "probe:color", 1.0f, 0.0f, 1.0f);
    Render();
    // One more update without any change; the result must stay the same.
    Render();
    c = Evaluate(look);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
}

// A node user parameter that would feed the network from its own output (the
// Tindral node itself, or a node it feeds) is refused: shading would never end.
TEST_F(TindralUpdate, NodeUserParametersNeverCloseACycle)
{
    AtNode* look = BuildLook("cycle.abc");
    ASSERT_NE(probe, nullptr);
    AtNode* after = AiNode("tindral_probe");
    AiNodeSetStr(after, "name", "after");
    // Arnold's argument order is source, input, target: the Tindral node feeds "after". Since the
    // probe already feeds the Tindral node through "shaderIn", "after" lies downstream of the
    // probe.
    ASSERT_TRUE(AiNodeLink(look, "color", after));
    ASSERT_TRUE(AiNodeDeclare(look, "probe:color", "constant NODE"));

    // The first source would close probe, look, probe; the second closes the longer loop probe,
    // look, after, probe, which a comparison with the Tindral node alone would miss.
    for (AtNode* source : {look, after})
    {
        // Clearing inside the loop makes the expected single warning apply to each source
        // separately.
        ClearLog();
        AiNodeSetPtr(look, "probe:color", source);
        Render();
        EXPECT_FALSE(AiNodeIsLinked(probe, "color")) << AiNodeGetName(source);
        EXPECT_EQ(CountLogged(AI_LOG_WARNINGS, "cycle"), 1) << LogText();
    }
    ClearLog();
    // With both links refused, the probe shades with its stored colour, whose red is 0.5.
    EXPECT_FLOAT_EQ(Evaluate(look).r, 0.5f);
    EXPECT_EQ(CountKind(AI_LOG_ERRORS), 0) << LogText();
}

} // namespace
