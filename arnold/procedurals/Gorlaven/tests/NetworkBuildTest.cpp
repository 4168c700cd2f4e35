// Shader networks rebuilt from materials: which network nodes become Arnold
// nodes, their parameters, their links and node-array inputs, the terminal.

#include "PelloranTestSupport.h"

#include "caches/NodeCollector.h"
#include "walk/OpenArchive.h"
#include "callbacks/ProcArgs.h"
#include "overrides/parseAttributes.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcMaterial/All.h>

using namespace pelloran_test;
namespace Abc = Alembic::Abc;
namespace Mat = Alembic::AbcMaterial;

namespace
{

// A shader with node-array and float-array inputs.
void SwitchParameters(AtList* params, AtMetaDataStore*)
{
    // Both arrays start with no elements, so an element found later must come from the network's
    // links. The two types separate the cases: links into a node array become stored pointers,
    // links into a float array stay ordinary Arnold links.
    AiParameterArray("inputs", AiArrayAllocate(0, 1, AI_TYPE_NODE));
    AiParameterArray("layers", AiArrayAllocate(0, 1, AI_TYPE_FLOAT));
}
void SwitchInitialize(AtNode*, AtParamValue*) {}
void SwitchUpdate(AtNode*, AtParamValue*) {}
void SwitchFinish(AtNode*) {}
AtCommonMethods switchCommon = {SwitchParameters, SwitchInitialize, SwitchUpdate, SwitchFinish};
// The null slot would hold the shader methods, evaluation among them, so nodes of this type can be
// created and linked but must not be rendered.
AtNodeMethods switchMethods = {&switchCommon, nullptr};

// A shader with a colour, a float and a node-array input.
void ProbeParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterRGB("color", 0, 0, 0);
    AiParameterFlt("float_value", 0.0f);
    AiParameterArray("inputs", AiArrayAllocate(0, 1, AI_TYPE_NODE));
}
AtCommonMethods probeCommon = {ProbeParameters, SwitchInitialize, SwitchUpdate, SwitchFinish};
AtNodeMethods probeMethods = {&probeCommon, nullptr};

// Writes seven network nodes, of which three (root, tex, switch) should be built. The other four
// each give a different reason to be left out: another target, an unknown type, a procedural and a
// light.
void WriteNetwork(Mat::OMaterialSchema& schema, bool withTerminal)
{
    schema.addNetworkNode("net:root", "arnold", "standard");
    schema.addNetworkNode("net:tex", "arnold", "image");
    schema.addNetworkNode("net:switch", "arnold", "test_switch");
    schema.addNetworkNode("net:prman", "prman", "PxrSurface");
    schema.addNetworkNode("net:unknown", "arnold", "no_such_type");
    schema.addNetworkNode("net:loader", "arnold", "procedural");
    schema.addNetworkNode("net:lamp", "arnold", "point_light");

    // A shader has a "name" parameter of its own, so copying this one would rename the node and
    // break the lookup by "ns:net".
    Abc::OCompoundProperty root = schema.getNetworkNodeParameters("net:root");
    Abc::OFloatProperty(root, "Kd").set(0.25f);
    Abc::OStringProperty(root, "name").set("not copied");
    Abc::OCompoundProperty tex = schema.getNetworkNodeParameters("net:tex");
    // Written with backslashes while the remapping key in SetUp uses forward slashes, so the
    // prefix matches only if separators are unified first.
    Abc::OStringProperty(tex, "filename").set("C:\\textures\\metal.tx");

    // An empty output name links the whole output, "r" a single component. The targets vary too:
    // whole parameter, component, array element, and array element with a component suffix.
    schema.setNetworkNodeConnection("net:root", "Kd_color", "net:tex", "");
    schema.setNetworkNodeConnection("net:root", "Ks_color.r", "net:tex", "r");
    schema.setNetworkNodeConnection("net:root", "Ks", "net:prman", "");
    schema.setNetworkNodeConnection("net:switch", "inputs[2]", "net:tex", "");
    schema.setNetworkNodeConnection("net:switch", "inputs[4].r", "net:root", "");
    schema.setNetworkNodeConnection("net:switch", "layers[1]", "net:tex", "");
    if (withTerminal)
        schema.setNetworkTerminal("arnold", "surface", "net:root", "out");
}

