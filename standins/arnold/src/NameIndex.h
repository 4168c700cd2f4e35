// Nodes by name, in one flat table (FlatTable). A slot holds a name's hash
// and the nodes that bear it, the one named last kept apart: a name is
// nearly always borne by one node, which then costs no allocation. The
// name's text is not copied: it is the last bearer's own (`AtNode::name`),
// so a node leaves the index before its name changes or it goes. Not
// thread-safe; the universe keeps one per shard, under the shard's lock.
// Hashes are `std::hash<std::string_view>` of the name, which equal
// `std::hash<std::string>` of the same text.
#pragma once

#include "FlatTable.h"
#include "Node.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace standin
{

class NameIndex
{
public:
   /// The node that took name last, or null.
   AtNode* Find(std::string_view name, size_t hash) const
   {
      const Slot* slot = m_table.find(hash, Matches{ name, hash });
      return slot ? slot->last : nullptr;
   }

   /// Makes node the newest bearer of its name (`node->name`, not empty).
   /// False when another node bears the name as well.
   bool Add(AtNode* node, size_t hash)
   {
      if (Slot* slot = m_table.find(hash, Matches{ node->name, hash }))
      {
         Forget(*slot, node);
         if (!slot->last)
         {
            slot->last = node;
            return true;
         }
         if (!slot->earlier)
            slot->earlier.reset(new std::vector<AtNode*>);
         slot->earlier->push_back(slot->last);
         slot->last = node;
         return false;
      }
      Slot& slot = m_table.add(hash);
      slot.hash = hash;
      slot.last = node;
      slot.earlier.reset();
      return true;
   }

   /// Forgets node as a bearer of its name (`node->name`); the node named
   /// before it becomes the one found.
   void Remove(AtNode* node, size_t hash)
   {
      Slot* slot = m_table.find(hash, Matches{ node->name, hash });
      if (!slot)
         return;
      Forget(*slot, node);
      if (!slot->last)
         m_table.erase(*slot);
   }

   size_t size() const { return m_table.size(); }

   /// Forgets everything without reading any node (they may be gone).
   void Clear() { m_table.clear(); }

private:
   struct Slot
   {
      size_t hash = 0;
      AtNode* last = nullptr; // null: never used; Erased(): a tombstone
      std::unique_ptr<std::vector<AtNode*>> earlier; // oldest first
   };

   static AtNode* Erased() { return reinterpret_cast<AtNode*>(uintptr_t(1)); }

   struct Traits
   {
      static bool Unused(const Slot& slot) { return slot.last == nullptr; }
      static bool Erased(const Slot& slot) { return slot.last == NameIndex::Erased(); }
      static void MarkErased(Slot& slot)
      {
         slot.last = NameIndex::Erased();
         slot.earlier.reset();
      }
      static size_t Hash(const Slot& slot) { return slot.hash; }
   };

   /// Whether a stored slot holds name: its newest bearer is live and named so.
   struct Matches
   {
      std::string_view name;
      size_t hash;
      bool operator()(const Slot& slot) const { return slot.hash == hash && slot.last->name == name; }
   };

   /// Removes node from the slot's bearers; the slot's last is null when
   /// none is left.
   static void Forget(Slot& slot, AtNode* node)
   {
      if (slot.earlier)
      {
         std::vector<AtNode*>& earlier = *slot.earlier;
         earlier.erase(std::remove(earlier.begin(), earlier.end(), node), earlier.end());
      }
      if (slot.last != node)
         return;
      slot.last = nullptr;
      if (slot.earlier && !slot.earlier->empty())
      {
         slot.last = slot.earlier->back();
         slot.earlier->pop_back();
      }
   }

   FlatTable<Slot, Traits> m_table;
};

} // namespace standin
