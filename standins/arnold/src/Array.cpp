// AtArray: allocation, deep copy and bounds-checked element access.
#include "ArrayData.h"
#include "MessageLog.h"

#include <ai_array.h>
#include <ai_types.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <new>

namespace standin
{

// The 0 for an unlisted type doubles as the validity test in NewArray, so a new type needs a case
// here before an array of it can be created.
size_t ElementSize(int type)
{
   switch (type)
   {
   case AI_TYPE_BYTE: return sizeof(AtByte);
   case AI_TYPE_INT: return sizeof(int);
   case AI_TYPE_UINT: return sizeof(unsigned int);
   case AI_TYPE_BOOLEAN: return sizeof(bool);
   case AI_TYPE_FLOAT: return sizeof(float);
   case AI_TYPE_RGB: return sizeof(AtRGB);
   case AI_TYPE_RGBA: return sizeof(AtRGBA);
   case AI_TYPE_VECTOR: return sizeof(AtVector);
   case AI_TYPE_POINT: return sizeof(AtPoint);
   case AI_TYPE_POINT2: return sizeof(AtPoint2);
   case AI_TYPE_STRING: return sizeof(const char*);
   case AI_TYPE_POINTER: return sizeof(void*);
   case AI_TYPE_NODE: return sizeof(void*);
   case AI_TYPE_ARRAY: return sizeof(AtArray*);
   case AI_TYPE_MATRIX: return sizeof(AtMatrix);
   case AI_TYPE_ENUM: return sizeof(int);
   default: return 0;
   }
}

namespace
{

// The downcast relies on NewArray having created the object as an ArrayData; an AtArray built
// another way has no string vectors behind it.
ArrayData* Impl(AtArray* a) { return static_cast<ArrayData*>(a); }

/// Room for the header before data kept in the same allocation.
constexpr size_t kHeaderBytes = (sizeof(ArrayData) + 15) / 16 * 16;

/// A new array; its elements are zero when `cleared`, else left for the
/// caller, who overwrites every one of them (copies and conversions), so
/// that large arrays are not written twice. Plain data shares the header's
/// allocation unless `inlineData` is false (an array whose data is later
/// handed to another header).
ArrayData* NewArray(AtUInt32 nelements, AtByte nkeys, AtByte type, bool cleared = true, bool inlineData = true)
{
   size_t size = ElementSize(type);
   if (size == 0)
   {
      Error(Format("AiArrayAllocate: unknown element type %d", int(type)));
      return nullptr;
   }
   const size_t count = size_t(nelements) * nkeys;
   const bool inside = inlineData && count && type != AI_TYPE_STRING;
   void* block = std::malloc(kHeaderBytes + (inside ? count * size : 0));
   if (!block)
   {
      Error(Format("AiArrayAllocate: no memory for %zu elements of type %d", count, int(type)));
      return nullptr;
   }
   ArrayData* a = new (block) ArrayData;
   a->nelements = nelements;
   a->nkeys = nkeys;
   a->type = type;
   a->data = nullptr;
   if (inside)
   {
      a->data = static_cast<char*>(block) + kHeaderBytes;
      if (cleared)
         std::memset(a->data, 0, count * size);
   }
   else if (count)
   {
      a->data = cleared ? std::calloc(count, size) : std::malloc(count * size);
      a->ownsData = true;
      if (!a->data)
      {
         Error(Format("AiArrayAllocate: no memory for %zu elements of type %d", count, int(type)));
         a->~ArrayData();
         std::free(block);
         return nullptr;
      }
   }
   if (type == AI_TYPE_STRING)
   {
      a->texts.reset(new ArrayData::Texts);
      a->texts->strings.resize(count);
      a->texts->hasString.resize(count, false);
   }
   return a;
}

void SetString(ArrayData* a, size_t i, const char* s)
{
   const char** slots = static_cast<const char**>(a->data);
   if (!s)
   {
      a->texts->hasString[i] = false;
      a->texts->strings[i].clear();
      slots[i] = nullptr;
      return;
   }
   a->texts->strings[i] = s;
   a->texts->hasString[i] = true;
   slots[i] = a->texts->strings[i].c_str();
}

bool IsInteger(int t) { return t == AI_TYPE_BYTE || t == AI_TYPE_INT || t == AI_TYPE_UINT || t == AI_TYPE_ENUM; }
bool IsPointLike(int t) { return t == AI_TYPE_VECTOR || t == AI_TYPE_POINT; }
bool IsPointer(int t) { return t == AI_TYPE_POINTER || t == AI_TYPE_NODE; }

// Gate for the setters and getters: logs the first failure in the order null, range, type.
// Arguments are evaluated before the call, so the typeOk expression must guard against a null
// array itself, hence the "a &&" at the call sites.
bool Check(const AtArray* a, AtUInt32 i, bool typeOk, const char* what, const char* file, int line)
{
   if (!a)
   {
      Error(Format("%s:%d: %s on a null array", file ? file : "?", line, what));
      return false;
   }
   // The index runs over all keys: 4 elements with 2 keys accept 0 to 7, and 5 means element 1 of
   // key 1.
   if (size_t(i) >= ElementCount(a))
   {
      Error(Format("%s:%d: %s: index %u out of range (array of %u elements, %u keys)", file ? file : "?", line,
                   what, i, a->nelements, unsigned(a->nkeys)));
      return false;
   }
   if (!typeOk)
   {
      Error(Format("%s:%d: %s on an array of type %d", file ? file : "?", line, what, int(a->type)));
      return false;
   }
   return true;
}

// long long holds the full range of both int and unsigned int. The default case serves INT and
// ENUM, so callers must test the type with IsInteger first.
long long ReadInteger(const AtArray* a, size_t i)
{
   switch (a->type)
   {
   case AI_TYPE_BYTE: return static_cast<const AtByte*>(a->data)[i];
   case AI_TYPE_UINT: return static_cast<const unsigned int*>(a->data)[i];
   default: return static_cast<const int*>(a->data)[i];
   }
}

// Narrows without a range check, keeping the low bits: 300 in a BYTE array becomes 44, and -1 in a
// UINT array becomes 4294967295.
void WriteInteger(AtArray* a, size_t i, long long v)
{
   switch (a->type)
   {
   case AI_TYPE_BYTE: static_cast<AtByte*>(a->data)[i] = static_cast<AtByte>(v); break;
   case AI_TYPE_UINT: static_cast<unsigned int*>(a->data)[i] = static_cast<unsigned int>(v); break;
   default: static_cast<int*>(a->data)[i] = static_cast<int>(v); break;
   }
}

template <typename T> T& At(AtArray* a, size_t i) { return static_cast<T*>(a->data)[i]; }
template <typename T> const T& At(const AtArray* a, size_t i) { return static_cast<const T*>(a->data)[i]; }

} // namespace

// Strings are compared by text and nested arrays by recursion, because their slots hold addresses
// that differ between equal copies. Other types are compared byte by byte.
bool ArraysEqual(const AtArray* a, const AtArray* b)
{
   if (!a || !b)
      return a == b;
   if (a->type != b->type || a->nelements != b->nelements || a->nkeys != b->nkeys)
      return false;
   size_t n = ElementCount(a);
   if (a->type == AI_TYPE_STRING)
   {
      for (size_t i = 0; i < n; ++i)
      {
         const char* x = At<const char*>(a, i);
         const char* y = At<const char*>(b, i);
         // A null string equals an empty one here, although AiArrayGetStr reports them
         // differently.
         if (std::strcmp(x ? x : "", y ? y : "") != 0)
            return false;
      }
      return true;
   }
   if (a->type == AI_TYPE_ARRAY)
   {
      for (size_t i = 0; i < n; ++i)
         if (!ArraysEqual(At<AtArray*>(a, i), At<AtArray*>(b, i)))
            return false;
      return true;
   }
   // Floats compare by bit pattern, so 0.0 and -0.0 differ; pointers compare by address. The n ==
   // 0 test keeps a null data pointer away from memcmp.
   return n == 0 || std::memcmp(a->data, b->data, n * ElementSize(a->type)) == 0;
}

} // namespace standin

