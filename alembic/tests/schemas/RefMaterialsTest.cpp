// The material network of the shared reference materials archive, as its
// recipe wrote it.
#include "SchemaTestSupport.h"

using namespace Alembic::Abc;
using Alembic::AbcMaterial::IMaterial;
using Alembic::AbcMaterial::IMaterialSchema;
using SchemaTests::OpenArchive;
using SchemaTests::SharedArchive;

namespace {

// Each test opens the archive anew, so nothing carries over from one test to the next. The test
// bodies rely on SetUp having checked m_materials and m_material, and use them without further
// checks.
class RefMaterials : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_archive = OpenArchive(SharedArchive("ref_materials.abc"));
        m_materials = IObject(m_archive.getTop(), "materials");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with an
        // invalid object.
        ASSERT_TRUE(m_materials.valid());
        m_material = IMaterial(m_materials, "metalShader");
        ASSERT_TRUE(m_material.valid());
    }

    IArchive m_archive;
    IObject m_materials;
    IMaterial m_material;
};

} // namespace

TEST_F(RefMaterials, OnlyTheMaterialObjectMatches)
{
    // matches() looks only at the header and answers false for a foreign object, while the
    // constructor throws for one. Both ways of finding out are tested, the second on the plain
    // group "materials".
    EXPECT_FALSE(IMaterial::matches(m_archive.getTop().getChildHeader(0)));
    EXPECT_TRUE(IMaterial::matches(*m_materials.getChildHeader("metalShader")));
    EXPECT_THROW(IMaterial(m_archive.getTop(), "materials"), Alembic::Util::Exception);
}

TEST_F(RefMaterials, NetworkNodesInTheOrderAdded)
{
    const IMaterialSchema &schema = m_material.getSchema();
    // The order of the nodes matters beyond this test: the tests below take index 0 for the
    // surface and index 1 for the texture.
    ASSERT_EQ(schema.getNumNetworkNodes(), 2u);
    std::vector<std::string> names;
    schema.getNetworkNodeNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"metalShader:metalShader", "metalShader:tex1"}));

    struct Case
    {
        size_t index;
        const char *name, *target, *type;
    };
    const Case cases[] = {{0, "metalShader:metalShader", "arnold", "standard"},
                          {1, "metalShader:tex1", "arnold", "image"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IMaterialSchema::NetworkNode node = schema.getNetworkNode(c.index);
        ASSERT_TRUE(node.valid());
        EXPECT_EQ(node.getName(), c.name);
        std::string target, type;
        ASSERT_TRUE(node.getTarget(target));
        ASSERT_TRUE(node.getNodeType(type));
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(type, c.type);
        // The same node must also be found by its full name, which includes the "metalShader:"
        // prefix.
        EXPECT_TRUE(schema.getNetworkNode(std::string(c.name)).valid());
    }
    // Index 2 is one past the last of the two nodes. A bad index and an unknown name both give an
    // invalid node rather than an exception.
    EXPECT_FALSE(schema.getNetworkNode(2).valid());
    EXPECT_FALSE(schema.getNetworkNode(std::string("metalShader:none")).valid());
}

TEST_F(RefMaterials, NodeParametersAreTypedProperties)
{
    const IMaterialSchema &schema = m_material.getSchema();
    ICompoundProperty surface = schema.getNetworkNode(0).getParameters();
    ASSERT_TRUE(surface.valid());
    // The two are Kd and Ks_color. The connected input Kd_color is not among them, because
    // connections are kept apart from parameter values.
    ASSERT_EQ(surface.getNumProperties(), 2u);
    ASSERT_TRUE(IFloatProperty::matches(*surface.getPropertyHeader("Kd")));
    // 0.7 has no exact binary form, hence the tolerant comparison. The colour below uses 1, 0.5
    // and 0.25, which are exact, so plain equality will do there.
    EXPECT_FLOAT_EQ(IFloatProperty(surface, "Kd").getValue(), 0.7f);
    ASSERT_TRUE(IC3fProperty::matches(*surface.getPropertyHeader("Ks_color")));
    EXPECT_EQ(IC3fProperty(surface, "Ks_color").getValue(), C3f(1, 0.5f, 0.25f));

    ICompoundProperty texture = schema.getNetworkNode(1).getParameters();
    ASSERT_TRUE(texture.valid());
    EXPECT_EQ(IStringProperty(texture, "filename").getValue(), "/textures/metal.tx");
}

