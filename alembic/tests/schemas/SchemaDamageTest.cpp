// Schema properties of the wrong type or size (foreign or damaged files):
// the readers report them or ignore them, and never read past a sample.
#include "SchemaTestSupport.h"

#include <functional>

using namespace Alembic::AbcGeom;
using Alembic::AbcMaterial::IMaterial;
using SchemaTests::OpenArchive;
using SchemaTests::ScratchPath;

namespace {

// Builds the metadata of a schema object by hand. The damaged objects are written through the
// generic classes, which do not add it, and the readers recognise a schema by it. The title
// "AbcGeom_Xform_v3" with ".xform", for example, gives "AbcGeom_Xform_v3:.xform".
MetaData SchemaObjectMetaData(const std::string &iTitle, const std::string &iCompound)
{
    MetaData md;
    md.set("schema", iTitle);
    md.set("schemaObjTitle", iTitle + ":" + iCompound);
    return md;
}

// The compound property that holds the schema carries the title alone, without the object title.
MetaData SchemaMetaData(const std::string &iTitle)
{
    MetaData md;
    md.set("schema", iTitle);
    return md;
}

// One archive holding, object by object, a schema with one malformed property.
std::string WriteDamagedArchive()
{
    const std::string path = ScratchPath("schema_damage.abc");
    // The archive is completed when this object is destroyed on return, so the file must not be
    // opened for reading before the function has finished.
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OObject top = archive.getTop();

    // A transform whose one matrix op gets 3 values from an array ".vals",
    // whose ".inherits" is two booleans wide, and whose visibility is three bytes.
    {
        OObject x(top, "xform", SchemaObjectMetaData("AbcGeom_Xform_v3", ".xform"));
        OCompoundProperty xf(x.getProperties(), ".xform", SchemaMetaData("AbcGeom_Xform_v3"));
        OScalarProperty ops(xf, ".ops", DataType(kUint8POD, 1));
        const uint8_t matrixOp = 0x30;
        ops.set(&matrixOp);
        OArrayProperty vals(xf, ".vals", DataType(kFloat64POD, 1));
        // A 4 by 4 matrix needs 16 values, so the op asks for 13 more than there are.
        const double v[3] = {1, 2, 3};
        vals.set(ArraySample(v, DataType(kFloat64POD, 1), Dimensions(3)));
        OScalarProperty inherits(xf, ".inherits", DataType(kBooleanPOD, 2));
        // Both values are false so that a reader that simply took the first would report no
        // inheritance, which the test can tell from the default of true.
        const bool_t no[2] = {false, false};
        inherits.set(no);
        OScalarProperty visible(x.getProperties(), "visible", DataType(kInt8POD, 3));
        // Zero is the value of kVisibilityHidden, so a reader that took the first byte would hide
        // the object.
        const int8_t hidden[3] = {0, 0, 0};
        visible.set(hidden);
    }
    // A subdivision surface whose boundary rule is two integers wide.
    {
        OObject s(top, "subd", SchemaObjectMetaData("AbcGeom_SubD_v1", ".geom"));
        OCompoundProperty geom(s.getProperties(), ".geom", SchemaMetaData("AbcGeom_SubD_v1"));
        // The positions and the one triangle are well formed, so the boundary rule is the only
        // thing the reader can object to.
        const std::vector<V3f> p(3, V3f(0, 0, 0));
        const std::vector<int32_t> idx = {0, 1, 2}, cnt = {3};
        OP3fArrayProperty(geom, "P").set(P3fArraySample(p));
        OInt32ArrayProperty(geom, ".faceIndices").set(Int32ArraySample(idx));
        OInt32ArrayProperty(geom, ".faceCounts").set(Int32ArraySample(cnt));
        OScalarProperty rule(geom, ".interpolateBoundary", DataType(kInt32POD, 2));
        const int32_t r[2] = {1, 1};
        rule.set(r);
    }
    // A mesh with double-precision positions.
    {
        OObject m(top, "mesh", SchemaObjectMetaData("AbcGeom_PolyMesh_v1", ".geom"));
        OCompoundProperty geom(m.getProperties(), ".geom", SchemaMetaData("AbcGeom_PolyMesh_v1"));
        const std::vector<V3d> p(3, V3d(0, 0, 0));
        const std::vector<int32_t> idx = {0, 1, 2}, cnt = {3};
        // The name "P" is right but the reader expects single precision, so the type is the only
        // fault.
        OP3dArrayProperty(geom, "P").set(P3dArraySample(p));
        OInt32ArrayProperty(geom, ".faceIndices").set(Int32ArraySample(idx));
        OInt32ArrayProperty(geom, ".faceCounts").set(Int32ArraySample(cnt));
    }
    // A material node whose target is two strings wide.
    {
        OObject mat(top, "material", SchemaObjectMetaData("AbcMaterial_Material_v1", ".material"));
        OCompoundProperty material(mat.getProperties(), ".material", SchemaMetaData("AbcMaterial_Material_v1"));
        OCompoundProperty nodes(material, ".nodes");
        OCompoundProperty node(nodes, "n");
        OScalarProperty target(node, "target", DataType(kStringPOD, 2));
        const std::string t[2] = {"arnold", "prman"};
        target.set(t);
        // The type is a proper single string, which lets the test show that one bad property does
        // not spoil its neighbour.
        OStringProperty(node, "type").set("standard");
    }
    return path;
}

// Each test writes the archive into its own folder: the tests may run at
// once in separate processes.
class DamagedSchemas : public ::testing::Test
{
protected:
    void SetUp() override { m_archive = OpenArchive(WriteDamagedArchive()); }

