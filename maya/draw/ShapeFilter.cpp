#include "draw/ShapeFilter.h"

#include "node/ViewportOverrides.h"

#include <PathUtil.h>

#include <GL/gl.h>

namespace Vantrel
{

bool ShapePassesFilters(const Alembic::Abc::IObject& object, double time, const DrawState& state,
                        bool visible)
{
    if (!IsObjectDrawn(object, time, state.overrides, visible))
        return false;
    if (!state.selection.empty() && !SelectionContainsPath(object.getFullName(), state.selection))
        return false;
    return true;
}

MColor ShaderColorFor(const std::string& fullName, const DrawState& state)
{
    MColor color(0.7f, 0.7f, 0.7f, 1.0f);
    for (const auto& entry : state.shaderColors) {
        const std::string& key = entry.first;
        const bool matches = key.find('/') != std::string::npos ? fullName.find(key) != std::string::npos
                                                                : MatchPattern(fullName, key);
        if (matches)
            color = entry.second;
    }
    return color;
}

void ApplyShaderColor(const std::string& fullName, const DrawState& state)
{
    if (state.shaderColors.empty())
        return;
    const MColor color = ShaderColorFor(fullName, state);
    glColor4f(color.r, color.g, color.b, 1.0f);
}

} // namespace Vantrel
