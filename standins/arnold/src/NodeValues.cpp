// Typed setters and getters, user-parameter declaration and lookup.
#include "ArrayData.h"
#include "MessageLog.h"
#include "Universe.h"

#include <ai_nodes.h>
#include <ai_params.h>

#include <cstring>
#include <sstream>

namespace standin
{
namespace
{

/// One value handed to a setter, or read by a getter.
struct Scalar
{
   int type = AI_TYPE_NONE;
   AtParamValue v = ClearedValue();
   const char* str = nullptr;
   AtMatrix m{};
};

// ENUM is left out on purpose: it is stored as an int, but a write to it needs the range check in
// Convert.
bool IsInteger(int t) { return t == AI_TYPE_BYTE || t == AI_TYPE_INT || t == AI_TYPE_UINT; }
// VECTOR and POINT may stand for each other in both directions; POINT2 has only two components and
// is not part of this group.
bool IsPointLike(int t) { return t == AI_TYPE_VECTOR || t == AI_TYPE_POINT; }

// Widens to long long so that a UINT such as 4294967295 stays positive instead of turning into -1.
// The default branch reads INT, which is also where enum indices are kept, so callers must not
// pass a non-integer kind.
long long IntegerOf(const Scalar& s)
{
   switch (s.type)
   {
   case AI_TYPE_BYTE: return s.v.BYTE;
   case AI_TYPE_UINT: return s.v.UINT;
   default: return s.v.INT;
   }
}

// Keeps a null name out of the %s arguments of the warnings built with it.
const char* TypeWord(int type)
{
   const char* w = AiParamGetTypeName(static_cast<AtByte>(type));
   return w ? w : "UNKNOWN";
}

/// Whether a value of type `from` can be stored in a slot of type `to`.
bool Storable(int from, int to)
{
   // Equal types pass here, which is how STRING, MATRIX, RGB and FLOAT values reach slots of their
   // own kind. There is no numeric widening: an INT offered to a FLOAT slot gets false.
   if (from == to)
      return true;
   if (IsInteger(from))
      return IsInteger(to) || to == AI_TYPE_ENUM;
   if (IsPointLike(from))
      return IsPointLike(to);
   // A string may name an enum value; whether the name exists is only known later, in Convert.
   if (from == AI_TYPE_STRING)
      return to == AI_TYPE_ENUM;
   if (from == AI_TYPE_POINTER)
      return to == AI_TYPE_NODE || to == AI_TYPE_POINTER;
   return false;
}

/// Converts to the slot type; false (with a warning) when not possible.
bool Convert(const AtNode* node, const char* param, const Scalar& in, int to, AtEnum enumType, AtParamValue& out)
{
   if (to == AI_TYPE_ENUM)
   {
      // The enum is a list of names ended by a null pointer. A null enumType gives a count of 0,
      // so each index is then refused.
      int count = 0;
      while (enumType && enumType[count])
         ++count;
      // Starts negative and is checked against both ends, so an unknown name reported as a
      // negative index and a number that is too large fail in the same test. With three names, 0
      // to 2 pass and 3 does not.
      long long index = -1;
      if (in.type == AI_TYPE_STRING)
         index = AiEnumGetValue(enumType, in.str);
      else
         index = IntegerOf(in);
      if (index < 0 || index >= count)
      {
         if (in.type == AI_TYPE_STRING)
            Warn(Format("%s.%s: \"%s\" is not a value of the enumeration", node->name.c_str(), param, in.str ? in.str : ""));
         else
            Warn(Format("%s.%s: %lld is out of the enumeration's range", node->name.c_str(), param, index));
         return false;
      }
      out.INT = static_cast<int>(index);
      return true;
   }
   switch (to)
   {
   // Integer kinds are narrowed without a range check: 300 stored in a BYTE slot becomes 44, and
   // -1 stored in a UINT slot becomes 4294967295.
   case AI_TYPE_BYTE: out.BYTE = static_cast<AtByte>(IntegerOf(in)); return true;
   case AI_TYPE_INT: out.INT = static_cast<int>(IntegerOf(in)); return true;
   case AI_TYPE_UINT: out.UINT = static_cast<unsigned int>(IntegerOf(in)); return true;
   // Copies the whole union. This also serves VECTOR into POINT and back, which relies on both
   // members sharing the same layout.
   default: out = in.v; return true;
   }
}

/// Writes a scalar into element 0 of a fresh one-element array.
AtArray* OneElementArray(const Scalar& s, int elemType)
{
   // One element and one motion key; the caller becomes the owner of the result.
   AtArray* a = AiArrayAllocate(1, 1, static_cast<AtByte>(elemType));
   if (!a)
      return nullptr;
   switch (elemType)
   {
   case AI_TYPE_BYTE:
   case AI_TYPE_INT:
   case AI_TYPE_UINT:
   case AI_TYPE_ENUM: AiArraySetInt(a, 0, static_cast<int>(IntegerOf(s))); break;
   case AI_TYPE_BOOLEAN: AiArraySetBool(a, 0, s.v.BOOL); break;
   case AI_TYPE_FLOAT: AiArraySetFlt(a, 0, s.v.FLT); break;
   case AI_TYPE_RGB: AiArraySetRGB(a, 0, s.v.RGB); break;
   case AI_TYPE_RGBA: AiArraySetRGBA(a, 0, s.v.RGBA); break;
   // A value set through v.PNT is read back through v.VEC here, on the same shared layout that
   // Convert relies on.
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT: AiArraySetVec(a, 0, s.v.VEC); break;
   case AI_TYPE_POINT2: AiArraySetPnt2(a, 0, s.v.PNT2); break;
   case AI_TYPE_STRING: AiArraySetStr(a, 0, s.str); break;
   case AI_TYPE_POINTER:
   case AI_TYPE_NODE: AiArraySetPtr(a, 0, s.v.PTR); break;
   // The cast only drops const, because the setter takes a non-const matrix.
   case AI_TYPE_MATRIX: AiArraySetMtx(a, 0, const_cast<AtMatrix&>(s.m)); break;
   }
   return a;
}

// Warns about a null argument or an unknown parameter under the public function's name, then
// returns an empty ref. Callers therefore test the ref and leave without a second warning.
ValueRef Lookup(const AtNode* node, const char* param, const char* fn)
{
   if (!node || !param)
   {
      Warn(Format("%s: null node or parameter name", fn));
      return ValueRef();
   }
   ValueRef ref = FindValue(node, param);
   if (!ref)
      Warn(Format("%s: node \"%s\" (%s) has no parameter \"%s\"", fn, node->name.c_str(), node->entry->name.c_str(), param));
   return ref;
}

void SetScalar(AtNode* node, const char* param, const char* fn, const Scalar& s)
{
   ValueRef ref = Lookup(node, param, fn);
   if (!ref)
      return;
   if (ref.isName)
   {
      if (s.type != AI_TYPE_STRING)
         Warn(Format("%s: \"name\" is a STRING parameter", fn));
      else
         RenameNode(node, s.str ? s.str : "");
      return;
   }
   if (ref.type == AI_TYPE_ARRAY)
   {
      if (!Storable(s.type, ref.elemType) || ref.elemType == AI_TYPE_ENUM)
      {
         Warn(Format("%s: %s.%s is an array of %s", fn, node->name.c_str(), param, TypeWord(ref.elemType)));
         return;
      }
      AtArray* a = OneElementArray(s, ref.elemType);
      AiArrayDestroy(ref.value->ARRAY);
      ref.value->ARRAY = a;
      return;
   }
   if (!Storable(s.type, ref.type))
   {
      Warn(Format("%s: %s.%s is of type %s", fn, node->name.c_str(), param, TypeWord(ref.type)));
      return;
   }
   if (ref.type == AI_TYPE_STRING)
   {
      StoreString(ref.value, ref.str, s.str);
      return;
   }
   if (ref.type == AI_TYPE_MATRIX)
   {
      std::memcpy(*ref.mtx, s.m, sizeof(AtMatrix));
      ref.value->pMTX = ref.mtx;
      return;
   }
   AtParamValue v = ClearedValue();
   if (Convert(node, param, s, ref.type, ref.enumType, v))
      *ref.value = v;
}

/// Reads a value as `want`; element 0 of arrays. False with a warning when
/// the types do not match.
bool GetScalar(const AtNode* node, const char* param, const char* fn, int want, Scalar& out)
{
   ValueRef ref = Lookup(node, param, fn);
   if (!ref)
      return false;
   if (ref.isName)
   {
      if (want != AI_TYPE_STRING)
      {
         Warn(Format("%s: \"name\" is a STRING parameter", fn));
         return false;
      }
      out.type = AI_TYPE_STRING;
      out.str = node->name.c_str();
      return true;
   }
   int type = ref.type;
   AtParamValue v = *ref.value;
   const char* str = type == AI_TYPE_STRING ? ref.str->c_str() : nullptr;
   AtMatrix* mtx = type == AI_TYPE_MATRIX ? ref.mtx : nullptr;
   AtMatrix element;
   if (type == AI_TYPE_ARRAY)
   {
      const AtArray* a = StoredArray(ref);
      type = ref.elemType;
      bool empty = !a || a->nelements == 0 || a->nkeys == 0;
      if (type == AI_TYPE_MATRIX && empty)
      {
         AiM4Identity(element);
         mtx = &element;
      }
      else if (empty)
      {
         out.type = want;
         return true; // zero
      }
      else
      {
         const void* d = a->data;
         switch (type)
         {
         case AI_TYPE_BYTE: v.BYTE = *static_cast<const AtByte*>(d); break;
         case AI_TYPE_INT:
         case AI_TYPE_ENUM: v.INT = *static_cast<const int*>(d); break;
         case AI_TYPE_UINT: v.UINT = *static_cast<const unsigned int*>(d); break;
         case AI_TYPE_BOOLEAN: v.BOOL = *static_cast<const bool*>(d); break;
         case AI_TYPE_FLOAT: v.FLT = *static_cast<const float*>(d); break;
         case AI_TYPE_RGB: v.RGB = *static_cast<const AtRGB*>(d); break;
         case AI_TYPE_RGBA: v.RGBA = *static_cast<const AtRGBA*>(d); break;
         case AI_TYPE_VECTOR:
         case AI_TYPE_POINT: v.VEC = *static_cast<const AtVector*>(d); break;
         case AI_TYPE_POINT2: v.PNT2 = *static_cast<const AtPoint2*>(d); break;
         case AI_TYPE_STRING: str = *static_cast<const char* const*>(d); break;
         case AI_TYPE_POINTER:
         case AI_TYPE_NODE: v.PTR = *static_cast<void* const*>(d); break;
         case AI_TYPE_MATRIX:
            std::memcpy(element, d, sizeof(AtMatrix));
            mtx = &element;
            break;
         case AI_TYPE_ARRAY: v.ARRAY = *static_cast<AtArray* const*>(d); break;
         }
      }
   }
   bool ok = type == want;
   if (!ok)
   {
      if (IsInteger(want))
         ok = IsInteger(type) || type == AI_TYPE_ENUM;
      else if (IsPointLike(want))
         ok = IsPointLike(type);
      else if (want == AI_TYPE_STRING)
         ok = type == AI_TYPE_ENUM;
      else if (want == AI_TYPE_POINTER)
         ok = type == AI_TYPE_NODE;
   }
   if (!ok)
   {
      Warn(Format("%s: %s.%s is of type %s", fn, node->name.c_str(), param, TypeWord(type)));
      return false;
   }
   out.type = want;
   if (IsInteger(want))
   {
      Scalar in;
      in.type = type == AI_TYPE_ENUM ? AI_TYPE_INT : type;
      in.v = v;
      long long i = IntegerOf(in);
      if (want == AI_TYPE_BYTE)
         out.v.BYTE = static_cast<AtByte>(i);
      else if (want == AI_TYPE_UINT)
         out.v.UINT = static_cast<unsigned int>(i);
      else
         out.v.INT = static_cast<int>(i);
   }
   else if (want == AI_TYPE_STRING)
      out.str = type == AI_TYPE_ENUM ? AiEnumGetString(ref.enumType, v.INT) : str;
   else if (want == AI_TYPE_MATRIX && mtx)
      std::memcpy(out.m, *mtx, sizeof(AtMatrix));
   else
      out.v = v;
   return true;
}

// The other members keep their defaults: zeroed v and m, and a null str.
Scalar Make(int type)
{
   Scalar s;
   s.type = type;
   return s;
}

} // namespace
} // namespace standin

