// Enumerations: name <-> index.
#include <ai_enum.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

// Maps enum names to their positions in a null-terminated table and back, giving -1 or null when
// nothing matches.
AI_API int AiEnumGetValue(AtEnum enum_type, const char* name)
{
   if (!enum_type || !name)
      return -1;
   int count = 0;
   for (; enum_type[count]; ++count)
      if (std::strcmp(enum_type[count], name) == 0)
         return count;
   // A number such as "2" also counts as an index, if below the count the full scan above reached.
   if (std::isdigit(static_cast<unsigned char>(name[0])))
   {
      char* end = nullptr;
      long v = std::strtol(name, &end, 10);
      if (end && *end == '\0' && v < count)
         return static_cast<int>(v);
   }
   return -1;
}

AI_API const char* AiEnumGetString(AtEnum enum_type, int index)
{
   if (!enum_type || index < 0)
      return nullptr;
   for (int i = 0; enum_type[i]; ++i)
      if (i == index)
         return enum_type[i];
   return nullptr;
}
