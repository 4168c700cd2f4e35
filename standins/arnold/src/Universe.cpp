// The universe: sessions, node creation, lookup, destruction, iteration.
#include "Universe.h"

#include "MessageLog.h"
#include "Procedurals.h"

#include <ai_dotass.h>
#include <ai_standin_testing.h>
#include <ai_nodes.h>
#include <ai_render.h>
#include <ai_shaders.h>
#include <ai_universe.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>

namespace standin
{

// Keeps one process-wide table of nodes together with the session that owns them. AiBegin opens
// the session and makes the options node. Nodes are built through CreateNode, which fills in
// defaults and registers them in the creation-order list and the live set, while RenameNode keeps
// the name index. AiRender expands procedurals, updates shaders initialised earlier and then
// initialises the rest. AiNodeDestroy and AiEnd run a node's Finish before freeing it, and AiEnd
// also empties the tables for the next session. The tables change under one recursive mutex, so
// functions holding it can call one another.
Universe& TheUniverse()
{
   // Allocated once and never deleted, so no destructor runs at exit while other static objects or
   // threads may still reach it.
   static Universe* universe = new Universe;
   return *universe;
}

// The value only borrows its text: STR points into storage, which must live as long as the value
// and be changed through here, since assigning to the string can move its buffer. A null s still
// leaves STR pointing at storage.
void StoreString(AtParamValue* value, std::string* storage, const char* s)
{
   *storage = s ? s : "";
   value->STR = storage->c_str();
}

void AssignDefault(AtNode* node, size_t index)
{
   const AtParamEntry* p = node->entry->params[index + 1].get();
   AtParamValue& v = node->values[index];
   switch (p->type)
   {
   case AI_TYPE_STRING: StoreString(&v, &node->strs[p->slot], p->defStr.c_str()); break;
   case AI_TYPE_MATRIX:
      std::memcpy(node->mtxs[p->slot].m, p->defMtx, sizeof(AtMatrix));
      v.pMTX = &node->mtxs[p->slot].m;
      break;
   case AI_TYPE_ARRAY:
      AiArrayDestroy(v.ARRAY);
      v.ARRAY = nullptr; // the default, copied when asked for
      break;
   default: v = p->def; break;
   }
}

const AtArray* StoredArray(const ValueRef& ref)
{
   const AtArray* a = __atomic_load_n(&ref.value->ARRAY, __ATOMIC_ACQUIRE);
   if (!a && ref.pentry && ref.pentry->type == AI_TYPE_ARRAY)
      return ref.pentry->def.ARRAY;
   return a;
}

AtArray* OwnArray(const ValueRef& ref)
{
   AtArray* a = __atomic_load_n(&ref.value->ARRAY, __ATOMIC_ACQUIRE);
   if (a || !ref.pentry || ref.pentry->type != AI_TYPE_ARRAY)
      return a;
   AtArray* copy = AiArrayCopy(ref.pentry->def.ARRAY);
   AtArray* expected = nullptr;
   if (__atomic_compare_exchange_n(&ref.value->ARRAY, &expected, copy, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE))
      return copy;
   AiArrayDestroy(copy); // another thread copied it first
   return expected;
}

AtArray* OwnArray(const AtNode* cnode, size_t index)
{
   AtNode* node = const_cast<AtNode*>(cnode);
   ValueRef ref;
   ref.value = &node->values[index];
   ref.pentry = node->entry->params[index + 1].get();
   return OwnArray(ref);
}

void OwnAllArrays(AtNode* node)
{
   for (size_t i : node->entry->arrayValues)
      if (i < node->values.size())
         OwnArray(node, i);
}

void ResetValues(AtNode* node)
{
   size_t n = node->entry->params.size() - 1;
   if (node->values.size() != n)
   {
      node->values.assign(n, ClearedValue());
      node->strs.assign(size_t(node->entry->stringSlots), std::string());
      node->mtxs.assign(size_t(node->entry->matrixSlots), MatrixSlot{});
   }
   for (size_t i = 0; i < n; ++i)
      AssignDefault(node, i);
}

void ReleaseValues(AtNode* node)
{
   for (size_t i : node->entry->arrayValues)
      if (i < node->values.size())
      {
         AiArrayDestroy(node->values[i].ARRAY);
         node->values[i].ARRAY = nullptr;
      }
   for (AtUserParamEntry& u : node->user)
      if (u.ArrayStorage())
      {
         AiArrayDestroy(u.value.ARRAY);
         u.value.ARRAY = nullptr;
      }
   node->user.clear();
   node->userByName.clear();
}

ValueRef FindValue(const AtNode* cnode, const std::string& param)
{
   AtNode* node = const_cast<AtNode*>(cnode);
   ValueRef ref;
   if (!node)
      return ref;
   if (param == "name")
   {
      ref.isName = true;
      ref.type = AI_TYPE_STRING;
      return ref;
   }
   auto it = node->entry->byName.find(param);
   if (it != node->entry->byName.end())
   {
      size_t i = static_cast<size_t>(it->second) - 1;
      const AtParamEntry* p = node->entry->params[i + 1].get();
      ref.type = p->type;
      ref.elemType = p->ArrayType();
      ref.value = &node->values[i];
      ref.str = p->type == AI_TYPE_STRING ? &node->strs[size_t(p->slot)] : nullptr;
      ref.mtx = p->type == AI_TYPE_MATRIX ? &node->mtxs[size_t(p->slot)].m : nullptr;
      ref.enumType = p->enumType;
      ref.pentry = p;
      return ref;
   }
   auto u = node->userByName.find(param);
   if (u != node->userByName.end())
   {
      AtUserParamEntry& up = node->user[u->second];
      ref.type = up.ArrayStorage() ? AI_TYPE_ARRAY : up.type;
      ref.elemType = up.ArrayStorage() ? up.ElementType() : AI_TYPE_NONE;
      ref.value = &up.value;
      ref.str = &up.str;
      ref.mtx = &up.mtx;
      ref.user = &up;
   }
   return ref;
}

// Returned by reference so that a loader can set the parent and put the old one back. Each thread
// has its own, so loads on different threads do not adopt each other's nodes.
AtNode*& LoadingParent()
{
   static thread_local AtNode* parent = nullptr;
   return parent;
}

namespace
{

/// A small number per thread, in the order threads first create a node.
uint32_t CreatorOfThisThread()
{
   static std::atomic<uint32_t> next{ 0 };
   static thread_local uint32_t mine = next.fetch_add(1, std::memory_order_relaxed);
   return mine;
}

} // namespace

AtNode* CreateNode(AtNodeEntry* entry)
{
   Universe& u = TheUniverse();
   AtNode* node = new AtNode;
   node->entry = entry;
   node->creator = CreatorOfThisThread();
   node->parent = LoadingParent();
   ResetValues(node);
   {
      LiveShard& shard = u.LiveOf(node);
      std::lock_guard<std::mutex> lock(shard.mutex);
      shard.nodes.insert(node);
   }
   {
      CreationShard& shard = u.created[node->creator % kUniverseShards];
      std::lock_guard<std::mutex> lock(shard.mutex);
      node->serial = u.nextSerial++;
      shard.nodes.push_back({ node, entry, node->serial });
   }
   entry->count++;
   return node;
}

void RenameNode(AtNode* node, const std::string& name)
{
   Universe& u = TheUniverse();
   if (!node->name.empty())
   {
      // Another node bearing the old name is found by it again.
      const size_t hash = Universe::NameHash(node->name);
      NameShard& shard = u.NamesOf(hash);
      std::lock_guard<std::mutex> lock(shard.mutex);
      shard.bearers.Remove(node, hash);
   }
   node->name = name;
   if (!name.empty())
   {
      const size_t hash = Universe::NameHash(name);
      NameShard& shard = u.NamesOf(hash);
      bool alone = true;
      {
         std::lock_guard<std::mutex> lock(shard.mutex);
         alone = shard.bearers.Add(node, hash);
      }
      if (!alone)
         Debug(Format("node name \"%s\" is used twice; lookups find the newer node", name.c_str()));
   }
}

bool IsLiveNode(const AtNode* node)
{
   if (!node)
      return false;
   LiveShard& shard = TheUniverse().LiveOf(node);
   std::lock_guard<std::mutex> lock(shard.mutex);
   return shard.nodes.contains(node);
}

namespace
{

/// The nodes that pass the filter, from every shard, in creation order.
template <typename Keep>
std::vector<AtNode*> ListNodes(Keep keep)
{
   Universe& u = TheUniverse();
   std::vector<CreationShard::Listed> found;
   for (CreationShard& shard : u.created)
   {
      std::lock_guard<std::mutex> lock(shard.mutex);
      for (const CreationShard::Listed& l : shard.nodes)
         if (keep(l.entry))
            found.push_back(l);
   }
   std::sort(found.begin(), found.end(),
             [](const CreationShard::Listed& a, const CreationShard::Listed& b) { return a.serial < b.serial; });
   std::vector<AtNode*> out;
   out.reserve(found.size());
   for (const CreationShard::Listed& l : found)
      out.push_back(l.node);
   return out;
}

} // namespace

std::vector<AtNode*> NodesByMask(unsigned int mask)
{
   return ListNodes([mask](const AtNodeEntry* e) { return (static_cast<unsigned int>(e->type) & mask) != 0; });
}

std::vector<AtNode*> NodesOfEntry(const AtNodeEntry* entry)
{
   return ListNodes([entry](const AtNodeEntry* e) { return e == entry; });
}

std::vector<AtNode*> AllNodes()
{
   return ListNodes([](const AtNodeEntry*) { return true; });
}

namespace
{

const AtCommonMethods* Common(const AtNode* node)
{
   return node->entry->methods ? node->entry->methods->cmethods : nullptr;
}

void FinishNode(AtNode* node)
{
   if (!node->initialized)
      return;
   node->initialized = false;
   TheUniverse().initialized--;
   const AtCommonMethods* cm = Common(node);
   if (cm && cm->Finish)
      cm->Finish(node);
}

/// Drops the links and node references of `n` that point at `dead`.
void ForgetNodeIn(AtNode* n, AtNode* dead)
{
   for (auto it = n->links.begin(); it != n->links.end();)
      it = it->second.src == dead ? n->links.erase(it) : std::next(it);
   if (n->parent == dead)
      n->parent = nullptr;
   auto clearRefs = [dead](AtParamValue& v, int type, int elemType) {
      if (type == AI_TYPE_NODE && v.PTR == dead)
         v.PTR = nullptr;
      if (type == AI_TYPE_ARRAY && v.ARRAY && elemType == AI_TYPE_NODE)
         for (size_t i = 0; i < size_t(v.ARRAY->nelements) * v.ARRAY->nkeys; ++i)
            if (static_cast<void**>(v.ARRAY->data)[i] == dead)
               static_cast<void**>(v.ARRAY->data)[i] = nullptr;
   };
   for (size_t i = 0; i < n->values.size(); ++i)
   {
      const AtParamEntry* p = n->entry->params[i + 1].get();
      clearRefs(n->values[i], p->type, p->ArrayType());
   }
   for (AtUserParamEntry& up : n->user)
      clearRefs(up.value, up.ArrayStorage() ? AI_TYPE_ARRAY : up.type, up.ElementType());
}

/// Drops every link and node reference that points at `dead`.
void ForgetNode(Universe& u, AtNode* dead)
{
   for (CreationShard& shard : u.created)
   {
      std::lock_guard<std::mutex> lock(shard.mutex);
      for (const CreationShard::Listed& l : shard.nodes)
         ForgetNodeIn(l.node, dead);
   }
}

// Frees the node but leaves the universe's tables alone; the caller must remove or clear its
// places there.
void DeleteNode(AtNode* node)
{
   ReleaseValues(node);
   node->entry->count--;
   delete node;
}

/// Runs work(0) .. work(count - 1), on up to `count` threads.
void RunOnThreads(size_t count, const std::function<void(size_t)>& work)
{
   std::vector<std::thread> pool;
   for (size_t i = 1; i < count; ++i)
      pool.emplace_back(work, i);
   if (count)
      work(0);
   for (std::thread& t : pool)
      t.join();
}

/// Frees every node. A node's memory mostly comes from the allocator arena
/// of the thread that created it, so the nodes are grouped by creator and
/// each group is freed on one thread, so that threads do not contend for
/// one arena: the groups go to the threads largest first, each thread
/// taking the next one when done, so that a creator that made more nodes
/// than the others does not leave one thread working alone at the end.
void DeleteAllNodes(Universe& u)
{
   constexpr size_t kParallelFrom = 4096;
   std::vector<size_t> order(kUniverseShards);
   size_t count = 0;
   for (size_t s = 0; s < kUniverseShards; ++s)
   {
      order[s] = s;
      count += u.created[s].nodes.size();
   }
   std::stable_sort(order.begin(), order.end(),
                    [&u](size_t a, size_t b) { return u.created[a].nodes.size() > u.created[b].nodes.size(); });
   size_t workers = std::max(1u, std::thread::hardware_concurrency());
   if (count < kParallelFrom)
      workers = 1;
   workers = std::min(workers, kUniverseShards);
   std::atomic<size_t> next{ 0 };
   std::atomic<size_t> nextIndexShard{ 0 };
   RunOnThreads(workers, [&u, &order, &next, &nextIndexShard](size_t) {
      for (size_t i = next++; i < order.size(); i = next++)
      {
         CreationShard& shard = u.created[order[i]];
         std::lock_guard<std::mutex> created(shard.mutex);
         for (const CreationShard::Listed& l : shard.nodes)
            DeleteNode(l.node);
         std::vector<CreationShard::Listed>().swap(shard.nodes);
      }
      // The index shards go with them, each to the next thread done with
      // the groups: those that freed smaller groups take more of them.
      for (size_t s = nextIndexShard++; s < kIndexShards; s = nextIndexShard++)
      {
         std::lock_guard<std::mutex> names(u.names[s].mutex);
         std::lock_guard<std::mutex> live(u.live[s].mutex);
         u.names[s].bearers.Clear();
         u.live[s].nodes.clear();
      }
   });
}

} // namespace

/// Shaders are evaluated on many threads: the first evaluation of a node
/// initialises it once while the others wait.
void InitializeNode(AtNode* node)
{
   if (!node || node->initialized)
      return;
   static std::recursive_mutex initMutex; // recursive: an Initialize may evaluate
   std::lock_guard<std::recursive_mutex> lock(initMutex);
   if (node->initialized)
      return;
   node->initialized = true;
   TheUniverse().initialized++;
   const AtCommonMethods* cm = Common(node);
   if (cm && cm->Initialize)
   {
      OwnAllArrays(node);
      cm->Initialize(node, node->values.data());
   }
}

void UpdateNode(AtNode* node)
{
   const AtCommonMethods* cm = Common(node);
   if (cm && cm->Update)
   {
      OwnAllArrays(node);
      cm->Update(node, node->values.data());
   }
}

} // namespace standin