using namespace standin;

AI_API AtArray* AiArrayAllocate(AtUInt32 nelements, AtByte nkeys, AtByte type)
{
   return NewArray(nelements, nkeys, type);
}

// Reads one argument per element of each key, key 0 first: 2 elements with 2 keys take 4 values.
// The arguments must match type, which a variadic call cannot verify.
AI_API AtArray* AiArray(AtUInt32 nelements, AtByte nkeys, int type, ...)
{
   ArrayData* a = NewArray(nelements, nkeys, static_cast<AtByte>(type));
   if (!a)
      return nullptr;
   va_list args;
   va_start(args, type);
   size_t n = ElementCount(a);
   for (size_t i = 0; i < n; ++i)
   {
      switch (type)
      {
      case AI_TYPE_BYTE:
      case AI_TYPE_INT:
      case AI_TYPE_UINT:
      // Bytes arrive promoted to int. An unsigned value is fetched as int too, and the cast in
      // WriteInteger restores its bits.
      case AI_TYPE_ENUM: WriteInteger(a, i, va_arg(args, int)); break;
      case AI_TYPE_BOOLEAN: At<bool>(a, i) = va_arg(args, int) != 0; break;
      // A float passed through "..." arrives as a double.
      case AI_TYPE_FLOAT: At<float>(a, i) = static_cast<float>(va_arg(args, double)); break;
      case AI_TYPE_RGB: At<AtRGB>(a, i) = va_arg(args, AtRGB); break;
      case AI_TYPE_RGBA: At<AtRGBA>(a, i) = va_arg(args, AtRGBA); break;
      case AI_TYPE_VECTOR:
      case AI_TYPE_POINT: At<AtVector>(a, i) = va_arg(args, AtVector); break;
      case AI_TYPE_POINT2: At<AtPoint2>(a, i) = va_arg(args, AtPoint2); break;
      case AI_TYPE_STRING: SetString(a, i, va_arg(args, const char*)); break;
      case AI_TYPE_POINTER:
      case AI_TYPE_NODE: At<void*>(a, i) = va_arg(args, void*); break;
      // Stored without a copy: the new array now owns the nested one, and AiArrayDestroy will free
      // it.
      case AI_TYPE_ARRAY: At<AtArray*>(a, i) = va_arg(args, AtArray*); break;
      case AI_TYPE_MATRIX:
      {
         // A matrix decays to a pointer in the call; null leaves the element zeroed.
         AtMatrix* m = va_arg(args, AtMatrix*);
         if (m)
            std::memcpy(&At<AtMatrix>(a, i), m, sizeof(AtMatrix));
         break;
      }
      }
   }
   va_end(args);
   return a;
}

