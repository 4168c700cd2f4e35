#pragma once
// The legacy viewport's display lists, one per scene-cache key.
//
// The legacy draw compiles a holder's box into a display list and stores its id
// under the holder's cache key. When the last holder of a key gives it up the
// list is not deleted on the spot (no GL context is current then): its name goes
// to the GL deletion queue and the entry is removed.

#include <map>
#include <string>

namespace Vantrel
{

// Cache key to display-list id. Process-wide; read and changed on the main
// thread only. Look entries up with find: operator[] would make an entry with id 0.
std::map<std::string, int>& DisplayLists();

// When the map holds key: queues its list for deletion and removes the entry.
void ForgetDisplayList(const std::string& key);

} // namespace Vantrel
