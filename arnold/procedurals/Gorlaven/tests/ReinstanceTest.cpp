// Re-instancing what an earlier holder with the same cache key emitted:
// "ginstance" copies of its visible shapes and fresh copies of its lights,
// named under the new holder's prefix, without reading the archive again.

#include "RoadFixtures.h"

#include "walk/ArchiveRoads.h"
#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <cstdio>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

// Builds one matrix element with two motion keys, each a pure translation along x. The keys live
// on the stack, so the returned array has to be a converted copy that outlives this call.
// AiM4Translation puts the offset in row 3, so element [3][0] of key 1 reads x1.
AtArray* TwoKeyMatrix(float x0, float x1)
{
    AtMatrix keys[2];
    const AtVector t0 = {x0, 0, 0}, t1 = {x1, 0, 0};
    AiM4Translation(keys[0], &t0);
    AiM4Translation(keys[1], &t1);
    return AiArrayConvert(1, 2, AI_TYPE_MATRIX, keys);
}

// Names come back in the collector's own order, so comparing the whole list checks which nodes
// were emitted, how many, and in what sequence.
std::vector<std::string> CollectedNames(NodeCollector& collector)
{
    std::vector<std::string> names;
    for (int i = 0; i < collector.GetNumNodes(); ++i)
        names.push_back(AiNodeGetName(collector.GetNode(i)));
    return names;
}

class ReinstanceTest : public RoadTest
{
};