using namespace standin;

AI_API void AiBegin()
{
   Universe& u = TheUniverse();
   {
      std::lock_guard<std::mutex> lock(u.mutex);
      if (u.active)
      {
         Warn("AiBegin: a session is already active");
         return;
      }
      u.active = true;
   }
   u.options = CreateNode(FindEntry("options"));
   RenameNode(u.options, "options");
}

AI_API void AiEnd()
{
   Universe& u = TheUniverse();
   if (!u.active)
   {
      Warn("AiEnd: no active session");
      return;
   }
   EndProcedurals();
   const uint64_t destroyed = u.destroyed.load();
   std::vector<AtNode*> nodes;
   if (u.initialized.load() != 0)
      nodes = AllNodes();
   for (size_t i = 0; i < nodes.size() && u.initialized.load() != 0; ++i)
      if (u.destroyed.load() == destroyed || IsLiveNode(nodes[i])) // a finish method may destroy other nodes
         FinishNode(nodes[i]);
   DeleteAllNodes(u);
   std::lock_guard<std::mutex> lock(u.mutex);
   u.options = nullptr;
   u.pluginDirs.clear();
   u.active = false;
   UninstallPluginEntries();
   ResetMessageSettings();
}

AI_API bool AiUniverseIsActive()
{
   return TheUniverse().active;
}

