// Reading scene files: node blocks, declarations, values, arrays (text and
// encoded), references and links resolved at the end of the file.
#include "ArrayData.h"
#include "AssLexer.h"
#include "B85.h"
#include "MessageLog.h"
#include "NodeEntry.h"
#include "SceneFile.h"
#include "Universe.h"

#include <ai_dotass.h>
#include <ai_nodes.h>
#include <ai_render.h>
#include <ai_universe.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace standin
{

// Declared by hand, so it must match the definition in this namespace. It checks a declaration
// before AiNodeDeclare is called with the same text.
bool ParseDeclaration(const char* text, int& category, int& type, int& arrayType);

namespace
{

typedef AssLexer::Token Token;

std::string LowerCase(std::string s)
{
   for (char& c : s)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
   return s;
}

std::string UpperCase(std::string s)
{
   for (char& c : s)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
   return s;
}

/// A reference or link to resolve once the whole file is read.
struct Pending
{
   AtNode* node;
   std::string param;
   long element; // -1: the whole parameter
   std::string source;
   // True for a link, which goes to AiNodeLinkOutput; false for a reference, which is stored as a
   // pointer.
   bool link;
   int line;
};

// State shared by a file and its includes, so a name may refer to a node in another of these
// files. depth counts the includes open at the moment.
struct LoadContext
{
   int mask = AI_NODE_ALL;
   std::vector<Pending> pending;
   int depth = 0;
};

// Recursive-descent reader over one lexer. Its functions leave the lexer after what they consumed;
// false from a Read function means the load stops, while a problem that can be skipped is logged
// as a warning and reading goes on.
class Reader
{
public:
   Reader(AssLexer& lex, LoadContext& ctx) : m_lex(lex), m_ctx(ctx) {}

   /// Whole file; false on a malformed file (logged).
   bool ReadFile();
   /// Parameters up to "}" (block) or to the end (AiNodeSetAttributes).
   bool ReadParameters(AtNode* node, bool block);

private:
   // Returns false so that callers can log and leave in one statement. A line of 0 means the line
   // the lexer is on.
   bool Fail(const std::string& why, int line = 0)
   {
      Error(Format("%s:%d: %s", m_lex.File().c_str(), line ? line : m_lex.Line(), why.c_str()));
      return false;
   }
   void Warning(const std::string& why, int line)
   {
      Warn(Format("%s:%d: %s", m_lex.File().c_str(), line, why.c_str()));
   }
   // For places where a token is required: the end of the text is an error here, and a lexer error
   // takes precedence over the "expected" message.
   bool NextToken(Token& t, const char* what)
   {
      if (m_lex.Next(t))
         return true;
      return Fail(m_lex.Error().empty() ? std::string("unexpected end of file, expected ") + what : m_lex.Error());
   }
   bool Peek(Token& t)
   {
      AssLexer::State s = m_lex.Save();
      bool ok = m_lex.Next(t);
      m_lex.Restore(s);
      return ok;
   }

   bool ReadBlock(const Token& typeToken);
   bool SkipBlock();
   bool ReadInclude(const Token& at);
   bool ReadValue(AtNode* node, const std::string& param, const ValueRef& ref, int line);
   bool ReadScalar(int type, AtEnum enumType, Token& first, AtParamValue& v, std::string& str, AtMatrix& m, bool& isLink);
   bool ReadArray(AtNode* node, const std::string& param, const ValueRef& ref, int line);
   bool ReadB85(const std::string& word, AtUInt32 n, AtByte k, int elemType, AtArray*& out, int line);
   void SkipValues();
   bool IsArrayHeader(int& fileType, bool& b85, AtUInt32& n, AtByte& k);

   AssLexer& m_lex;
   LoadContext& m_ctx;
};

// Accepts a whole number in integer or float notation: "1e3" stops strtoll at the e, then strtod
// gives 1000, while "1.5" fails the floor test. In ReadScalar a failure is what turns the word
// into a link.
bool ParseLong(const std::string& s, long long& v)
{
   if (s.empty())
      return false;
   char* end = nullptr;
   errno = 0;
   v = std::strtoll(s.c_str(), &end, 10);
   if (*end == '\0' && errno == 0)
      return true;
   // Integers written as floats ("1.0", "1e3"): accept when whole.
   double d = std::strtod(s.c_str(), &end);
   // The limit lies just below 2^63, so the cast to long long cannot overflow.
   if (*end == '\0' && std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18)
   {
      v = static_cast<long long>(d);
      return true;
   }
   return false;
}

// The whole word must be a number: "1.0f" is refused, not read as 1.
bool ParseFloat(const std::string& s, float& f)
{
   if (s.empty())
      return false;
   char* end = nullptr;
   double d = std::strtod(s.c_str(), &end);
   if (*end != '\0')
      return false;
   f = static_cast<float>(d);
   return true;
}

bool ParseBool(const std::string& s, bool& b)
{
   if (s == "on" || s == "true" || s == "1" || s == "TRUE" || s == "True")
      b = true;
   else if (s == "off" || s == "false" || s == "0" || s == "FALSE" || s == "False")
      b = false;
   else
      return false;
   return true;
}

// Spellings with an alias are tested first, then the name of each type id from 0 to 15;
// AI_TYPE_NONE means no match.
int TypeFromWord(const std::string& w)
{
   if (w == "BOOL" || w == "BOOLEAN")
      return AI_TYPE_BOOLEAN;
   if (w == "VECTOR2")
      return AI_TYPE_POINT2;
   for (int t = 0; t < 16; ++t)
      if (w == AiParamGetTypeName(static_cast<AtByte>(t)))
         return t;
   return AI_TYPE_NONE;
}

// How many numbers one element takes in text, and how many 32-bit words in encoded form: 2 RGB
// elements make 6. Types read as one token count as 1.
int Components(int type)
{
   switch (type)
   {
   case AI_TYPE_RGB:
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT: return 3;
   case AI_TYPE_RGBA: return 4;
   case AI_TYPE_POINT2: return 2;
   case AI_TYPE_MATRIX: return 16;
   default: return 1;
   }
}

bool IsInteger(int t) { return t == AI_TYPE_BYTE || t == AI_TYPE_INT || t == AI_TYPE_UINT; }
bool IsPointLike(int t) { return t == AI_TYPE_VECTOR || t == AI_TYPE_POINT; }

/// Types whose bare non-literal value is a link.
bool Linkable(int type)
{
   // These types take a word as their own value, so a word that is not a number cannot mark a
   // link.
   return type != AI_TYPE_STRING && type != AI_TYPE_NODE && type != AI_TYPE_POINTER && type != AI_TYPE_ARRAY &&
          type != AI_TYPE_ENUM;
}

// Tells a parameter name from a value when SkipValues looks for the end of a list. "}" counts so
// that the skip stops at the end of the block.
bool StartsName(const Token& t)
{
   if (t.quoted || t.text.empty())
      return false;
   char c = t.text[0];
   return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '}';
}

// Top level of a file: node blocks and includes until the text ends. Next also returns false on a
// bad token, so the lexer's error decides between success and failure.
bool Reader::ReadFile()
{
   Token t;
   while (m_lex.Next(t))
   {
      if (t.quoted)
         return Fail("expected a node type, found a string", t.line);
      if (t.text == "include" && !t.quoted)
      {
         if (!ReadInclude(t))
            return false;
         continue;
      }
      if (t.text == "{" || t.text == "}")
         return Fail("unexpected \"" + t.text + "\"", t.line);
      if (!ReadBlock(t))
         return false;
   }
   if (!m_lex.Error().empty())
      return Fail(m_lex.Error());
   return true;
}

bool Reader::ReadInclude(const Token& at)
{
   Token path;
   if (!NextToken(path, "a file name after include"))
      return false;
   if (m_ctx.depth > 16)
      return Fail("includes nested too deeply", at.line);
   std::string file = path.text;
   if (!file.empty() && file[0] != '/')
   {
      size_t slash = m_lex.File().rfind('/');
      std::string candidate = (slash == std::string::npos ? std::string() : m_lex.File().substr(0, slash + 1)) + file;
      if (access(candidate.c_str(), R_OK) == 0)
         file = candidate;
   }
   std::string text, why;
   if (file == "-" || !ReadSceneFile(file, text, why))
   {
      Warning("cannot read included file \"" + path.text + "\"" + (why.empty() ? "" : " (" + why + ")") +
                 ", skipped",
              at.line);
      return true;
   }
   if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0x1f && static_cast<unsigned char>(text[1]) == 0x8b)
   {
      Warning("included file \"" + path.text + "\" is gzip-compressed, which is not supported; skipped", at.line);
      return true;
   }
   AssLexer lex(text, file);
   ++m_ctx.depth;
   Reader inner(lex, m_ctx);
   bool ok = inner.ReadFile();
   --m_ctx.depth;
   return ok;
}

bool Reader::SkipBlock()
{
   Token t;
   int depth = 1;
   while (depth > 0)
   {
      if (!NextToken(t, "\"}\""))
         return false;
      if (!t.quoted && t.text == "{")
         ++depth;
      else if (!t.quoted && t.text == "}")
         --depth;
   }
   return true;
}

// An unknown node type is skipped with a warning, one excluded by the mask silently.
bool Reader::ReadBlock(const Token& typeToken)
{
   Token open;
   if (!NextToken(open, "\"{\"") )
      return false;
   if (open.quoted || open.text != "{")
      return Fail("expected \"{\" after node type " + typeToken.text, open.line);
   AtNodeEntry* entry = FindEntry(typeToken.text.c_str());
   if (!entry)
   {
      Warning("unknown node type \"" + typeToken.text + "\", block skipped", typeToken.line);
      return SkipBlock();
   }
   if (!(entry->type & m_ctx.mask))
      return SkipBlock();
   // The options node belongs to the universe; a block for it fills that node instead of creating
   // another.
   AtNode* node = entry->type == AI_NODE_OPTIONS ? AiUniverseGetOptions() : CreateNode(entry);
   if (!node)
      return Fail("no active session", typeToken.line);
   return ReadParameters(node, true);
}

bool Reader::ReadParameters(AtNode* node, bool block)
{
   Token t;
   for (;;)
   {
      if (!m_lex.Next(t))
      {
         if (!m_lex.Error().empty())
            return Fail(m_lex.Error());
         return block ? Fail("unexpected end of file inside the block of " + node->name) : true;
      }
      if (!t.quoted && t.text == "}")
      {
         if (block)
            return true;
         return Fail("unexpected \"}\"", t.line);
      }
      if (t.quoted)
         return Fail("expected a parameter name, found \"" + t.text + "\"", t.line);
      if (t.text == "declare")
      {
         Token name, category, type;
         if (!NextToken(name, "a parameter name") || !NextToken(category, "a category") || !NextToken(type, "a type"))
            return false;
         // Other writers spell categories and types in either case
         // ("UNIFORM", "Constant", "float").
         const std::string typeWord = UpperCase(type.text);
         std::string decl = LowerCase(category.text) + " " + typeWord;
         if (typeWord == "ARRAY")
         {
            Token elem;
            if (!NextToken(elem, "an array element type"))
               return false;
            decl += " " + UpperCase(elem.text);
         }
         int c = 0, ty = 0, at = 0;
         if (!ParseDeclaration(decl.c_str(), c, ty, at))
            return Fail("bad declaration \"" + decl + "\" of " + name.text, name.line);
         if (node->entry->Find(name.text.c_str()) || node->userByName.count(name.text))
            Warning("\"" + name.text + "\" is declared again on " + node->name + "; declaration ignored", name.line);
         else
            AiNodeDeclare(node, name.text.c_str(), decl.c_str());
         continue;
      }
      std::string param = t.text;
      ValueRef ref = FindValue(node, param);
      if (!ref)
      {
         // Link into a component or an array element: "p.c src", "p[i] src".
         size_t bracket = param.find('[');
         size_t dot = param.rfind('.');
         std::string base = bracket != std::string::npos ? param.substr(0, bracket)
                            : dot != std::string::npos && dot + 2 == param.size() ? param.substr(0, dot)
                                                                                     : std::string();
         if (!base.empty() && FindValue(node, base))
         {
            Token src;
            if (!NextToken(src, "a link source"))
               return false;
            m_ctx.pending.push_back(Pending{ node, param, -1, src.text, true, t.line });
            continue;
         }
         Warning("node \"" + node->name + "\" (" + node->entry->name + ") has no parameter \"" + param + "\", skipped",
                 t.line);
         SkipValues();
         continue;
      }
      if (!ReadValue(node, param, ref, t.line))
         return false;
   }
}

// Looks for count, keys and type, such as "2 1 FLOAT". On success the lexer stands after the
// header; on failure it is put back, and n and k are untouched, but fileType and b85 may have
// changed.
bool Reader::IsArrayHeader(int& fileType, bool& b85, AtUInt32& n, AtByte& k)
{
   AssLexer::State s = m_lex.Save();
   Token a, b, c;
   bool ok = m_lex.Next(a) && m_lex.Next(b) && m_lex.Next(c) && !a.quoted && !b.quoted && !c.quoted;
   long long nn = 0, kk = 0;
   if (ok)
   {
      std::string word = c.text;
      b85 = word.compare(0, 3, "b85") == 0;
      if (b85)
         word = word.substr(3);
      fileType = TypeFromWord(word);
      // The bounds make the casts below exact. A first number with a point or exponent is taken as
      // a value, not a count.
      ok = fileType != AI_TYPE_NONE && ParseLong(a.text, nn) && ParseLong(b.text, kk) && nn >= 0 &&
           nn <= 0xFFFFFFFFll && kk >= 0 && kk <= 255 && a.text.find_first_of(".eE") == std::string::npos;
   }
   if (!ok)
   {
      m_lex.Restore(s);
      return false;
   }
   n = static_cast<AtUInt32>(nn);
   k = static_cast<AtByte>(kk);
   return true;
}

// Called after an unknown parameter, whose type is not known, so the end is found by layout: a
// name-like word at the start of a line.
void Reader::SkipValues()
{
   int fileType = 0;
   bool b85 = false;
   AtUInt32 n = 0;
   AtByte k = 0;
   if (IsArrayHeader(fileType, b85, n, k) && b85)
   {
      // Encoded data runs to the end of its line (the header's or the next).
      m_lex.SkipEncodedData();
      return;
   }
   Token t;
   for (;;)
   {
      AssLexer::State s = m_lex.Save();
      if (!m_lex.Next(t))
         return;
      if (t.lineStart && StartsName(t))
      {
         m_lex.Restore(s);
         return;
      }
   }
}

// Reads one value whose first token is already taken, fetching the rest itself. The result is in
// str for strings, nodes and links, in m for a matrix, and otherwise in v.
bool Reader::ReadScalar(int type, AtEnum enumType, Token& first, AtParamValue& v, std::string& str, AtMatrix& m,
                        bool& isLink)
{
   isLink = false;
   int line = first.line;
   auto bad = [&](const std::string& text) {
      return Fail("\"" + text + "\" is not a valid " + std::string(AiParamGetTypeName(static_cast<AtByte>(type))) +
                     " value",
                  line);
   };
   if (Linkable(type) && first.quoted)
   {
      // Such values are never quoted: a quoted token is a source node name.
      isLink = true;
      str = first.text;
      return true;
   }
   if (Linkable(type))
   {
      long long l;
      float f;
      bool b;
      // The first token decides alone: "noise" for an RGB is a link, whereas "0.5 noise 1" fails
      // at the second number.
      bool literal = type == AI_TYPE_BOOLEAN ? ParseBool(first.text, b)
                     : IsInteger(type)       ? ParseLong(first.text, l)
                                             : ParseFloat(first.text, f);
      if (!literal)
      {
         isLink = true;
         str = first.text;
         return true;
      }
   }
   switch (type)
   {
   case AI_TYPE_BYTE:
   case AI_TYPE_INT:
   case AI_TYPE_UINT:
   {
      long long l = 0;
      if (!ParseLong(first.text, l))
         return bad(first.text);
      // Wraps to the low byte: 300 becomes 44.
      if (type == AI_TYPE_BYTE)
         v.BYTE = static_cast<AtByte>(l & 0xFF);
      else if (type == AI_TYPE_UINT)
         v.UINT = static_cast<unsigned int>(l);
      else
         v.INT = static_cast<int>(l);
      return true;
   }
   case AI_TYPE_BOOLEAN:
      if (!ParseBool(first.text, v.BOOL))
         return bad(first.text);
      return true;
   case AI_TYPE_STRING:
   case AI_TYPE_NODE:
      str = first.text;
      return true;
   case AI_TYPE_ENUM:
   {
      int index = AiEnumGetValue(enumType, first.text.c_str());
      if (index < 0)
      {
         Warning("\"" + first.text + "\" is not a value of the enumeration; value skipped", line);
         // Negative marks a value ReadValue must not set; returning true keeps the rest of the
         // file readable.
         v.INT = -1;
         return true;
      }
      v.INT = index;
      return true;
   }
   case AI_TYPE_POINTER:
      v.PTR = nullptr;
      return true;
   default: break;
   }
   int n = Components(type);
   float f[16];
   Token t = first;
   for (int i = 0; i < n; ++i)
   {
      if (i > 0 && !NextToken(t, "a number"))
         return false;
      if (t.quoted || !ParseFloat(t.text, f[i]))
         return bad(t.text);
   }
   switch (type)
   {
   case AI_TYPE_FLOAT: v.FLT = f[0]; break;
   case AI_TYPE_RGB: v.RGB = AiColor(f[0], f[1], f[2]); break;
   case AI_TYPE_RGBA: v.RGBA = AiRGBACreate(f[0], f[1], f[2], f[3]); break;
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT: v.VEC = AiVector(f[0], f[1], f[2]); break;
   case AI_TYPE_POINT2: v.PNT2 = AiPoint2(f[0], f[1]); break;
   // Fills row by row: the fifth number lands in m[1][0].
   case AI_TYPE_MATRIX: std::memcpy(m, f, sizeof(AtMatrix)); break;
   }
   return true;
}

bool Reader::ReadValue(AtNode* node, const std::string& param, const ValueRef& ref, int line)
{
   if (ref.type == AI_TYPE_ARRAY)
      return ReadArray(node, param, ref, line);
   Token first;
   if (!NextToken(first, "a value"))
      return false;
   AtParamValue v = ClearedValue();
   std::string str;
   AtMatrix m;
   bool isLink = false;
   if (!ReadScalar(ref.type, ref.enumType, first, v, str, m, isLink))
      return false;
   if (isLink)
   {
      m_ctx.pending.push_back(Pending{ node, param, -1, str, true, line });
      return true;
   }
   switch (ref.isName ? AI_TYPE_STRING : ref.type)
   {
   case AI_TYPE_STRING: AiNodeSetStr(node, param.c_str(), str.c_str()); break;
   case AI_TYPE_NODE: m_ctx.pending.push_back(Pending{ node, param, -1, str, false, line }); break;
   case AI_TYPE_POINTER: Warning("pointer parameter \"" + param + "\" cannot be set from a file", line); break;
   case AI_TYPE_MATRIX: AiNodeSetMatrix(node, param.c_str(), m); break;
   case AI_TYPE_ENUM:
      if (v.INT >= 0)
         AiNodeSetInt(node, param.c_str(), v.INT);
      break;
   default:
      // Same storage as the union member the type uses.
      *ref.value = v;
      break;
   }
   return true;
}

// On true with out null, the value was skipped with a warning and the parameter keeps what it had.
bool Reader::ReadB85(const std::string& word, AtUInt32 n, AtByte k, int elemType, AtArray*& out, int line)
{
   int fileType = TypeFromWord(word.substr(3));
   size_t count = size_t(n) * k;
   std::string why;
   // Runs let a few characters stand for many words: bound what they may make.
   if (count * static_cast<size_t>(Components(fileType)) > (size_t(1) << 26))
      return Fail("encoded array of " + std::to_string(count) + " elements is too large", line);
   if (fileType == AI_TYPE_UINT)
   {
      int letter = m_lex.PeekRawSkippingSpace();
      if (letter != 'B' && letter != 'C' && letter != 'F')
      {
         Warning(std::string("encoded UINT array with unknown packing '") + static_cast<char>(letter) +
                    "'; value skipped",
                 line);
         m_lex.SkipLine();
         out = nullptr;
         return true;
      }
      std::vector<uint32_t> values;
      if (!DecodeB85UInt(m_lex, count, values, why))
         return Fail(why, line);
      out = AiArrayAllocate(n, k, static_cast<AtByte>(elemType));
      for (size_t i = 0; i < count; ++i)
         AiArraySetUInt(out, static_cast<AtUInt32>(i), values[i]);
      return true;
   }
   if (fileType == AI_TYPE_FLOAT || fileType == AI_TYPE_POINT || fileType == AI_TYPE_VECTOR ||
       fileType == AI_TYPE_POINT2 || fileType == AI_TYPE_RGB || fileType == AI_TYPE_RGBA || fileType == AI_TYPE_MATRIX)
   {
      // VECTOR and POINT may stand for each other; RGB also has 3 components but is refused for
      // them.
      if (Components(fileType) != Components(elemType) ||
          (elemType != fileType && !(IsPointLike(elemType) && IsPointLike(fileType))))
         return Fail(word + " values for an array of " + AiParamGetTypeName(static_cast<AtByte>(elemType)), line);
      std::vector<uint32_t> words;
      if (!DecodeB85Words(m_lex, count * Components(fileType), words, why))
         return Fail(why, line);
      // The words are the bits of 32-bit floats, so copying them gives the elements directly. With
      // no elements AiArrayConvert returns an empty array.
      out = AiArrayConvert(n, k, static_cast<AtByte>(elemType), words.data());
      return true;
   }
   Warning("encoded arrays of type " + word.substr(3) + " are not supported; value skipped", line);
   m_lex.SkipEncodedData();
   out = nullptr;
   return true;
}

bool Reader::ReadArray(AtNode* node, const std::string& param, const ValueRef& ref, int line)
{
   int elemType = ref.elemType;
   int fileType = 0;
   bool b85 = false;
   AtUInt32 n = 1;
   AtByte k = 1;
   bool header = IsArrayHeader(fileType, b85, n, k);
   if (!header)
      fileType = elemType;
   size_t count = size_t(n) * k;
   AtArray* array = nullptr;
   if (header && b85)
   {
      std::string typeWord = std::string("b85") + AiParamGetTypeName(static_cast<AtByte>(fileType));
      if (fileType == AI_TYPE_POINT2)
         typeWord = "b85POINT2";
      if (!ReadB85(typeWord, n, k, elemType, array, line))
         return false;
      if (array)
         AiNodeSetArray(node, param.c_str(), array);
      return true;
   }
   bool compatible = fileType == elemType || (IsInteger(fileType) && (IsInteger(elemType) || elemType == AI_TYPE_ENUM)) ||
                     (IsPointLike(fileType) && IsPointLike(elemType)) ||
                     (fileType == AI_TYPE_POINTER && elemType == AI_TYPE_NODE) ||
                     (fileType == AI_TYPE_STRING && elemType == AI_TYPE_ENUM);
   if (!compatible)
   {
      Warning(std::string("values of type ") + AiParamGetTypeName(static_cast<AtByte>(fileType)) + " for \"" + param +
                 "\", an array of " + AiParamGetTypeName(static_cast<AtByte>(elemType)) + "; skipped",
              line);
      for (size_t i = 0; i < count * Components(fileType); ++i)
      {
         Token t;
         if (!NextToken(t, "an array value"))
            return false;
      }
      return true;
   }
   // Every value takes at least two characters of text.
   if (count * Components(fileType) > m_lex.Remaining() / 2 + 1)
      return Fail("array of " + std::to_string(count) + " elements is longer than the rest of the file", line);
   array = AiArrayAllocate(n, k, static_cast<AtByte>(elemType));
   for (size_t i = 0; i < count; ++i)
   {
      Token first;
      if (!NextToken(first, "an array value"))
      {
         AiArrayDestroy(array);
         return false;
      }
      AtParamValue v = ClearedValue();
      std::string str;
      AtMatrix m;
      bool isLink = false;
      int readType = elemType == AI_TYPE_ENUM && fileType == AI_TYPE_STRING ? AI_TYPE_ENUM : fileType;
      if (readType == AI_TYPE_NODE || readType == AI_TYPE_POINTER)
         readType = AI_TYPE_NODE;
      if (!ReadScalar(readType, ref.enumType, first, v, str, m, isLink) || isLink)
      {
         if (isLink)
            Fail("\"" + str + "\" is not a valid array value", first.line);
         AiArrayDestroy(array);
         return false;
      }
      AtUInt32 idx = static_cast<AtUInt32>(i);
      switch (elemType)
      {
      case AI_TYPE_BYTE:
      case AI_TYPE_INT:
      case AI_TYPE_UINT:
      case AI_TYPE_ENUM:
         AiArraySetInt(array, idx, fileType == AI_TYPE_BYTE ? v.BYTE : fileType == AI_TYPE_UINT ? int(v.UINT) : v.INT);
         break;
      case AI_TYPE_BOOLEAN: AiArraySetBool(array, idx, v.BOOL); break;
      case AI_TYPE_FLOAT: AiArraySetFlt(array, idx, v.FLT); break;
      case AI_TYPE_RGB: AiArraySetRGB(array, idx, v.RGB); break;
      case AI_TYPE_RGBA: AiArraySetRGBA(array, idx, v.RGBA); break;
      case AI_TYPE_VECTOR:
      case AI_TYPE_POINT: AiArraySetVec(array, idx, v.VEC); break;
      case AI_TYPE_POINT2: AiArraySetPnt2(array, idx, v.PNT2); break;
      case AI_TYPE_STRING: AiArraySetStr(array, idx, str.c_str()); break;
      case AI_TYPE_MATRIX: AiArraySetMtx(array, idx, m); break;
      case AI_TYPE_NODE:
      case AI_TYPE_POINTER:
         if (!str.empty())
            m_ctx.pending.push_back(Pending{ node, param, static_cast<long>(i), str, false, first.line });
         break;
      }
   }
   AiNodeSetArray(node, param.c_str(), array);
   return true;
}

/// Resolves references and links once every node of the file exists.
void Resolve(LoadContext& ctx, const std::string& file)
{
   // Runs in file order, so for a parameter set twice the later entry is applied last.
   for (const Pending& p : ctx.pending)
   {
      if (!p.link)
      {
         // An empty name is not an error: it sets null.
         AtNode* target = p.source.empty() ? nullptr : AiNodeLookUpByName(p.source.c_str());
         if (!target && !p.source.empty())
         {
            Warn(Format("%s:%d: %s.%s: no node named \"%s\"", file.c_str(), p.line, p.node->name.c_str(),
                        p.param.c_str(), p.source.c_str()));
            continue;
         }
         if (p.element >= 0)
         {
            AtArray* a = AiNodeGetArray(p.node, p.param.c_str());
            // The parameter may have been given a shorter array later in the file.
            if (a && size_t(p.element) < ElementCount(a))
               AiArraySetPtr(a, static_cast<AtUInt32>(p.element), target);
         }
         else
            AiNodeSetPtr(p.node, p.param.c_str(), target);
         continue;
      }
      // A link source: the whole name first, then "name.c".
      AtNode* src = AiNodeLookUpByName(p.source.c_str());
      std::string output;
      if (!src)
      {
         // "noise.r" becomes node "noise" with output "r"; without such a suffix output stays
         // empty.
         size_t dot = p.source.rfind('.');
         if (dot != std::string::npos && dot + 2 == p.source.size())
         {
            src = AiNodeLookUpByName(p.source.substr(0, dot).c_str());
            output = p.source.substr(dot + 1);
         }
      }
      if (!src)
      {
         Warn(Format("%s:%d: %s.%s: no node named \"%s\" to link from", file.c_str(), p.line, p.node->name.c_str(),
                     p.param.c_str(), p.source.c_str()));
         continue;
      }
      AiNodeLinkOutput(src, output.c_str(), p.node, p.param.c_str());
   }
   ctx.pending.clear();
}

} // namespace
} // namespace standin

