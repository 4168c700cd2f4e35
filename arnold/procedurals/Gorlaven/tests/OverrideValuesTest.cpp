// Override values that fit no parameter, on every kind of shape: the
// holder expands, the value is skipped with one warning naming the parameter
// and the object, and the other overrides still apply.

#include "RoadFixtures.h"

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

#include <string>
#include <vector>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

// /mesh (polygon mesh), /subd, /curves (one linear curve), /points.
std::string WriteEveryShapeKind()
{
    const std::string path = ScratchPath("shapes.abc");
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    const std::vector<V3f> quad = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(1, 1, 0), V3f(0, 1, 0)};
    const std::vector<int32_t> indices = {0, 1, 2, 3};
    const std::vector<int32_t> counts = {4};
    OPolyMesh mesh(archive.getTop(), "mesh");
    mesh.getSchema().set(
        OPolyMeshSchema::Sample(V3fArraySample(quad), Int32ArraySample(indices), Int32ArraySample(counts)));
    OSubD subd(archive.getTop(), "subd");
    subd.getSchema().set(OSubDSchema::Sample(V3fArraySample(quad), Int32ArraySample(indices), Int32ArraySample(counts)));
    OCurves curves(archive.getTop(), "curves");
    curves.getSchema().set(OCurvesSchema::Sample(V3fArraySample(quad), Int32ArraySample(counts), kLinear));
    OPoints points(archive.getTop(), "points");
    const std::vector<uint64_t> ids = {0, 1, 2, 3};
    points.getSchema().set(OPointsSchema::Sample(V3fArraySample(quad), UInt64ArraySample(ids)));
    return path;
}

size_t Count(const std::vector<std::string>& lines, const std::string& object, const std::string& param)
{
    size_t count = 0;
    for (const std::string& line : lines)
        count += line.find(object) != std::string::npos && line.find("\"" + param + "\"") != std::string::npos;
    return count;
}

class OverrideValuesTest : public RoadTest
{
};

TEST_F(OverrideValuesTest, AValueThatFitsNoParameterIsSkippedWithOneWarningOnEveryShapeKind)
{
    const std::string archive = WriteEveryShapeKind();
    AtNode* holder = MakeHolder("holder", "-filename " + archive + " -frame 1");
    DeclareString(holder, "attributes", R"({"*": {
        "id": 99999999999,
        "subdiv_iterations": 99999999999,
        "mode": 99999999999,
        "min_pixel_width": 1e300,
        "sss_setname": "skin",
        "matte": true
    }})");
    AiStandinMessageCapture capture;
    ASSERT_EQ(ExpandHolders(), AI_SUCCESS);
    const std::vector<std::string> warnings = capture.Lines(AI_LOG_WARNINGS);

    struct Case
    {
        const char* object;
        std::vector<const char*> sourceParams; // skipped on the shared source node
    } cases[] = {
        {"/mesh", {"subdiv_iterations"}},
        {"/subd", {"subdiv_iterations"}},
        {"/curves", {"mode", "min_pixel_width"}},
        {"/points", {"mode", "min_pixel_width"}},
    };
    size_t expected = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.object);
        AtNode* instance = Find(c.object);
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(AiNodeGetInt(instance, "id"), 0);
        EXPECT_TRUE(AiNodeGetBool(instance, "matte"));
        EXPECT_EQ(Count(warnings, c.object, "id"), 1u);
        ++expected;
        const AtNode* source = static_cast<const AtNode*>(AiNodeGetPtr(instance, "node"));
        ASSERT_NE(source, nullptr);
        for (const char* param : c.sourceParams)
        {
            EXPECT_EQ(Count(warnings, c.object, param), 1u) << param;
            ++expected;
        }
        if (AiNodeIs(source, "polymesh"))
        {
            EXPECT_EQ(AiNodeGetByte(source, "subdiv_iterations"), 1);
            EXPECT_STREQ(AiNodeGetStr(source, "sss_setname"), "skin");
        }
        else
        {
            EXPECT_EQ(AiNodeGetInt(source, "mode"), 0);
            EXPECT_EQ(AiNodeGetFlt(source, "min_pixel_width"), 0.0f);
        }
    }
    EXPECT_EQ(warnings.size(), expected);
    EXPECT_TRUE(capture.Lines(AI_LOG_ERRORS).empty());
}

} // namespace
