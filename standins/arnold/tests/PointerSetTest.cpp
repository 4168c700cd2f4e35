// The flat pointer set that keeps the universe's live nodes.
#include <PointerSet.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace
{

const void* At(uintptr_t address)
{
   return reinterpret_cast<const void*>(address);
}

} // namespace

TEST(PointerSet, InsertEraseAndContainsAgreeWithAnOrderedSetThroughGrowthAndTombstones)
{
   standin::PointerSet set;
   std::set<uintptr_t> expected;
   EXPECT_FALSE(set.contains(nullptr));
   EXPECT_FALSE(set.insert(nullptr)) << "null is never a member";
   EXPECT_FALSE(set.erase(At(0x1000)));

   // Addresses at the steps of a node's size, as the allocator hands them
   // out, then many erased and some given out again (tombstones reused).
   uint64_t state = 12345;
   for (int round = 0; round < 20000; ++round)
   {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      const uintptr_t address = 0x7f0000000000ull + ((state >> 33) % 5000) * 320;
      const int action = static_cast<int>((state >> 20) % 3);
      if (action < 2)
         EXPECT_EQ(set.insert(At(address)), expected.insert(address).second) << round;
      else
         EXPECT_EQ(set.erase(At(address)), expected.erase(address) == 1) << round;
      ASSERT_EQ(set.size(), expected.size()) << round;
   }
   for (uintptr_t a = 0x7f0000000000ull; a < 0x7f0000000000ull + 5000 * 320; a += 320)
      EXPECT_EQ(set.contains(At(a)), expected.count(a) == 1);
   EXPECT_FALSE(set.contains(At(0x7f0000000000ull + 1))) << "an address between members";

   set.clear();
   EXPECT_EQ(set.size(), 0u);
   EXPECT_FALSE(set.contains(At(*expected.begin())));
   EXPECT_TRUE(set.insert(At(*expected.begin()))) << "usable again after clear";
}

TEST(PointerSet, EveryMemberErasedLeavesNothingAndTheTableStillTakesNewMembers)
{
   standin::PointerSet set;
   std::vector<uintptr_t> members;
   for (uintptr_t i = 1; i <= 1000; ++i)
      members.push_back(i * 64);
   for (uintptr_t m : members)
      EXPECT_TRUE(set.insert(At(m)));
   for (uintptr_t m : members)
      EXPECT_FALSE(set.insert(At(m))) << "a member only once";
   for (uintptr_t m : members)
      EXPECT_TRUE(set.erase(At(m)));
   EXPECT_EQ(set.size(), 0u);
   for (uintptr_t m : members)
      EXPECT_FALSE(set.contains(At(m)));
   // Inserting and erasing one address over and over fills no table with
   // tombstones: the lookups below would not end if it did.
   for (int i = 0; i < 100000; ++i)
   {
      EXPECT_TRUE(set.insert(At(0x4000 + 64 * (i % 7))));
      EXPECT_TRUE(set.erase(At(0x4000 + 64 * (i % 7))));
   }
   EXPECT_FALSE(set.contains(At(0x4000)));
   EXPECT_TRUE(set.insert(At(0x4000)));
   EXPECT_TRUE(set.contains(At(0x4000)));
}
