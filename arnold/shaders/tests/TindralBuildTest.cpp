// Network build of the Tindral node: names, parameters, links of each kind,
// the terminal, the node types it refuses, and initialisation run twice.

#include "MaterialFixture.h"
#include "TindralSession.h"

#include <ai.h>
#include <gtest/gtest.h>

#include <string>

using namespace fixture;

namespace
{

// A material "mat" whose root "mat:mat" is a probe fed by the nodes around it
// through links of every kind; the node feeding the root's colour is stored
// after it, and some nodes are of types or targets that must not be built.
std::string WriteMixedNetwork(const std::string& fileName)
{
    const std::string path = TempPath(fileName);
    // The writer is a local, so it is destroyed before the caller can use the returned path. No
    // test therefore opens the archive while this function's writer still holds it.
    MaterialLibraryWriter writer(path);
    Mat::OMaterialSchema& mat = writer.AddMaterial("mat");

    mat.addNetworkNode("mat:mat", "arnold", "tindral_probe");
    Abc::OCompoundProperty root = mat.getNetworkNodeParameters("mat:mat");
    // Competes with the name the build derives: stored node "mat:mat" under a Tindral node "look"
    // is looked up as "look_mat:mat". If this string were applied like the other parameters, the
    // root could no longer be found by that name.
    AddScalar<Abc::OStringProperty>(root, "name", "stored name");
    AddScalar<Abc::OFloatProperty>(root, "float_value", 0.25f);
    // A byte travels as a 32-bit unsigned property marked by metadata. The value 200 lies above
    // 127, so a reader that went through a signed 8-bit type would give -56 instead.
    AddScalar<Abc::OUInt32Property>(root, "byte_value", 200u, ByteMetaData());
    AddScalar<Abc::OInt32Property>(root, "int_value", -3);
    // Chosen above 2147483647, the largest signed 32-bit integer: a path through a signed int
    // would turn it into -294967296.
    AddScalar<Abc::OUInt32Property>(root, "uint_value", 4000000000u);
    AddScalar<Abc::OBoolProperty>(root, "bool_value", true);
    AddScalar<Abc::OP3fProperty>(root, "point_value", Imath::V3f(4, 5, 6));
    // Backslashes in stored strings come back as forward slashes, so the test expects
    // "C:/tex/a.tx".
    AddScalar<Abc::OStringProperty>(root, "string_value", "C:\\tex\\a.tx");
    AddArray<Abc::OFloatArrayProperty>(root, "layers", {0.5f, 1.5f});
    // "mat:late" is added to the schema further down. A build that linked each node as soon as it
    // created it could meet this connection before its source exists, so creation has to be
    // finished before linking starts.
    mat.setNetworkNodeConnection("mat:mat", "color", "mat:late", "");
    mat.setNetworkNodeConnection("mat:mat", "vector_value.y", "mat:late", "g");
    // The element inputs are written in the order 2, 0, 1 with a different source for each, so an
    // array filled in writing order instead of by index would show the wrong pointers.
    mat.setNetworkNodeConnection("mat:mat", "inputs[2]", "mat:a", "");
    mat.setNetworkNodeConnection("mat:mat", "inputs[0]", "mat:b", "");
    mat.setNetworkNodeConnection("mat:mat", "inputs[1].r", "mat:late", "");
    // Accepting this index would mean a node array of 70001 entries for one stray name, hence the
    // bound that the array test checks.
    mat.setNetworkNodeConnection("mat:mat", "inputs[70000]", "mat:b", "");
    // This element has a stored value, 1.5, as well as a link. Both are expected to survive: the
    // value test reads 1.5 from the array and the link test finds "look_mat:a" on "layers[1]".
    mat.setNetworkNodeConnection("mat:mat", "layers[1]", "mat:a", "");
    // Two kinds of missing source: "mat:prman" is stored, but for another target, while
    // "mat:ghost" is not stored at all. Both must leave their input unlinked.
    mat.setNetworkNodeConnection("mat:mat", "string_value", "mat:prman", "");
    mat.setNetworkNodeConnection("mat:mat", "float_value", "mat:ghost", "");

    mat.addNetworkNode("mat:a", "arnold", "tindral_probe");
    AddScalar<Abc::OC3fProperty>(mat.getNetworkNodeParameters("mat:a"), "color", Imath::C3f(0.1f, 0.2f, 0.3f));
    mat.addNetworkNode("mat:b", "arnold", "tindral_probe");
    mat.addNetworkNode("mat:prman", "prman", "tindral_probe");
    // The target is "arnold" here, so a check of the target alone would let this node through; the
    // node type has to be looked at too.
    mat.addNetworkNode("mat:proc", "arnold", "procedural");
    AddScalar<Abc::OStringProperty>(mat.getNetworkNodeParameters("mat:proc"), "dso", "elsewhere.so");
    mat.addNetworkNode("mat:odd", "arnold", "no_such_node_type");
    mat.addNetworkNode("mat:late", "arnold", "tindral_probe");
    AddScalar<Abc::OC3fProperty>(mat.getNetworkNodeParameters("mat:late"), "color", Imath::C3f(0.2f, 0.4f, 0.6f));
    mat.setNetworkTerminal("arnold", "surface", "mat:mat", "out");
    return path;
}

// Walks the whole universe and counts the names that begin with the prefix. With "look_" the
// Tindral node "look" itself is not counted, since its name lacks the underscore; an empty prefix
// would count every node.
int CountNamedNodes(const std::string& prefix)
{
    int count = 0;
    AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_ALL);
    while (!AiNodeIteratorFinished(it))
    {
        AtNode* node = AiNodeIteratorGetNext(it);
        // A null name becomes an empty string, because building a std::string from a null pointer
        // is undefined.
        const std::string name = AiNodeGetName(node) ? AiNodeGetName(node) : "";
        // A name shorter than the prefix is safe to compare: "look" against "look_" compares four
        // characters with five and yields a non-zero result.
        if (name.compare(0, prefix.size(), prefix) == 0)
            ++count;
    }
    AiNodeIteratorDestroy(it);
    return count;
}