AI_API void AiArrayDestroy(AtArray* array)
{
   if (!array)
      return;
   if (array->type == AI_TYPE_ARRAY)
      for (size_t i = 0; i < ElementCount(array); ++i)
         AiArrayDestroy(At<AtArray*>(array, i));
   ArrayData* a = Impl(array);
   if (a->ownsData)
      std::free(a->data);
   a->~ArrayData();
   std::free(a);
}

AI_API AtArray* AiArrayConvert(AtUInt32 nelements, AtByte nkeys, AtByte type, const void* data)
{
   // Strings and nested arrays start from null slots; plain data is copied
   // over whole.
   const bool plain = data && type != AI_TYPE_STRING && type != AI_TYPE_ARRAY;
   ArrayData* a = NewArray(nelements, nkeys, type, !plain);
   if (!a || !data)
      return a;
   size_t n = ElementCount(a);
   if (type == AI_TYPE_STRING)
   {
      for (size_t i = 0; i < n; ++i)
         SetString(a, i, static_cast<const char* const*>(data)[i]);
   }
   else if (type == AI_TYPE_ARRAY)
   {
      for (size_t i = 0; i < n; ++i)
         At<AtArray*>(a, i) = AiArrayCopy(static_cast<AtArray* const*>(data)[i]);
   }
   else if (n)
      std::memcpy(a->data, data, n * ElementSize(type));
   return a;
}

