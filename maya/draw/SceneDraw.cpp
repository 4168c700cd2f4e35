#include "draw/SceneDraw.h"

#include "node/blvVantrel.h"
#include "scene/SceneCache.h"

#include <exception>
#include <iostream>
#include <set>
#include <utility>

namespace Vantrel
{

namespace
{

void ReportOnce(const std::string& key, const std::string& why)
{
    static std::set<std::pair<std::string, std::string>> reported;
    if (reported.insert({key, why}).second)
        std::cerr << "[blvVantrel] Cannot draw " << key << ": " << why << std::endl;
}

} // namespace

bool HasUsableScene(const std::string& key)
{
    if (SceneCache::count(key) == 0)
        return false;
    const ScenePtr scene = SceneCache::get(key);
    return scene && scene->usable();
}

unsigned int SceneTriangleCount(const std::string& key)
{
    if (!HasUsableScene(key))
        return 0;
    return SceneCache::get(key)->triangleCount();
}

SceneDrawResult DrawCachedScene(const std::string& key, const VantrelGeometry& geometry, bool flipNormals)
{
    if (SceneCache::count(key) == 0)
        return SceneDrawResult::NoScene;
    // The copy keeps the scene alive while it draws.
    const ScenePtr scene = SceneCache::get(key);
    if (!scene)
        return SceneDrawResult::NoScene;
    if (!scene->usable()) {
        ReportOnce(key, "the archive could not be read");
        return SceneDrawResult::Failed;
    }
    try {
        scene->draw(geometry.selectionPath, geometry.sceneTime, geometry.overrides.get(), flipNormals);
        return SceneDrawResult::Drawn;
    } catch (const std::exception& error) {
        ReportOnce(key, error.what());
    } catch (const char* message) {
        ReportOnce(key, message);
    } catch (...) {
        ReportOnce(key, "unknown error");
    }
    return SceneDrawResult::Failed;
}

} // namespace Vantrel