    IArchive m_archive;
};

} // namespace

TEST_F(DamagedSchemas, TransformChannelsShortOfTheOpsFailOnRead)
{
    IXform x(m_archive.getTop(), "xform");
    ASSERT_TRUE(x.valid());
    // Opening succeeds because the shortage shows only when the op's channels are filled from the
    // values, so the error comes from getValue and not from the constructor.
    EXPECT_THROW(x.getSchema().getValue(), Alembic::Util::Exception);
    // A sample that cannot be read leaves the schema usable.
    EXPECT_TRUE(x.valid());
    EXPECT_EQ(x.getSchema().getNumOps(), 1u);
    EXPECT_THROW(x.getSchema().getValue(ISampleSelector(index_t(0))), Alembic::Util::Exception);
    // The two-wide ".inherits" is not taken for a boolean.
    EXPECT_TRUE(x.getSchema().getInheritsXforms());

    IXform quiet(m_archive.getTop(), "xform", ErrorHandler::kQuietNoopPolicy);
    // With the quiet policy the failed read gives an empty sample instead of throwing, so the
    // caller sees a transform without ops.
    XformSample s = quiet.getSchema().getValue();
    EXPECT_EQ(s.getNumOps(), 0u);
}

TEST_F(DamagedSchemas, WideVisibilityCountsAsDeferred)
{
    IObject x(m_archive.getTop(), "xform");
    // A property of the wrong width is treated as if it were absent. The object then defers to its
    // parents and, with nothing hidden above, stays visible.
    EXPECT_FALSE(GetVisibilityProperty(x).valid());
    EXPECT_EQ(GetVisibility(x), kVisibilityDeferred);
    EXPECT_FALSE(IsAncestorInvisible(x));
}

