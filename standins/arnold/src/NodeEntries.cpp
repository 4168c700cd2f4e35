// The registry of node types and the node-entry, parameter-entry and
// parameter-installer functions.
#include "ArrayData.h"
#include "MessageLog.h"
#include "NodeEntry.h"

#include <ai_node_entry.h>
#include <ai_params.h>

#include <cstring>
#include <mutex>
#include <atomic>

// Keeps the registry of node types together with their parameters and defaults. Installing a type
// builds its entry completely, by running the type's Parameters callback, which calls the
// AiNodeParam installers, and only then puts it in the registry. Entries that are replaced or
// uninstalled move to a retired list and are not freed, so pointers to them stay valid. Registry
// access runs under one recursive mutex, and the first lookup or install also registers the
// built-in types. Here an array default is destroyed with its parameter; string and matrix
// defaults are members and need no such step.
AtParamEntry::~AtParamEntry()
{
   if (type == AI_TYPE_ARRAY)
      AiArrayDestroy(def.ARRAY);
}

// AI_TYPE_NONE covers both a parameter that is no array and an array parameter whose default is
// not set yet.
int AtParamEntry::ArrayType() const
{
   return type == AI_TYPE_ARRAY && def.ARRAY ? def.ARRAY->type : AI_TYPE_NONE;
}

// byName maps to a position in params, so both must change together, as Add does.
const AtParamEntry* AtNodeEntry::Find(const char* param) const
{
   if (!param)
      return nullptr;
   auto it = byName.find(param);
   return it == byName.end() ? nullptr : params[static_cast<size_t>(it->second)].get();
}

AtParamEntry* AtNodeEntry::Add(const char* pname, int ptype)
{
   if (!pname || !*pname)
   {
      standin::Warn(standin::Format("node type %s: parameter without a name ignored", name.c_str()));
      return nullptr;
   }
   if (byName.count(pname))
   {
      standin::Warn(standin::Format("node type %s: parameter %s declared twice, second one ignored", name.c_str(), pname));
      return nullptr;
   }
   auto p = std::make_unique<AtParamEntry>();
   p->name = pname;
   p->type = ptype;
   p->index = static_cast<int>(params.size());
   if (ptype == AI_TYPE_STRING)
   {
      p->def.STR = p->defStr.c_str();
      p->slot = stringSlots++;
   }
   if (ptype == AI_TYPE_MATRIX)
   {
      p->def.pMTX = &p->defMtx;
      p->slot = matrixSlots++;
   }
   if (ptype == AI_TYPE_ARRAY && p->index > 0)
      arrayValues.push_back(static_cast<size_t>(p->index) - 1);
   byName[pname] = p->index;
   params.push_back(std::move(p));
   return params.back().get();
}

namespace standin
{
namespace
{

typedef std::vector<AtNodeEntry*> EntryList;

/// Lookups (every AiNode call makes one) take no lock: they read the current
/// list, which installing or removing a type replaces whole under the lock.
/// Lists replaced, like entries removed, are kept: a lookup may still be
/// reading one, and nodes of removed types may still exist.
struct Registry
{
   std::mutex mutex;
   std::vector<std::unique_ptr<AtNodeEntry>> entries;
   /// Replaced or uninstalled entries: nodes of theirs may still exist.
   std::vector<std::unique_ptr<AtNodeEntry>> retired;
   std::atomic<const EntryList*> current{ new EntryList };
   std::vector<std::unique_ptr<const EntryList>> oldLists;

