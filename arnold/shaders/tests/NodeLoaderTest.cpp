// The library entry and the Tindral node type it declares.

#include "TindralSession.h"

#include <ai.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

TEST(NodeLoader, DeclaresTindralAtIndexZeroOnlyAndAlwaysWritesItsVersion)
{
    AtNodeLib first;
    // Zeroed memory lets the checks below tell a field that the loader wrote from one that it left
    // alone.
    std::memset(&first, 0, sizeof first);
    ASSERT_TRUE(LoadTindralRecord(0, &first));
    EXPECT_EQ(first.node_type, AI_NODE_SHADER);
    EXPECT_EQ(first.output_type, AI_TYPE_RGB);
    EXPECT_STREQ(first.name, "Tindral");
    EXPECT_NE(first.methods, nullptr);
    EXPECT_STREQ(first.version, "4.2.13.6");

    // The loader copies the version before it looks at the index, so a refused index still has the
    // version filled in, while the name keeps the null from the memset.
    for (int index : {1, 2, 7})
    {
        AtNodeLib other;
        std::memset(&other, 0, sizeof other);
        EXPECT_FALSE(LoadTindralRecord(index, &other)) << index;
        EXPECT_STREQ(other.version, "4.2.13.6") << index;
        EXPECT_EQ(other.name, nullptr) << index;
    }
}

// Gives the tests that need the node type registered a suite of their own on top of the shared
// session; the loader test above runs without one.
class TindralNodeType : public TindralSession
{
};

TEST_F(TindralNodeType, HasItsParametersDefaultsAndMetadata)
{
    const AtNodeEntry* entry = AiNodeEntryLookUp("Tindral");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(AiNodeEntryGetType(entry), AI_NODE_SHADER);
    EXPECT_EQ(AiNodeEntryGetOutputType(entry), AI_TYPE_RGB);
    EXPECT_STREQ(AiNodeEntryGetVersion(entry), "4.2.13.6");

    struct Expected
    {
        const char* name;
        int type;
    };
    // Arnold's own "name" parameter is expected first, followed by the three that Tindral
    // declares, in declaration order.
    const Expected parameters[] = {{"name", AI_TYPE_STRING}, {"file", AI_TYPE_STRING},
                                   {"shader", AI_TYPE_STRING}, {"shaderIn", AI_TYPE_RGB}};
    // A wrong count stops the test here, because the loop below indexes both the table and the
    // node entry up to four.
    ASSERT_EQ(AiNodeEntryGetNumParams(entry), 4);
    for (int i = 0; i < 4; ++i)
    {
        const AtParamEntry* param = AiNodeEntryGetParameter(entry, i);
        EXPECT_STREQ(AiParamGetName(param), parameters[i].name);
        EXPECT_EQ(AiParamGetType(param), parameters[i].type);
    }
    const AtParamValue* shaderIn = AiParamGetDefault(AiNodeEntryLookUpParameter(entry, "shaderIn"));
    EXPECT_EQ(shaderIn->RGB.r, 1.0f);
    EXPECT_EQ(shaderIn->RGB.g, 0.0f);
    EXPECT_EQ(shaderIn->RGB.b, 0.0f);
    EXPECT_STREQ(AiParamGetDefault(AiNodeEntryLookUpParameter(entry, "file"))->STR, "");

    // Both variables start at values other than the expected ones, so a lookup that leaves them
    // untouched cannot pass.
    int id = 0;
    bool hidden = false;
    EXPECT_TRUE(AiMetaDataGetInt(entry, nullptr, "maya.id", &id));
    EXPECT_EQ(id, 460082);
    EXPECT_TRUE(AiMetaDataGetBool(entry, nullptr, "maya.hide", &hidden));
    EXPECT_TRUE(hidden);
}

TEST_F(TindralNodeType, UnbuiltNodeShadesWithTheDefaultOfShaderIn)
{
    AtNode* look = MakeTindral("look", "", "");
    const AtRGB c = Evaluate(look);
    // Evaluation copies shaderIn straight to the output, so an unlinked node returns the declared
    // default bit for bit and needs no tolerance.
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_EQ(c.b, 0.0f);
}

} // namespace