// The two variants get different file names so that neither overwrites the other. The archive is
// finished when its handles go out of scope on return, so the caller can open the path at once.
std::string WriteLibrary(bool withTerminal)
{
    const std::string path = ScratchPath(withTerminal ? "network.abc" : "network-open.abc");
    Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    Abc::OObject materials(archive.getTop(), "materials");
    Mat::OMaterial material(materials, "net");
    WriteNetwork(material.getSchema(), withTerminal);
    return path;
}

class NetworkBuildTest : public UniverseTest
{
protected:
    void SetUp() override
    {
        UniverseTest::SetUp();
        AiNodeEntryInstall(AI_NODE_SHADER, AI_TYPE_RGB, "test_switch", "tests", &switchMethods, "1");
        AiNodeEntryInstall(AI_NODE_SHADER, AI_TYPE_RGB, "test_probe", "tests", &probeMethods, "1");
        procedural = MakeProcedural("holder", "");
        args.reset(new ProcArgs(""));
        collector.reset(new NodeCollector(pluginData->lock, procedural));
        args->nodeCollector = collector.get();
        args->pathRemapping["C:/textures"] = "/mnt/textures";
    }

    // Keeps the archive in a member so that it stays open for the whole test. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    AtNode* Build(bool withTerminal)
    {
        archive = OpenArchive(WriteLibrary(withTerminal));
        EXPECT_TRUE(archive.valid());
        return parseAttributes(archive.getTop().getChild("materials").getChild("net"), "ns:net", args.get());
    }

    AtNode* procedural = nullptr;
    Abc::IArchive archive;
    std::unique_ptr<ProcArgs> args;
    std::unique_ptr<NodeCollector> collector;
};

TEST_F(NetworkBuildTest, BuildsTheArnoldNodesNamedAfterTheShader)
{
    // Must exist before Build, or the warnings given while building would be missed.
    AiStandinMessageCapture capture;
    AtNode* shader = Build(true);
    ASSERT_NE(shader, nullptr);
    // The terminal's node takes the name passed to parseAttributes. Others get that name, an
    // underscore and their network name: "ns:net" and "net:tex" give "ns:net_net:tex".
    EXPECT_STREQ(AiNodeGetName(shader), "ns:net");
    EXPECT_FLOAT_EQ(AiNodeGetFlt(shader, "Kd"), 0.25f);

    AtNode* tex = AiNodeLookUpByName("ns:net_net:tex");
    AtNode* switcher = AiNodeLookUpByName("ns:net_net:switch");
    ASSERT_NE(tex, nullptr);
    ASSERT_NE(switcher, nullptr);
    EXPECT_STREQ(AiNodeGetStr(tex, "filename"), "/mnt/textures/metal.tx");
    EXPECT_EQ(AiNodeLookUpByName("ns:net_net:prman"), nullptr);
    EXPECT_EQ(AiNodeLookUpByName("ns:net_net:unknown"), nullptr);
    // Only shader types are built: a procedural or a light named by the
    // archive is refused with a warning naming its type; an unknown type is
    // skipped quietly.
    EXPECT_EQ(AiNodeLookUpByName("ns:net_net:loader"), nullptr);
    EXPECT_EQ(AiNodeLookUpByName("ns:net_net:lamp"), nullptr);
    const std::vector<std::string> warnings = Lines(capture, AI_LOG_WARNINGS);
    // Seven nodes give two warnings, in the order they were added: net:loader before net:lamp. The
    // other target and the unknown type add none.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("procedural"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("point_light"), std::string::npos) << warnings[1];

    // Every node made is handed to the collector, in the material's order.
    ASSERT_EQ(collector->GetNumNodes(), 3);
    EXPECT_EQ(collector->GetNode(0), shader);
    EXPECT_EQ(collector->GetNode(1), tex);
    EXPECT_EQ(collector->GetNode(2), switcher);
    EXPECT_TRUE(Lines(capture, AI_LOG_ERRORS).empty());
}