   /// Publishes `entries` as the list lookups read; the lock is held.
   void Publish()
   {
      EntryList* list = new EntryList;
      for (auto& e : entries)
         list->push_back(e.get());
      oldLists.emplace_back(current.exchange(list, std::memory_order_acq_rel));
   }
};

// The registry is deliberately never deleted, so it can still be used while static objects are
// being destroyed.
Registry& TheRegistry()
{
   static Registry* registry = new Registry;
   return *registry;
}

/// The built-in types are installed once, before anything looks a type up
/// (their installation goes through InstallEntry, outside any lock).
void EnsureBuiltins()
{
   static std::once_flag once;
   std::call_once(once, [] {
      RegisterBuiltinNodes();
   });
}

} // namespace

AtNodeEntry* FindEntry(const char* name)
{
   if (!name)
      return nullptr;
   EnsureBuiltins();
   for (AtNodeEntry* e : *TheRegistry().current.load(std::memory_order_acquire))
      if (e->name == name)
         return e;
   return nullptr;
}

AtNodeEntry* InstallEntry(int type, int outputType, const char* name, const char* filename,
                          const AtNodeMethods* methods, const char* version, bool builtin)
{
   if (!name || !*name)
   {
      Warn("AiNodeEntryInstall: node type without a name ignored");
      return nullptr;
   }
   if (!builtin)
      EnsureBuiltins();
   Registry& r = TheRegistry();
   auto e = std::make_unique<AtNodeEntry>();
   e->name = name;
   e->filename = filename ? filename : "";
   e->version = version ? version : "";
   e->type = type;
   e->outputType = outputType;
   e->methods = methods;
   e->builtin = builtin;
   e->Add("name", AI_TYPE_STRING);
   if (methods && methods->cmethods && methods->cmethods->Parameters)
   {
      AtList list{ e.get() };
      methods->cmethods->Parameters(&list, &e->metadata);
   }
   std::lock_guard<std::mutex> lock(r.mutex);
   for (auto it = r.entries.begin(); it != r.entries.end(); ++it)
      if ((*it)->name == name)
      {
         Warn(Format("node type %s installed again, the new one replaces it", name));
         r.retired.push_back(std::move(*it));
         r.entries.erase(it);
         break;
      }
   r.entries.push_back(std::move(e));
   r.Publish();
   return r.entries.back().get();
}

void UninstallPluginEntries()
{
   Registry& r = TheRegistry();
   std::lock_guard<std::mutex> lock(r.mutex);
   for (auto it = r.entries.begin(); it != r.entries.end();)
   {
      if ((*it)->builtin)
         ++it;
      else
      {
         r.retired.push_back(std::move(*it));
         it = r.entries.erase(it);
      }
   }
   r.Publish();
}

std::vector<AtNodeEntry*> AllEntries()
{
   EnsureBuiltins();
   return *TheRegistry().current.load(std::memory_order_acquire);
}

const char* EntryTypeName(int type)
{
   switch (type)
   {
   case AI_NODE_OPTIONS: return "options";
   case AI_NODE_CAMERA: return "camera";
   case AI_NODE_LIGHT: return "light";
   case AI_NODE_SHAPE: return "shape";
   case AI_NODE_SHADER: return "shader";
   case AI_NODE_OVERRIDE: return "override";
   case AI_NODE_DRIVER: return "driver";
   case AI_NODE_FILTER: return "filter";
   default: return "undefined";
   }
}

} // namespace standin

using namespace standin;
using standin::TheRegistry;

// Node entries

AI_API const AtNodeEntry* AiNodeEntryLookUp(const char* name)
{
   return FindEntry(name);
}

AI_API const char* AiNodeEntryGetName(const AtNodeEntry* nentry)
{
   return nentry ? nentry->name.c_str() : nullptr;
}

AI_API int AiNodeEntryGetType(const AtNodeEntry* nentry)
{
   return nentry ? nentry->type : AI_NODE_UNDEFINED;
}

AI_API const char* AiNodeEntryGetTypeName(const AtNodeEntry* nentry)
{
   return nentry ? EntryTypeName(nentry->type) : nullptr;
}

AI_API int AiNodeEntryGetOutputType(const AtNodeEntry* nentry)
{
   return nentry ? nentry->outputType : AI_TYPE_NONE;
}

AI_API const char* AiNodeEntryGetFilename(const AtNodeEntry* nentry)
{
   return nentry ? nentry->filename.c_str() : nullptr;
}

AI_API const char* AiNodeEntryGetVersion(const AtNodeEntry* nentry)
{
   return nentry ? nentry->version.c_str() : nullptr;
}

AI_API int AiNodeEntryGetCount(const AtNodeEntry* nentry)
{
   return nentry ? nentry->count.load() : 0;
}

// Includes the implicit "name": a type that declares two parameters reports 3.
AI_API int AiNodeEntryGetNumParams(const AtNodeEntry* nentry)
{
   return nentry ? static_cast<int>(nentry->params.size()) : 0;
}