AI_API AtArray* AiArrayCopy(const AtArray* array)
{
   if (!array)
      return nullptr;
   const bool plain = array->type != AI_TYPE_STRING && array->type != AI_TYPE_ARRAY;
   ArrayData* a = NewArray(array->nelements, array->nkeys, array->type, !plain);
   if (!a)
      return nullptr;
   size_t n = ElementCount(a);
   if (array->type == AI_TYPE_STRING)
   {
      for (size_t i = 0; i < n; ++i)
         SetString(a, i, At<const char*>(array, i));
   }
   else if (array->type == AI_TYPE_ARRAY)
   {
      for (size_t i = 0; i < n; ++i)
         At<AtArray*>(a, i) = AiArrayCopy(At<AtArray*>(array, i));
   }
   else if (n)
      std::memcpy(a->data, array->data, n * ElementSize(array->type));
   return a;
}

AI_API AtArray* AiArrayModify(AtArray* array, AtUInt32 nelements, AtByte nkeys, AtByte type)
{
   if (!array)
      return AiArrayAllocate(nelements, nkeys, type);
   // Its data moves into the caller's array below, so it has an allocation
   // of its own.
   AtArray* fresh = NewArray(nelements, nkeys, type, true, false);
   if (!fresh)
      return array;
   if (array->type == type)
   {
      for (AtByte k = 0; k < nkeys && k < array->nkeys; ++k)
         for (AtUInt32 i = 0; i < nelements && i < array->nelements; ++i)
         {
            size_t from = size_t(k) * array->nelements + i, to = size_t(k) * nelements + i;
            if (type == AI_TYPE_STRING)
               SetString(Impl(fresh), to, At<const char*>(array, from));
            else if (type == AI_TYPE_ARRAY)
            {
               At<AtArray*>(fresh, to) = At<AtArray*>(array, from);
               At<AtArray*>(array, from) = nullptr;
            }
            else
               std::memcpy(static_cast<char*>(fresh->data) + to * ElementSize(type),
                           static_cast<char*>(array->data) + from * ElementSize(type), ElementSize(type));
         }
   }
   // Swap contents so that the caller's pointer stays valid.
   ArrayData* a = Impl(array);
   ArrayData* f = Impl(fresh);
   std::swap(a->data, f->data);
   std::swap(a->ownsData, f->ownsData);
   std::swap(a->nelements, f->nelements);
   std::swap(a->nkeys, f->nkeys);
   std::swap(a->type, f->type);
   std::swap(a->texts, f->texts);
   if (a->type == AI_TYPE_STRING)
      for (size_t i = 0; i < ElementCount(a); ++i)
         static_cast<const char**>(a->data)[i] = a->texts->hasString[i] ? a->texts->strings[i].c_str() : nullptr;
   AiArrayDestroy(fresh);
   return array;
}

// Replaces one key from nelements packed entries, copying strings and nested arrays.
// AiArraySetArrayFunc, by contrast, takes ownership of what it is given.
AI_API bool AiArraySetKey(AtArray* array, AtByte key, const void* data)
{
   if (!array || !data || key >= array->nkeys)
   {
      Error("AiArraySetKey: no such key");
      return false;
   }
   size_t first = size_t(key) * array->nelements;
   for (size_t i = 0; i < array->nelements; ++i)
   {
      if (array->type == AI_TYPE_STRING)
         SetString(Impl(array), first + i, static_cast<const char* const*>(data)[i]);
      else if (array->type == AI_TYPE_ARRAY)
      {
         AiArrayDestroy(At<AtArray*>(array, first + i));
         At<AtArray*>(array, first + i) = AiArrayCopy(static_cast<AtArray* const*>(data)[i]);
      }
   }
   if (array->type != AI_TYPE_STRING && array->type != AI_TYPE_ARRAY)
      std::memcpy(static_cast<char*>(array->data) + first * ElementSize(array->type), data,
                  array->nelements * ElementSize(array->type));
   return true;
}