using namespace standin;

// Like the integer setters below, it can also write INT, UINT and ENUM slots; the function name is
// passed along only for the warnings.
AI_API void AiNodeSetByte(AtNode* node, const char* param, AtByte val)
{
   Scalar s = Make(AI_TYPE_BYTE);
   s.v.BYTE = val;
   SetScalar(node, param, "AiNodeSetByte", s);
}

AI_API void AiNodeSetInt(AtNode* node, const char* param, int val)
{
   Scalar s = Make(AI_TYPE_INT);
   s.v.INT = val;
   SetScalar(node, param, "AiNodeSetInt", s);
}

// For an enum slot the value is widened before the range check, so a huge unsigned number is
// refused rather than seen as negative.
AI_API void AiNodeSetUInt(AtNode* node, const char* param, unsigned int val)
{
   Scalar s = Make(AI_TYPE_UINT);
   s.v.UINT = val;
   SetScalar(node, param, "AiNodeSetUInt", s);
}

AI_API void AiNodeSetBool(AtNode* node, const char* param, bool val)
{
   Scalar s = Make(AI_TYPE_BOOLEAN);
   s.v.BOOL = val;
   SetScalar(node, param, "AiNodeSetBool", s);
}

AI_API void AiNodeSetFlt(AtNode* node, const char* param, float val)
{
   Scalar s = Make(AI_TYPE_FLOAT);
   s.v.FLT = val;
   SetScalar(node, param, "AiNodeSetFlt", s);
}