AI_API AtNode* AiNode(const char* nentry_name)
{
   Universe& u = TheUniverse();
   if (!u.active)
   {
      Error(Format("AiNode(\"%s\"): no active session (AiBegin was not called)", nentry_name ? nentry_name : ""));
      return nullptr;
   }
   AtNodeEntry* entry = FindEntry(nentry_name);
   if (!entry)
   {
      Warn(Format("AiNode: unknown node type \"%s\"", nentry_name ? nentry_name : "(null)"));
      return nullptr;
   }
   // A session has a single options node, so asking for another returns the one AiBegin made.
   if (entry->type == AI_NODE_OPTIONS && u.options)
   {
      Warn("AiNode: the universe has its options node already; returning it");
      return u.options;
   }
   return CreateNode(entry);
}

AI_API AtNode* AiNodeLookUpByName(const char* name)
{
   if (!name)
      return nullptr;
   const std::string_view key = name;
   const size_t hash = Universe::NameHash(key);
   NameShard& shard = TheUniverse().NamesOf(hash);
   std::lock_guard<std::mutex> lock(shard.mutex);
   return shard.bearers.Find(key, hash);
}

// User parameters, the name and the parent survive a reset; entry values and links do not.
AI_API void AiNodeReset(AtNode* node)
{
   if (!node)
      return;
   ResetValues(node);
   node->links.clear();
}

