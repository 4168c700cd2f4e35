#pragma once
// Drawing a holder's cached scene from a viewport without letting anything
// escape into Maya.

#include <string>

struct VantrelGeometry;

namespace Vantrel
{

enum class SceneDrawResult
{
    Drawn,   // the scene drew
    NoScene, // the scene cache holds nothing under the key
    Failed   // the scene is unusable or raised while drawing
};

// Draws the scene under key with the holder's selection path, scene time and
// overrides. A scene that cannot draw is reported once per key and message
// on standard error ("[blvVantrel] Cannot draw <key>: <why>"); the caller
// draws the box in its place.
SceneDrawResult DrawCachedScene(const std::string& key, const VantrelGeometry& geometry, bool flipNormals);

// The scene under key is held and usable.
bool HasUsableScene(const std::string& key);

// Triangles of the usable scene under key; 0 without one.
unsigned int SceneTriangleCount(const std::string& key);

} // namespace Vantrel
