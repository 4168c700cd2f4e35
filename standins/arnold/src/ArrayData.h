// What an AtArray holds beyond its public fields: owned strings and
// nested arrays.
#pragma once

#include <ai_array.h>

#include <memory>
#include <string>
#include <vector>

namespace standin
{

/// Every AtArray the stand-in hands out is one of these.
struct ArrayData : AtArray
{
   /// STRING arrays: the text of each element (data points into it). Made
   /// only for them, so that other arrays carry a small header.
   struct Texts
   {
      std::vector<std::string> strings;
      std::vector<bool> hasString;
   };
   std::unique_ptr<Texts> texts;
   /// False when data lies in the same allocation as this header (plain
   /// arrays are made so: one allocation, not two, for every array).
   bool ownsData = false;
};

/// Size in bytes of one element of `type` (0 for an unknown type).
size_t ElementSize(int type);
/// Total element count, all keys.
inline size_t ElementCount(const AtArray* a) { return a ? size_t(a->nelements) * a->nkeys : 0; }
/// True when two arrays hold the same type, shape and values.
bool ArraysEqual(const AtArray* a, const AtArray* b);

} // namespace standin
