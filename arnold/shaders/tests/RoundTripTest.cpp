// A scene's shader network exported by Brevask and rebuilt by Tindral comes
// back with the same nodes, values and links, and its interface parameters
// drive the rebuilt network.

#include "MaterialFixture.h"
#include "TindralSession.h"

#include <ai.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace
{

// One network: "top" (the root) fed by "leaf" through a whole link and a
// component link, and by "leaf" and "leaf.two" through its node array.
const char* const kScene = R"(options
{
}

tindral_probe
{
 name leaf
 color 0.2 0.4 0.6
 float_value 0.125
 string_value "C:/maps/leaf.tx"
}

tindral_probe
{
 name leaf.two
 color 0 0 1
 layers 0 1 FLOAT
}

tindral_probe
{
 name top
 byte_value 200
 int_value -5
 uint_value 70000
 bool_value on
 float_value 0.5
 point_value 1 2 3
 string_value "/maps/top.tx"
 layers 2 1 FLOAT 0.25 0.75
 inputs 2 1 NODE "leaf" "leaf.two"
 color leaf
 vector_value.y leaf.g
}
)";

// Compares one parameter of two nodes exactly, with no tolerance for floats, since a round trip is
// expected to keep the stored values as they are. A type without a case here counts as equal, so a
// parameter of a new kind goes unchecked until it gets its own case.
bool ValuesEqual(const AtNode* a, const AtNode* b, const char* param, int type)
{
    switch (type)
    {
    case AI_TYPE_BYTE: return AiNodeGetByte(a, param) == AiNodeGetByte(b, param);
    case AI_TYPE_INT:
    case AI_TYPE_ENUM: return AiNodeGetInt(a, param) == AiNodeGetInt(b, param);
    case AI_TYPE_UINT: return AiNodeGetUInt(a, param) == AiNodeGetUInt(b, param);
    case AI_TYPE_BOOLEAN: return AiNodeGetBool(a, param) == AiNodeGetBool(b, param);
    case AI_TYPE_FLOAT: return AiNodeGetFlt(a, param) == AiNodeGetFlt(b, param);
    case AI_TYPE_RGB:
    {
        const AtRGB x = AiNodeGetRGB(a, param), y = AiNodeGetRGB(b, param);
        return x.r == y.r && x.g == y.g && x.b == y.b;
    }
    case AI_TYPE_VECTOR:
    case AI_TYPE_POINT:
    {
        const AtVector x = AiNodeGetVec(a, param), y = AiNodeGetVec(b, param);
        return x.x == y.x && x.y == y.y && x.z == y.z;
    }
    case AI_TYPE_STRING:
    {
        const char* x = AiNodeGetStr(a, param);
        const char* y = AiNodeGetStr(b, param);
        // A null string and an empty one count as the same value, and building std::string from a
        // null pointer is avoided.
        return std::string(x ? x : "") == std::string(y ? y : "");
    }
    default: return true;
    }
}

class RoundTrip : public TindralSession
{
protected:
    // Exports the scene with Brevask and loads the same scene here.
    std::string Export()
    {
        // One pair of files per test: the tests may run at the same time.
        const std::string stem = std::string("roundtrip_") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string scene = fixture::TempPath(stem + ".ass");
        const std::string library = fixture::TempPath(stem + ".abc");
        // The temporary stream is closed at the end of this statement, so the scene is fully on
        // disk before the exporter starts.
        std::ofstream(scene) << kScene;
        // The exporter ends without shutting the renderer down; its leaks at
        // exit are none of this test's business.
        const std::string command = std::string("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" \"") + BREVASK_PROGRAM + "\" \"" + scene + "\" \"" + library +
                                    "\" -l \"" + LUMBRIX_PROBE_DIR + "\" > \"" + library + ".log\" 2>&1";
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string. The exporter's own output ends up in the ".log" file
        // beside the library.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        // Loading the scene here puts the original nodes into the same universe as the rebuilt
        // ones, so the tests can compare them directly.
        EXPECT_EQ(AiASSLoad(scene.c_str()), 0);
        return library;
    }