using namespace standin;

AI_API int AiASSLoad(const char* filename, int mask)
{
   if (!AiUniverseIsActive())
   {
      Error("AiASSLoad: no active session (AiBegin was not called)");
      return AI_ERROR;
   }
   if (!filename)
   {
      Error("AiASSLoad: no file name");
      return AI_ERROR_OPENING_FILE;
   }
   std::string name = filename;
   std::string text, why;
   if (!ReadSceneFile(name, text, why))
   {
      Error(Format("AiASSLoad: cannot read scene file %s: %s", filename, why.c_str()));
      return AI_ERROR_OPENING_FILE;
   }
   if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0x1f && static_cast<unsigned char>(text[1]) == 0x8b)
   {
      Error(Format("AiASSLoad: %s is gzip-compressed, which the stand-in does not read", filename));
      return AI_ERROR;
   }
   if (text.find('\0') != std::string::npos)
   {
      Error(Format("AiASSLoad: %s is not a text scene file", filename));
      return AI_ERROR;
   }
   LoadContext ctx;
   ctx.mask = mask;
   AssLexer lex(text, name);
   Reader reader(lex, ctx);
   bool ok = reader.ReadFile();
   Resolve(ctx, name);
   return ok ? AI_SUCCESS : AI_ERROR;
}

// Sets parameters from a string written like the inside of a node block. The result is ignored: an
// error is logged, and parameters set before it keep their new values.
AI_API void AiNodeSetAttributes(AtNode* node, const char* attributes)
{
   if (!node || !attributes)
      return;
   std::string text = attributes;
   LoadContext ctx;
   AssLexer lex(text, "AiNodeSetAttributes");
   Reader reader(lex, ctx);
   reader.ReadParameters(node, false);
   Resolve(ctx, "AiNodeSetAttributes");
}