// Fits RGB slots and RGB arrays only; an RGBA slot is refused with a warning.
AI_API void AiNodeSetRGB(AtNode* node, const char* param, float r, float g, float b)
{
   Scalar s = Make(AI_TYPE_RGB);
   s.v.RGB = AiColor(r, g, b);
   SetScalar(node, param, "AiNodeSetRGB", s);
}

AI_API void AiNodeSetRGBA(AtNode* node, const char* param, float r, float g, float b, float a)
{
   Scalar s = Make(AI_TYPE_RGBA);
   s.v.RGBA = AiRGBACreate(r, g, b, a);
   SetScalar(node, param, "AiNodeSetRGBA", s);
}

// Also accepted by POINT slots, just as AiNodeSetPnt is accepted by VECTOR slots.
AI_API void AiNodeSetVec(AtNode* node, const char* param, float x, float y, float z)
{
   Scalar s = Make(AI_TYPE_VECTOR);
   s.v.VEC = AiVector(x, y, z);
   SetScalar(node, param, "AiNodeSetVec", s);
}

AI_API void AiNodeSetPnt(AtNode* node, const char* param, float x, float y, float z)
{
   Scalar s = Make(AI_TYPE_POINT);
   s.v.PNT = AiPoint(x, y, z);
   SetScalar(node, param, "AiNodeSetPnt", s);
}

