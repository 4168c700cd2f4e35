// Metadata of node types and parameters.
#include "MessageLog.h"
#include "NodeEntry.h"

#include <ai_metadata.h>

#include <cstring>

namespace standin
{
namespace
{

// Stores typed metadata for a node type or one of its parameters, and reads it back by name and
// type. The setters go through this function, which finds or creates the item and stamps its type,
// and then write the value member for that type. The getters go through Get, which demands the
// same type. A null param means the node type itself and is kept apart from any parameter, even
// one with an empty name. Iterators collect pointers to the stored entries, so the node entry must
// outlive them.
MetaItem* Put(AtMetaDataStore* mds, const char* param, const char* name, int type)
{
   if (!mds || !name)
   {
      Warn("AiMetaDataSet: null store or name");
      return nullptr;
   }
   MetaItem* item = nullptr;
   // An item is identified by name and param but not by type, so setting it again reuses it
   // instead of adding a second one.
   for (MetaItem& m : mds->items)
      if (m.name == name && m.hasParam == (param != nullptr) && (!param || m.param == param))
         item = &m;
   if (!item)
   {
      mds->items.emplace_back();
      item = &mds->items.back();
      item->name = name;
      item->hasParam = param != nullptr;
      item->param = param ? param : "";
   }
   // The public entry points into the item's own strings, so callers may drop theirs after the
   // call.
   item->entry.name = item->name.c_str();
   item->entry.param = item->hasParam ? item->param.c_str() : nullptr;
   // The last setter decides the type: an Int set again as Flt is afterwards found only by the Flt
   // getter.
   item->entry.type = static_cast<AtByte>(type);
   return item;
}

// Searches the way Put does. A match of another type ends the search with null, since Put keeps
// one item per name and param; nothing is converted.
const MetaItem* Get(const AtNodeEntry* entry, const char* param, const char* name, int type)
{
   if (!entry || !name)
      return nullptr;
   for (const MetaItem& m : entry->metadata.items)
      if (m.name == name && m.hasParam == (param != nullptr) && (!param || m.param == param))
         return m.entry.type == type ? &m : nullptr;
   return nullptr;
}

} // namespace
} // namespace standin

using namespace standin;

AI_API void AiMetaDataSetBool(AtMetaDataStore* mds, const char* param, const char* name, bool value)
{
   if (MetaItem* m = Put(mds, param, name, AI_TYPE_BOOLEAN))
      m->entry.value.BOOL = value;
}

AI_API void AiMetaDataSetInt(AtMetaDataStore* mds, const char* param, const char* name, int value)
{
   if (MetaItem* m = Put(mds, param, name, AI_TYPE_INT))
      m->entry.value.INT = value;
}

AI_API void AiMetaDataSetFlt(AtMetaDataStore* mds, const char* param, const char* name, float value)
{
   if (MetaItem* m = Put(mds, param, name, AI_TYPE_FLOAT))
      m->entry.value.FLT = value;
}

AI_API void AiMetaDataSetPnt(AtMetaDataStore* mds, const char* param, const char* name, AtPoint value)
{
   if (MetaItem* m = Put(mds, param, name, AI_TYPE_POINT))
      m->entry.value.PNT = value;
}

AI_API void AiMetaDataSetVec(AtMetaDataStore* mds, const char* param, const char* name, AtVector value)
{
   if (MetaItem* m = Put(mds, param, name, AI_TYPE_VECTOR))
      m->entry.value.VEC = value;
}

AI_API void AiMetaDataSetPnt2(AtMetaDataStore* mds, const char* param, const char* name, AtPoint2 value)
{
   if (MetaItem* m = Put(mds, param, name, AI_TYPE_POINT2))
      m->entry.value.PNT2 = value;
}

AI_API void AiMetaDataSetRGB(AtMetaDataStore* mds, const char* param, const char* name, AtColor value)
{
   if (MetaItem* m = Put(mds, param, name, AI_TYPE_RGB))
      m->entry.value.RGB = value;
}

AI_API void AiMetaDataSetStr(AtMetaDataStore* mds, const char* param, const char* name, const char* value)
{
   if (MetaItem* m = Put(mds, param, name, AI_TYPE_STRING))
   {
      // The text is copied and null becomes an empty string. STR has to be set after the
      // assignment, which may move the characters.
      m->str = value ? value : "";
      m->entry.value.STR = m->str.c_str();
   }
}

// Defines one getter. value may be null to ask only whether the item exists, and it stays
// untouched when the result is false. The Str getter hands out a pointer into the store, which
// must not be used once the item has been set again.
#define STANDIN_META_GET(Suffix, T, TYPE, MEMBER)                                                        \
   AI_API bool AiMetaDataGet##Suffix(const AtNodeEntry* entry, const char* param, const char* name, T* value) \
   {                                                                                                     \
      const MetaItem* m = Get(entry, param, name, TYPE);                                                 \
      if (!m)                                                                                            \
         return false;                                                                                   \
      if (value)                                                                                         \
         *value = m->entry.value.MEMBER;                                                                 \
      return true;                                                                                       \
   }

// TYPE and MEMBER must match what the setter of the same suffix uses. Point and vector are
// separate types here, so an item set with Pnt is not found by the Vec getter.
STANDIN_META_GET(Bool, bool, AI_TYPE_BOOLEAN, BOOL)
STANDIN_META_GET(Int, int, AI_TYPE_INT, INT)
STANDIN_META_GET(Flt, float, AI_TYPE_FLOAT, FLT)
STANDIN_META_GET(Pnt, AtPoint, AI_TYPE_POINT, PNT)
STANDIN_META_GET(Vec, AtVector, AI_TYPE_VECTOR, VEC)
STANDIN_META_GET(Pnt2, AtPoint2, AI_TYPE_POINT2, PNT2)
STANDIN_META_GET(RGB, AtColor, AI_TYPE_RGB, RGB)
STANDIN_META_GET(Str, const char*, AI_TYPE_STRING, STR)

AI_API bool AiMetaDataLoadFile(const char* filename)
{
   Warn(Format("AiMetaDataLoadFile: metadata files are not supported (%s)", filename ? filename : "(null)"));
   return false;
}

struct AtMetaDataIterator
{
   std::vector<const AtMetaDataEntry*> entries;
   size_t next;
};

// A null param lists everything, node-level items included; otherwise only that parameter's items
// are listed. A null node entry gives an empty iterator, not null. The caller frees the result
// with AiMetaDataIteratorDestroy.
AI_API AtMetaDataIterator* AiNodeEntryGetMetaDataIterator(const AtNodeEntry* nentry, const char* param)
{
   AtMetaDataIterator* it = new AtMetaDataIterator{ {}, 0 };
   if (nentry)
      for (const MetaItem& m : nentry->metadata.items)
         if (!param || (m.hasParam && m.param == param))
            it->entries.push_back(&m.entry);
   return it;
}

AI_API void AiMetaDataIteratorDestroy(AtMetaDataIterator* iter)
{
   delete iter;
}

// Advances by one and returns null at the end or for a null iterator.
AI_API const AtMetaDataEntry* AiMetaDataIteratorGetNext(AtMetaDataIterator* iter)
{
   return iter && iter->next < iter->entries.size() ? iter->entries[iter->next++] : nullptr;
}

// A null iterator counts as finished, so a loop that tests this first ends at once.
AI_API bool AiMetaDataIteratorFinished(const AtMetaDataIterator* iter)
{
   return !iter || iter->next >= iter->entries.size();
}
