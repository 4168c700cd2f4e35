// A set of pointers in a flat table: no allocation per member, and a lookup
// reads one slot of the table and usually no other memory. Not thread-safe;
// the universe keeps one per shard, under the shard's lock.
#pragma once

#include "FlatTable.h"

#include <cstddef>
#include <cstdint>

namespace standin
{

class PointerSet
{
public:
   /// False when p was a member already. Null is never a member.
   bool insert(const void* p)
   {
      const uintptr_t key = reinterpret_cast<uintptr_t>(p);
      if (key <= kErased || Find(key))
         return false;
      m_table.add(key) = key;
      return true;
   }

   /// False when p was not a member.
   bool erase(const void* p)
   {
      uintptr_t* slot = Find(reinterpret_cast<uintptr_t>(p));
      if (!slot)
         return false;
      m_table.erase(*slot);
      return true;
   }

   bool contains(const void* p) const
   {
      return const_cast<PointerSet*>(this)->Find(reinterpret_cast<uintptr_t>(p)) != nullptr;
   }
   size_t size() const { return m_table.size(); }
   void clear() { m_table.clear(); }

private:
   static constexpr uintptr_t kEmpty = 0;
   static constexpr uintptr_t kErased = 1; // no object lies at address 1

   struct Traits
   {
      static bool Unused(uintptr_t slot) { return slot == kEmpty; }
      static bool Erased(uintptr_t slot) { return slot == kErased; }
      static void MarkErased(uintptr_t& slot) { slot = kErased; }
      static size_t Hash(uintptr_t slot) { return static_cast<size_t>(slot); }
   };

   uintptr_t* Find(uintptr_t key)
   {
      if (key <= kErased)
         return nullptr;
      return m_table.find(static_cast<size_t>(key), [key](uintptr_t slot) { return slot == key; });
   }

   FlatTable<uintptr_t, Traits> m_table;
};

} // namespace standin
