// Writing the universe as a scene file that AiASSLoad reads back to the
// same nodes and values: "name", every parameter that differs from its
// default or is linked, every user parameter; nodes in creation order.
// With `binary`, large point, vector and index arrays are base-85 encoded.
#include "ArrayData.h"
#include "B85.h"
#include "MessageLog.h"
#include "Universe.h"

#include <ai_dotass.h>
#include <ai_nodes.h>
#include <ai_render.h>
#include <ai_standin_testing.h>
#include <ai_universe.h>
#include <ai_version.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace standin
{
namespace
{

// Decides whether a name may stand without quotes. Besides using only the allowed characters, it
// must begin with an ASCII letter or an underscore, so 3d and /obj/a are quoted although each of
// their characters is allowed.
bool IsBare(const std::string& s)
{
   if (s.empty())
      return false;
   for (char c : s)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("_.:/@-+", c)))
         return false;
   char c = s[0];
   return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

std::string Quote(const std::string& s)
{
   std::string out = "\"";
   for (char c : s)
   {
      if (c == '"' || c == '\\')
         out += '\\';
      out += c;
   }
   return out + "\"";
}

std::string Float(float f)
{
   // Nine significant digits are enough to bring back the same 32-bit float, so 0.1f is written as
   // 0.100000001. Fewer digits could lose bits.
   return Format("%.9g", static_cast<double>(f));
}

std::string NodeRef(const void* p)
{
   const AtNode* n = static_cast<const AtNode*>(p);
   // The name is read only once the pointer is known to be non-null and live; otherwise the
   // reference becomes an empty pair of quotes.
   return Quote(n && IsLiveNode(n) ? n->name : std::string());
}

/// One element of `type` at `data` as text.
std::string ElementText(int type, const void* data, AtEnum enumType)
{
   switch (type)
   {
   case AI_TYPE_BYTE: return std::to_string(*static_cast<const AtByte*>(data));
   case AI_TYPE_INT: return std::to_string(*static_cast<const int*>(data));
   case AI_TYPE_UINT: return std::to_string(*static_cast<const unsigned int*>(data));
   case AI_TYPE_BOOLEAN: return *static_cast<const bool*>(data) ? "on" : "off";
   case AI_TYPE_FLOAT: return Float(*static_cast<const float*>(data));
   case AI_TYPE_RGB:
   {
      const AtRGB& c = *static_cast<const AtRGB*>(data);
      return Float(c.r) + " " + Float(c.g) + " " + Float(c.b);
   }
   case AI_TYPE_RGBA:
   {
      const AtRGBA& c = *static_cast<const AtRGBA*>(data);
      return Float(c.r) + " " + Float(c.g) + " " + Float(c.b) + " " + Float(c.a);
   }
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT:
   {
      const AtVector& v = *static_cast<const AtVector*>(data);
      return Float(v.x) + " " + Float(v.y) + " " + Float(v.z);
   }
   case AI_TYPE_POINT2:
   {
      const AtPoint2& v = *static_cast<const AtPoint2*>(data);
      return Float(v.x) + " " + Float(v.y);
   }
   case AI_TYPE_STRING:
   {
      const char* s = *static_cast<const char* const*>(data);
      return Quote(s ? s : "");
   }
   case AI_TYPE_NODE: return NodeRef(*static_cast<void* const*>(data));
   case AI_TYPE_ENUM:
   {
      int i = *static_cast<const int*>(data);
      const char* name = AiEnumGetString(enumType, i);
      return name ? Quote(name) : std::to_string(i);
   }
   case AI_TYPE_MATRIX:
   {
      const AtMatrix& m = *static_cast<const AtMatrix*>(data);
      std::string s;
      for (int r = 0; r < 4; ++r)
      {
         // Each row opens with its own line break, which is why ArrayText adds no separator before
         // a matrix.
         s += "\n ";
         for (int c = 0; c < 4; ++c)
            s += (c ? " " : "") + Float(m[r][c]);
      }
      return s;
   }
   default: return std::string();
   }
}

/// Whether a value can be written (pointers and nested arrays cannot).
bool Writable(int type, int elemType)
{
   if (type == AI_TYPE_POINTER)
      return false;
   if (type == AI_TYPE_ARRAY)
      return elemType != AI_TYPE_POINTER && elemType != AI_TYPE_ARRAY && elemType != AI_TYPE_NONE;
   return true;
}

/// The encoded form of large POINT, VECTOR, POINT2 and UINT arrays (more
/// than 16 scalar values), as 4.2 writers do; empty when text is kept.
std::string EncodedArrayText(const AtArray* a)
{
   size_t n = ElementCount(a);
   std::vector<uint32_t> words;
   std::string packing;
   if (a->type == AI_TYPE_POINT || a->type == AI_TYPE_VECTOR || a->type == AI_TYPE_POINT2)
   {
      // The limit counts scalars, not elements: 5 points make 15 floats and stay text, 6 points
      // make 18 and are encoded.
      size_t floats = n * (a->type == AI_TYPE_POINT2 ? 2 : 3);
      if (floats <= 16)
         return std::string();
      words.resize(floats);
      // The bits are copied without conversion, so each float keeps its exact pattern; 1.0f
      // becomes 0x3F800000, for which EncodeB85Words has a one-letter form.
      std::memcpy(words.data(), a->data, floats * sizeof(uint32_t));
   }
   else if (a->type == AI_TYPE_UINT)
   {
      if (n <= 16)
         return std::string();
      const unsigned int* v = static_cast<const unsigned int*>(a->data);
      // The largest value sets the width for the whole array: 8 bits below 256, 16 bits below
      // 65536. A single larger value keeps the whole array as text.
      unsigned int max = 0;
      for (size_t i = 0; i < n; ++i)
         max = v[i] > max ? v[i] : max;
      if (max >= 65536)
         return std::string();
      int bits = max < 256 ? 8 : 16;
      packing = bits == 8 ? "B" : "C";
      size_t perWord = 32 / static_cast<size_t>(bits);
      // Rounded up to make room for a part-filled last word, whose unused bits stay zero. With 17
      // values and a maximum of 300, two values fit in a word, which gives 9 words.
      words.assign((n + perWord - 1) / perWord, 0u);
      // The first value takes the lowest bits, the order in which DecodeB85UInt unpacks them: at 8
      // bits, the values 1, 2, 3, 4 make 0x04030201.
      for (size_t i = 0; i < n; ++i)
         words[i / perWord] |= v[i] << (bits * (i % perWord));
   }
   else
      return std::string();
   // The packing letter goes directly before the digits because DecodeB85UInt takes it first;
   // float arrays have none.
   return Format("%u %u b85%s\n ", a->nelements, unsigned(a->nkeys), AiParamGetTypeName(a->type)) + packing +
          EncodeB85Words(words);
}

// Both forms open with the element count, the key count and the type name, which the encoded form
// prefixes with b85. An empty result from EncodedArrayText is no error: the array is then written
// as plain text, even when binary is set.
std::string ArrayText(const AtArray* a, AtEnum enumType, bool binary)
{
   if (binary)
   {
      std::string encoded = EncodedArrayText(a);
      if (!encoded.empty())
         return encoded;
   }
   std::string s = Format("%u %u %s", a->nelements, unsigned(a->nkeys), AiParamGetTypeName(a->type));
   size_t n = ElementCount(a), size = ElementSize(a->type);
   int perLine = a->type == AI_TYPE_MATRIX || a->type == AI_TYPE_STRING || a->type == AI_TYPE_NODE ? 1 : 8;
   for (size_t i = 0; i < n; ++i)
   {
      std::string e = ElementText(a->type, static_cast<const char*>(a->data) + i * size, enumType);
      if (a->type != AI_TYPE_MATRIX) // matrices bring their own line breaks
         s += (i % perLine == 0) ? "\n " : " ";
      s += e;
   }
   return s;
}

std::string ValueText(const AtNode* node, const ValueRef& ref, bool binary)
{
   if (ref.type == AI_TYPE_ARRAY)
   {
      const AtArray* a = StoredArray(ref);
      return a ? ArrayText(a, ref.enumType, binary) : std::string();
   }
   if (ref.type == AI_TYPE_STRING)
      return Quote(*ref.str);
   if (ref.type == AI_TYPE_MATRIX)
      return ElementText(AI_TYPE_MATRIX, ref.mtx, nullptr);
   if (ref.type == AI_TYPE_NODE)
      return NodeRef(ref.value->PTR);
   (void)node;
   return ElementText(ref.type, ref.value, ref.enumType);
}

bool IsDefault(const AtNode* node, size_t i)
{
   const AtParamEntry* p = node->entry->params[i + 1].get();
   const AtParamValue& v = node->values[i];
   switch (p->type)
   {
   case AI_TYPE_BYTE: return v.BYTE == p->def.BYTE;
   case AI_TYPE_INT:
   case AI_TYPE_ENUM: return v.INT == p->def.INT;
   case AI_TYPE_UINT: return v.UINT == p->def.UINT;
   case AI_TYPE_BOOLEAN: return v.BOOL == p->def.BOOL;
   case AI_TYPE_FLOAT: return std::memcmp(&v.FLT, &p->def.FLT, sizeof(float)) == 0;
   case AI_TYPE_RGB: return std::memcmp(&v.RGB, &p->def.RGB, sizeof(AtRGB)) == 0;
   case AI_TYPE_RGBA: return std::memcmp(&v.RGBA, &p->def.RGBA, sizeof(AtRGBA)) == 0;
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT: return std::memcmp(&v.VEC, &p->def.VEC, sizeof(AtVector)) == 0;
   case AI_TYPE_POINT2: return std::memcmp(&v.PNT2, &p->def.PNT2, sizeof(AtPoint2)) == 0;
   case AI_TYPE_STRING: return node->strs[p->slot] == p->defStr;
   case AI_TYPE_NODE:
   case AI_TYPE_POINTER: return v.PTR == p->def.PTR;
   case AI_TYPE_MATRIX: return std::memcmp(node->mtxs[p->slot].m, p->defMtx, sizeof(AtMatrix)) == 0;
   case AI_TYPE_ARRAY: return !v.ARRAY || ArraysEqual(v.ARRAY, p->def.ARRAY);
   default: return true;
   }
}

const char* ComponentName(int comp, int srcType)
{
   static const char* rgba[] = { "r", "g", "b", "a" };
   static const char* xyz[] = { "x", "y", "z", "w" };
   if (comp < 0 || comp > 3)
      return "";
   return (srcType == AI_TYPE_RGB || srcType == AI_TYPE_RGBA) ? rgba[comp] : xyz[comp];
}

/// Link sources are bare names; names that cannot stand bare are quoted.
std::string LinkText(const Link& l)
{
   std::string s = l.src->name;
   // A negative comp links the whole output. The suffix is added before the quoting test, so it
   // ends up inside the quotes: component 0 of an RGB node named 1tex gives "1tex.r".
   if (l.comp >= 0)
      s += std::string(".") + ComponentName(l.comp, l.src->entry->outputType);
   return IsBare(s) ? s : Quote(s);
}

/// Writes the link lines of a parameter: whole, component and element links.
void WriteLinks(std::string& out, const AtNode* node, const std::string& param)
{
   for (const auto& l : node->links)
   {
      const std::string& key = l.first;
      // A longer key belongs to param only if a dot or bracket follows the prefix. For color, the
      // keys color.r and color[2] match but color_gain does not; a bare prefix test would also
      // write the links of that other parameter here.
      bool mine = key == param || (key.size() > param.size() && key.compare(0, param.size(), param) == 0 &&
                                   (key[param.size()] == '.' || key[param.size()] == '['));
      // A link whose source is no longer live is dropped, because LinkText reads the name and
      // entry of the source.
      if (mine && IsLiveNode(l.second.src))
         out += " " + key + " " + LinkText(l.second) + "\n";
   }
}

const char* CategoryWord(int c)
{
   switch (c)
   {
   case AI_USERDEF_UNIFORM: return "uniform";
   case AI_USERDEF_VARYING: return "varying";
   case AI_USERDEF_INDEXED: return "indexed";
   default: return "constant";
   }
}

std::string NodeText(const AtNode* node, bool binary)
{
   std::string out = node->entry->name + "\n{\n";
   // The name is written separately because the loop below starts at params[1] and does not reach
   // entry 0.
   out += " name " + (IsBare(node->name) ? node->name : Quote(node->name)) + "\n";
   for (size_t i = 0; i < node->values.size(); ++i)
   {
      const AtParamEntry* p = node->entry->params[i + 1].get();
      if (!Writable(p->type, p->ArrayType()))
         continue;
      if (!IsDefault(node, i))
      {
         ValueRef ref = FindValue(node, p->name);
         out += " " + p->name + " " + ValueText(node, ref, binary) + "\n";
      }
      // Kept outside the default test: a parameter can be linked while its own value is still the
      // default.
      WriteLinks(out, node, p->name);
   }
   // User parameters are written without a default test. The declare line goes first, so that the
   // type is known before the value is read.
   for (const AtUserParamEntry& u : node->user)
   {
      if (u.hidden)
         continue;
      std::string type = u.type == AI_TYPE_ARRAY ? std::string("ARRAY ") + AiParamGetTypeName(static_cast<AtByte>(u.arrayType))
                                                 : AiParamGetTypeName(static_cast<AtByte>(u.type));
      if (u.type == AI_TYPE_BOOLEAN)
         type = "BOOL";
      out += " declare " + u.name + " " + CategoryWord(u.category) + " " + type + "\n";
      ValueRef ref = FindValue(node, u.name);
      if (Writable(ref.type, ref.elemType))
         out += " " + u.name + " " + ValueText(node, ref, binary) + "\n";
      WriteLinks(out, node, u.name);
      if (u.category == AI_USERDEF_INDEXED)
      {
         // The index array is a separate hidden entry found by name: uv has uvidxs. The hidden
         // test matters because a visible parameter of that name is already written by the outer
         // loop and would appear twice.
         ValueRef idx = FindValue(node, u.name + "idxs");
         if (idx.user && idx.user->hidden && idx.value->ARRAY && ElementCount(idx.value->ARRAY))
            out += " " + u.name + "idxs " + ValueText(node, idx, binary) + "\n";
      }
   }
   return out + "}\n\n";
}

} // namespace
} // namespace standin