class TindralBuild : public TindralSession
{
};

TEST_F(TindralBuild, RebuildsNodesNamedAfterTheShaderWithTheirStoredValues)
{
    // Creating the node just sets its parameters. The archive is read during the following
    // Render(), when the node is initialised, so lookups of network nodes have to come after it.
    MakeTindral("look", WriteMixedNetwork("values.abc"), "mat");
    Render();

    AtNode* root = Node("look_mat:mat");
    // Fatal on failure, because the reads below pass this pointer on; the streamed log then shows
    // what the build reported.
    ASSERT_NE(root, nullptr) << LogText();
    ASSERT_NE(Node("look_mat:a"), nullptr);
    ASSERT_NE(Node("look_mat:b"), nullptr);
    ASSERT_NE(Node("look_mat:late"), nullptr);
    EXPECT_STREQ(AiNodeEntryGetName(AiNodeGetNodeEntry(root)), "tindral_probe");

    // The stored "name" never replaces the name built from the Tindral node.
    EXPECT_STREQ(AiNodeGetName(root), "look_mat:mat");
    EXPECT_FLOAT_EQ(AiNodeGetFlt(root, "float_value"), 0.25f);
    EXPECT_EQ(AiNodeGetByte(root, "byte_value"), 200);
    EXPECT_EQ(AiNodeGetInt(root, "int_value"), -3);
    EXPECT_EQ(AiNodeGetUInt(root, "uint_value"), 4000000000u);
    EXPECT_TRUE(AiNodeGetBool(root, "bool_value"));
    // Exact comparison is fine here: 4, 5 and 6 have exact float representations, unlike values
    // such as 0.2.
    const AtPoint p = AiNodeGetPnt(root, "point_value");
    EXPECT_EQ(p.x, 4.0f);
    EXPECT_EQ(p.y, 5.0f);
    EXPECT_EQ(p.z, 6.0f);
    EXPECT_STREQ(AiNodeGetStr(root, "string_value"), "C:/tex/a.tx");
    const AtArray* layers = AiNodeGetArray(root, "layers");
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->nelements, 2u);
    EXPECT_FLOAT_EQ(AiArrayGetFlt(layers, 1), 1.5f);
    // Checks a node other than the root, so that values applied to the terminal node alone would
    // not pass.
    const AtRGB a = AiNodeGetRGB(Node("look_mat:a"), "color");
    EXPECT_FLOAT_EQ(a.g, 0.2f);
}

TEST_F(TindralBuild, CreatesOnlyArnoldShaderNodesAndSaysWhyOthersAreMissing)
{
    MakeTindral("look", WriteMixedNetwork("types.abc"), "mat");
    Render();

    EXPECT_EQ(Node("look_mat:prman"), nullptr);
    EXPECT_EQ(Node("look_mat:proc"), nullptr);
    EXPECT_EQ(Node("look_mat:odd"), nullptr);
    // Seven nodes are stored; "mat", "a", "b" and "late" remain after the prman node, the
    // procedural and the unknown type are dropped. The count also catches a node built under an
    // unexpected name with this prefix.
    EXPECT_EQ(CountNamedNodes("look_"), 4);
    // A procedural named by an archive would make the renderer load a library
    // named in that archive: refused with a warning that names the type.
    EXPECT_EQ(CountLogged(AI_LOG_WARNINGS, "procedural"), 1) << LogText();
    // Unlike the procedural, an unknown type must not raise a warning. The mask leaves other
    // levels unchecked, so a debug line about it would not fail this test.
    EXPECT_EQ(CountLogged(AI_LOG_WARNINGS, "no_such_node_type"), 0) << LogText();
    EXPECT_EQ(CountKind(AI_LOG_ERRORS), 0) << LogText();
}

