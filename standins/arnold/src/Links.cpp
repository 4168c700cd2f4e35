// Links between shader outputs and node inputs.
#include "MessageLog.h"
#include "Universe.h"

#include <ai_nodes.h>

#include <cstdlib>
#include <cstring>

namespace standin
{
namespace
{

// Records shader links on the target node, keyed by the input text exactly as given, and answers
// queries about them. Both linking calls end in MakeLink, which has CheckTarget parse and validate
// the input, then checks the requested output component, and writes to the target's links only
// when everything passes. A failed link therefore logs a warning and leaves existing links
// untouched. Unlinking and fetching need the same text that was used to link.
int ComponentIndex(char c)
{
   switch (c)
   {
   case 'r':
   case 'x': return 0;
   case 'g':
   case 'y': return 1;
   case 'b':
   case 'z': return 2;
   case 'a': return 3;
   // Differs from the -1 that stands for the whole output.
   default: return -2;
   }
}

/// Whether a value of this type has the component.
bool HasComponent(int type, char c)
{
   switch (type)
   {
   case AI_TYPE_RGB: return c == 'r' || c == 'g' || c == 'b';
   case AI_TYPE_RGBA: return c == 'r' || c == 'g' || c == 'b' || c == 'a';
   case AI_TYPE_VECTOR:
   case AI_TYPE_POINT: return c == 'x' || c == 'y' || c == 'z';
   case AI_TYPE_POINT2: return c == 'x' || c == 'y';
   default: return false;
   }
}

/// An input text split into its parameter and its component or element.
struct Input
{
   std::string param;
   char component = 0; // 0: none
   long element = -1;  // -1: none
};

bool ParseInput(const char* text, Input& in)
{
   std::string s = text;
   size_t bracket = s.find('[');
   size_t dot = s.rfind('.');
   if (bracket != std::string::npos)
   {
      if (s.back() != ']' || bracket == 0)
         return false;
      // For "vlist[12]" the bracket is at 5 and the size is 9, so two characters are taken from
      // position 6: "12".
      std::string digits = s.substr(bracket + 1, s.size() - bracket - 2);
      char* end = nullptr;
      in.element = std::strtol(digits.c_str(), &end, 10);
      if (digits.empty() || *end || in.element < 0)
         return false;
      in.param = s.substr(0, bracket);
      return true;
   }
   // Only a single character after the last dot counts as a component: in "color.r" the dot is at
   // 5 and the size is 7. Other text is kept whole as a parameter name.
   if (dot != std::string::npos && dot + 2 == s.size() && dot > 0)
   {
      in.param = s.substr(0, dot);
      in.component = s[dot + 1];
      return true;
   }
   in.param = s;
   return !s.empty();
}

/// Checks a link target; logs why it cannot be linked.
bool CheckTarget(const AtNode* target, const char* input, Input& in, const char* fn)
{
   if (!ParseInput(input, in))
   {
      Warn(Format("%s: \"%s\" is not a parameter, component or element", fn, input));
      return false;
   }
   ValueRef ref = FindValue(target, in.param);
   if (!ref || ref.isName)
   {
      Warn(Format("%s: node \"%s\" has no linkable parameter \"%s\"", fn, target->name.c_str(), in.param.c_str()));
      return false;
   }
   int type = ref.type;
   if (in.element >= 0)
   {
      if (type != AI_TYPE_ARRAY)
      {
         Warn(Format("%s: %s.%s is not an array", fn, target->name.c_str(), in.param.c_str()));
         return false;
      }
      // From here on the element's type is checked instead of the array's, so one element of a
      // float array can be linked although the whole array cannot.
      type = ref.elemType;
   }
   if (type == AI_TYPE_NODE || type == AI_TYPE_POINTER || (type == AI_TYPE_ARRAY && in.element < 0))
   {
      Warn(Format("%s: %s.%s is of a type that cannot be linked", fn, target->name.c_str(), input));
      return false;
   }
   if (type == AI_TYPE_NODE || type == AI_TYPE_POINTER)
      return false;
   if (in.component && !HasComponent(type, in.component))
   {
      Warn(Format("%s: %s.%s has no component '%c'", fn, target->name.c_str(), in.param.c_str(), in.component));
      return false;
   }
   return true;
}

bool MakeLink(AtNode* src, const char* output, AtNode* target, const char* input, const char* fn)
{
   if (!src || !target || !input)
   {
      Warn(Format("%s: null source, target or input", fn));
      return false;
   }
   Input in;
   if (!CheckTarget(target, input, in, fn))
      return false;
   // -1 links the whole output; a component such as "g" replaces it with 1.
   int comp = -1;
   if (output && *output)
   {
      if (std::strlen(output) != 1 || !HasComponent(src->entry->outputType, output[0]))
      {
         Warn(Format("%s: node \"%s\" has no output component \"%s\"", fn, src->name.c_str(), output));
         return false;
      }
      comp = ComponentIndex(output[0]);
   }
   else if (src->entry->outputType == AI_TYPE_NONE)
   {
      Warn(Format("%s: node \"%s\" (%s) has no output", fn, src->name.c_str(), src->entry->name.c_str()));
      return false;
   }
   // Linking the same text again replaces the earlier link, but "color" and "color.r" are separate
   // keys and can coexist.
   target->links[input] = Link{ src, comp };
   return true;
}

} // namespace
} // namespace standin

using namespace standin;

AI_API bool AiNodeLink(AtNode* src, const char* input, AtNode* target)
{
   return MakeLink(src, "", target, input, "AiNodeLink");
}

AI_API bool AiNodeLinkOutput(AtNode* src, const char* output, AtNode* target, const char* input)
{
   return MakeLink(src, output, target, input, "AiNodeLinkOutput");
}

AI_API bool AiNodeUnlink(AtNode* node, const char* input)
{
   if (!node || !input)
      return false;
   // Removes just this key: unlinking "color" leaves "color.r" linked.
   return node->links.erase(input) > 0;
}

AI_API bool AiNodeIsLinked(const AtNode* node, const char* input)
{
   if (!node || !input)
      return false;
   std::string p = input;
   if (node->links.count(p))
      return true;
   for (const auto& l : node->links)
   {
      const std::string& key = l.first;
      // The next character must be '.' or '[', so "color" matches "color.r" but not "color_mode".
      if (key.size() > p.size() && key.compare(0, p.size(), p) == 0 && (key[p.size()] == '.' || key[p.size()] == '['))
         return true;
   }
   return false;
}

AI_API AtNode* AiNodeGetLink(const AtNode* node, const char* input, int* comp)
{
   // Set before any check, so the caller gets a defined value even on failure.
   if (comp)
      *comp = -1;
   if (!node || !input)
      return nullptr;
   auto it = node->links.find(input);
   if (it == node->links.end())
      return nullptr;
   if (comp)
      *comp = it->second.comp;
   return it->second.src;
}