// Indices run from 0 to the count minus one, with "name" at 0; anything outside gives null.
AI_API const AtParamEntry* AiNodeEntryGetParameter(const AtNodeEntry* nentry, int i)
{
   if (!nentry || i < 0 || static_cast<size_t>(i) >= nentry->params.size())
      return nullptr;
   return nentry->params[static_cast<size_t>(i)].get();
}

AI_API const AtParamEntry* AiNodeEntryLookUpParameter(const AtNodeEntry* nentry, const char* param)
{
   return nentry ? nentry->Find(param) : nullptr;
}

// Holds a position and no copy of the list.
struct AtParamIterator
{
   const AtNodeEntry* entry;
   size_t next;
};

// A null entry still gives an iterator, which is finished from the start. The caller releases it
// with AiParamIteratorDestroy.
AI_API AtParamIterator* AiNodeEntryGetParamIterator(const AtNodeEntry* nentry)
{
   return new AtParamIterator{ nentry, 0 };
}

AI_API void AiParamIteratorDestroy(AtParamIterator* iter)
{
   delete iter;
}

AI_API const AtParamEntry* AiParamIteratorGetNext(AtParamIterator* iter)
{
   if (!iter || !iter->entry || iter->next >= iter->entry->params.size())
      return nullptr;
   return iter->entry->params[iter->next++].get();
}

AI_API bool AiParamIteratorFinished(const AtParamIterator* iter)
{
   return !iter || !iter->entry || iter->next >= iter->entry->params.size();
}

// Passes false for builtin, so types installed through here can be removed again by
// AiNodeEntryUninstall and UninstallPluginEntries.
AI_API void AiNodeEntryInstall(int type, AtByte output_type, const char* name, const char* filename,
                               const AtNodeMethods* methods, const char* version)
{
   InstallEntry(type, output_type, name, filename, methods, version, false);
}

AI_API void AiNodeEntryUninstall(const char* name)
{
   AtNodeEntry* e = FindEntry(name);
   if (!e)
   {
      Warn(Format("AiNodeEntryUninstall: no node type %s", name ? name : "(null)"));
      return;
   }
   if (e->builtin)
   {
      Warn(Format("AiNodeEntryUninstall: %s is built in and stays", name));
      return;
   }
   Registry& r = TheRegistry();
   std::lock_guard<std::mutex> lock(r.mutex);
   for (auto it = r.entries.begin(); it != r.entries.end(); ++it)
      if (it->get() == e)
      {
         r.retired.push_back(std::move(*it));
         r.entries.erase(it);
         break;
      }
   r.Publish();
}

// Parameter entries

AI_API const char* AiParamGetName(const AtParamEntry* pentry)
{
   return pentry ? pentry->name.c_str() : nullptr;
}

AI_API int AiParamGetType(const AtParamEntry* pentry)
{
   return pentry ? pentry->type : AI_TYPE_NONE;
}

// Points into the entry and is not a copy. The parameter's type tells which member may be read.
AI_API const AtParamValue* AiParamGetDefault(const AtParamEntry* pentry)
{
   return pentry ? &pentry->def : nullptr;
}

AI_API AtEnum AiParamGetEnum(const AtParamEntry* pentry)
{
   return pentry ? pentry->enumType : nullptr;
}

AI_API const char* AiParamGetTypeName(AtByte type)
{
   // The position in the table is the type number, so the order must not change: 4 gives "FLOAT",
   // 15 gives "ENUM", and 16 or more gives null.
   static const char* const names[] = { "BYTE",   "INT",    "UINT",    "BOOL",    "FLOAT", "RGB",   "RGBA",   "VECTOR",
                                        "POINT",  "POINT2", "STRING",  "POINTER", "NODE",  "ARRAY", "MATRIX", "ENUM" };
   return type < 16 ? names[type] : nullptr;
}

AI_API int AiParamGetTypeSize(AtByte type)
{
   return static_cast<int>(ElementSize(type));
}

// Parameter installers