AI_API void AiNodeSetPnt2(AtNode* node, const char* param, float x, float y)
{
   Scalar s = Make(AI_TYPE_POINT2);
   s.v.PNT2 = AiPoint2(x, y);
   SetScalar(node, param, "AiNodeSetPnt2", s);
}

// Has three uses: it writes STRING slots, picks an ENUM value by its name, and renames the node
// when param is the name. Null is treated as an empty string.
AI_API void AiNodeSetStr(AtNode* node, const char* param, const char* str)
{
   Scalar s = Make(AI_TYPE_STRING);
   s.str = str ? str : "";
   SetScalar(node, param, "AiNodeSetStr", s);
}

// Also writes NODE slots, for which the caller must pass a node pointer; only the slot's type is
// examined, not the object pointed to.
AI_API void AiNodeSetPtr(AtNode* node, const char* param, void* ptr)
{
   Scalar s = Make(AI_TYPE_POINTER);
   s.v.PTR = ptr;
   SetScalar(node, param, "AiNodeSetPtr", s);
}

AI_API void AiNodeSetMatrix(AtNode* node, const char* param, AtMatrix matrix)
{
   Scalar s = Make(AI_TYPE_MATRIX);
   // An array parameter is really a pointer, so the size must come from the type and not from the
   // variable. With a null matrix, s.m stays zeroed and zeros are stored.
   if (matrix)
      std::memcpy(s.m, matrix, sizeof(AtMatrix));
   SetScalar(node, param, "AiNodeSetMatrix", s);
}

