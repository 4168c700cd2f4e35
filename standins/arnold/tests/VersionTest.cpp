// The running version and the compatibility test, with the override.
#include "TestSupport.h"

#include <cstdlib>

namespace
{

struct VersionCase
{
   const char* running; // null: no override
   const char* minor;
   bool compatible;
};

TEST(VersionTest, CompatibleWhenArchAndMajorMatchAndMinorIsReached)
{
   const VersionCase cases[] = {
      { nullptr, "13", true },   { nullptr, "14", false }, { "4.2.14.0", "13", true }, { "4.2.12.1", "13", false },
      { "4.3.0.0", "13", false }, { "5.0.1.0", "13", false }, { "garbage", "13", false },
   };
   for (const VersionCase& c : cases)
   {
      if (c.running)
         setenv(AI_STANDIN_VERSION_ENV, c.running, 1);
      else
         unsetenv(AI_STANDIN_VERSION_ENV);
      EXPECT_EQ(AiCheckAPIVersion("4", "2", c.minor), c.compatible) << (c.running ? c.running : "default") << " " << c.minor;
   }
   // The environment belongs to the whole process, so the override is removed before other tests
   // run.
   unsetenv(AI_STANDIN_VERSION_ENV);
}

TEST(VersionTest, GetVersionFillsTheParts)
{
   unsetenv(AI_STANDIN_VERSION_ENV);
   char arch[64], major[64], minor[64], fix[64];
   EXPECT_STREQ(AiGetVersion(arch, major, minor, fix), "4.2.13.6");
   EXPECT_STREQ(arch, "4");
   EXPECT_STREQ(major, "2");
   EXPECT_STREQ(minor, "13");
   EXPECT_STREQ(fix, "6");
   // Null may be passed for any part the caller doesn't need; the full string is still returned.
   EXPECT_STREQ(AiGetVersion(nullptr, nullptr, nullptr, nullptr), AI_VERSION);
   setenv(AI_STANDIN_VERSION_ENV, "4.1.3.3", 1);
   EXPECT_STREQ(AiGetVersion(nullptr, minor, nullptr, nullptr), "4.1.3.3");
   EXPECT_STREQ(minor, "1");
   unsetenv(AI_STANDIN_VERSION_ENV);
}

// Points are multiplied from the left, so in a product the left matrix acts first.
TEST(MatrixTest, RowVectorsCarryTranslationInTheLastRow)
{
   AtMatrix t, s, m, inv, back;
   AtVector move = AiVector(1, 2, 3), scale = AiVector(2, 2, 2);
   AiM4Translation(t, &move);
   AiM4Scaling(s, &scale);
   // The point (1,1,1) is scaled to (2,2,2) and then moved to (3,4,5). The opposite order would
   // give (4,6,8).
   AiM4Mult(m, s, t); // scale, then translate
   AtPoint p = AiPoint(1, 1, 1), out;
   AiM4PointByMatrixMult(&out, m, &p);
   EXPECT_EQ(out, AiPoint(3, 4, 5));
   AtVector v = AiVector(1, 0, 0), vo;
   AiM4VectorByMatrixMult(&vo, m, &v);
   EXPECT_EQ(vo, AiVector(2, 0, 0)) << "vectors ignore the translation";
   AiM4Invert(m, inv);
   AiM4Mult(back, m, inv);
   for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
         EXPECT_NEAR(back[r][c], r == c ? 1.0f : 0.0f, 1e-6f);
   AtMatrix rz;
   AiM4RotationZ(rz, 90);
   // The angle is in degrees: a quarter turn about Z takes the X axis onto Y. The comparison has a
   // tolerance because sine and cosine are rounded.
   AiM4VectorByMatrixMult(&vo, rz, &v);
   EXPECT_NEAR(vo.y, 1.0f, 1e-6f);
}

} // namespace