namespace
{

/// Key interpolation at time in [0, 1] over evenly spaced keys.
template <typename T, typename Get>
T Interpolate(const AtArray* a, float time, AtUInt32 idx, Get get, T zero)
{
   // Bad input gives zero without a log entry, unlike the getters. get must read the type the
   // array holds.
   if (!a || idx >= a->nelements || a->nkeys == 0)
      return zero;
   if (a->nkeys == 1)
      return get(a, idx);
   // Times outside the range hold the first or last key instead of extrapolating.
   float t = time < 0 ? 0 : (time > 1 ? 1 : time);
   float pos = t * (a->nkeys - 1);
   unsigned k = static_cast<unsigned>(pos);
   // At time 1 pos is the last key, which has no successor to blend with.
   if (k >= unsigned(a->nkeys - 1))
      return get(a, size_t(a->nkeys - 1) * a->nelements + idx);
   float f = pos - float(k);
   // With 2 elements, 3 keys, idx 1 and time 0.75: pos is 1.5, k is 1 and f is 0.5, so slots 3 and
   // 5 are averaged.
   T x = get(a, size_t(k) * a->nelements + idx), y = get(a, size_t(k + 1) * a->nelements + idx);
   return x * (1 - f) + y * f;
}

} // namespace

AI_API AtPoint AiArrayInterpolatePnt(const AtArray* a, float time, AtUInt32 idx)
{
   return Interpolate<AtVector>(a, time, idx, [](const AtArray* x, size_t i) { return At<AtVector>(x, i); }, AI_V3_ZERO);
}

AI_API AtVector AiArrayInterpolateVec(const AtArray* a, float time, AtUInt32 idx)
{
   return AiArrayInterpolatePnt(a, time, idx);
}

AI_API AtRGB AiArrayInterpolateRGB(const AtArray* a, float time, AtUInt32 idx)
{
   return Interpolate<AtRGB>(a, time, idx, [](const AtArray* x, size_t i) { return At<AtRGB>(x, i); }, AI_RGB_BLACK);
}

AI_API AtRGBA AiArrayInterpolateRGBA(const AtArray* a, float time, AtUInt32 idx)
{
   AtRGB rgb = Interpolate<AtRGB>(a, time, idx, [](const AtArray* x, size_t i) { return At<AtRGBA>(x, i).rgb(); }, AI_RGB_BLACK);
   AtRGB alpha = Interpolate<AtRGB>(
      a, time, idx, [](const AtArray* x, size_t i) { return AiColor(At<AtRGBA>(x, i).a); }, AI_RGB_BLACK);
   return AiRGBACreate(rgb.r, rgb.g, rgb.b, alpha.r);
}

AI_API float AiArrayInterpolateFlt(const AtArray* a, float time, AtUInt32 idx)
{
   return Interpolate<float>(a, time, idx, [](const AtArray* x, size_t i) { return At<float>(x, i); }, 0.0f);
}

AI_API void AiArrayInterpolateMtx(const AtArray* a, float time, AtUInt32 idx, AtMatrix result)
{
   // The 16 entries are blended independently. A bad index gives an all-zero matrix, not the
   // identity.
   for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
         result[r][c] = Interpolate<float>(
            a, time, idx, [r, c](const AtArray* x, size_t i) { return At<AtMatrix>(x, i)[r][c]; }, 0.0f);
}

// Setters

AI_API bool AiArraySetBoolFunc(AtArray* a, AtUInt32 i, bool val, const char* file, int line)
{
   if (!Check(a, i, a && a->type == AI_TYPE_BOOLEAN, "AiArraySetBool", file, line))
      return false;
   At<bool>(a, i) = val;
   return true;
}

