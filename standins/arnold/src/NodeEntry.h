// Node types: parameter entries, metadata and the entry record.
#pragma once

#include <ai_metadata.h>
#include <ai_node_entry.h>
#include <ai_params.h>

#include "ParamValue.h"

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace standin
{
/// What threads write often lies alone on its cache line, so that a thread
/// counting or locking there does not take the line from threads reading
/// its neighbours.
constexpr size_t kCacheLine = 64;
} // namespace standin

/// One declared parameter of a node type.
struct AtParamEntry
{
   std::string name;
   int type = AI_TYPE_NONE;
   AtParamValue def = standin::ClearedValue();
   std::string defStr;
   AtMatrix defMtx{};
   AtEnum enumType = nullptr;
   int index = 0;
   /// STRING and MATRIX parameters: the index of their text or matrix among
   /// the node's (only those types keep one), else -1.
   int slot = -1;

   AtParamEntry() = default;
   AtParamEntry(const AtParamEntry&) = delete;
   AtParamEntry& operator=(const AtParamEntry&) = delete;
   ~AtParamEntry();

   /// Element type of an ARRAY parameter (from its default array).
   int ArrayType() const;
};

namespace standin
{

/// One metadata item and the storage behind its public record.
struct MetaItem
{
   std::string name;
   std::string param;
   bool hasParam = false;
   std::string str;
   AtMetaDataEntry entry{};
};

} // namespace standin

struct AtMetaDataStore
{
   std::deque<standin::MetaItem> items;
};

/// A node type.
struct AtNodeEntry
{
   std::string name;
   std::string filename;
   std::string version;
   int type = AI_NODE_UNDEFINED;
   int outputType = AI_TYPE_NONE;
   std::vector<std::unique_ptr<AtParamEntry>> params;
   std::unordered_map<std::string, int> byName;
   const AtNodeMethods* methods = nullptr;
   bool builtin = false;
   AtMetaDataStore metadata;
   /// How many STRING and MATRIX parameters the type has.
   int stringSlots = 0;
   int matrixSlots = 0;
   /// Value indices (params index less one) of the ARRAY parameters, which
   /// own what they hold.
   std::vector<size_t> arrayValues;
   /// Nodes of the type. Every node made or destroyed changes it, so it has
   /// a cache line to itself: the lines above are read on every parameter
   /// lookup, by every thread.
   alignas(standin::kCacheLine) std::atomic<int> count{ 0 };

   const AtParamEntry* Find(const char* param) const;
   /// Appends a parameter; null (with a warning) when the name is taken.
   AtParamEntry* Add(const char* pname, int ptype);
};

/// What node_parameters appends to.
struct AtList
{
   AtNodeEntry* entry;
};

namespace standin
{

/// The entry of that name, or null.
AtNodeEntry* FindEntry(const char* name);
/// Registers a type (replacing one of the same name) and runs its
/// Parameters method; "name" is always parameter 0.
AtNodeEntry* InstallEntry(int type, int outputType, const char* name, const char* filename,
                          const AtNodeMethods* methods, const char* version, bool builtin);
/// Removes every type that did not come built in.
void UninstallPluginEntries();
std::vector<AtNodeEntry*> AllEntries();
/// Declares the renderer's own node types.
void RegisterBuiltinNodes();
/// "shape", "light", ...
const char* EntryTypeName(int type);

} // namespace standin
