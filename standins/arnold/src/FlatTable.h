// The open-addressing table (linear probing, tombstones) under the
// universe's name index and live-node set: one flat array of slots, so an
// entry costs no allocation of its own and a lookup reads the slots of its
// probe and usually nothing else. Slot is what a slot holds; Traits says
// which slots were never used or were erased, marks one erased and gives a
// stored entry's hash again when the table grows. Not thread-safe; the
// universe keeps one per shard, under the shard's lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace standin
{

template <class Slot, class Traits>
class FlatTable
{
public:
   /// Entries stored.
   size_t size() const { return m_size; }

   void clear()
   {
      std::vector<Slot>().swap(m_slots);
      m_used = 0;
      m_size = 0;
   }

   /// The stored slot that `matches`, on the probe of hash; null when none.
   template <class Match>
   Slot* find(size_t hash, Match matches)
   {
      if (m_size == 0)
         return nullptr;
      for (size_t i = Home(hash);; i = Next(i))
      {
         Slot& slot = m_slots[i];
         if (Traits::Unused(slot))
            return nullptr;
         if (!Traits::Erased(slot) && matches(slot))
            return &slot;
      }
   }
   template <class Match>
   const Slot* find(size_t hash, Match matches) const
   {
      return const_cast<FlatTable*>(this)->find(hash, matches);
   }

   /// A slot for a new entry of hash, which find has not found: the first
   /// unused or erased one on its probe. The caller fills it before any
   /// other call; it counts as stored.
   Slot& add(size_t hash)
   {
      if ((m_used + 1) * 2 > m_slots.size())
         Rehash(m_slots.empty() ? kFirstSize : (m_size + 1) * 4);
      const size_t i = Free(hash);
      if (Traits::Unused(m_slots[i]))
         ++m_used;
      ++m_size;
      return m_slots[i];
   }

   /// Leaves a tombstone in a slot that find gave.
   void erase(Slot& slot)
   {
      Traits::MarkErased(slot);
      --m_size;
   }

private:
   static constexpr size_t kFirstSize = 16;

   /// Where the probe for hash starts. Shards take entries by some of their
   /// hash's bits, and addresses differ in few, so all bits are mixed first.
   size_t Home(size_t hash) const
   {
      uint64_t h = hash;
      h ^= h >> 33;
      h *= 0xff51afd7ed558ccdull;
      h ^= h >> 33;
      return static_cast<size_t>(h) & (m_slots.size() - 1);
   }
   size_t Next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }

   size_t Free(size_t hash) const
   {
      size_t i = Home(hash);
      while (!Traits::Unused(m_slots[i]) && !Traits::Erased(m_slots[i]))
         i = Next(i);
      return i;
   }

   /// A table of at least `wanted` slots (a power of two) with the entries
   /// and without tombstones. Growth keeps at most half the slots in use, so
   /// every probe meets an unused slot.
   void Rehash(size_t wanted)
   {
      size_t size = kFirstSize;
      while (size < wanted)
         size *= 2;
      std::vector<Slot> old(size);
      old.swap(m_slots);
      m_used = m_size;
      for (Slot& slot : old)
         if (!Traits::Unused(slot) && !Traits::Erased(slot))
            m_slots[Free(Traits::Hash(slot))] = std::move(slot);
   }

   std::vector<Slot> m_slots;
   size_t m_used = 0; // slots not unused: entries and tombstones
   size_t m_size = 0; // entries
};

} // namespace standin
