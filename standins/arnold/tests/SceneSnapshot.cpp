/*
 * Walks the node iterator of the universe and builds one text per node, stored in a map under the
 * node's name. A text starts with the node type, then has a line for each built-in parameter, then
 * a line for each user parameter. Value picks the accessor that fits the declared type and hands
 * arrays on to Element, while Links appends the connections found on the same parameter.
 * Everything is turned into strings, so two snapshots can be compared with plain map and string
 * equality.
 */
#include "SceneSnapshot.h"

#include <ai.h>

#include <cstdio>
#include <string>

namespace
{

// Nine significant digits are enough to tell any two different floats apart, so equal text means
// equal value: 0.1f becomes 0.100000001. The longest results, such as -1.17549435e-38, fit well
// within the buffer.
std::string F(float f)
{
   char buf[32];
   std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
   return buf;
}

// References are written by node name and not by address, because addresses differ between two
// universes that are otherwise equal. The leading @ sets them apart from plain text.
std::string NodeName(const void* p)
{
   return p ? std::string("@") + AiNodeGetName(static_cast<const AtNode*>(p)) : std::string("@null");
}

// Formats one array entry. The index is flat, running through the elements of all keys, and the
// array's own type selects the accessor. Enum entries come out as numbers here, whereas Value
// writes a single enum parameter as its quoted name.
std::string Element(const AtArray* a, AtUInt32 i)
{
   switch (a->type)
   {
   case AI_TYPE_BYTE:
   case AI_TYPE_INT:
   case AI_TYPE_ENUM: return std::to_string(AiArrayGetInt(a, i));
   case AI_TYPE_UINT: return std::to_string(AiArrayGetUInt(a, i));
   case AI_TYPE_BOOLEAN: return AiArrayGetBool(a, i) ? "on" : "off";
   case AI_TYPE_FLOAT: return F(AiArrayGetFlt(a, i));
   case AI_TYPE_RGB:
   {
      AtRGB c = AiArrayGetRGB(a, i);
      return F(c.r) + "," + F(c.g) + "," + F(c.b);
   }
   case AI_TYPE_RGBA:
   {
      AtRGBA c = AiArrayGetRGBA(a, i);
      return F(c.r) + "," + F(c.g) + "," + F(c.b) + "," + F(c.a);
   }
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT:
   {
      AtVector v = AiArrayGetVec(a, i);
      return F(v.x) + "," + F(v.y) + "," + F(v.z);
   }
   case AI_TYPE_POINT2:
   {
      AtPoint2 v = AiArrayGetPnt2(a, i);
      return F(v.x) + "," + F(v.y);
   }
   case AI_TYPE_STRING:
   {
      const char* s = AiArrayGetStr(a, i);
      return std::string("'") + (s ? s : "") + "'";
   }
   case AI_TYPE_NODE:
   case AI_TYPE_POINTER: return NodeName(AiArrayGetPtr(a, i));
   case AI_TYPE_MATRIX:
   {
      AtMatrix m;
      AiArrayGetMtx(a, i, m);
      std::string s;
      for (int r = 0; r < 4; ++r)
         for (int c = 0; c < 4; ++c)
            s += F(m[r][c]) + ";";
      return s;
   }
   default: return "?";
   }
}

std::string Value(const AtNode* node, const char* name, int type)
{
   switch (type)
   {
   case AI_TYPE_BYTE: return std::to_string(AiNodeGetByte(node, name));
   case AI_TYPE_INT: return std::to_string(AiNodeGetInt(node, name));
   case AI_TYPE_UINT: return std::to_string(AiNodeGetUInt(node, name));
   case AI_TYPE_BOOLEAN: return AiNodeGetBool(node, name) ? "on" : "off";
   case AI_TYPE_FLOAT: return F(AiNodeGetFlt(node, name));
   case AI_TYPE_RGB:
   {
      AtRGB c = AiNodeGetRGB(node, name);
      return F(c.r) + "," + F(c.g) + "," + F(c.b);
   }
   case AI_TYPE_RGBA:
   {
      AtRGBA c = AiNodeGetRGBA(node, name);
      return F(c.r) + "," + F(c.g) + "," + F(c.b) + "," + F(c.a);
   }
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT:
   {
      AtVector v = AiNodeGetVec(node, name);
      return F(v.x) + "," + F(v.y) + "," + F(v.z);
   }
   case AI_TYPE_POINT2:
   {
      AtPoint2 v = AiNodeGetPnt2(node, name);
      return F(v.x) + "," + F(v.y);
   }
   case AI_TYPE_STRING:
   case AI_TYPE_ENUM: return std::string("'") + AiNodeGetStr(node, name) + "'";
   case AI_TYPE_NODE: return NodeName(AiNodeGetPtr(node, name));
   // A raw pointer has no value that could match between universes, so a fixed word stands in for
   // it.
   case AI_TYPE_POINTER: return "(pointer)";
   case AI_TYPE_MATRIX:
   {
      AtMatrix m;
      AiNodeGetMatrix(node, name, m);
      std::string s;
      for (int r = 0; r < 4; ++r)
         for (int c = 0; c < 4; ++c)
            s += F(m[r][c]) + ";";
      return s;
   }
   case AI_TYPE_ARRAY:
   {
      const AtArray* a = AiNodeGetArray(node, name);
      if (!a)
         return "(no array)";
      // The header keeps arrays of different shape apart even when their values agree. Two
      // elements with three keys start with "2x3" and the type name, followed by six values.
      std::string s = std::to_string(a->nelements) + "x" + std::to_string(a->nkeys) + " " +
                      AiParamGetTypeName(a->type) + ":";
      for (AtUInt32 i = 0; i < a->nelements * AtUInt32(a->nkeys); ++i)
         s += " " + Element(a, i);
      return s;
   }
   default: return "?";
   }
}

// Asks for a link on the parameter as a whole and then on each component or element suffix, up to
// index 3. A suffix without a source adds nothing, so an unlinked parameter yields an empty
// string.
std::string Links(const AtNode* node, const std::string& name)
{
   std::string s;
   const char* suffixes[] = { "", ".r", ".g", ".b", ".a", ".x", ".y", ".z", "[0]", "[1]", "[2]", "[3]" };
   for (const char* suffix : suffixes)
   {
      std::string input = name + suffix;
      // Reset for each suffix so that a component reported for one input can't carry over to the
      // next. A link from node m that leaves this at -1 on input weight reads " link
      // weight<-m/-1".
      int comp = -1;
      AtNode* src = AiNodeGetLink(node, input.c_str(), &comp);
      if (src)
         s += " link " + input + "<-" + AiNodeGetName(src) + "/" + std::to_string(comp);
   }
   return s;
}

} // namespace