TEST_F(RefMaterials, ConnectionsTerminalAndInterface)
{
    const IMaterialSchema &schema = m_material.getSchema();
    IMaterialSchema::NetworkNode surface = schema.getNetworkNode(0);
    ASSERT_EQ(surface.getNumConnections(), 1u);
    // The start value "unset" lets the check for an empty output below prove that getConnection
    // wrote the string and did not just leave it alone.
    std::string input, node, output = "unset";
    ASSERT_TRUE(surface.getConnection(0, input, node, output));
    EXPECT_EQ(input, "Kd_color");
    EXPECT_EQ(node, "metalShader:tex1");
    EXPECT_EQ(output, "");
    ASSERT_TRUE(surface.getConnection("Kd_color", node, output));
    EXPECT_EQ(node, "metalShader:tex1");
    // Ks_color exists as a parameter with a value but has nothing plugged into it, so asking for
    // its connection fails.
    EXPECT_FALSE(surface.getConnection("Ks_color", node, output));
    // Index 1 is one past the only connection.
    EXPECT_FALSE(surface.getConnection(1, input, node, output));
    EXPECT_EQ(schema.getNetworkNode(1).getNumConnections(), 0u);

    std::vector<std::string> targets, types;
    schema.getNetworkTerminalTargetNames(targets);
    EXPECT_EQ(targets, std::vector<std::string>{"arnold"});
    schema.getNetworkTerminalShaderTypesForTarget("arnold", types);
    EXPECT_EQ(types, std::vector<std::string>{"surface"});
    // A terminal is looked up by target and shader type together. It gives the node where the
    // network ends and, unlike the connection above, a named output.
    ASSERT_TRUE(schema.getNetworkTerminal("arnold", "surface", node, output));
    EXPECT_EQ(node, "metalShader:metalShader");
    EXPECT_EQ(output, "out");
    EXPECT_FALSE(schema.getNetworkTerminal("arnold", "displacement", node, output));

    // No shaders were set outside the network.
    schema.getTargetNames(targets);
    // The vector still held "arnold" from the terminal query, so finding it empty also shows that
    // getTargetNames clears what it is given.
    EXPECT_TRUE(targets.empty());
    std::string shader;
    EXPECT_FALSE(schema.getShader("arnold", "surface", shader));
    EXPECT_FALSE(schema.getShaderParameters("arnold", "surface").valid());

    ASSERT_EQ(schema.getNumNetworkInterfaceParameterMappings(), 1u);
    std::string iface, param;
    ASSERT_TRUE(schema.getNetworkInterfaceParameterMapping(0, iface, node, param));
    // An interface parameter is a public name on the material that maps to one parameter of one
    // node, here "filename" of the texture node.
    EXPECT_EQ(iface, "metalShader:tex1:filename");
    EXPECT_EQ(node, "metalShader:tex1");
    EXPECT_EQ(param, "filename");
    std::vector<std::string> ifaceNames;
    schema.getNetworkInterfaceParameterMappingNames(ifaceNames);
    EXPECT_EQ(ifaceNames, std::vector<std::string>{"metalShader:tex1:filename"});
    ICompoundProperty values = schema.getNetworkInterfaceParameters();
    ASSERT_TRUE(values.valid());
    // The interface value is stored under the public name, apart from the node's own "filename",
    // which holds the same string in this archive.
    EXPECT_EQ(IStringProperty(values, "metalShader:tex1:filename").getValue(), "/textures/metal.tx");
}
