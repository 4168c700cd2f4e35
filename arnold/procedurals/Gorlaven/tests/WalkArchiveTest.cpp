// The walk over an archive: which objects reach their writer, with which
// transform samples, along the object path.

#include "MeshFixtures.h"

#include <Alembic/AbcCoreOgawa/All.h>

#include <algorithm>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

// /root (animated over frames 1 and 2)
//   mesh (face set fs) and copy, an instance of it
//   hidden (hidden transform) / inHidden
//   forced (hidden transform) / inForced
//   cam (camera), custom (unknown schema) / inCustom
//   still (transform without operations) / inStill
//   subd (subdivision surface)
// /other / inOther
std::string WriteWalkArchive()
{
    // ScratchPath supplies the place for the archive, and the same string is returned so that the
    // fixture can hand it to each Walk.
    const std::string path = ScratchPath("walk.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    const uint32_t frames = FrameSampling(archive);
    // Two samples, x = 1 and x = 2, one for each frame. They are the source of the two matrix keys
    // that the transform test expects on the shapes below root.
    OXform root = WriteXform(archive.getTop(), "root", {Translation(1, 0, 0), Translation(2, 0, 0)}, frames);
    OPolyMesh mesh = WriteMesh(root, "mesh", {Quad()}, 0, {{"fs", {0}}});
    root.addChildInstance(mesh, "copy");
    OXform hidden = WriteXform(root, "hidden");
    // In the archive, hidden and forced carry the same hidden flag. Only the forceVisible
    // attribute of the first test tells them apart, so keep the two branches alike.
    CreateVisibilityProperty(hidden, 0).set(kVisibilityHidden);
    WriteMesh(hidden, "inHidden", {Triangle()});
    OXform forced = WriteXform(root, "forced");
    CreateVisibilityProperty(forced, 0).set(kVisibilityHidden);
    WriteMesh(forced, "inForced", {Triangle()});
    CameraSample camera;
    OCamera(root, "cam").getSchema().set(camera);
    // The metadata names a schema that the walk does not know. This object is the source of the
    // two error lines that the first test expects, and the mesh below it must not be written.
    Alembic::AbcCoreAbstract::MetaData custom;
    custom.set("schema", "Custom_v1");
    OObject customObject(root, "custom", custom);
    WriteMesh(customObject, "inCustom", {Triangle()});
    // Having no operations, this transform adds no samples of its own, so the mesh below it should
    // still end up with the two keys of root.
    OXform still = WriteXform(root, "still");
    WriteMesh(still, "inStill", {Triangle()});
    WriteSubD(root, "subd", Quad());
    OXform other = WriteXform(archive.getTop(), "other");
    WriteMesh(other, "inOther", {Triangle()});
    return path;
}

class WalkArchiveTest : public WalkTest
{
protected:
    // The base fixture goes first because the nodes made here need what it sets up. With the
    // shutter running from 0 to 1, a walk at frame 1 reaches both samples of root, which gives the
    // key times 0 and 1 checked below.
    void SetUp() override
    {
        WalkTest::SetUp();
        path = WriteWalkArchive();
        AtNode* camera = MakeNode("persp_camera", "camera");
        AiNodeSetFlt(camera, "shutter_start", 0.0f);
        AiNodeSetFlt(camera, "shutter_end", 1.0f);
        AiNodeSetPtr(AiUniverseGetOptions(), "camera", camera);
    }

    // Returns the names in the order of collection, so a test that expects several must sort both
    // sides first.
    std::vector<std::string> Instances() const
    {
        std::vector<std::string> names;
        for (AtNode* node : CollectedOfType("ginstance"))
            names.push_back(AiNodeGetName(node));
        return names;
    }

    // Gives -1 when no node has the name, so a missing shape shows up as a failed comparison and
    // not as a null access.
    int MatrixKeys(const std::string& name) const
    {
        AtNode* node = AiNodeLookUpByName(name.c_str());
        return node ? AiNodeGetArray(node, "matrix")->nkeys : -1;
    }

    std::string path;
};

// Leaves out inHidden and inCustom. inForced belongs here only because the test that uses the list
// declares forceVisible for its parent.
const std::vector<std::string> kEverything = {"/root/mesh",           "/root/copy", "/root/forced/inForced",
                                              "/root/still/inStill", "/root/subd", "/other/inOther"};

TEST_F(WalkArchiveTest, WalkingFromTheTopVisitsEveryVisibleShape)
{
    DeclareString(holder, "attributes", R"({"/root/forced": {"forceVisible": true}})");
    // The empty string stands for leaving the option out, and "/" passes it explicitly. Both must
    // start at the top and give the same shapes.
    for (const char* objectPath : {"", "/"})
    {
        SCOPED_TRACE(objectPath);
        AiStandinMessageCapture capture;
        Walk(path, std::string("-frame 1") + (*objectPath ? " -objectpath /" : ""));
        std::vector<std::string> instances = Instances();
        std::vector<std::string> expected = kEverything;
        std::sort(instances.begin(), instances.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(instances, expected);
        const std::vector<std::string> errors = capture.Lines(AI_LOG_ERRORS);
        // An assertion, since the lines below index errors[1].
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0], "could not determine type of custom");
        EXPECT_NE(errors[1].find("custom has MetaData: "), std::string::npos);
        EXPECT_NE(errors[1].find("schema=Custom_v1"), std::string::npos);
        EXPECT_TRUE(capture.Lines(AI_LOG_WARNINGS).empty());
    }
}

