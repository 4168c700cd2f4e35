// The shader translator: Quenmar attributes to Tindral's "file" and "shader"
// and to typed user parameters.

#include "QuenmarNode.h"

#include <MayaStandin.h>
#include <MtoaSession.h>
#include <ai.h>
#include <ai_standin_testing.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
class TindralTranslator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        ASSERT_TRUE(QuenmarNode::Register());
        m_session.reset(new mtoastandin::Session);
        // The shader library provides the Tindral node type.
        AiLoadPlugins(PIPELINE_PLUGIN_DIR "/Lumbrix.so");
        ASSERT_NE(AiNodeEntryLookUp("Tindral"), nullptr);
        std::string error;
        ASSERT_TRUE(m_session->LoadExtension(PIPELINE_PLUGIN_DIR "/TindralTranslator.so", &error)) << error;
    }
    void TearDown() override
    {
        m_session.reset();
        mayatest::resetAll();
    }
    std::unique_ptr<mtoastandin::Session> m_session;
};
} // namespace

TEST_F(TindralTranslator, FileAndShaderComeFromTwoAttributes)
{
    MObject node = mayatest::createNode("Quenmar", "look1");
    ASSERT_TRUE(mayatest::findPlug(node, "shader").setString("$LIB/looks.abc"));
    ASSERT_TRUE(mayatest::findPlug(node, "shaderFrom").setString("car_paint"));
    m_session->ExportScene();
    AtNode* tindral = m_session->ArnoldNode(node);
    ASSERT_NE(tindral, nullptr);
    EXPECT_STREQ(AiNodeEntryGetName(AiNodeGetNodeEntry(tindral)), "Tindral");
    EXPECT_STREQ(AiNodeGetStr(tindral, "file"), "$LIB/looks.abc") << "the path as Maya holds it";
    EXPECT_STREQ(AiNodeGetStr(tindral, "shader"), "car_paint");
    EXPECT_FALSE(mayatest::findPlug(node, "aiUserOptions").isNull()) << "the common attributes were added";
}

TEST_F(TindralTranslator, TypeChoiceTable)
{
    MObject node = mayatest::createNode("Quenmar", "typed1");
    MObject upstream = mayatest::createNode("Quenmar", "upstream1");
    ASSERT_TRUE(mayatest::connectAttr("upstream1.roughness", "typed1.weight"));
    AiStandinMessageCapture capture;
    m_session->ExportNode(node);
    AtNode* tindral = m_session->ArnoldNode(node);
    ASSERT_NE(tindral, nullptr);
    struct Case
    {
        const char* name;
        int type;
    };
    const Case cases[] = {
        {"roughness", AI_TYPE_FLOAT}, {"weight", AI_TYPE_NODE},     {"tint", AI_TYPE_RGB},
        {"direction", AI_TYPE_VECTOR}, {"offset2", AI_TYPE_POINT2}, {"flag", AI_TYPE_BOOLEAN},
        {"count", AI_TYPE_INT},       {"level", AI_TYPE_BYTE},      {"cells", AI_TYPE_BYTE},
        {"label", AI_TYPE_STRING},    {"samples", AI_TYPE_FLOAT},   {"placement", AI_TYPE_BYTE},
        {"mode", AI_TYPE_BYTE},
    };
    for (const Case& c : cases) {
        const AtUserParamEntry* entry = AiNodeLookUpUserParameter(tindral, c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(AiUserParamGetType(entry), c.type) << c.name;
        EXPECT_EQ(AiUserParamGetCategory(entry), AI_USERDEF_CONSTANT) << c.name;
    }
    EXPECT_FLOAT_EQ(AiNodeGetFlt(tindral, "roughness"), 0.25f);
    EXPECT_FLOAT_EQ(AiNodeGetRGB(tindral, "tint").g, 0.2f);
    EXPECT_EQ(AiNodeGetInt(tindral, "count"), 3);
    EXPECT_EQ(AiNodeGetPtr(tindral, "weight"), m_session->ArnoldNode(upstream)) << "the connected node";

    int unsupported = 0;
    for (const std::string& line : capture.Lines(AI_LOG_ERRORS))
        unsupported += line == "[mtoa.translator]  Unsupported user attribute type";
    // The three-integer attribute, once on each Quenmar node exported: this
    // one and the upstream node its connection exports.
    EXPECT_EQ(unsupported, 2);

    // Compound children, excluded names and the attributes given to
    // "file" and "shader" are never user parameters.
    for (const char* absent : {"tintR", "tintG", "direction0", "shader", "shaderFrom", "outColor", "message",
                               "caching", "nodeState", "isHistoricallyInteresting", "binMembership",
                               "aiUserOptions"})
        EXPECT_EQ(AiNodeLookUpUserParameter(tindral, absent), nullptr) << absent;
}

TEST_F(TindralTranslator, ASecondExportDeclaresNothingNew)
{
    MObject node = mayatest::createNode("Quenmar", "again1");
    m_session->ExportNode(node);
    AtNode* tindral = m_session->ArnoldNode(node);
    ASSERT_NE(tindral, nullptr);
    auto countUserParameters = [&]() {
        int count = 0;
        AtUserParamIterator* it = AiNodeGetUserParamIterator(tindral);
        while (!AiUserParamIteratorFinished(it)) {
            AiUserParamIteratorGetNext(it);
            ++count;
        }
        AiUserParamIteratorDestroy(it);
        return count;
    };
    const int before = countUserParameters();
    ASSERT_TRUE(mayatest::findPlug(node, "roughness").setFloat(0.75f));
    ASSERT_TRUE(m_session->Update(node));
    EXPECT_EQ(countUserParameters(), before);
    EXPECT_FLOAT_EQ(AiNodeGetFlt(tindral, "roughness"), 0.75f);
}
