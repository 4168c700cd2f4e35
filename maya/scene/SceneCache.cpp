#include "scene/SceneCache.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace Vantrel
{
namespace
{

bool IsReadablePlainFile(const std::string& file)
{
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        return false;
    std::ifstream stream(file, std::ios::in | std::ios::binary);
    return stream.is_open();
}

} // namespace

std::map<std::string, SceneCacheEntry>& SceneCache::entries()
{
    static std::map<std::string, SceneCacheEntry> map;
    return map;
}

std::string SceneCache::key(const std::string& file, const std::string& path)
{
    return file + "|" + path;
}

bool SceneCache::add(const std::string& file, const std::string& path)
{
    if (!IsReadablePlainFile(file))
    {
        std::cout << "[blvVantrel] Can't open file: " << file << std::endl;
        return false;
    }
    const std::string cacheKey = key(file, path);
    std::map<std::string, SceneCacheEntry>& map = entries();
    auto found = map.find(cacheKey);
    if (found != map.end())
    {
        ++found->second.refCount;
        return true;
    }
    try
    {
        SceneCacheEntry entry;
        entry.scene = std::make_shared<Scene>(file, path);
        map.emplace(cacheKey, entry);
        return true;
    }
    catch (const std::exception& e)
    {
        std::cout << "[blvVantrel] Can't build the scene of " << cacheKey << ": " << e.what() << std::endl;
    }
    catch (...)
    {
        std::cout << "[blvVantrel] Can't build the scene of " << cacheKey << std::endl;
    }
    return false;
}

void SceneCache::release(const std::string& cacheKey)
{
    std::map<std::string, SceneCacheEntry>& map = entries();
    auto found = map.find(cacheKey);
    if (found == map.end())
        return;
    if (found->second.refCount < 2)
    {
        map.erase(found);
        std::cout << "[blvVantrel] Closed: " << cacheKey << std::endl;
        return;
    }
    --found->second.refCount;
}

ScenePtr SceneCache::get(const std::string& cacheKey)
{
    std::map<std::string, SceneCacheEntry>& map = entries();
    auto found = map.find(cacheKey);
    return found == map.end() ? ScenePtr() : found->second.scene;
}

int SceneCache::count(const std::string& cacheKey)
{
    return entries().count(cacheKey) ? 1 : 0;
}

int SceneCache::refCount(const std::string& cacheKey)
{
    std::map<std::string, SceneCacheEntry>& map = entries();
    auto found = map.find(cacheKey);
    return found == map.end() ? 0 : found->second.refCount;
}

size_t SceneCache::size()
{
    return entries().size();
}

void SceneCache::clear()
{
    entries().clear();
}

} // namespace Vantrel