TEST_F(DamagedSchemas, WrongTypedSchemaPropertiesAreReported)
{
    struct Case
    {
        const char *object;
        // ISubD and IPolyMesh are different types, so each row wraps its own constructor call
        // behind one signature and the loop can run both under either policy.
        std::function<bool(const IObject &, ErrorHandler::Policy)> open;
    };
    const Case cases[] = {
        {"subd", [](const IObject &p, ErrorHandler::Policy e) { return ISubD(p, "subd", e).valid(); }},
        {"mesh", [](const IObject &p, ErrorHandler::Policy e) { return IPolyMesh(p, "mesh", e).valid(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        try {
            c.open(m_archive.getTop(), ErrorHandler::kThrowPolicy);
            // Reached only when the open did not throw. ADD_FAILURE records the failure there, as
            // no catch block would run.
            ADD_FAILURE() << "opened";
        } catch (const Alembic::Util::Exception &e) {
            // The text is checked as well, so that an exception thrown for some other reason does
            // not pass for the type error.
            EXPECT_NE(std::string(e.what()).find("unexpected type"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(c.open(m_archive.getTop(), ErrorHandler::kQuietNoopPolicy));
    }
}

TEST_F(DamagedSchemas, WideMaterialStringsAreNotRead)
{
    IMaterial m(m_archive.getTop(), "material");
    // The material itself opens, since the fault lies in one property of one node and is noticed
    // only when that property is asked for.
    ASSERT_TRUE(m.valid());
    ASSERT_EQ(m.getSchema().getNumNetworkNodes(), 1u);
    auto node = m.getSchema().getNetworkNode(0);
    std::string target = "untouched", type;
    EXPECT_FALSE(node.getTarget(target));
    // A failed read must leave the caller's string as it was, so that a default set beforehand
    // survives.
    EXPECT_EQ(target, "untouched");
    ASSERT_TRUE(node.getNodeType(type));
    EXPECT_EQ(type, "standard");
    EXPECT_EQ(node.getNumConnections(), 0u);
}

TEST(ForeignLayouts, SampleCountsAreTheLargestOfTheShapeProperties)
{
    const std::string path = ScratchPath("sample_counts.abc");
    {
        // The inner block destroys the writer before the file is opened below, as the archive is
        // complete only then.
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        const std::vector<V3f> p(3, V3f(0, 0, 0));
        const std::vector<int32_t> tri = {0, 1, 2}, one = {3}, line = {0, 1}, two = {2};
        OObject m(archive.getTop(), "mesh", SchemaObjectMetaData("AbcGeom_PolyMesh_v1", ".geom"));
        OCompoundProperty geom(m.getProperties(), ".geom", SchemaMetaData("AbcGeom_PolyMesh_v1"));
        OP3fArrayProperty(geom, "P").set(P3fArraySample(p));
        OInt32ArrayProperty indices(geom, ".faceIndices");
        OInt32ArrayProperty counts(geom, ".faceCounts");
        indices.set(Int32ArraySample(tri));
        counts.set(Int32ArraySample(one));
        // The second sample is a face of two points in place of the triangle. The index count
        // drops from 3 to 2, which makes the topology heterogenous.
        indices.set(Int32ArraySample(line));
        counts.set(Int32ArraySample(two));

        OObject pts(archive.getTop(), "points", SchemaObjectMetaData("AbcGeom_Points_v1", ".geom"));
        OCompoundProperty pgeom(pts.getProperties(), ".geom", SchemaMetaData("AbcGeom_Points_v1"));
        OP3fArrayProperty(pgeom, "P").set(P3fArraySample(p));
        OUInt64ArrayProperty ids(pgeom, ".pointIds");
        const std::vector<uint64_t> idv = {1, 2, 3};
        // The positions are written once and the ids three times. Equal values still count as
        // separate samples, so the schema has to report 3.
        for (int i = 0; i < 3; ++i) { ids.set(UInt64ArraySample(idv)); }
    }
    IArchive archive = OpenArchive(path);
    IPolyMesh mesh(archive.getTop(), "mesh");
    ASSERT_TRUE(mesh.valid());
    // The positions have one sample but the face arrays have two, and the larger number counts.
    // Going by the positions alone would hide the second topology.
    EXPECT_EQ(mesh.getSchema().getNumSamples(), 2u);
    EXPECT_EQ(mesh.getSchema().getTopologyVariance(), kHeterogenousTopology);
    EXPECT_EQ(mesh.getSchema().getValue(ISampleSelector(index_t(1))).getFaceIndices()->size(), 2u);
    IPoints points(archive.getTop(), "points");
    ASSERT_TRUE(points.valid());
    EXPECT_EQ(points.getSchema().getNumSamples(), 3u);
}