    // Original node name to its rebuilt counterpart under a Tindral node
    // named "rt" (its own name, "_", root name, ":", the name with "." as
    // "_").
    std::map<AtNode*, AtNode*> Counterparts()
    {
        std::map<AtNode*, AtNode*> pairs;
        // For "leaf.two" the parts are "rt", "_", "top", ":" and "leaf_two", which give
        // "rt_top:leaf_two".
        const std::pair<const char*, const char*> names[] = {
            {"top", "rt_top:top"}, {"leaf", "rt_top:leaf"}, {"leaf.two", "rt_top:leaf_two"}};
        for (const auto& n : names)
        {
            EXPECT_NE(Node(n.first), nullptr) << n.first;
            EXPECT_NE(Node(n.second), nullptr) << n.second << "\n" << LogText();
            // A missing rebuilt node is stored as a null value. Missing originals share the single
            // null key, so two or more of them leave the map with fewer than three entries.
            pairs[Node(n.first)] = Node(n.second);
        }
        return pairs;
    }
};

TEST_F(RoundTrip, ExportedNetworkComesBackWithItsNodesValuesAndLinks)
{
#ifndef BREVASK_PROGRAM
    GTEST_SKIP() << "Brevask is not part of this build";
#else
    const std::string library = Export();
    AtNode* rt = MakeTindral("rt", library, "top");
    Render();
    const std::map<AtNode*, AtNode*> pairs = Counterparts();
    ASSERT_EQ(pairs.size(), 3u);
    for (const auto& pair : pairs)
    {
        AtNode* original = pair.first;
        AtNode* rebuilt = pair.second;
        // Counterparts has already reported a missing node as a failure; skipping it here lets the
        // remaining pairs still be compared.
        if (!original || !rebuilt)
            continue;
        SCOPED_TRACE(AiNodeGetName(original));
        // Both nodes having the same entry is what allows the original's parameter list to be used
        // for reading the rebuilt node too.
        EXPECT_EQ(AiNodeGetNodeEntry(original), AiNodeGetNodeEntry(rebuilt));
        AtParamIterator* it = AiNodeEntryGetParamIterator(AiNodeGetNodeEntry(original));
        while (!AiParamIteratorFinished(it))
        {
            const AtParamEntry* param = AiParamIteratorGetNext(it);
            const char* name = AiParamGetName(param);
            const int type = AiParamGetType(param);
            // The names differ by design, as in "leaf" and "rt_top:leaf".
            if (std::string(name) == "name")
                continue;
            if (type == AI_TYPE_ARRAY)
            {
                const AtArray* a = AiNodeGetArray(original, name);
                const AtArray* b = AiNodeGetArray(rebuilt, name);
                // These two checks end the test on failure, because the element loop reads b with
                // indices taken from a. The empty "layers" of "leaf.two" must come back as an
                // array of no elements, not as null.
                ASSERT_NE(b, nullptr) << name;
                ASSERT_EQ(a->nelements, b->nelements) << name;
                for (AtUInt32 i = 0; i < a->nelements; ++i)
                {
                    if (a->type == AI_TYPE_NODE)
                    {
                        // The two networks hold different pointers, so each original element is
                        // first translated to its counterpart: "leaf" and "leaf.two" in "inputs"
                        // must appear as "rt_top:leaf" and "rt_top:leaf_two", in that order. at()
                        // throws for a node outside the three pairs, which also fails the test.
                        EXPECT_EQ(pairs.at(static_cast<AtNode*>(AiArrayGetPtr(a, i))), AiArrayGetPtr(b, i)) << name;
                    }
                    else if (a->type == AI_TYPE_FLOAT)
                    {
                        EXPECT_EQ(AiArrayGetFlt(a, i), AiArrayGetFlt(b, i)) << name;
                    }
                }
                continue;
            }
            // The whole parameter and all six suffixes are tried whatever the type is. A suffix
            // that leads to no link on the original must lead to none on the rebuilt node, so
            // links that should not exist are caught as well.
            for (const std::string& input : {std::string(name), std::string(name) + ".x", std::string(name) + ".y",
                                            std::string(name) + ".z", std::string(name) + ".r",
                                            std::string(name) + ".g", std::string(name) + ".b"})
            {
                // These receive which component of the source is read, such as green for the link
                // from "leaf.g" into "vector_value.y". They are compared only where the original
                // has a link.
                int compA = 9, compB = 9;
                AtNode* source = AiNodeGetLink(original, input.c_str(), &compA);
                AtNode* rebuiltSource = AiNodeGetLink(rebuilt, input.c_str(), &compB);
                EXPECT_EQ(source ? pairs.at(source) : nullptr, rebuiltSource) << input;
                if (source)
                {
                    EXPECT_EQ(compA, compB) << input;
                }
            }
            // A link overrides the stored value during shading, so values are compared only for
            // parameters without one.
            if (!AiNodeIsLinked(original, name))
            {
                EXPECT_TRUE(ValuesEqual(original, rebuilt, name, type)) << name;
            }
        }
        AiParamIteratorDestroy(it);
    }
    EXPECT_EQ(AiNodeGetLink(rt, "shaderIn"), Node("rt_top:top"));
    const AtRGB shaded = Evaluate(rt);
    // The colour travels through two links: "shaderIn" reads "rt_top:top", whose "color" reads
    // "rt_top:leaf" with 0.2 0.4 0.6. Tindral's own default would give red 1 and blue 0.
    EXPECT_FLOAT_EQ(shaded.r, 0.2f);
    EXPECT_FLOAT_EQ(shaded.b, 0.6f);
#endif
}