// Takes ownership of the array: it ends up in the slot or is destroyed, also when the call is
// refused. The caller must not use or free it afterwards unless it reads it back from the node.
AI_API void AiNodeSetArray(AtNode* node, const char* param, AtArray* array)
{
   ValueRef ref = Lookup(node, param, "AiNodeSetArray");
   if (!ref || ref.isName || ref.type != AI_TYPE_ARRAY)
   {
      // Lookup has already warned about an unknown parameter, so this warns only when the
      // parameter exists with another type.
      if (ref && !ref.isName)
         Warn(Format("AiNodeSetArray: %s.%s is not an array parameter", node->name.c_str(), param));
      AiArrayDestroy(array);
      return;
   }
   // Setting the array that is already stored must stop here; going on would destroy it and then
   // store the dead pointer.
   if (array == ref.value->ARRAY)
      return;
   if (!array)
   {
      AiArrayDestroy(ref.value->ARRAY);
      // Null means empty: the slot receives an array of no elements that still carries the right
      // element type.
      ref.value->ARRAY = AiArrayAllocate(0, 1, static_cast<AtByte>(ref.elemType));
      return;
   }
   int from = array->type, to = ref.elemType;
   // These pairs share a layout, so the array can be taken over as it is, without copying.
   bool same = from == to || (IsPointLike(from) && IsPointLike(to)) ||
               (to == AI_TYPE_POINTER && from == AI_TYPE_NODE) || (to == AI_TYPE_NODE && from == AI_TYPE_POINTER);
   if (!same && IsInteger(from) && (IsInteger(to) || to == AI_TYPE_ENUM))
   {
      // Integer kinds convert element by element.
      AtArray* converted = AiArrayAllocate(array->nelements, array->nkeys, static_cast<AtByte>(to));
      // Elements of all keys lie in one run, so 3 elements with 2 keys need 6 copies.
      for (AtUInt32 i = 0; i < array->nelements * AtUInt32(array->nkeys); ++i)
         AiArraySetInt(converted, i, AiArrayGetInt(array, i));
      AiArrayDestroy(array);
      array = converted;
      same = true;
   }
   if (!same)
   {
      Warn(Format("AiNodeSetArray: %s.%s is an array of %s, not of %s", node->name.c_str(), param, TypeWord(to),
                  TypeWord(from)));
      AiArrayDestroy(array);
      return;
   }
   // Relabels a POINT array in a VECTOR slot, for example, so the array's own type agrees with the
   // element type of its parameter.
   array->type = static_cast<AtByte>(to);
   AiArrayDestroy(ref.value->ARRAY);
   ref.value->ARRAY = array;
}

// As in the other scalar getters, a failed read has already warned and gives the zero value, so
// the result alone cannot tell a failure from a stored 0.
AI_API AtByte AiNodeGetByte(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetByte", AI_TYPE_BYTE, s) ? s.v.BYTE : 0;
}

AI_API int AiNodeGetInt(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetInt", AI_TYPE_INT, s) ? s.v.INT : 0;
}

AI_API unsigned int AiNodeGetUInt(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetUInt", AI_TYPE_UINT, s) ? s.v.UINT : 0;
}

AI_API bool AiNodeGetBool(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetBool", AI_TYPE_BOOLEAN, s) ? s.v.BOOL : false;
}

AI_API float AiNodeGetFlt(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetFlt", AI_TYPE_FLOAT, s) ? s.v.FLT : 0.0f;
}

AI_API AtRGB AiNodeGetRGB(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetRGB", AI_TYPE_RGB, s) ? s.v.RGB : AI_RGB_BLACK;
}

AI_API AtRGBA AiNodeGetRGBA(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetRGBA", AI_TYPE_RGBA, s) ? s.v.RGBA : AI_RGBA_ZERO;
}

AI_API AtVector AiNodeGetVec(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetVec", AI_TYPE_VECTOR, s) ? s.v.VEC : AI_V3_ZERO;
}

AI_API AtPoint AiNodeGetPnt(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetPnt", AI_TYPE_POINT, s) ? s.v.PNT : AI_P3_ZERO;
}

AI_API AtPoint2 AiNodeGetPnt2(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetPnt2", AI_TYPE_POINT2, s) ? s.v.PNT2 : AI_P2_ZERO;
}

// Does not return null; an enum slot gives the name of its current value. The text is borrowed, so
// copy it before changing the parameter or the node.
AI_API const char* AiNodeGetStr(const AtNode* node, const char* param)
{
   Scalar s;
   if (!GetScalar(node, param, "AiNodeGetStr", AI_TYPE_STRING, s))
      return "";
   return s.str ? s.str : "";
}