AI_API bool AiArraySetByteFunc(AtArray* a, AtUInt32 i, AtByte val, const char* file, int line)
{
   if (!Check(a, i, a && IsInteger(a->type), "AiArraySetByte", file, line))
      return false;
   WriteInteger(a, i, val);
   return true;
}

AI_API bool AiArraySetIntFunc(AtArray* a, AtUInt32 i, int val, const char* file, int line)
{
   if (!Check(a, i, a && IsInteger(a->type), "AiArraySetInt", file, line))
      return false;
   WriteInteger(a, i, val);
   return true;
}

AI_API bool AiArraySetUIntFunc(AtArray* a, AtUInt32 i, AtUInt32 val, const char* file, int line)
{
   if (!Check(a, i, a && IsInteger(a->type), "AiArraySetUInt", file, line))
      return false;
   WriteInteger(a, i, val);
   return true;
}

AI_API bool AiArraySetFltFunc(AtArray* a, AtUInt32 i, float val, const char* file, int line)
{
   if (!Check(a, i, a && a->type == AI_TYPE_FLOAT, "AiArraySetFlt", file, line))
      return false;
   At<float>(a, i) = val;
   return true;
}

AI_API bool AiArraySetRGBFunc(AtArray* a, AtUInt32 i, AtRGB val, const char* file, int line)
{
   if (!Check(a, i, a && a->type == AI_TYPE_RGB, "AiArraySetRGB", file, line))
      return false;
   At<AtRGB>(a, i) = val;
   return true;
}

AI_API bool AiArraySetRGBAFunc(AtArray* a, AtUInt32 i, AtRGBA val, const char* file, int line)
{
   if (!Check(a, i, a && a->type == AI_TYPE_RGBA, "AiArraySetRGBA", file, line))
      return false;
   At<AtRGBA>(a, i) = val;
   return true;
}

AI_API bool AiArraySetPntFunc(AtArray* a, AtUInt32 i, AtPoint val, const char* file, int line)
{
   if (!Check(a, i, a && IsPointLike(a->type), "AiArraySetPnt", file, line))
      return false;
   At<AtPoint>(a, i) = val;
   return true;
}

AI_API bool AiArraySetPnt2Func(AtArray* a, AtUInt32 i, AtPoint2 val, const char* file, int line)
{
   if (!Check(a, i, a && a->type == AI_TYPE_POINT2, "AiArraySetPnt2", file, line))
      return false;
   At<AtPoint2>(a, i) = val;
   return true;
}

AI_API bool AiArraySetVecFunc(AtArray* a, AtUInt32 i, AtVector val, const char* file, int line)
{
   if (!Check(a, i, a && IsPointLike(a->type), "AiArraySetVec", file, line))
      return false;
   At<AtVector>(a, i) = val;
   return true;
}

AI_API bool AiArraySetMtxFunc(AtArray* a, AtUInt32 i, AtMatrix val, const char* file, int line)
{
   if (!Check(a, i, a && a->type == AI_TYPE_MATRIX, "AiArraySetMtx", file, line))
      return false;
   std::memcpy(&At<AtMatrix>(a, i), val, sizeof(AtMatrix));
   return true;
}

AI_API bool AiArraySetStrFunc(AtArray* a, AtUInt32 i, const char* val, const char* file, int line)
{
   if (!Check(a, i, a && a->type == AI_TYPE_STRING, "AiArraySetStr", file, line))
      return false;
   // The array keeps its own copy of val; null makes the element null.
   SetString(Impl(a), i, val);
   return true;
}

AI_API bool AiArraySetPtrFunc(AtArray* a, AtUInt32 i, void* val, const char* file, int line)
{
   if (!Check(a, i, a && IsPointer(a->type), "AiArraySetPtr", file, line))
      return false;
   At<void*>(a, i) = val;
   return true;
}

AI_API bool AiArraySetArrayFunc(AtArray* a, AtUInt32 i, AtArray* val, const char* file, int line)
{
   if (!Check(a, i, a && a->type == AI_TYPE_ARRAY, "AiArraySetArray", file, line))
      return false;
   // The array takes ownership of val without copying. Storing the pointer already held must not
   // destroy it first.
   if (At<AtArray*>(a, i) != val)
      AiArrayDestroy(At<AtArray*>(a, i));
   At<AtArray*>(a, i) = val;
   return true;
}