TEST_F(NetworkBuildTest, LinksWholeOutputsComponentsAndNodeArrayElements)
{
    AtNode* shader = Build(true);
    ASSERT_NE(shader, nullptr);
    AtNode* tex = AiNodeLookUpByName("ns:net_net:tex");
    AtNode* switcher = AiNodeLookUpByName("ns:net_net:switch");
    ASSERT_NE(switcher, nullptr);

    EXPECT_EQ(AiNodeGetLink(shader, "Kd_color"), tex);
    // Arnold reports -1 for a whole output and 0 upwards for components, so -2 shows that the call
    // really wrote a value.
    int component = -2;
    EXPECT_EQ(AiNodeGetLink(shader, "Ks_color.r", &component), tex);
    EXPECT_EQ(component, 0);
    // The network node of another target was not built, so nothing links.
    EXPECT_FALSE(AiNodeIsLinked(shader, "Ks"));

    // "inputs[2]" and "inputs[4].r" fill a node array; the gaps stay null.
    AtArray* inputs = AiNodeGetArray(switcher, "inputs");
    ASSERT_NE(inputs, nullptr);
    // The highest index linked is 4, so an array that began empty must grow to five elements.
    ASSERT_EQ(inputs->nelements, 5u);
    for (unsigned i : {0u, 1u, 3u})
        EXPECT_EQ(AiArrayGetPtr(inputs, i), nullptr) << i;
    EXPECT_EQ(AiArrayGetPtr(inputs, 2), tex);
    EXPECT_EQ(AiArrayGetPtr(inputs, 4), shader);

    // An element of an array of another type is linked by its whole name.
    EXPECT_TRUE(AiNodeIsLinked(switcher, "layers[1]"));
}

// Without a terminal there is no shader to return, yet the three nodes are still built and
// collected. The root then keeps its composed name, as no node takes the material's.
TEST_F(NetworkBuildTest, AMaterialWithoutSurfaceTerminalGivesNoShader)
{
    EXPECT_EQ(Build(false), nullptr);
    EXPECT_EQ(collector->GetNumNodes(), 3);
    EXPECT_NE(AiNodeLookUpByName("ns:net_net:root"), nullptr);
}

// Networks may hold cycles; the link that would close one is refused with a
// warning, as the Tindral node refuses it, so that shading never recurses.
TEST_F(NetworkBuildTest, RefusesLinksThatCloseACycle)
{
    const std::string path = ScratchPath("cycle.abc");
    {
        Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        Abc::OObject materials(archive.getTop(), "materials");
        Mat::OMaterial material(materials, "cyc");
        Mat::OMaterialSchema& schema = material.getSchema();
        schema.addNetworkNode("cyc:a", "arnold", "test_probe");
        schema.setNetworkNodeConnection("cyc:a", "color", "cyc:b", "");
        schema.addNetworkNode("cyc:b", "arnold", "test_probe");
        schema.setNetworkNodeConnection("cyc:b", "inputs[0]", "cyc:c", "");
        schema.setNetworkNodeConnection("cyc:b", "color.r", "cyc:a", "g");
        schema.addNetworkNode("cyc:c", "arnold", "test_probe");
        schema.setNetworkNodeConnection("cyc:c", "float_value", "cyc:c", "r");
        schema.setNetworkNodeConnection("cyc:c", "inputs[1]", "cyc:a", "");
        schema.setNetworkTerminal("arnold", "surface", "cyc:a", "out");
    }
    archive = OpenArchive(path);
    ASSERT_TRUE(archive.valid());
    AiStandinMessageCapture capture;
    AtNode* a = parseAttributes(archive.getTop().getChild("materials").getChild("cyc"), "look", args.get());
    AtNode* b = AiNodeLookUpByName("look_cyc:b");
    AtNode* c = AiNodeLookUpByName("look_cyc:c");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(AiNodeGetLink(a, "color"), b);
    EXPECT_EQ(AiArrayGetPtr(AiNodeGetArray(b, "inputs"), 0), c);
    EXPECT_FALSE(AiNodeIsLinked(b, "color"));
    EXPECT_FALSE(AiNodeIsLinked(c, "float_value"));
    EXPECT_EQ(AiNodeGetArray(c, "inputs")->nelements, 0u);
    const std::vector<std::string> warnings = Lines(capture, AI_LOG_WARNINGS);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "[ABC] look: linking cyc:a into cyc:b.color.r would close a cycle, connection skipped");
    for (const std::string& warning : warnings)
        EXPECT_NE(warning.find("would close a cycle"), std::string::npos) << warning;
}

} // namespace