// Runs the re-instancing step on a hand-made cache list, with no archive or holder involved. Odd,
// non-default looking values are set on the sources so that a parameter the copy fails to take
// over shows up as a mismatch.
TEST_F(ReinstanceTest, ShapesBecomeInstancesAndLightsCopiesUnderThePrefix)
{
    // The cached shape is itself an instance of this mesh. That lets the test tell whether a copy
    // points at the cached node or at what that node points to.
    AtNode* source = MakeNode("polymesh", "chars:/body/mesh:src");
    AtNode* shape = MakeNode("ginstance", "chars:/body/mesh");
    AiNodeSetPtr(shape, "node", source);
    AiNodeSetArray(shape, "matrix", TwoKeyMatrix(1, 2));
    AiNodeSetByte(shape, "visibility", 3);
    AiNodeSetByte(shape, "sidedness", 1);
    AiNodeSetBool(shape, "matte", true);
    AiNodeSetBool(shape, "opaque", false);
    AiNodeSetArray(shape, "deform_time_samples", AiArray(2, 1, AI_TYPE_FLOAT, 0.0f, 1.0f));
    AiNodeSetArray(shape, "transform_time_samples", AiArray(2, 1, AI_TYPE_FLOAT, -0.25f, 0.25f));
    // User parameters are declared on the shape and on the light to show that they are not carried
    // over: looking up "look" on either copy must give null.
    AiNodeDeclare(shape, "look", "constant STRING");
    AiNodeSetStr(shape, "look", "red");

    // This node is neither a shape nor a light. It sits in the cache list between the two, yet the
    // expected names below hold two entries, so it must be passed over.
    AtNode* filter = MakeNode("utility", "gobo");
    AtNode* light = MakeNode("spot_light", "chars:/body/key");
    AiNodeSetArray(light, "matrix", TwoKeyMatrix(5, 6));
    AiNodeSetRGB(light, "color", 0.1f, 0.2f, 0.3f);
    AiNodeSetFlt(light, "intensity", 7);
    AiNodeSetInt(light, "samples", 4);
    AiNodeSetInt(light, "decay_type", 0);
    AiNodeSetBool(light, "cast_shadows", false);
    AiNodeSetPnt(light, "position", 1, 2, 3);
    AiNodeSetVec(light, "up", 0, 0, 1);
    AtArray* filters = AiArrayAllocate(1, 1, AI_TYPE_NODE);
    AiArraySetPtr(filters, 0, filter);
    AiNodeSetArray(light, "filters", filters);
    AiNodeDeclare(light, "look", "constant STRING");

    // Each cache entry pairs a node with its matrix array, and the order of the entries is the
    // order in which the copies are expected.
    const CachedNodeList cached = {{shape, AiNodeGetArray(shape, "matrix")},
                                   {filter, AiNodeGetArray(filter, "matrix")},
                                   {light, AiNodeGetArray(light, "matrix")}};
    // With an empty prefix the separator is still written, so the copy is named
    // "/chars:/body/mesh" and does not clash with the cached "chars:/body/mesh" in the same
    // universe.
    for (const char* prefix : {"crowd1", ""})
    {
        SCOPED_TRACE(prefix);
        ProcArgs args(("-nameprefix " + std::string(prefix)).c_str());
        // Setting the field directly keeps the empty case independent of how a flag with no value
        // after it is parsed.
        args.nameprefix = prefix;
        NodeCollector collector(nullptr, nullptr);
        args.nodeCollector = &collector;
        ReinstanceCachedNodes(cached, args);
        // The collector is declared after args and so is destroyed before it. Clearing the pointer
        // keeps args from holding a dangling one while it is torn down.
        args.nodeCollector = nullptr;
        const std::string p = prefix;
        ASSERT_EQ(CollectedNames(collector), (std::vector<std::string>{p + "/chars:/body/mesh", p + "/chars:/body/key"}));

        AtNode* copy = collector.GetNode(0);
        EXPECT_TRUE(AiNodeIs(copy, "ginstance"));
        EXPECT_EQ(AiNodeGetPtr(copy, "node"), shape);
        // The copy carries a full matrix of its own. Inheriting the transform of the instanced
        // node as well would apply the placement twice.
        EXPECT_FALSE(AiNodeGetBool(copy, "inherit_xform"));
        EXPECT_EQ(AiNodeGetByte(copy, "visibility"), 3);
        EXPECT_EQ(AiNodeGetByte(copy, "sidedness"), 1);
        EXPECT_TRUE(AiNodeGetBool(copy, "matte"));
        EXPECT_FALSE(AiNodeGetBool(copy, "opaque"));
        // Arrays are the copy's own, with the same values.
        const char* const arrays[] = {"matrix", "deform_time_samples", "transform_time_samples"};
        for (const char* array : arrays)
        {
            SCOPED_TRACE(array);
            const AtArray* mine = AiNodeGetArray(copy, array);
            const AtArray* theirs = AiNodeGetArray(shape, array);
            ASSERT_NE(mine, nullptr);
            EXPECT_NE(mine, theirs);
            EXPECT_EQ(mine->nkeys, theirs->nkeys);
            // Matrix arrays cannot be read back float by float through this helper, so their
            // values are checked separately after the loop.
            if (std::string(array) != "matrix")
            {
                EXPECT_EQ(Floats(mine), Floats(theirs));
            }
        }
        AtMatrix second;
        // With one element per key, flat index 1 is the second motion key, which TwoKeyMatrix(1,
        // 2) placed at x = 2.
        AiArrayGetMtx(AiNodeGetArray(copy, "matrix"), 1, second);
        EXPECT_EQ(second[3][0], 2.0f);
        EXPECT_EQ(AiNodeLookUpUserParameter(copy, "look"), nullptr);

        AtNode* lightCopy = collector.GetNode(1);
        EXPECT_TRUE(AiNodeIs(lightCopy, "spot_light"));
        EXPECT_NE(lightCopy, light);
        const AtRGB color = AiNodeGetRGB(lightCopy, "color");
        EXPECT_EQ(color.g, 0.2f);
        EXPECT_EQ(AiNodeGetFlt(lightCopy, "intensity"), 7.0f);
        EXPECT_EQ(AiNodeGetInt(lightCopy, "samples"), 4);
        EXPECT_EQ(AiNodeGetInt(lightCopy, "decay_type"), 0);
        EXPECT_FALSE(AiNodeGetBool(lightCopy, "cast_shadows"));
        EXPECT_EQ(AiNodeGetPnt(lightCopy, "position").y, 2.0f);
        EXPECT_EQ(AiNodeGetVec(lightCopy, "up").z, 1.0f);
        const AtArray* copiedFilters = AiNodeGetArray(lightCopy, "filters");
        ASSERT_NE(copiedFilters, nullptr);
        // The array must be a new one, while the filter it points to stays shared: the filter node
        // itself is not duplicated.
        EXPECT_NE(copiedFilters, filters);
        EXPECT_EQ(AiArrayGetPtr(copiedFilters, 0), filter);
        const AtArray* matrix = AiNodeGetArray(lightCopy, "matrix");
        ASSERT_NE(matrix, nullptr);
        EXPECT_NE(matrix, AiNodeGetArray(light, "matrix"));
        EXPECT_EQ(matrix->nkeys, 2);
        EXPECT_EQ(AiNodeLookUpUserParameter(lightCopy, "look"), nullptr);
    }
}

