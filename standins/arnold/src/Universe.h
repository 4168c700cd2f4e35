// The universe: every node, by creation order and by name.
#pragma once

#include "Node.h"

#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace standin
{

/// Lookups (AiNodeLookUpByName, IsLiveNode, iteration) share the lock, so
/// procedurals expanding at once do not queue behind each other; creating,
/// renaming and destroying nodes take it alone, briefly. Not re-entrant.
struct Universe
{
   std::shared_mutex mutex;
   bool active = false;
   std::vector<AtNode*> nodes;
   std::unordered_set<const AtNode*> live;
   std::unordered_map<std::string, AtNode*> byName;
   AtNode* options = nullptr;
   uint64_t nextSerial = 1;
   /// Directories given to AiLoadPlugins, searched for procedural libraries.
   std::vector<std::string> pluginDirs;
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
/// Runs the node's Initialize once; UpdateNode runs its Update.
void InitializeNode(AtNode* node);
void UpdateNode(AtNode* node);
std::string AppString();

} // namespace standin