// Getters

AI_API bool AiArrayGetBoolFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   // A failed check logs and yields a neutral value, here false, which the caller cannot tell from
   // a stored one. The other getters follow the same pattern.
   return Check(a, i, a && a->type == AI_TYPE_BOOLEAN, "AiArrayGetBool", file, line) ? At<bool>(a, i) : false;
}

AI_API AtByte AiArrayGetByteFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   // Keeps the low byte: an INT element of 300 reads as 44.
   return Check(a, i, a && IsInteger(a->type), "AiArrayGetByte", file, line) ? AtByte(ReadInteger(a, i)) : 0;
}

AI_API int AiArrayGetIntFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   return Check(a, i, a && IsInteger(a->type), "AiArrayGetInt", file, line) ? int(ReadInteger(a, i)) : 0;
}

AI_API AtUInt32 AiArrayGetUIntFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   return Check(a, i, a && IsInteger(a->type), "AiArrayGetUInt", file, line) ? AtUInt32(ReadInteger(a, i)) : 0;
}

AI_API float AiArrayGetFltFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   return Check(a, i, a && a->type == AI_TYPE_FLOAT, "AiArrayGetFlt", file, line) ? At<float>(a, i) : 0.0f;
}

AI_API AtRGB AiArrayGetRGBFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   return Check(a, i, a && a->type == AI_TYPE_RGB, "AiArrayGetRGB", file, line) ? At<AtRGB>(a, i) : AI_RGB_BLACK;
}

AI_API AtRGBA AiArrayGetRGBAFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   return Check(a, i, a && a->type == AI_TYPE_RGBA, "AiArrayGetRGBA", file, line) ? At<AtRGBA>(a, i) : AI_RGBA_ZERO;
}

AI_API AtPoint AiArrayGetPntFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   return Check(a, i, a && IsPointLike(a->type), "AiArrayGetPnt", file, line) ? At<AtPoint>(a, i) : AI_P3_ZERO;
}

AI_API AtPoint2 AiArrayGetPnt2Func(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   return Check(a, i, a && a->type == AI_TYPE_POINT2, "AiArrayGetPnt2", file, line) ? At<AtPoint2>(a, i) : AI_P2_ZERO;
}

AI_API AtVector AiArrayGetVecFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   return Check(a, i, a && IsPointLike(a->type), "AiArrayGetVec", file, line) ? At<AtVector>(a, i) : AI_V3_ZERO;
}

AI_API void AiArrayGetMtxFunc(const AtArray* a, AtUInt32 i, AtMatrix out, const char* file, int line)
{
   if (!out)
      return;
   // A failed check still fills out, so the caller does not read uninitialised numbers.
   if (Check(a, i, a && a->type == AI_TYPE_MATRIX, "AiArrayGetMtx", file, line))
      std::memcpy(out, &At<AtMatrix>(a, i), sizeof(AtMatrix));
   else
      std::memset(out, 0, sizeof(AtMatrix));
}

AI_API const char* AiArrayGetStrFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   // The pointer belongs to the array and holds until the element is set again or the array is
   // modified or destroyed.
   return Check(a, i, a && a->type == AI_TYPE_STRING, "AiArrayGetStr", file, line) ? At<const char*>(a, i) : nullptr;
}

AI_API void* AiArrayGetPtrFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   return Check(a, i, a && IsPointer(a->type), "AiArrayGetPtr", file, line) ? At<void*>(a, i) : nullptr;
}

AI_API AtArray* AiArrayGetArrayFunc(const AtArray* a, AtUInt32 i, const char* file, int line)
{
   // The nested array stays owned by a; the caller must not destroy it.
   return Check(a, i, a && a->type == AI_TYPE_ARRAY, "AiArrayGetArray", file, line) ? At<AtArray*>(a, i) : nullptr;
}