TEST_F(WalkArchiveTest, TheObjectPathOpensOneBranch)
{
    struct Case
    {
        const char* objectPath;
        // An empty list means that nothing may be written: for names that do not exist, for a
        // hidden transform opened directly, and for a mesh below the unknown schema.
        std::vector<std::string> instances;
    } cases[] = {
        {"/root/mesh", {"/root/mesh"}},
        {"/root/still", {"/root/still/inStill"}},
        {"/root/copy", {"/root/copy"}},
        {"/root/x", {}},
        {"/nothing", {}},
        {"/root/hidden", {}},
        {"/root/custom/inCustom", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.objectPath);
        AiStandinMessageCapture capture;
        // The position in the table serves as name prefix, which keeps the nodes of the cases
        // apart: case 1 expects "1/root/still/inStill".
        Walk(path, std::string("-frame 1 -nameprefix ") + std::to_string(&c - cases) + " -objectpath " + c.objectPath);
        std::vector<std::string> expected;
        for (const std::string& name : c.instances)
            expected.push_back(std::to_string(&c - cases) + name);
        EXPECT_EQ(Instances(), expected);
        // The path through the unknown schema is exempt from the check for silence; every other
        // case, the missing names included, must log neither errors nor warnings.
        if (std::string(c.objectPath) != "/root/custom/inCustom")
        {
            EXPECT_TRUE(capture.Lines(AI_LOG_ERRORS | AI_LOG_WARNINGS).empty());
        }
    }
}

TEST_F(WalkArchiveTest, ShapesTakeTheSamplesOfTheTransformsAbove)
{
    Walk(path, "-frame 1 -objectpath /root");
    EXPECT_EQ(MatrixKeys("/root/mesh"), 2);
    EXPECT_EQ(MatrixKeys("/root/still/inStill"), 2);
    AtMatrix second;
    // Key 1 is the second sample. Translation sits in row 3 of the matrix, so [3][0] is x, and 2
    // comes from the second Translation of root.
    AiArrayGetMtx(AiNodeGetArray(AiNodeLookUpByName("/root/mesh"), "matrix"), 1, second);
    EXPECT_EQ(second[3][0], 2.0f);
    EXPECT_EQ(FloatValues(AiNodeLookUpByName("/root/mesh"), "transform_time_samples"),
              (std::vector<float>{0.0f, 1.0f}));

    // With transforms excluded a single key without translation remains. The prefix keeps these
    // names distinct from those of the first walk, so the lookups cannot find the older nodes.
    Walk(path, "-frame 1 -objectpath /root -excludexform -nameprefix x");
    EXPECT_EQ(MatrixKeys("x/root/mesh"), 1);
    AtMatrix only;
    AiArrayGetMtx(AiNodeGetArray(AiNodeLookUpByName("x/root/mesh"), "matrix"), 0, only);
    EXPECT_EQ(only[3][0], 0.0f);
}

TEST_F(WalkArchiveTest, AnInstanceIsWrittenUnderItsOwnNameAndSharesItsTargetsSource)
{
    Walk(path, "-frame 1 -objectpath /root");
    AtNode* mesh = AiNodeLookUpByName("/root/mesh");
    AtNode* copy = AiNodeLookUpByName("/root/copy");
    ASSERT_TRUE(mesh && copy);
    // Both instances must point at the very same source node, and the lookup below confirms that
    // no second source was made under the name of the copy.
    EXPECT_EQ(AiNodeGetPtr(copy, "node"), AiNodeGetPtr(mesh, "node"));
    EXPECT_EQ(AiNodeLookUpByName("/root/copy:src"), nullptr);
}

TEST_F(WalkArchiveTest, VisibilityOverridesReadTheShapesParent)
{
    struct Case
    {
        const char* attributes;
        bool meshWritten;
    } cases[] = {
        {R"({"/root/mesh": {"visibility": 0}})", true},
        {R"({"/root": {"visibility": 0}})", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.attributes);
        // A fresh holder per case drops the "attributes" declared for the case before.
        AiNodeDestroy(holder);
        holder = MakeProcedural("holder", "");
        DeclareString(holder, "attributes", c.attributes);
        const std::string prefix = std::to_string(&c - cases);
        Walk(path, "-frame 1 -objectpath /root/mesh -nameprefix " + prefix);
        EXPECT_EQ(AiNodeLookUpByName((prefix + "/root/mesh").c_str()) != nullptr, c.meshWritten);
    }
    // Subdivision surfaces take no visibility test.
    Walk(path, "-frame 1 -objectpath /root/subd -nameprefix s");
    // The holder still carries visibility 0 for /root from the last case, which kept the mesh out
    // but must not keep this surface out.
    EXPECT_NE(AiNodeLookUpByName("s/root/subd"), nullptr);
}

} // namespace
