// Arrays: allocation, ownership, deep copy and bounds-checked access.
#include "TestSupport.h"

#include <cstring>

namespace
{

// Pins down how arrays are laid out, who owns their contents and what failed access returns. The
// plain tests build arrays directly and must destroy them themselves. The fixture at the end hands
// arrays to a polymesh node instead, which then frees them, so those tests destroy nothing.
TEST(ArrayTest, AllocateIsZeroFilledAndKeyMajor)
{
   AtArray* a = AiArrayAllocate(3, 2, AI_TYPE_FLOAT);
   ASSERT_NE(a, nullptr);
   EXPECT_EQ(a->nelements, 3u);
   EXPECT_EQ(a->nkeys, 2);
   EXPECT_EQ(a->type, AI_TYPE_FLOAT);
   for (AtUInt32 i = 0; i < 6; ++i)
      EXPECT_EQ(AiArrayGetFlt(a, i), 0.0f);
   const float key1[3] = { 4, 5, 6 };
   // With 3 elements per key, key 1 begins at flat index 1 * 3 = 3 and ends at 5, the two places
   // read below.
   EXPECT_TRUE(AiArraySetKey(a, 1, key1));
   EXPECT_EQ(static_cast<float*>(a->data)[3], 4.0f) << "key 1 follows key 0's elements";
   EXPECT_EQ(AiArrayGetFlt(a, 5), 6.0f);
   AiArrayDestroy(a);
}

TEST(ArrayTest, ConvertCopiesTheCallersBuffer)
{
   float buffer[4] = { 1, 2, 3, 4 };
   // Four floats make two points, (1, 2) and (3, 4). The later write to the buffer must not show
   // in the first.
   AtArray* a = AiArrayConvert(2, 1, AI_TYPE_POINT2, buffer);
   buffer[0] = 99;
   EXPECT_EQ(AiArrayGetPnt2(a, 0).x, 1.0f);
   EXPECT_EQ(AiArrayGetPnt2(a, 1).y, 4.0f);
   AiArrayDestroy(a);

   const char* strings[2] = { "one", "two" };
   AtArray* s = AiArrayConvert(2, 1, AI_TYPE_STRING, strings);
   EXPECT_STREQ(AiArrayGetStr(s, 1), "two");
   EXPECT_NE(AiArrayGetStr(s, 1), strings[1]) << "strings are copied";
   AiArrayDestroy(s);
}

TEST(ArrayTest, CopyIsDeep)
{
   AtArray* inner = AiArray(2, 1, AI_TYPE_INT, 1, 2);
   // Setting an array as an element passes its ownership on, so inner is never destroyed directly.
   AtArray* outer = AiArrayAllocate(1, 1, AI_TYPE_ARRAY);
   AiArraySetArray(outer, 0, inner);
   AtArray* names = AiArrayAllocate(2, 1, AI_TYPE_STRING);
   char text[8] = "first";
   AiArraySetStr(names, 0, text);
   std::strcpy(text, "xxxxx");
   EXPECT_STREQ(AiArrayGetStr(names, 0), "first") << "the array owns its strings";

   // Both copies are taken before the originals change, so an old value read from a copy proves
   // that nothing is shared.
   AtArray* outerCopy = AiArrayCopy(outer);
   AtArray* namesCopy = AiArrayCopy(names);
   AiArraySetInt(inner, 0, 100);
   AiArraySetStr(names, 0, "changed");
   EXPECT_EQ(AiArrayGetInt(AiArrayGetArray(outerCopy, 0), 0), 1);
   EXPECT_NE(AiArrayGetArray(outerCopy, 0), inner);
   EXPECT_STREQ(AiArrayGetStr(namesCopy, 0), "first");
   // Slot 1 was never set; it reads as null and has to stay null through the copy.
   EXPECT_EQ(AiArrayGetStr(namesCopy, 1), nullptr);
   AiArrayDestroy(outer); // frees inner too
   AiArrayDestroy(outerCopy);
   AiArrayDestroy(names);
   AiArrayDestroy(namesCopy);
}

TEST(ArrayTest, VarargsTakeEachTypeInItsPromotedForm)
{
   // C varargs promote float to double and bool to int, so AiArray must read the promoted type and
   // narrow it.
   AtArray* f = AiArray(2, 1, AI_TYPE_FLOAT, 0.5, 1.5);
   AtArray* c = AiArray(1, 1, AI_TYPE_RGB, AiColor(0.1f, 0.2f, 0.3f));
   AtArray* b = AiArray(2, 1, AI_TYPE_BOOLEAN, true, false);
   AtArray* s = AiArray(1, 1, AI_TYPE_STRING, "text");
   EXPECT_EQ(AiArrayGetFlt(f, 1), 1.5f);
   EXPECT_EQ(AiArrayGetRGB(c, 0).b, 0.3f);
   EXPECT_TRUE(AiArrayGetBool(b, 0));
   EXPECT_FALSE(AiArrayGetBool(b, 1));
   EXPECT_STREQ(AiArrayGetStr(s, 0), "text");
   for (AtArray* a : { f, c, b, s })
      AiArrayDestroy(a);
}

TEST(ArrayTest, OutOfRangeAndWrongTypeAccessLogsTheCallerAndYieldsZero)
{
   AtArray* a = AiArray(2, 1, AI_TYPE_FLOAT, 1.0, 2.0);
   AiStandinMessageCapture capture;
   // The array holds indices 0 and 1, so 2 is just past the end. This read, the set at 7, the two
   // reads of the wrong type and the null array log one error each, five in all.
   EXPECT_EQ(AiArrayGetFlt(a, 2), 0.0f);
   EXPECT_FALSE(AiArraySetFlt(a, 7, 3.0f));
   EXPECT_EQ(AiArrayGetRGB(a, 0).r, 0.0f);
   EXPECT_EQ(AiArrayGetStr(a, 0), nullptr);
   EXPECT_EQ(AiArrayGetFlt(nullptr, 0), 0.0f);
   std::vector<std::string> errors = capture.Lines(AI_LOG_ERRORS);
   // An assertion, because errors[0] is read next and must exist.
   ASSERT_EQ(errors.size(), 5u);
   EXPECT_NE(errors[0].find("ArrayTest.cpp:"), std::string::npos) << errors[0];
   EXPECT_NE(errors[0].find("out of range"), std::string::npos) << errors[0];
   EXPECT_EQ(AiArrayGetFlt(a, 1), 2.0f) << "the failed set changed nothing";
   AiArrayDestroy(a);
}

TEST(ArrayTest, IntegerAndPointKindsShareAccessors)
{
   AtArray* bytes = AiArrayAllocate(2, 1, AI_TYPE_BYTE);
   EXPECT_TRUE(AiArraySetUInt(bytes, 0, 300)); // kept modulo 256
   // 300 - 256 = 44. The byte is also written as unsigned and read as signed, showing that the
   // integer accessors mix.
   EXPECT_EQ(AiArrayGetInt(bytes, 0), 44);
   AtArray* points = AiArrayAllocate(1, 1, AI_TYPE_POINT);
   EXPECT_TRUE(AiArraySetVec(points, 0, AiVector(1, 2, 3)));
   EXPECT_EQ(AiArrayGetPnt(points, 0).z, 3.0f);
   AiArrayDestroy(bytes);
   AiArrayDestroy(points);
}

// AiNode returns null outside a session, so tests that need a node build on SessionTest.
class ArrayOwnershipTest : public SessionTest
{
};

TEST_F(ArrayOwnershipTest, NodeTakesOwnershipAndReplacesItsArray)
{
   AtNode* mesh = AiNode("polymesh");
   AtArray* first = AiArray(3, 1, AI_TYPE_UINT, 3, 4, 5);
   // From here the node owns the array; `first` stays usable only until another array replaces it.
   AiNodeSetArray(mesh, "nsides", first);
   EXPECT_EQ(AiNodeGetArray(mesh, "nsides"), first) << "the node keeps the caller's array";
   AiArraySetUInt(AiNodeGetArray(mesh, "nsides"), 0, 9); // callers edit it in place
   EXPECT_EQ(AiArrayGetUInt(first, 0), 9u);
   AiNodeSetArray(mesh, "nsides", AiArray(1, 1, AI_TYPE_UINT, 4)); // frees `first`
   EXPECT_EQ(AiNodeGetArray(mesh, "nsides")->nelements, 1u);
   // Setting the array the node already holds must not free it first, or the read below would
   // touch freed memory.
   AiNodeSetArray(mesh, "nsides", AiNodeGetArray(mesh, "nsides")); // the same array again is kept
   EXPECT_EQ(AiArrayGetUInt(AiNodeGetArray(mesh, "nsides"), 0), 4u);
   // Integer kinds convert to the parameter's element type.
   AiNodeSetArray(mesh, "nsides", AiArray(2, 1, AI_TYPE_BYTE, 3, 3));
   EXPECT_EQ(AiNodeGetArray(mesh, "nsides")->type, AI_TYPE_UINT);
   // The converted array is read through the unsigned accessor to show that the values survived
   // along with the type change.
   EXPECT_EQ(AiArrayGetUInt(AiNodeGetArray(mesh, "nsides"), 1), 3u);
}

} // namespace