AI_API void* AiNodeGetPtr(const AtNode* node, const char* param)
{
   Scalar s;
   return GetScalar(node, param, "AiNodeGetPtr", AI_TYPE_POINTER, s) ? s.v.PTR : nullptr;
}

AI_API AtArray* AiNodeGetArray(const AtNode* node, const char* param)
{
   ValueRef ref = Lookup(node, param, "AiNodeGetArray");
   if (!ref || ref.isName)
      return nullptr;
   if (ref.type != AI_TYPE_ARRAY)
   {
      Warn(Format("AiNodeGetArray: %s.%s is not an array parameter", node->name.c_str(), param));
      return nullptr;
   }
   return OwnArray(ref);
}

// On a failed read the result is the identity rather than zeros, so the caller still gets a usable
// transform.
AI_API void AiNodeGetMatrix(const AtNode* node, const char* param, AtMatrix matrix)
{
   if (!matrix)
      return;
   Scalar s;
   if (GetScalar(node, param, "AiNodeGetMatrix", AI_TYPE_MATRIX, s))
      std::memcpy(matrix, s.m, sizeof(AtMatrix));
   else
      AiM4Identity(matrix);
}

// User parameters

namespace standin
{

/// Parses "<category> [ARRAY] <type>"; false on a bad text.
bool ParseDeclaration(const char* text, int& category, int& type, int& arrayType)
{
   if (!text)
      return false;
   // Splits on white space, so extra blanks between words do not matter, while letter case does.
   std::istringstream in(text);
   std::string cat, word, elem, extra;
   in >> cat >> word;
   if (cat == "constant")
      category = AI_USERDEF_CONSTANT;
   else if (cat == "uniform")
      category = AI_USERDEF_UNIFORM;
   else if (cat == "varying")
      category = AI_USERDEF_VARYING;
   else if (cat == "indexed")
      category = AI_USERDEF_INDEXED;
   else
      return false;
   // Accepts two spellings for booleans and looks up other words among the names of type codes 0
   // to 15. NONE doubles as the answer for an unknown word.
   auto typeOf = [](const std::string& w) {
      if (w == "BOOL" || w == "BOOLEAN")
         return int(AI_TYPE_BOOLEAN);
      for (int t = 0; t < 16; ++t)
         if (w == AiParamGetTypeName(static_cast<AtByte>(t)))
            return t;
      return int(AI_TYPE_NONE);
   };
   // Stays NONE for a plain type. "constant ARRAY FLOAT" gives type ARRAY with arrayType FLOAT,
   // while "constant FLOAT" gives type FLOAT.
   arrayType = AI_TYPE_NONE;
   if (word == "ARRAY")
   {
      in >> elem;
      type = AI_TYPE_ARRAY;
      arrayType = typeOf(elem);
      // Arrays of arrays and enums are refused; a declaration has no place to supply an enum's
      // list of names.
      if (arrayType == AI_TYPE_NONE || arrayType == AI_TYPE_ARRAY || arrayType == AI_TYPE_ENUM)
         return false;
   }
   else
   {
      type = typeOf(word);
      if (type == AI_TYPE_NONE || type == AI_TYPE_ARRAY || type == AI_TYPE_ENUM)
         return false;
   }
   // A word left over makes the text invalid, as in "constant FLOAT 3". The outputs may already be
   // written by then, so use them only when the result is true.
   return !(in >> extra);
}

namespace
{

// Appends without looking for duplicates, so the caller must check first; a repeated name would
// redirect userByName to the new entry.
AtUserParamEntry& AddUser(AtNode* node, const std::string& name, int category, int type, int arrayType, bool hidden)
{
   node->user.emplace_back();
   AtUserParamEntry& u = node->user.back();
   u.name = name;
   u.category = category;
   u.type = type;
   u.arrayType = arrayType;
   u.hidden = hidden;
   u.index = static_cast<int>(node->user.size() - 1);
   // These are questions to the entry itself, which is why its category and types are filled in
   // beforehand. Storage of this kind starts as an empty typed array, not as null.
   if (u.ArrayStorage())
      u.value.ARRAY = AiArrayAllocate(0, 1, static_cast<AtByte>(u.ElementType()));
   else if (type == AI_TYPE_STRING)
      u.value.STR = u.str.c_str();
   else if (type == AI_TYPE_MATRIX)
   {
      AiM4Identity(u.mtx);
      u.value.pMTX = &u.mtx;
   }
   // Maps the name to a position in node->user, which the lookup below uses as an index.
   node->userByName[name] = node->user.size() - 1;
   return u;
}

} // namespace
} // namespace standin

