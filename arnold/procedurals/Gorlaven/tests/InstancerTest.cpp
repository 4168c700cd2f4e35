// An instancer archive of points: one child procedural per point, numbered
// across the whole archive, placed at its point, with the holder's data
// string under a prefix of its own and the holder's override parameters.

#include "RoadFixtures.h"

#include "walk/InstancerDataString.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

TEST(InstancerDataStringTest, TheEffectiveNamePrefixBecomesTheChildsName)
{
    const struct
    {
        const char* data;
        const char* expected;
    } cases[] = {
        {"-filename a.abc -objectpath / -nameprefix crowd -frame 1 -fps 24",
         "-filename a.abc -objectpath / -nameprefix c_0 -frame 1 -fps 24"},
        {"-filename a.abc -nameprefix grp|crowd:x -frame 1", "-filename a.abc -nameprefix c_0 -frame 1"},
        {"-filename a.abc -nameprefix crowd", "-filename a.abc -nameprefix c_0"},
        {"-nameprefix crowd -filename a.abc", "-nameprefix c_0 -filename a.abc"},
        {"-filename a.abc  -NAMEPREFIX   crowd  -frame 1", "-filename a.abc  -NAMEPREFIX   c_0  -frame 1"},
        // The parser takes the last one.
        {"-nameprefix one -nameprefix two -fps 24", "-nameprefix one -nameprefix c_0 -fps 24"},
        // A flag's value is never a flag, whatever it reads.
        {"-objectpath -nameprefix -nameprefix real", "-objectpath -nameprefix -nameprefix c_0"},
        {"-objectpath -nameprefix", "-objectpath -nameprefix -nameprefix c_0"},
        {"-filename a.abc", "-filename a.abc -nameprefix c_0"},
        {"-filename a.abc -nameprefix", "-filename a.abc -nameprefix c_0"},
        {"-filename a.abc -nameprefix ", "-filename a.abc -nameprefix c_0"},
        {"", "-nameprefix c_0"},
        // A valued flag without its value at the end stays last, valueless.
        {"-frame 3 -fps", "-frame 3 -nameprefix c_0 -fps"},
        {"-filename", "-nameprefix c_0 -filename"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewriteNamePrefix(c.data, "c_0"), c.expected) << c.data;
}

// Ids restart at 0 for each points object: 0 and 1 in one, 0 to 2 in the other. Five distinct
// child names therefore cannot come from the ids alone.
void WritePoints(OObject parent, const std::string& name, const std::vector<V3f>& positions)
{
    OPoints points(parent, name);
    std::vector<uint64_t> ids(positions.size());
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = i;
    // The array samples refer to the vectors without owning them, so both have to live until set
    // returns. Positions and ids need the same length.
    points.getSchema().set(OPointsSchema::Sample(V3fArraySample(positions), UInt64ArraySample(ids)));
}

// /first: two points; /group (moved, which children do not follow) /second:
// three points; /group/none: points without samples.
std::string WriteInstancerArchive()
{
    const std::string path = ScratchPath("instancer.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    WritePoints(archive.getTop(), "first", {V3f(1, 0, 0), V3f(2, 0, 0)});
    OXform group(archive.getTop(), "group");
    XformSample move;
    // Were this offset applied, the point (0, 1, 0) would place its child at (100, 1, 0), which
    // the expected positions rule out.
    move.setTranslation(V3d(100, 0, 0));
    group.getSchema().set(move);
    WritePoints(group, "second", {V3f(0, 1, 0), V3f(0, 2, 0), V3f(0, 3, 5)});
    OPoints none(group, "none");
    // The archive is closed when the local objects are destroyed on return, so the caller receives
    // the path of a finished file.
    return path;
}

// The hierarchy is /root/mesh, a single triangle under an identity transform. Those names matter:
// the attribute rule in the test addresses /root, and the expanded node is looked up as the prefix
// followed by /root/mesh.
std::string WriteMainArchive()
{
    const std::string path = ScratchPath("main.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OXform root(archive.getTop(), "root");
    XformSample identity;
    root.getSchema().set(identity);
    OPolyMesh mesh(root, "mesh");
    const V3f points[3] = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(0, 1, 0)};
    const int32_t indices[3] = {0, 1, 2};
    const int32_t counts[1] = {3};
    mesh.getSchema().set(OPolyMeshSchema::Sample(V3fArraySample(points, 3), Int32ArraySample(indices, 3),
                                                 Int32ArraySample(counts, 1)));
    return path;
}

class InstancerTest : public RoadTest
{
};

TEST_F(InstancerTest, EveryPointSpawnsANumberedChildAtItsPosition)
{
    const std::string main = WriteMainArchive();
    // The prefix stands in the middle, so the comparison below also shows that the flags after it
    // survive the rewrite.
    const std::string data = "-filename " + main + " -objectpath / -nameprefix crowd -frame 1 -fps 24";
    AtNode* holder = MakeHolder("crowd", data);
    DeclareString(holder, "instancerArchive", WriteInstancerArchive());
    DeclareBool(holder, "skipShaders", true);
    // A false switch and the empty jsonFile below are declared on purpose: they have to be copied
    // because they exist, not because their value is set.
    DeclareBool(holder, "skipLayers", false);
    DeclareString(holder, "shadersAttribute", "look");
    DeclareString(holder, "jsonFile", "");
    DeclareString(holder, "attributes", R"({"/root": {"matte": true}})");
    DeclareString(holder, "someOtherParameter", "kept home");

    AiStandinMessageCapture capture;
    ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
    // The path is read back from the node, since calling the writer again would write the archive
    // a second time.
    const std::string instancer = AiNodeGetStr(holder, "instancerArchive");
    EXPECT_EQ(CountLines(capture, AI_LOG_INFO, "Using Instancer archive " + instancer), 1u);
    // Two points from first, three from second and none from the object without samples make five.
    EXPECT_EQ(CountLines(capture, AI_LOG_DEBUG, "got 5 nodes"), 1u);

    // The row index is the number in the child's name, so the order also fixes that first is
    // visited before second.
    const float positions[5][3] = {{1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 5}};
    for (int i = 0; i < 5; ++i)
    {
        const std::string name = "crowd_" + std::to_string(i);
        SCOPED_TRACE(name);
        AtNode* child = Find(name);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(AiNodeIs(child, "procedural"));
        EXPECT_STREQ(AiNodeGetStr(child, "dso"), AiNodeGetStr(holder, "dso"));
        EXPECT_EQ(std::string(AiNodeGetStr(child, "data")),
                  "-filename " + main + " -objectpath / -nameprefix " + name + " -frame 1 -fps 24");
        EXPECT_TRUE(AiNodeGetBool(child, "load_at_init"));
        AtMatrix matrix;
        AiNodeGetMatrix(child, "matrix", matrix);
        // The translation is held in the last row of the matrix. The check of the first diagonal
        // element rules out a scale on that axis.
        EXPECT_EQ(matrix[3][0], positions[i][0]);
        EXPECT_EQ(matrix[3][1], positions[i][1]);
        EXPECT_EQ(matrix[3][2], positions[i][2]);
        EXPECT_EQ(matrix[0][0], 1.0f);

        EXPECT_TRUE(AiNodeGetBool(child, "skipShaders"));
        // A false value alone would not tell a copied parameter from an absent one, so the
        // declaration is looked up first.
        ASSERT_NE(AiNodeLookUpUserParameter(child, "skipLayers"), nullptr);
        EXPECT_FALSE(AiNodeGetBool(child, "skipLayers"));
        // The holder never declared this one, so the child must not gain it with a default value.
        EXPECT_EQ(AiNodeLookUpUserParameter(child, "skipJsonFile"), nullptr);
        EXPECT_STREQ(AiNodeGetStr(child, "shadersAttribute"), "look");
        EXPECT_STREQ(AiNodeGetStr(child, "jsonFile"), "");
        EXPECT_STREQ(AiNodeGetStr(child, "attributes"), R"({"/root": {"matte": true}})");
        // A child that inherited this parameter would be sent down the instancer road itself
        // instead of expanding the main archive.
        EXPECT_EQ(AiNodeLookUpUserParameter(child, "instancerArchive"), nullptr);
        EXPECT_EQ(AiNodeLookUpUserParameter(child, "someOtherParameter"), nullptr);
    }
    // Numbering starts at 0, so five children end at crowd_4.
    EXPECT_EQ(Find("crowd_5"), nullptr);
    // The children took the normal road over the main archive.
    ASSERT_NE(Find("crowd_0/root/mesh"), nullptr);
    // The rule was written for /root and shows up on the mesh below it, which proves that the
    // copied attributes take effect in the child's own expansion.
    EXPECT_TRUE(AiNodeGetBool(Find("crowd_0/root/mesh"), "matte"));
}

TEST_F(InstancerTest, AHolderWithoutOverrideParametersGivesChildrenNone)
{
    // With no prefix in the data string, the child's name is built from the holder's node name,
    // giving p_0.
    AtNode* holder = MakeHolder("p", "-filename " + WriteMainArchive());
    DeclareString(holder, "instancerArchive", WriteInstancerArchive());
    ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
    AtNode* child = Find("p_0");
    ASSERT_NE(child, nullptr);
    AtUserParamIterator* it = AiNodeGetUserParamIterator(child);
    // An iterator that is finished before its first step means the child has no user parameters at
    // all.
    EXPECT_TRUE(AiUserParamIteratorFinished(it));
    AiUserParamIteratorDestroy(it);
    // Without a prefix in the holder's data, the child's is appended.
    EXPECT_EQ(std::string(AiNodeGetStr(child, "data")), std::string(AiNodeGetStr(holder, "data")) + " -nameprefix p_0");
}

} // namespace
