// Links: whole outputs, output and input components, array elements.
#include "TestSupport.h"

namespace
{

// Connects shader outputs to inputs and checks what the link queries report. SetUp first lets
// SessionTest open the session, then builds an RGBA image as source, a standard shader as target
// and a camera. An input may be a whole parameter, one component or an array element, and the
// component returned by AiNodeGetLink is that of the output, not of the input.
class LinkTest : public SessionTest
{
protected:
   void SetUp() override
   {
      SessionTest::SetUp();
      source = AiNode("image"); // RGBA output
      AiNodeSetStr(source, "name", "src");
      target = AiNode("standard");
      AiNodeSetStr(target, "name", "dst");
      camera = AiNode("persp_camera");
   }
   AtNode* source = nullptr;
   AtNode* target = nullptr;
   AtNode* camera = nullptr;
};

// One link to make. base is the parameter that input belongs to, and comp the output component
// expected back, -1 for the whole output.
struct LinkCase
{
   const char* output;
   const char* input;
   const char* base;
   int comp;
};

TEST_F(LinkTest, EachKindOfLinkIsReportedOnItsInputAndItsParameter)
{
   const LinkCase cases[] = {
      { "", "Kd_color", "Kd_color", -1 }, { "r", "Kd", "Kd", 0 },           { "a", "Ks", "Ks", 3 },
      { "", "Ks_color.g", "Ks_color", -1 }, { "b", "Kr_color.r", "Kr_color", 2 },
   };
   for (const LinkCase& c : cases)
   {
      ASSERT_TRUE(AiNodeLinkOutput(source, c.output, target, c.input)) << c.input;
      EXPECT_TRUE(AiNodeIsLinked(target, c.input)) << c.input;
      EXPECT_TRUE(AiNodeIsLinked(target, c.base)) << c.input;
      // 42 is no valid component, so a call that does not write comp is caught.
      int comp = 42;
      EXPECT_EQ(AiNodeGetLink(target, c.input, &comp), source) << c.input;
      EXPECT_EQ(comp, c.comp) << c.input;
      if (std::string(c.input) != c.base)
      {
         EXPECT_EQ(AiNodeGetLink(target, c.base), nullptr) << "a component link is not the whole input";
      }
      // Once the only link below the parameter is gone, the parameter itself must count as
      // unlinked too.
      EXPECT_TRUE(AiNodeUnlink(target, c.input));
      EXPECT_FALSE(AiNodeIsLinked(target, c.base)) << c.input;
   }
}

TEST_F(LinkTest, LinksIntoArrayElements)
{
   AtNode* quad = AiNode("quad_light");
   ASSERT_TRUE(AiNodeLink(source, "vertices[2]", quad));
   // The parameter counts as linked through one of its elements, while a sibling element does not.
   EXPECT_TRUE(AiNodeIsLinked(quad, "vertices"));
   EXPECT_EQ(AiNodeGetLink(quad, "vertices[2]"), source);
   EXPECT_FALSE(AiNodeIsLinked(quad, "vertices[1]"));
   // "vert" is a prefix of the parameter name, not the parameter.
   EXPECT_FALSE(AiNodeIsLinked(quad, "vert"));
}

TEST_F(LinkTest, LinkingWholeOutputsReplacesTheLink)
{
   AtNode* other = AiNode("flat");
   ASSERT_TRUE(AiNodeLink(source, "Kd_color", target));
   ASSERT_TRUE(AiNodeLink(other, "Kd_color", target));
   EXPECT_EQ(AiNodeGetLink(target, "Kd_color"), other);
}

struct BadLink
{
   const char* label;
   bool nullSource;
   bool nullTarget;
   const char* output;
   const char* input;
};

TEST_F(LinkTest, ImpossibleLinksFailWithAWarning)
{
   const BadLink cases[] = {
      { "node parameter", false, false, "", "filtermap" },
      { "null source", true, false, "", "Kd" },
      { "null target", false, true, "", "Kd" },
      { "unknown input", false, false, "", "no_such" },
      { "bad output component", false, false, "q", "Kd" },
      { "component the input lacks", false, false, "", "Kd_color.x" },
      { "element of a non-array", false, false, "", "Kd[0]" },
   };
   for (const BadLink& c : cases)
   {
      AiStandinMessageCapture capture;
      // filtermap belongs to the camera, so that case fails for the type of its parameter and not
      // because the name is unknown.
      AtNode* dst = std::string(c.input) == "filtermap" ? camera : target;
      EXPECT_FALSE(AiNodeLinkOutput(c.nullSource ? nullptr : source, c.output, c.nullTarget ? nullptr : dst, c.input))
         << c.label;
      EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 1u) << c.label;
   }
   AtNode* options = AiUniverseGetOptions();
   AiStandinMessageCapture capture;
   EXPECT_FALSE(AiNodeLink(source, "camera", options)) << "NODE parameter";
   EXPECT_FALSE(AiNodeLink(AiNode("polymesh"), "Kd", target)) << "a shape has no output";
   ASSERT_TRUE(AiNodeDeclare(target, "handle", "constant POINTER"));
   EXPECT_FALSE(AiNodeLink(source, "handle", target)) << "POINTER parameter";
   // One for each refused link; the declaration of handle in between must add none.
   EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 3u);
   EXPECT_FALSE(AiNodeIsLinked(target, "Kd"));
}

} // namespace