TEST_F(TindralBuild, LinksWholeOutputsComponentsElementsAndTheTerminal)
{
    AtNode* look = MakeTindral("look", WriteMixedNetwork("links.abc"), "mat");
    Render();
    AtNode* root = Node("look_mat:mat");
    AtNode* late = Node("look_mat:late");
    ASSERT_NE(root, nullptr) << LogText();

    // Starts at a value that is no component index, so the -1 expected below must have been
    // written by the call. In Arnold -1 stands for the whole output.
    int comp = 99;
    EXPECT_EQ(AiNodeGetLink(root, "color", &comp), late);
    EXPECT_EQ(comp, -1);
    EXPECT_EQ(AiNodeGetLink(root, "vector_value.y", &comp), late);
    // The connection names output "g", which is component 1 when r, g and b count from 0. The ".y"
    // belongs to the receiving input and does not enter this number.
    EXPECT_EQ(comp, 1);
    // An element of a FLOAT array is linked under its whole input name.
    EXPECT_EQ(AiNodeGetLink(root, "layers[1]"), Node("look_mat:a"));
    // Sources that were not built (another target, absent) link nothing.
    EXPECT_FALSE(AiNodeIsLinked(root, "string_value"));
    EXPECT_FALSE(AiNodeIsLinked(root, "float_value"));
    // The terminal's whole output drives "shaderIn".
    EXPECT_EQ(AiNodeGetLink(look, "shaderIn", &comp), root);
    EXPECT_EQ(comp, -1);
}

TEST_F(TindralBuild, FillsNodeArraysFromElementInputsAndBoundsTheirIndex)
{
    MakeTindral("look", WriteMixedNetwork("arrays.abc"), "mat");
    Render();
    AtNode* root = Node("look_mat:mat");
    ASSERT_NE(root, nullptr) << LogText();

    // inputs[0], inputs[1].r (an element, whatever follows) and inputs[2];
    // inputs[70000] lies beyond the accepted range and is left out.
    const AtArray* inputs = AiNodeGetArray(root, "inputs");
    ASSERT_NE(inputs, nullptr);
    // The highest accepted index, 2, plus one. Had the rejected index still counted towards the
    // size, the array would be far longer.
    ASSERT_EQ(inputs->nelements, 3u);
    EXPECT_EQ(AiArrayGetPtr(inputs, 0), Node("look_mat:b"));
    EXPECT_EQ(AiArrayGetPtr(inputs, 1), Node("look_mat:late"));
    EXPECT_EQ(AiArrayGetPtr(inputs, 2), Node("look_mat:a"));
    EXPECT_EQ(CountLogged(AI_LOG_WARNINGS, "inputs[70000]"), 1) << LogText();
}

TEST_F(TindralBuild, EvaluatesTheRebuiltNetwork)
{
    AtNode* look = MakeTindral("look", WriteMixedNetwork("evaluate.abc"), "mat");
    Render();
    // The root has no stored colour; its "color" is linked to "late", which holds (0.2, 0.4, 0.6).
    // Getting that colour out of the Tindral node shows that the whole chain from "late" through
    // the root to "shaderIn" is live.
    const AtRGB c = Evaluate(look);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
}

TEST_F(TindralBuild, TwoNodesNamingOneMaterialBuildSeparateNetworks)
{
    const std::string file = WriteMixedNetwork("shared.abc");
    AtNode* a = MakeTindral("a", file, "mat");
    // Both nodes exist before the single Render(), so their networks are built in the same pass
    // from one file. The prefixes "a_" and "b_" keep the node names apart.
    AtNode* b = MakeTindral("b", file, "mat");
    Render();
    
    ASSERT_NE(Node("a_mat:mat"), nullptr) << LogText();
    ASSERT_NE(Node("b_mat:mat"), nullptr);
    EXPECT_NE(Node("a_mat:mat"), Node("b_mat:mat"));
    EXPECT_EQ(AiNodeGetLink(a, "shaderIn"), Node("a_mat:mat"));
    EXPECT_EQ(AiNodeGetLink(b, "shaderIn"), Node("b_mat:mat"));
    // Links inside the second network must stay inside it. Resolving a source by its stored name,
    // without the prefix, could tie b's root to a's nodes.
    EXPECT_EQ(AiNodeGetLink(Node("b_mat:mat"), "color"), Node("b_mat:late"));
}