// Renders twice on purpose: the first render builds the network, and the second applies the user
// parameters declared in between. The network nodes are then read directly rather than through
// shading.
TEST_F(RoundTrip, ExportedInterfaceParametersDriveTheRebuiltNetwork)
{
#ifndef BREVASK_PROGRAM
    GTEST_SKIP() << "Brevask is not part of this build";
#else
    const std::string library = Export();
    AtNode* rt = MakeTindral("rt", library, "top");
    Render();
    // Stops the test if the build failed, since the checks at the end read the rebuilt nodes
    // without testing them for null.
    ASSERT_NE(Node("rt_top:leaf_two"), nullptr) << LogText();
    // Interface names are the Arnold node's own name and the parameter.
    ASSERT_TRUE(AiNodeDeclare(rt, "top:float_value", "constant FLOAT"));
    AiNodeSetFlt(rt, "top:float_value", 0.875f);
    // The interface name keeps the dot of the original "leaf.two", although the rebuilt node is
    // called "rt_top:leaf_two"; the mapping stored in the archive connects the two.
    ASSERT_TRUE(AiNodeDeclare(rt, "leaf.two:color", "constant RGB"));
    AiNodeSetRGB(rt, "leaf.two:color", 0.5f, 0.5f, 0.0f);
    ASSERT_TRUE(AiNodeDeclare(rt, "leaf:string_value", "constant STRING"));
    // The doubled backslashes are C++ escapes for single ones. CopyUserParameter turns each into
    // "/", which gives the "D:/maps/other.tx" expected below.
    AiNodeSetStr(rt, "leaf:string_value", "D:\\maps\\other.tx");
    Render();
    EXPECT_FLOAT_EQ(AiNodeGetFlt(Node("rt_top:top"), "float_value"), 0.875f);
    // The scene gives this node a green of 0, so 0.5 can only have come from the user parameter.
    EXPECT_FLOAT_EQ(AiNodeGetRGB(Node("rt_top:leaf_two"), "color").g, 0.5f);
    EXPECT_STREQ(AiNodeGetStr(Node("rt_top:leaf"), "string_value"), "D:/maps/other.tx");
    // The originals are untouched.
    EXPECT_FLOAT_EQ(AiNodeGetFlt(Node("top"), "float_value"), 0.5f);
#endif
}

} // namespace