AI_API bool AiNodeDeclare(AtNode* node, const char* param, const char* declaration)
{
   if (!node || !param || !*param)
   {
      Warn("AiNodeDeclare: null node or empty parameter name");
      return false;
   }
   int category = 0, type = 0, arrayType = 0;
   if (!ParseDeclaration(declaration, category, type, arrayType))
   {
      Warn(Format("AiNodeDeclare: %s.%s: bad declaration \"%s\"", node->name.c_str(), param,
                  declaration ? declaration : "(null)"));
      return false;
   }
   // A user parameter may not hide a declared one or repeat another. This is reported as a debug
   // message only, and the existing parameter keeps its value.
   if (node->entry->Find(param) || node->userByName.count(param))
   {
      Debug(Format("AiNodeDeclare: %s already has a parameter \"%s\"", node->name.c_str(), param));
      return false;
   }
   AddUser(node, param, category, type, arrayType, false);
   if (category == AI_USERDEF_INDEXED)
   {
      // An indexed parameter gets a companion array of UINT indices: declaring "uv" also creates
      // "uvidxs". If that name already exists, it is left alone.
      std::string idxs = std::string(param) + "idxs";
      if (!node->entry->Find(idxs.c_str()) && !node->userByName.count(idxs))
         AddUser(node, idxs, AI_USERDEF_INDEXED, AI_TYPE_ARRAY, AI_TYPE_UINT, true);
   }
   return true;
}

// Finds hidden index arrays as well. Absence is a normal answer here, so null comes back without a
// warning, and the entry remains the node's property.
AI_API const AtUserParamEntry* AiNodeLookUpUserParameter(const AtNode* node, const char* param)
{
   if (!node || !param)
      return nullptr;
   auto it = node->userByName.find(param);
   return it == node->userByName.end() ? nullptr : &node->user[it->second];
}

// A snapshot of pointers taken at creation: parameters declared later are not visited, and the
// node must outlive the iterator.
struct AtUserParamIterator
{
   std::vector<const AtUserParamEntry*> entries;
   size_t next;
};

// A null node gives an iterator that is already finished, not a null pointer. The caller must
// release it with AiUserParamIteratorDestroy.
AI_API AtUserParamIterator* AiNodeGetUserParamIterator(const AtNode* node)
{
   AtUserParamIterator* it = new AtUserParamIterator{ {}, 0 };
   if (node)
      for (const AtUserParamEntry& u : node->user)
         if (!u.hidden)
            it->entries.push_back(&u);
   return it;
}

AI_API void AiUserParamIteratorDestroy(AtUserParamIterator* iter)
{
   // Frees only the list of pointers; the entries belong to the node. Deleting null is harmless.
   delete iter;
}

AI_API const AtUserParamEntry* AiUserParamIteratorGetNext(AtUserParamIterator* iter)
{
   // Once the end is reached it returns null and stays there, so further calls do no harm.
   return iter && iter->next < iter->entries.size() ? iter->entries[iter->next++] : nullptr;
}

AI_API bool AiUserParamIteratorFinished(const AtUserParamIterator* iter)
{
   // A null iterator counts as finished, so a loop over it ends at once.
   return !iter || iter->next >= iter->entries.size();
}

AI_API const char* AiUserParamGetName(const AtUserParamEntry* upentry)
{
   return upentry ? upentry->name.c_str() : nullptr;
}

AI_API int AiUserParamGetType(const AtUserParamEntry* upentry)
{
   return upentry ? upentry->type : AI_TYPE_NONE;
}

// NONE unless the parameter was declared with ARRAY.
AI_API int AiUserParamGetArrayType(const AtUserParamEntry* upentry)
{
   return upentry ? upentry->arrayType : AI_TYPE_NONE;
}

AI_API int AiUserParamGetCategory(const AtUserParamEntry* upentry)
{
   return upentry ? upentry->category : AI_USERDEF_UNDEFINED;
}

// The position among all user parameters, hidden ones included: if the first one declared is the
// indexed "uv" and the next is "id", they get 0 and 2, with "uvidxs" at 1. Null gives -1.
AI_API int AiUserParamGetIndex(const AtUserParamEntry* upentry)
{
   return upentry ? upentry->index : -1;
}