std::map<std::string, std::string> SnapshotUniverse()
{
   std::map<std::string, std::string> out;
   AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_ALL);
   while (!AiNodeIteratorFinished(it))
   {
      AtNode* node = AiNodeIteratorGetNext(it);
      const AtNodeEntry* entry = AiNodeGetNodeEntry(node);
      std::string d = std::string(AiNodeEntryGetName(entry)) + "\n";
      AtParamIterator* p = AiNodeEntryGetParamIterator(entry);
      while (!AiParamIteratorFinished(p))
      {
         const AtParamEntry* pe = AiParamIteratorGetNext(p);
         const char* name = AiParamGetName(pe);
         d += std::string(name) + " = " + Value(node, name, AiParamGetType(pe)) + Links(node, name) + "\n";
      }
      AiParamIteratorDestroy(p);
      AtUserParamIterator* u = AiNodeGetUserParamIterator(node);
      while (!AiUserParamIteratorFinished(u))
      {
         const AtUserParamEntry* ue = AiUserParamIteratorGetNext(u);
         const char* name = AiUserParamGetName(ue);
         int type = AiUserParamGetType(ue);
         // A user parameter that isn't constant holds one value per face, vertex or index, so its
         // data is an array even though its declared type is that of a single value. Reading it
         // with the scalar accessor would miss the data.
         bool array = type == AI_TYPE_ARRAY || AiUserParamGetCategory(ue) != AI_USERDEF_CONSTANT;
         d += std::string("user ") + name + " " + std::to_string(AiUserParamGetCategory(ue)) + " " +
              std::to_string(type) + "/" + std::to_string(AiUserParamGetArrayType(ue)) + " = " +
              Value(node, name, array ? AI_TYPE_ARRAY : type) + Links(node, name) + "\n";
      }
      AiUserParamIteratorDestroy(u);
      // Appends instead of assigning, so nodes that share a name all stay in the snapshot, joined
      // in iteration order.
      out[AiNodeGetName(node)] += d;
   }
   AiNodeIteratorDestroy(it);
   return out;
}
