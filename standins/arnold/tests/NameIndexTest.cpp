// The flat table that keeps each shard of the universe's name index.
#include <NameIndex.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

size_t HashOf(const std::string& name)
{
   return std::hash<std::string_view>()(name);
}

// Nodes that are only named: the index reads nothing else of them.
struct Nodes
{
   std::vector<std::unique_ptr<AtNode>> all;
   AtNode* Make(const std::string& name)
   {
      all.emplace_back(new AtNode);
      all.back()->name = name;
      return all.back().get();
   }
};

} // namespace

TEST(NameIndex, ANameSharedByNodesFindsTheNewestAndFallsBackAsTheyLeave)
{
   standin::NameIndex index;
   Nodes nodes;
   AtNode* first = nodes.Make("shared");
   AtNode* second = nodes.Make("shared");
   AtNode* third = nodes.Make("shared");
   EXPECT_EQ(index.Find("shared", HashOf("shared")), nullptr);
   EXPECT_TRUE(index.Add(first, HashOf("shared")));
   EXPECT_FALSE(index.Add(second, HashOf("shared"))) << "the name has another bearer";
   EXPECT_FALSE(index.Add(third, HashOf("shared")));
   EXPECT_EQ(index.size(), 1u);
   EXPECT_EQ(index.Find("shared", HashOf("shared")), third);

   index.Remove(second, HashOf("shared")); // not the newest: nothing changes for lookups
   EXPECT_EQ(index.Find("shared", HashOf("shared")), third);
   index.Remove(third, HashOf("shared"));
   EXPECT_EQ(index.Find("shared", HashOf("shared")), first) << "the one named before";
   EXPECT_FALSE(index.Add(third, HashOf("shared")));
   EXPECT_FALSE(index.Add(third, HashOf("shared"))) << "named again, still newest and listed once";
   index.Remove(third, HashOf("shared"));
   EXPECT_EQ(index.Find("shared", HashOf("shared")), first);
   index.Remove(first, HashOf("shared"));
   EXPECT_EQ(index.Find("shared", HashOf("shared")), nullptr);
   EXPECT_EQ(index.size(), 0u);
   index.Remove(first, HashOf("shared")); // gone already: no effect
   EXPECT_TRUE(index.Add(second, HashOf("shared"))) << "a tombstone's name can be taken again";
   EXPECT_EQ(index.Find("shared", HashOf("shared")), second);
}

TEST(NameIndex, ManyNamesAgreeWithAMapThroughGrowthAndRemovalsAndEqualHashes)
{
   standin::NameIndex index;
   Nodes nodes;
   std::map<std::string, AtNode*> expected;
   std::vector<AtNode*> named;
   for (int i = 0; i < 3000; ++i)
   {
      // Long names, as the procedural makes them, short ones, and names
      // given one hash on purpose (as if they collided).
      const std::string name = i % 3 ? "bench_/group" + std::to_string(i % 97) + "/xform_" + std::to_string(i) + "/mesh"
                                     : std::to_string(i);
      AtNode* node = nodes.Make(name);
      const size_t hash = i % 10 == 0 ? size_t(42) : HashOf(name);
      EXPECT_TRUE(index.Add(node, hash)) << name;
      expected[name] = node;
      named.push_back(node);
   }
   EXPECT_EQ(index.size(), expected.size());
   for (size_t i = 0; i < named.size(); i += 2)
   {
      const size_t hash = i % 10 == 0 ? size_t(42) : HashOf(named[i]->name);
      index.Remove(named[i], hash);
      expected.erase(named[i]->name);
   }
   EXPECT_EQ(index.size(), expected.size());
   for (size_t i = 0; i < named.size(); ++i)
   {
      const std::string& name = named[i]->name;
      const size_t hash = i % 10 == 0 ? size_t(42) : HashOf(name);
      const auto it = expected.find(name);
      EXPECT_EQ(index.Find(name, hash), it == expected.end() ? nullptr : it->second) << name;
   }
   EXPECT_EQ(index.Find("bench_/nothing", HashOf("bench_/nothing")), nullptr);
   index.Clear();
   EXPECT_EQ(index.size(), 0u);
   EXPECT_EQ(index.Find(named[1]->name, HashOf(named[1]->name)), nullptr);
}