namespace
{

// Common first step of the installers. Null means the parameter was refused and its default must
// be dropped; the reason has already been logged. The installers' unnamed int is ignored, since
// the list alone says which entry is being built.
AtParamEntry* AddParam(AtList* params, const char* pname, int type)
{
   if (!params || !params->entry)
   {
      Error(Format("parameter %s installed outside node_parameters", pname ? pname : "(null)"));
      return nullptr;
   }
   return params->entry->Add(pname, type);
}

} // namespace

AI_API void AiNodeParamByte(AtList* params, int, const char* pname, AtByte pdefault)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_BYTE))
      p->def.BYTE = pdefault;
}

AI_API void AiNodeParamInt(AtList* params, int, const char* pname, int pdefault)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_INT))
      p->def.INT = pdefault;
}

AI_API void AiNodeParamUInt(AtList* params, int, const char* pname, unsigned int pdefault)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_UINT))
      p->def.UINT = pdefault;
}

AI_API void AiNodeParamBool(AtList* params, int, const char* pname, bool pdefault)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_BOOLEAN))
      p->def.BOOL = pdefault;
}

AI_API void AiNodeParamFlt(AtList* params, int, const char* pname, float pdefault)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_FLOAT))
      p->def.FLT = pdefault;
}

AI_API void AiNodeParamRGB(AtList* params, int, const char* pname, float r, float g, float b)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_RGB))
      p->def.RGB = AiColor(r, g, b);
}

AI_API void AiNodeParamRGBA(AtList* params, int, const char* pname, float r, float g, float b, float a)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_RGBA))
      p->def.RGBA = AiRGBACreate(r, g, b, a);
}

AI_API void AiNodeParamVec(AtList* params, int, const char* pname, float x, float y, float z)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_VECTOR))
      p->def.VEC = AiVector(x, y, z);
}

AI_API void AiNodeParamPnt(AtList* params, int, const char* pname, float x, float y, float z)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_POINT))
      p->def.PNT = AiPoint(x, y, z);
}

AI_API void AiNodeParamPnt2(AtList* params, int, const char* pname, float x, float y)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_POINT2))
      p->def.PNT2 = AiPoint2(x, y);
}

AI_API void AiNodeParamStr(AtList* params, int, const char* pname, const char* pdefault)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_STRING))
   {
      p->defStr = pdefault ? pdefault : "";
      // Assigning defStr may have moved its characters, so the pointer that Add stored has to be
      // renewed.
      p->def.STR = p->defStr.c_str();
   }
}

AI_API void AiNodeParamPtr(AtList* params, int, const char* pname, void* pdefault)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_POINTER))
      p->def.PTR = pdefault;
}

AI_API void AiNodeParamNode(AtList* params, int, const char* pname, AtNode* pdefault)
{
   // Node defaults share the PTR member with plain pointers; only the type tells them apart.
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_NODE))
      p->def.PTR = pdefault;
}

// Takes ownership of pdefault: a refused parameter destroys it right here, an accepted one keeps
// it until ~AtParamEntry. The caller must not free it or use it for a second parameter.
AI_API void AiNodeParamArray(AtList* params, int, const char* pname, AtArray* pdefault)
{
   AtParamEntry* p = AddParam(params, pname, AI_TYPE_ARRAY);
   if (!p)
   {
      AiArrayDestroy(pdefault);
      return;
   }
   // Null is replaced by an array with no elements, so an installed array parameter has an array
   // to refer to.
   p->def.ARRAY = pdefault ? pdefault : AiArrayAllocate(0, 1, AI_TYPE_POINTER);
}

AI_API void AiNodeParamMtx(AtList* params, int, const char* pname, AtMatrix matrix)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_MATRIX))
   {
      // An array argument is passed as a pointer, so matrix can be null; the default then stays as
      // the entry was created. Otherwise the values are copied and the caller keeps its matrix.
      if (matrix)
         std::memcpy(p->defMtx, matrix, sizeof(AtMatrix));
      p->def.pMTX = &p->defMtx;
   }
}

AI_API void AiNodeParamEnum(AtList* params, int, const char* pname, int pdefault, AtEnum enum_type)
{
   if (AtParamEntry* p = AddParam(params, pname, AI_TYPE_ENUM))
   {
      p->def.INT = pdefault;
      // Only the pointer is stored, so the enum's list of names must live as long as the entry.
      p->enumType = enum_type;
   }
}