TEST_F(TindralBuild, InitialisingAgainRebuildsTheSameNodesFromTheArchive)
{
    AtNode* look = MakeTindral("look", WriteMixedNetwork("again.abc"), "mat");
    Render();
    AtNode* root = Node("look_mat:mat");
    ASSERT_NE(root, nullptr) << LogText();
    // Both values are moved away from the stored 0.25 and true, so that the checks after the
    // second initialisation can tell a reset from values that were left alone.
    AiNodeSetFlt(root, "float_value", 9.0f);
    AiNodeSetBool(root, "bool_value", false);

    InitializeAgain(look);
    // Still four: a second initialisation that created nodes without looking for existing ones
    // would raise the count.
    EXPECT_EQ(CountNamedNodes("look_"), 4);
    // The root keeps its address, so a pointer taken before the second initialisation, like this
    // one, can still be used after it.
    EXPECT_EQ(Node("look_mat:mat"), root);
    EXPECT_FLOAT_EQ(AiNodeGetFlt(root, "float_value"), 0.25f);
    EXPECT_TRUE(AiNodeGetBool(root, "bool_value"));
    EXPECT_EQ(AiNodeGetLink(root, "color"), Node("look_mat:late"));
    EXPECT_EQ(AiNodeGetLink(look, "shaderIn"), root);
}

TEST_F(TindralBuild, NetworkOutlivesTheNodeThatBuiltIt)
{
    AtNode* look = MakeTindral("look", WriteMixedNetwork("outlive.abc"), "mat");
    Render();
    // Destroys the Tindral node alone. The nodes it created belong to the universe, so their
    // names, links and values must remain readable afterwards.
    ASSERT_TRUE(AiNodeDestroy(look));
    AtNode* root = Node("look_mat:mat");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(AiNodeGetLink(root, "color"), Node("look_mat:late"));
    EXPECT_FLOAT_EQ(AiNodeGetFlt(root, "float_value"), 0.25f);
}

// The reference material archive written by another Alembic implementation:
// a standard shader fed by an image, with the image's file name as an
// interface parameter.
TEST_F(TindralBuild, RebuildsTheReferenceMaterialArchiveAndDrivesItsInterface)
{
    AtNode* look = MakeTindral("look", std::string(PIPELINE_SHARED_DATA) + "/abc/ref_materials.abc", "metalShader");
    Render();
    AtNode* root = Node("look_metalShader:metalShader");
    AtNode* image = Node("look_metalShader:tex1");
    ASSERT_NE(root, nullptr) << LogText();
    ASSERT_NE(image, nullptr) << LogText();
    EXPECT_STREQ(AiNodeEntryGetName(AiNodeGetNodeEntry(root)), "standard");
    EXPECT_STREQ(AiNodeEntryGetName(AiNodeGetNodeEntry(image)), "image");
    EXPECT_FLOAT_EQ(AiNodeGetFlt(root, "Kd"), 0.7f);
    const AtRGB ks = AiNodeGetRGB(root, "Ks_color");
    EXPECT_FLOAT_EQ(ks.g, 0.5f);
    EXPECT_FLOAT_EQ(ks.b, 0.25f);
    EXPECT_STREQ(AiNodeGetStr(image, "filename"), "/textures/metal.tx");
    EXPECT_EQ(AiNodeGetLink(root, "Kd_color"), image);
    EXPECT_EQ(AiNodeGetLink(look, "shaderIn"), root);

    // A user parameter has to be declared before it can be set. Its name is the interface name,
    // colons included, and not the name of the built node's parameter.
    ASSERT_TRUE(AiNodeDeclare(look, "metalShader:tex1:filename", "constant STRING"));
    AiNodeSetStr(look, "metalShader:tex1:filename", "D:\\maps\\metal_v2.tx");
    // The node is already initialised, so this second render updates it. That update carries the
    // new path to the image node, with its backslashes turned into slashes.
    Render();
    EXPECT_STREQ(AiNodeGetStr(image, "filename"), "D:/maps/metal_v2.tx");
}

