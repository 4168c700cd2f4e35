// The material writer: name checks, and everything it stores read back
// through the material reader.
#include "SchemaTestSupport.h"

#include <functional>

using namespace Alembic::Abc;
using Alembic::AbcMaterial::IMaterial;
using Alembic::AbcMaterial::IMaterialSchema;
using Alembic::AbcMaterial::OMaterial;
using Alembic::AbcMaterial::OMaterialSchema;
using SchemaTests::OpenArchive;
using SchemaTests::ScratchPath;

// Each case breaks one name and keeps the others valid, so a throw can only come from the argument
// that the case describes. Setters and the calls that return parameter compounds are both covered.
TEST(MaterialWriter, RefusesNamesWithDotsOrSlashes)
{
    const std::string path = ScratchPath("material_names.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OMaterial m(archive.getTop(), "m");
    OMaterialSchema &ms = m.getSchema();
    struct Case
    {
        const char *what;
        // Wrapping each call in a function object lets calls with different arguments share one
        // table. The lambdas hold ms by reference, so it must outlive the table.
        std::function<void()> call;
    };
    const Case cases[] = {
        {"target with a dot", [&] { ms.addNetworkNode("n", "arn.old", "standard"); }},
        {"node with a slash", [&] { ms.addNetworkNode("a/b", "arnold", "standard"); }},
        {"node with a dot", [&] { ms.getNetworkNodeParameters("a.b"); }},
        {"terminal shader type", [&] { ms.setNetworkTerminal("arnold", "sur.face", "n"); }},
        {"terminal node", [&] { ms.setNetworkTerminal("arnold", "surface", "n.out"); }},
        {"shader target", [&] { ms.setShader("ar/nold", "surface", "standard"); }},
        {"shader parameters type", [&] { ms.getShaderParameters("arnold", "a.b"); }},
        {"connected node", [&] { ms.setNetworkNodeConnection("n", "Kd", "t.x", ""); }},
        {"interface node", [&] { ms.setNetworkInterfaceParameterMapping("p", "t/x", "filename"); }},
    };
    for (const Case &c : cases) { EXPECT_THROW(c.call(), Alembic::Util::Exception) << c.what; }
    // A refused name leaves the schema usable; parameter, input and output names may hold dots.
    EXPECT_TRUE(m.valid());
    // The first case above was refused while naming this same node, so success here shows that the
    // refusal left nothing in the way.
    EXPECT_NO_THROW(ms.addNetworkNode("n", "arnold", "standard"));
    // Node "t" was never added: a connection is accepted without checking that its source node
    // exists.
    EXPECT_NO_THROW(ms.setNetworkNodeConnection("n", "color.r", "t", "out.r"));
}

// Writes one material that uses shaders, network nodes, connections, terminals and interface
// mappings, then reopens the file and compares each part. Items are added in deliberately awkward
// orders, because some lists come back sorted and others in order of addition.
TEST(MaterialWriter, EverythingStoredReadsBack)
{
    const std::string path = ScratchPath("material_roundtrip.abc");
    {
        // The inner block matters: the writer objects must be destroyed, and the archive finished
        // with them, before the file is opened for reading.
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OObject lib(archive.getTop(), "materials");
        OMaterial m(lib, "gold");
        OMaterialSchema &ms = m.getSchema();
        // prman is set before arnold and surface before displacement, so the sorted results
        // expected below cannot arise from insertion order.
        ms.setShader("prman", "surface", "plastic");
        ms.setShader("arnold", "surface", "standard");
        ms.setShader("arnold", "displacement", "noise");
        // The returned compound is an ordinary property parent, so shader parameters are written
        // as normal typed properties.
        OFloatProperty ks(ms.getShaderParameters("arnold", "surface"), "Ks");
        ks.set(0.5f);
        // Added out of name order: the network keeps the order of addition.
        ms.addNetworkNode("z_surface", "arnold", "standard");
        ms.addNetworkNode("a_tex", "arnold", "image");
        ms.addNetworkNode("m_ri", "prman", "PxrSurface");
        // "specular" is connected before "color.r", the reverse of the order in which they are
        // read back.
        ms.setNetworkNodeConnection("z_surface", "specular", "a_tex", "");
        ms.setNetworkNodeConnection("z_surface", "color.r", "a_tex", "r");
        ms.setNetworkTerminal("arnold", "surface", "z_surface");
        ms.setNetworkTerminal("prman", "bxdf", "m_ri", "out");
        ms.setNetworkInterfaceParameterMapping("tex", "a_tex", "filename");
        // The dot in "Kd.weight" tests the split: cutting at the last dot would give node
        // "z_surface.Kd" and parameter "weight".
        ms.setNetworkInterfaceParameterMapping("amount", "z_surface", "Kd.weight");
        OStringProperty tex(ms.getNetworkInterfaceParameters(), "tex");
        tex.set("/maps/gold.tx");
        // Only a_tex receives node parameters; the read side relies on m_ri having none.
        OInt32Property flag(ms.getNetworkNodeParameters("a_tex"), "swrap");
        flag.set(2);
    }
    IArchive archive = OpenArchive(path);
    IMaterial m(IObject(archive.getTop(), "materials"), "gold");
    ASSERT_TRUE(m.valid());
    const IMaterialSchema &schema = m.getSchema();

    std::vector<std::string> names;
    schema.getTargetNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"arnold", "prman"}));
    // The same vector is passed to each query in turn, and the expected values hold only if the
    // call replaces the old contents.
    schema.getShaderTypesForTarget("arnold", names);
    EXPECT_EQ(names, (std::vector<std::string>{"displacement", "surface"}));
    std::string value;
    ASSERT_TRUE(schema.getShader("arnold", "surface", value));
    EXPECT_EQ(value, "standard");
    ASSERT_TRUE(schema.getShader("prman", "surface", value));
    EXPECT_EQ(value, "plastic");
    ICompoundProperty ksParams = schema.getShaderParameters("arnold", "surface");
    ASSERT_TRUE(ksParams.valid());
    EXPECT_FLOAT_EQ(IFloatProperty(ksParams, "Ks").getValue(), 0.5f);

    schema.getNetworkNodeNames(names);
    // Unlike targets and shader types, nodes are not sorted, and the lookups by index below depend
    // on this order.
    EXPECT_EQ(names, (std::vector<std::string>{"z_surface", "a_tex", "m_ri"}));
    IMaterialSchema::NetworkNode surface = schema.getNetworkNode("z_surface");
    // Connections come sorted by input name.
    ASSERT_EQ(surface.getNumConnections(), 2u);
    std::string input, node, output;
    ASSERT_TRUE(surface.getConnection(0, input, node, output));
    // Joining the three parts lets one comparison check them all and print the whole connection on
    // failure.
    EXPECT_EQ(input + "<" + node + "." + output, "color.r<a_tex.r");
    ASSERT_TRUE(surface.getConnection(1, input, node, output));
    EXPECT_EQ(input + "<" + node + "." + output, "specular<a_tex.");
    // Index 1 is a_tex, the second node added.
    EXPECT_EQ(IInt32Property(schema.getNetworkNode(1).getParameters(), "swrap").getValue(), 2);
    // Index 2 is m_ri. A node whose parameters were never requested by the writer gives an invalid
    // compound, not an empty one.
    EXPECT_FALSE(schema.getNetworkNode(2).getParameters().valid());

    schema.getNetworkTerminalTargetNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"arnold", "prman"}));
    ASSERT_TRUE(schema.getNetworkTerminal("arnold", "surface", node, output));
    EXPECT_EQ(node, "z_surface");
    EXPECT_EQ(output, "");
    ASSERT_TRUE(schema.getNetworkTerminal("prman", "bxdf", node, output));
    EXPECT_EQ(node + "." + output, "m_ri.out");

    // Interface mappings keep their order; the parameter name is split at the first dot only.
    schema.getNetworkInterfaceParameterMappingNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"tex", "amount"}));
    std::string param;
    ASSERT_TRUE(schema.getNetworkInterfaceParameterMapping("amount", node, param));
    EXPECT_EQ(node, "z_surface");
    EXPECT_EQ(param, "Kd.weight");
    // The value lives in the interface's own parameter compound, separate from the mapping of the
    // same name; "amount" is mapped without any value being written.
    EXPECT_EQ(IStringProperty(schema.getNetworkInterfaceParameters(), "tex").getValue(), "/maps/gold.tx");
}