AI_API void AiNodeResetParameter(AtNode* node, const char* param)
{
   if (!node || !param)
      return;
   auto it = node->entry->byName.find(param);
   if (it == node->entry->byName.end() || it->second == 0)
   {
      Warn(Format("AiNodeResetParameter: %s has no parameter %s", node->name.c_str(), param));
      return;
   }
   AssignDefault(node, static_cast<size_t>(it->second) - 1);
   std::string p = param;
   for (auto l = node->links.begin(); l != node->links.end();)
   {
      const std::string& key = l->first;
      // Links to components or elements go with the parameter. Resetting "Kd" drops the links
      // "Kd", "Kd.r" and "Kd[0]" but keeps "Kd_color", because the character after the prefix must
      // be a dot or a bracket.
      bool mine = key == p || (key.size() > p.size() && key.compare(0, p.size(), p) == 0 &&
                               (key[p.size()] == '.' || key[p.size()] == '['));
      l = mine ? node->links.erase(l) : std::next(l);
   }
}

AI_API AtNode* AiNodeClone(const AtNode* node)
{
   if (!node)
      return nullptr;
   AtNode* copy = CreateNode(node->entry);
   for (size_t i = 0; i < node->values.size(); ++i)
   {
      const AtParamEntry* p = node->entry->params[i + 1].get();
      int type = p->type;
      if (type == AI_TYPE_STRING)
         StoreString(&copy->values[i], &copy->strs[p->slot], node->strs[p->slot].c_str());
      else if (type == AI_TYPE_MATRIX)
         std::memcpy(copy->mtxs[p->slot].m, node->mtxs[p->slot].m, sizeof(AtMatrix));
      else if (type == AI_TYPE_ARRAY)
      {
         AiArrayDestroy(copy->values[i].ARRAY);
         copy->values[i].ARRAY = AiArrayCopy(node->values[i].ARRAY);
      }
      else
         copy->values[i] = node->values[i];
   }
   for (const AtUserParamEntry& up : node->user)
   {
      copy->user.push_back(up);
      AtUserParamEntry& c = copy->user.back();
      if (c.ArrayStorage())
         c.value.ARRAY = AiArrayCopy(up.value.ARRAY);
      else if (c.type == AI_TYPE_STRING)
         c.value.STR = c.str.c_str();
      else if (c.type == AI_TYPE_MATRIX)
         c.value.pMTX = &c.mtx;
      copy->userByName[c.name] = copy->user.size() - 1;
   }
   copy->links = node->links;
   copy->parent = node->parent;
   return copy;
}