// /root (xform) / mesh (triangle), key (point light)
std::string WriteSceneArchive(const std::string& path)
{
    // The archive is complete once this object and the writers below it are destroyed, which
    // happens as the function returns. Callers may open the path after that.
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OXform root(archive.getTop(), "root");
    XformSample move;
    // This offset is on the parent, not on the light, so finding 3 in a light's matrix later
    // proves that the parent transform was included.
    move.setTranslation(V3d(0, 3, 0));
    root.getSchema().set(move);
    OPolyMesh mesh(root, "mesh");
    const V3f points[3] = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(0, 1, 0)};
    const int32_t indices[3] = {0, 1, 2};
    const int32_t counts[1] = {3};
    mesh.getSchema().set(OPolyMeshSchema::Sample(V3fArraySample(points, 3), Int32ArraySample(indices, 3),
                                                 Int32ArraySample(counts, 1)));
    OLight light(root, "key");
    light.getSchema().setCameraSample(CameraSample());
    // The test below expects a light with this value to be emitted as a point_light.
    OInt32GeomParam type(light.getSchema().getArbGeomParams(), "light_type", false, kConstantScope, 1);
    const int32_t one[1] = {1};
    type.set(OInt32GeomParam::Sample(Int32ArraySample(one, 1), kConstantScope));
    return path;
}

// The first expansion fills the cache from the file. The file is then deleted, so the second
// holder can succeed just by using what the first one left behind.
TEST_F(ReinstanceTest, ASecondHolderWithTheSameKeyNeverOpensTheArchive)
{
    const std::string archive = WriteSceneArchive(ScratchPath("scene.abc"));
    const std::string data = " -filename " + archive + " -frame 1";
    // Both holders share this data apart from the prefix. The second one must still hit the cache,
    // so the prefix must not be part of the cache key.
    MakeHolder("first", "-nameprefix a" + data);
    ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
    ASSERT_NE(Find("a/root/mesh"), nullptr);
    ASSERT_NE(Find("a/root/key"), nullptr);

    ASSERT_EQ(std::remove(archive.c_str()), 0);
    MakeHolder("second", "-nameprefix b" + data);
    AiStandinMessageCapture capture;
    ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
    EXPECT_TRUE(Lines(capture, AI_LOG_ERRORS).empty());
    EXPECT_EQ(CountLines(capture, AI_LOG_DEBUG, "Found cache of size 2"), 1u);
    EXPECT_EQ(CountLines(capture, AI_LOG_DEBUG, "got 2 nodes"), 1u);
    // The new prefix goes in front of the complete cached name, so the first holder's "a" stays
    // inside: "b" + "/" + "a/root/mesh".
    EXPECT_EQ(TypeOf("b/a/root/mesh"), "ginstance");
    EXPECT_EQ(AiNodeGetPtr(Find("b/a/root/mesh"), "node"), Find("a/root/mesh"));
    EXPECT_EQ(TypeOf("b/a/root/key"), "point_light");
    AtMatrix matrix;
    AiNodeGetMatrix(Find("b/a/root/key"), "matrix", matrix);
    // Row 3, column 1 is the y translation, here the 3 set on the root transform.
    EXPECT_EQ(matrix[3][1], 3.0f);
}

} // namespace