// One shape carries both an assignment to a shared material and a material of its own. The two use
// different shaders, "standard" and "lambert", so mixing them up would show.
TEST(MaterialWriter, LocalMaterialsAndAssignments)
{
    const std::string path = ScratchPath("material_local.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OObject lib(archive.getTop(), "materials");
        OMaterial gold(lib, "gold");
        gold.getSchema().setShader("arnold", "surface", "standard");
        OObject shape(archive.getTop(), "shape");
        // The assignment is read back below as the same path text, whereas the local material is a
        // full schema written on the shape.
        Alembic::AbcMaterial::addMaterialAssignment(shape, "/materials/gold");
        OMaterialSchema local = Alembic::AbcMaterial::addMaterial(shape);
        local.setShader("arnold", "surface", "lambert");
    }
    IArchive archive = OpenArchive(path);
    IObject shape(archive.getTop(), "shape");
    std::string assigned;
    ASSERT_TRUE(Alembic::AbcMaterial::getMaterialAssignmentPath(shape, assigned));
    EXPECT_EQ(assigned, "/materials/gold");
    IMaterialSchema local;
    ASSERT_TRUE(Alembic::AbcMaterial::hasMaterial(shape, local));
    std::string shader;
    ASSERT_TRUE(local.getShader("arnold", "surface", shader));
    EXPECT_EQ(shader, "lambert");

    // A material object is a material; it does not have one.
    IObject gold(IObject(archive.getTop(), "materials"), "gold");
    IMaterialSchema none;
    EXPECT_FALSE(Alembic::AbcMaterial::hasMaterial(gold, none));
    EXPECT_FALSE(Alembic::AbcMaterial::getMaterialAssignmentPath(gold, assigned));
    // shader still holds "lambert" from the local material, so finding "standard" next proves that
    // this call wrote a new value.
    EXPECT_TRUE(IMaterial(gold, kWrapExisting).getSchema().getShader("arnold", "surface", shader));
    EXPECT_EQ(shader, "standard");
}