using namespace standin;

// Returns AI_ERROR for an inactive session, a null or empty file name, a failed open or a failed
// write. The whole scene is built in memory as one string, so one comparison of the written length
// covers all of it.
AI_API int AiASSWrite(const char* filename, int mask, bool open_procs, bool binary)
{
   if (!AiUniverseIsActive())
   {
      Error("AiASSWrite: no active session (AiBegin was not called)");
      return AI_ERROR;
   }
   if (!filename || !*filename)
   {
      Error("AiASSWrite: no file name");
      return AI_ERROR;
   }
   // Expansion comes before NodesByMask so that nodes it adds can be in the list. It also comes
   // before the open, so it has taken place even if the file cannot be opened.
   if (open_procs)
      AiStandinExpandProcedurals(0);
   FILE* f = std::strcmp(filename, "-") == 0 ? stdout : std::fopen(filename, "w");
   if (!f)
   {
      Error(Format("AiASSWrite: cannot write %s", filename));
      return AI_ERROR;
   }
   std::time_t now = std::time(nullptr);
   char date[64] = "";
   std::strftime(date, sizeof date, "%a %b %e %H:%M:%S %Y", std::localtime(&now));
   std::string text = std::string("### exported: ") + date + "\n### from:     Arnold " + AiGetVersionInfo() + "\n";
   std::string app = AppString();
   if (!app.empty())
      text += "### host app: " + app + "\n";
   text += "\n\n\n";
   for (AtNode* node : NodesByMask(static_cast<unsigned int>(mask)))
      text += NodeText(node, binary);
   bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
   // fclose stands first in the condition so that it runs even after a short write; it can also
   // report a failure to flush buffered data. Standard output is flushed but left open for the
   // rest of the program.
   if (f != stdout)
      ok = std::fclose(f) == 0 && ok;
   else
      std::fflush(f);
   if (!ok)
   {
      Error(Format("AiASSWrite: error while writing %s", filename));
      return AI_ERROR;
   }
   return AI_SUCCESS;
}