// Networks may hold cycles (a scene's nodes feeding each other); the link that
// would close one is refused, so that shading never recurses without end.
TEST_F(TindralBuild, RefusesLinksThatCloseACycle)
{
    const std::string path = TempPath("cycle.abc");
    {
        // The inner scope destroys the writer before the node below reads the file.
        MaterialLibraryWriter writer(path);
        Mat::OMaterialSchema& mat = writer.AddMaterial("cyc");
        mat.addNetworkNode("cyc:a", "arnold", "tindral_probe");
        mat.setNetworkNodeConnection("cyc:a", "color", "cyc:b", "");
        mat.addNetworkNode("cyc:b", "arnold", "tindral_probe");
        AddScalar<Abc::OC3fProperty>(mat.getNetworkNodeParameters("cyc:b"), "color", Imath::C3f(0, 0.5f, 0));
        mat.setNetworkNodeConnection("cyc:b", "inputs[0]", "cyc:c", "");
        // With a fed by b through "color", feeding b from a would close a two-node loop, although
        // this link concerns single components at both ends.
        mat.setNetworkNodeConnection("cyc:b", "color.r", "cyc:a", "g");
        mat.addNetworkNode("cyc:c", "arnold", "tindral_probe");
        // The shortest cycle: a node feeding itself.
        mat.setNetworkNodeConnection("cyc:c", "float_value", "cyc:c", "r");
        // Closes the loop of three, a from b, b from c, c from a. Two of these three links run
        // through node arrays, so the cycle search has to follow array elements as well as
        // ordinary links.
        mat.setNetworkNodeConnection("cyc:c", "inputs[1]", "cyc:a", "");
        mat.setNetworkTerminal("arnold", "surface", "cyc:a", "out");
    }
    AtNode* look = MakeTindral("look", path, "cyc");
    Render();
    AtNode* a = Node("look_cyc:a");
    AtNode* b = Node("look_cyc:b");
    AtNode* c = Node("look_cyc:c");
    ASSERT_TRUE(a && b && c) << LogText();
    EXPECT_EQ(AiNodeGetLink(a, "color"), b);
    EXPECT_EQ(AiArrayGetPtr(AiNodeGetArray(b, "inputs"), 0), c);
    EXPECT_FALSE(AiNodeIsLinked(b, "color"));
    EXPECT_FALSE(AiNodeIsLinked(c, "float_value"));
    // The refused element was index 1, yet the array is expected to be empty: a refused link must
    // not size the array and leave null pointers behind.
    EXPECT_EQ(AiNodeGetArray(c, "inputs")->nelements, 0u);
    EXPECT_EQ(CountLogged(AI_LOG_WARNINGS, "cycle"), 3) << LogText();

    // Drops the three cycle warnings and the rest of the build's log, so the error count below
    // concerns the evaluation alone.
    ClearLog();
    const AtRGB shaded = Evaluate(look);
    // b's stored green of 0.5 arrives through a. Refusing the link on "color.r" therefore leaves
    // b's own colour value in place.
    EXPECT_FLOAT_EQ(shaded.g, 0.5f);
    EXPECT_EQ(CountKind(AI_LOG_ERRORS), 0) << LogText();
}

// A library whose network holds a Tindral node naming that same library and
// material would rebuild itself without end: such a node is not built.
TEST_F(TindralBuild, LeavesOutTindralNodesInsideTheNetwork)
{
    const std::string path = TempPath("nested.abc");
    {
        MaterialLibraryWriter writer(path);
        Mat::OMaterialSchema& mat = writer.AddMaterial("mat");
        mat.addNetworkNode("mat:mat", "arnold", "tindral_probe");
        mat.setNetworkNodeConnection("mat:mat", "color", "mat:inner", "");
        mat.addNetworkNode("mat:inner", "arnold", "Tindral");
        Abc::OCompoundProperty inner = mat.getNetworkNodeParameters("mat:inner");
        // The archive stores its own path, which makes the inner node refer back to the library
        // that contains it.
        AddScalar<Abc::OStringProperty>(inner, "file", path);
        AddScalar<Abc::OStringProperty>(inner, "shader", "mat");
        mat.setNetworkTerminal("arnold", "surface", "mat:mat", "out");
    }
    AtNode* look = MakeTindral("look", path, "mat");
    Render();
    EXPECT_NE(Node("look_mat:mat"), nullptr) << LogText();
    EXPECT_EQ(Node("look_mat:inner"), nullptr);
    // Counts nodes by type, so an inner Tindral node would be noticed under any name: one is the
    // outer node "look", two would mean the nested one was built.
    EXPECT_EQ(AiNodeEntryGetCount(AiNodeEntryLookUp("Tindral")), 1);
    EXPECT_EQ(CountLogged(AI_LOG_WARNINGS, "mat:inner"), 1) << LogText();
    EXPECT_EQ(AiNodeGetLink(look, "shaderIn"), Node("look_mat:mat"));
}

} // namespace
