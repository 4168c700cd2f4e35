// The universe: every node, by creation order and by name.
#pragma once

#include "NameIndex.h"
#include "Node.h"
#include "PointerSet.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace standin
{

/// Nodes by name.
struct alignas(kCacheLine) NameShard
{
   std::mutex mutex;
   NameIndex bearers;
};

/// Live nodes, by address.
struct alignas(kCacheLine) LiveShard
{
   std::mutex mutex;
   PointerSet nodes;
};

/// Nodes in the order of their creation, those of the threads whose
/// creator number falls in this shard: serials ascend along the list.
struct alignas(kCacheLine) CreationShard
{
   struct Listed
   {
      AtNode* node;
      /// Beside the node, so that filtering by type does not read every node.
      const AtNodeEntry* entry;
      uint64_t serial;
   };
   std::mutex mutex;
   std::vector<Listed> nodes;
};

/// Shards of the creation-order list (by creating thread).
constexpr size_t kUniverseShards = 64;
/// Shards of the name index and of the live set: procedurals that create
/// and look up nodes at once meet on one lock only when their names (or
/// addresses) fall into the same shard, which with many threads is rare
/// only when the shards are many.
constexpr size_t kIndexShards = 1024;

struct Universe
{
   /// Session state and plug-in folders; held briefly, never while another
   /// universe lock is taken.
   std::mutex mutex;
   bool active = false;
   AtNode* options = nullptr;
   /// Creation order: a serial from one counter, the node kept in the shard
   /// of the thread that created it (threads creating nodes at once do not
   /// share a lock); lists of nodes merge the shards by serial.
   alignas(kCacheLine) std::atomic<uint64_t> nextSerial{ 1 };
   CreationShard created[kUniverseShards];
   /// Held by AiNodeDestroy while it drops references to the node.
   std::mutex destroyMutex;
   /// Counts AiNodeDestroy calls, so that walks over a copy of the node list
   /// check liveness only when a node went since the copy was made.
   std::atomic<uint64_t> destroyed{ 0 };
   /// Nodes whose Initialize ran and whose Finish has not.
   std::atomic<size_t> initialized{ 0 };
   /// Directories given to AiLoadPlugins, searched for procedural libraries.
   std::vector<std::string> pluginDirs;
   NameShard names[kIndexShards];
   LiveShard live[kIndexShards];

   /// A name's hash, which also picks its shard.
   static size_t NameHash(std::string_view name) { return std::hash<std::string_view>()(name); }
   NameShard& NamesOf(size_t nameHash) { return names[nameHash % kIndexShards]; }
   LiveShard& LiveOf(const AtNode* node)
   {
      uint64_t h = (reinterpret_cast<uintptr_t>(node) >> 4) * 0x9E3779B97F4A7C15ull;
      return live[(h >> 32) % kIndexShards];
   }
};

Universe& TheUniverse();

/// Creates a node of the entry (caller holds no lock). Nodes created while a
/// thread loads a scene-file procedural get that procedural as parent.
AtNode* CreateNode(AtNodeEntry* entry);
/// The procedural whose scene file this thread is loading, or null.
AtNode*& LoadingParent();
/// Renames a node and keeps the name index.
void RenameNode(AtNode* node, const std::string& name);
/// True when the pointer is a live node of the universe.
bool IsLiveNode(const AtNode* node);
/// Nodes in creation order whose type is in the mask.
std::vector<AtNode*> NodesByMask(unsigned int mask);
/// Every node, in creation order.
std::vector<AtNode*> AllNodes();
/// Nodes of one entry, in creation order.
std::vector<AtNode*> NodesOfEntry(const AtNodeEntry* entry);
/// Runs the node's Initialize once; UpdateNode runs its Update.
void InitializeNode(AtNode* node);
void UpdateNode(AtNode* node);
std::string AppString();

} // namespace standin
