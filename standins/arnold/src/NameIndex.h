// Nodes by name, in one flat table (open addressing, linear probing). A slot
// holds a name's hash and the nodes that bear it, the one named last kept
// apart: a name is nearly always borne by one node, which then costs no
// allocation. The name's text is not copied: it is the last bearer's own
// (`AtNode::name`), so a node leaves the index before its name changes or it
// goes. Not thread-safe; the universe keeps one per shard, under the shard's
// lock. Hashes are `std::hash<std::string_view>` of the name, which equal
// `std::hash<std::string>` of the same text.
#pragma once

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
      const size_t i = FindSlot(name, hash);
      return i == m_slots.size() ? nullptr : m_slots[i].last;
   }

   /// Makes node the newest bearer of its name (`node->name`, not empty).
   /// False when another node bears the name as well.
   bool Add(AtNode* node, size_t hash)
   {
      size_t i = FindSlot(node->name, hash);
      if (i != m_slots.size())
      {
         Slot& slot = m_slots[i];
         Forget(slot, node);
         if (!slot.last)
         {
            slot.last = node;
            return true;
         }
         if (!slot.earlier)
            slot.earlier.reset(new std::vector<AtNode*>);
         slot.earlier->push_back(slot.last);
         slot.last = node;
         return false;
      }
      if ((m_used + 1) * 2 > m_slots.size())
         Rehash(m_slots.empty() ? kFirstSize : (m_size + 1) * 4);
      i = FreeSlot(hash);
      if (m_slots[i].last != Erased())
         ++m_used;
      m_slots[i].hash = hash;
      m_slots[i].last = node;
      m_slots[i].earlier.reset();
      ++m_size;
      return true;
   }

   /// Forgets node as a bearer of its name (`node->name`); the node named
   /// before it becomes the one found.
   void Remove(AtNode* node, size_t hash)
   {
      const size_t i = FindSlot(node->name, hash);
      if (i == m_slots.size())
         return;
      Slot& slot = m_slots[i];
      Forget(slot, node);
      if (slot.last)
         return;
      slot.last = Erased();
      slot.earlier.reset();
      --m_size;
   }

   size_t size() const { return m_size; }

   /// Forgets everything without reading any node (they may be gone).
   void Clear()
   {
      std::vector<Slot>().swap(m_slots);
      m_used = 0;
      m_size = 0;
   }

private:
   struct Slot
   {
      size_t hash = 0;
      AtNode* last = nullptr; // null: never used; Erased(): a tombstone
      std::unique_ptr<std::vector<AtNode*>> earlier; // oldest first
   };
   static constexpr size_t kFirstSize = 8;

   static AtNode* Erased() { return reinterpret_cast<AtNode*>(uintptr_t(1)); }

   /// Where the probe for hash starts. The shards take hashes by their low
   /// bits, so the table mixes all of them first.
   size_t Home(size_t hash) const
   {
      uint64_t h = hash;
      h ^= h >> 33;
      h *= 0xff51afd7ed558ccdull;
      h ^= h >> 33;
      return static_cast<size_t>(h) & (m_slots.size() - 1);
   }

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

   /// The slot of name, or m_slots.size().
   size_t FindSlot(std::string_view name, size_t hash) const
   {
      if (m_size == 0)
         return m_slots.size();
      for (size_t i = Home(hash);; i = (i + 1) & (m_slots.size() - 1))
      {
         const Slot& slot = m_slots[i];
         if (!slot.last)
            return m_slots.size();
         if (slot.last != Erased() && slot.hash == hash && slot.last->name == name)
            return i;
      }
   }

   /// An unused slot or a tombstone on the probe of hash.
   size_t FreeSlot(size_t hash) const
   {
      size_t i = Home(hash);
      while (m_slots[i].last && m_slots[i].last != Erased())
         i = (i + 1) & (m_slots.size() - 1);
      return i;
   }

   /// A table of at least `wanted` slots (a power of two) with the names and
   /// without tombstones.
   void Rehash(size_t wanted)
   {
      size_t size = kFirstSize;
      while (size < wanted)
         size *= 2;
      std::vector<Slot> old(size);
      old.swap(m_slots);
      m_used = m_size;
      for (Slot& slot : old)
      {
         if (!slot.last || slot.last == Erased())
            continue;
         m_slots[FreeSlot(slot.hash)] = std::move(slot);
      }
   }

   std::vector<Slot> m_slots;
   size_t m_used = 0; // slots not unused: names and tombstones
   size_t m_size = 0; // names
};

} // namespace standin
