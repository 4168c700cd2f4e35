#pragma once
// The process-wide cache of scenes, one per cache key (resolved file name, "|",
// object path), counted by the holder references to it.
//
// add() opens a scene for the first reference of a key and counts the others;
// release() gives one reference back and closes the scene with the last one.
// A holder remembers whether add() took a reference and releases only what it
// took. get() never makes an entry. Main thread only; no locks.

#include "scene/Scene.h"

#include <map>
#include <string>

namespace Vantrel
{

struct SceneCacheEntry
{
    // Shared with the draws that hold a copy while they draw.
    ScenePtr scene;
    int refCount = 1;
};

class SceneCache
{
public:
    // The key add() and the holders use.
    static std::string key(const std::string& file, const std::string& path);

    // Takes a reference for file and path. Returns whether it did: false when
    // the file is no readable plain file ("[blvVantrel] Can't open file: ") or
    // the scene could not be built (nothing is added then). A file that opens
    // but is no archive gives a stored, unusable scene and a reference.
    static bool add(const std::string& file, const std::string& path);

    // Gives one reference to key back; the last one erases the entry and prints
    // "[blvVantrel] Closed: " and the key. A key not held changes nothing.
    static void release(const std::string& key);

    // The scene held under key, or none. Never makes an entry.
    static ScenePtr get(const std::string& key);

    // 1 when key is held, else 0.
    static int count(const std::string& key);

    // The references counted for key (0 when not held).
    static int refCount(const std::string& key);

    // Number of keys held.
    static size_t size();

    // Drops every entry without a message (unload).
    static void clear();

private:
    static std::map<std::string, SceneCacheEntry>& entries();
};

} // namespace Vantrel
