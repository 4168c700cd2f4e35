// A set of pointers in one flat table (open addressing, linear probing): no
// allocation per member, and a lookup reads one slot of the table and
// usually no other memory. Not thread-safe; the universe keeps one per
// shard, under the shard's lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace standin
{

class PointerSet
{
public:
   /// False when p was a member already. Null is never a member.
   bool insert(const void* p)
   {
      const uintptr_t key = reinterpret_cast<uintptr_t>(p);
      if (key <= kErased)
         return false;
      if ((m_used + 1) * 2 > m_slots.size())
         Rehash(m_slots.empty() ? kFirstSize : (m_size + 1) * 4);
      size_t i = Home(key);
      size_t reuse = m_slots.size();
      for (;; i = (i + 1) & (m_slots.size() - 1))
      {
         const uintptr_t slot = m_slots[i];
         if (slot == key)
            return false;
         if (slot == kErased && reuse == m_slots.size())
            reuse = i;
         if (slot == kEmpty)
            break;
      }
      if (reuse != m_slots.size())
         i = reuse; // a tombstone on the way is taken again
      else
         ++m_used;
      m_slots[i] = key;
      ++m_size;
      return true;
   }

   /// False when p was not a member.
   bool erase(const void* p)
   {
      const size_t i = Find(reinterpret_cast<uintptr_t>(p));
      if (i == m_slots.size())
         return false;
      m_slots[i] = kErased;
      --m_size;
      return true;
   }

   bool contains(const void* p) const { return Find(reinterpret_cast<uintptr_t>(p)) != m_slots.size(); }
   size_t size() const { return m_size; }

   void clear()
   {
      std::vector<uintptr_t>().swap(m_slots);
      m_used = 0;
      m_size = 0;
   }

private:
   static constexpr uintptr_t kEmpty = 0;
   static constexpr uintptr_t kErased = 1; // no object lies at address 1
   static constexpr size_t kFirstSize = 16;

   /// Where the probe for key starts: its address mixed, since nodes lie at
   /// steps of their size and their low bits are alike.
   size_t Home(uintptr_t key) const
   {
      uint64_t h = static_cast<uint64_t>(key >> 4) * 0xC2B2AE3D27D4EB4Full;
      h ^= h >> 29;
      return static_cast<size_t>(h) & (m_slots.size() - 1);
   }

   /// The slot holding key, or m_slots.size().
   size_t Find(uintptr_t key) const
   {
      if (key <= kErased || m_size == 0)
         return m_slots.size();
      for (size_t i = Home(key);; i = (i + 1) & (m_slots.size() - 1))
      {
         const uintptr_t slot = m_slots[i];
         if (slot == key)
            return i;
         if (slot == kEmpty)
            return m_slots.size();
      }
   }

   /// A table of at least `wanted` slots (a power of two) with the members
   /// and without tombstones.
   void Rehash(size_t wanted)
   {
      size_t size = kFirstSize;
      while (size < wanted)
         size *= 2;
      std::vector<uintptr_t> old(size, kEmpty);
      old.swap(m_slots);
      m_used = m_size;
      for (uintptr_t key : old)
      {
         if (key <= kErased)
            continue;
         size_t i = Home(key);
         while (m_slots[i] != kEmpty)
            i = (i + 1) & (m_slots.size() - 1);
         m_slots[i] = key;
      }
   }

   std::vector<uintptr_t> m_slots; // kEmpty, kErased or a member
   size_t m_used = 0;               // slots not empty: members and tombstones
   size_t m_size = 0;               // members
};

} // namespace standin