AI_API bool AiNodeDestroy(AtNode* node)
{
   Universe& u = TheUniverse();
   if (!IsLiveNode(node))
      return false;
   if (node == u.options)
   {
      Warn("AiNodeDestroy: the options node cannot be destroyed");
      return false;
   }
   FinishNode(node);
   RenameNode(node, "");
   {
      LiveShard& shard = u.LiveOf(node);
      std::lock_guard<std::mutex> lock(shard.mutex);
      shard.nodes.erase(node);
   }
   {
      CreationShard& shard = u.created[node->creator % kUniverseShards];
      std::lock_guard<std::mutex> lock(shard.mutex);
      u.destroyed++; // with the list, so a copy of the list and the count agree
      shard.nodes.erase(std::find_if(shard.nodes.begin(), shard.nodes.end(),
                                     [node](const CreationShard::Listed& l) { return l.node == node; }));
   }
   std::lock_guard<std::mutex> lock(u.destroyMutex);
   ForgetNode(u, node);
   DeleteNode(node);
   return true;
}

AI_API bool AiNodeIs(const AtNode* node, const char* str)
{
   return node && str && node->entry->name == str;
}

AI_API const char* AiNodeGetName(const AtNode* node)
{
   return node ? node->name.c_str() : nullptr;
}

AI_API const AtNodeEntry* AiNodeGetNodeEntry(const AtNode* node)
{
   return node ? node->entry : nullptr;
}

AI_API AtParamValue* AiNodeGetParams(const AtNode* node)
{
   if (!node)
      return nullptr;
   AtNode* own = const_cast<AtNode*>(node);
   OwnAllArrays(own);
   return own->values.data();
}

AI_API void* AiNodeGetLocalData(const AtNode* node)
{
   return node ? node->localData : nullptr;
}

AI_API void AiNodeSetLocalData(AtNode* node, void* data)
{
   if (node)
      node->localData = data;
}

AI_API void AiNodeSetDisabled(AtNode* node, bool disabled)
{
   if (node)
      node->disabled = disabled;
}

