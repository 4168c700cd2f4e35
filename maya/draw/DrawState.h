#pragma once
// What every drawable of one scene draw needs to know besides OpenGL's own
// state: the holder's selection filter, its shader colours, the face
// orientation of the current pass and its visibility overrides.

#include <maya/MColor.h>

#include <map>
#include <string>

struct ViewportOverrides;

namespace Vantrel
{

struct DrawState
{
    // The holder's selection path text (a JSON array of object paths); empty
    // means every object passes.
    std::string selection;
    // Assignment key (object path or wildcard pattern) to viewport colour.
    std::map<std::string, MColor> shaderColors;
    // Draw meshes with their negated normals (the front-culled pass).
    bool flipNormals = false;
    // The holder's visibility and attribute overrides; not owned, may be null.
    const ViewportOverrides* overrides = nullptr;
};

} // namespace Vantrel