AI_API bool AiNodeIsDisabled(const AtNode* node)
{
   return node && node->disabled;
}

AI_API AtNode* AiNodeGetParent(const AtNode* node)
{
   return node ? node->parent : nullptr;
}

AI_API AtNode* AiUniverseGetOptions()
{
   return TheUniverse().options;
}

AI_API AtNode* AiUniverseGetCamera()
{
   AtNode* options = TheUniverse().options;
   return options ? static_cast<AtNode*>(AiNodeGetPtr(options, "camera")) : nullptr;
}

AI_API AtBBox AiUniverseGetSceneBounds()
{
   AtBBox box = { AI_P3_ZERO, AI_P3_ZERO };
   return box;
}

AI_API bool AiUniverseCacheFlush(int)
{
   return true;
}

struct AtNodeIterator
{
   std::vector<AtNode*> nodes;
   size_t next;
   /// The universe's destroy count when the list was taken.
   uint64_t destroyed;
};

struct AtNodeEntryIterator
{
   std::vector<AtNodeEntry*> entries;
   size_t next;
};

AI_API AtNodeIterator* AiUniverseGetNodeIterator(unsigned int node_mask)
{
   uint64_t destroyed = TheUniverse().destroyed.load();
   return new AtNodeIterator{ NodesByMask(node_mask), 0, destroyed };
}

AI_API void AiNodeIteratorDestroy(AtNodeIterator* iter)
{
   delete iter;
}

AI_API AtNode* AiNodeIteratorGetNext(AtNodeIterator* iter)
{
   // Skip nodes destroyed since the iterator was made.
   while (iter && iter->next < iter->nodes.size())
   {
      AtNode* n = iter->nodes[iter->next++];
      if (TheUniverse().destroyed.load() == iter->destroyed || IsLiveNode(n))
         return n;
   }
   return nullptr;
}

AI_API bool AiNodeIteratorFinished(const AtNodeIterator* iter)
{
   return !iter || iter->next >= iter->nodes.size();
}

AI_API AtNodeEntryIterator* AiUniverseGetNodeEntryIterator(unsigned int node_mask)
{
   AtNodeEntryIterator* it = new AtNodeEntryIterator{ {}, 0 };
   for (AtNodeEntry* e : AllEntries())
      if (static_cast<unsigned int>(e->type) & node_mask)
         it->entries.push_back(e);
   return it;
}

AI_API void AiNodeEntryIteratorDestroy(AtNodeEntryIterator* iter)
{
   delete iter;
}

AI_API AtNodeEntry* AiNodeEntryIteratorGetNext(AtNodeEntryIterator* iter)
{
   return iter && iter->next < iter->entries.size() ? iter->entries[iter->next++] : nullptr;
}

AI_API bool AiNodeEntryIteratorFinished(const AtNodeEntryIterator* iter)
{
   return !iter || iter->next >= iter->entries.size();
}

struct AtAOVIterator
{
};

// The AOV iterator carries no state: next gives null and finished gives true, so a loop written
// either way ends at once.
AI_API AtAOVIterator* AiUniverseGetAOVIterator()
{
   return new AtAOVIterator;
}

AI_API void AiAOVIteratorDestroy(AtAOVIterator* iter)
{
   delete iter;
}

AI_API const AtAOVEntry* AiAOVIteratorGetNext(AtAOVIterator*)
{
   return nullptr;
}

AI_API bool AiAOVIteratorFinished(const AtAOVIterator*)
{
   return true;
}

AI_API int AiRender(int)
{
   int status = AiStandinExpandProcedurals(0);
   // Shaders: initialise those not initialised yet (an Initialize may create
   // more nodes, which are initialised in turn), then update every shader,
   // so that each one has seen node_update before the render uses it.
   for (;;)
   {
      std::vector<AtNode*> todo;
      for (AtNode* n : NodesByMask(AI_NODE_SHADER))
         if (!n->initialized)
            todo.push_back(n);
      if (todo.empty())
         break;
      for (AtNode* n : todo)
         if (IsLiveNode(n)) // an Initialize may destroy other nodes
            InitializeNode(n);
   }
   for (AtNode* n : NodesByMask(AI_NODE_SHADER))
      if (IsLiveNode(n) && n->initialized)
         UpdateNode(n);
   return status;
}

AI_API void AiRenderAbort() {}
AI_API void AiRenderInterrupt() {}
AI_API bool AiRendering()
{
   return false;
}
