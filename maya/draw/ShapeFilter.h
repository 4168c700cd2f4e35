#pragma once
// What the shape drawables decide before they draw: whether the holder's
// overrides and selection path let a shape through, and its shader colour.

#include "draw/DrawState.h"

#include <Alembic/Abc/IObject.h>

#include <maya/MColor.h>

namespace Vantrel
{

// The overrides draw the object at time (visible: the drawable's own
// visibility test) and the selection path, when there is one, holds it.
bool ShapePassesFilters(const Alembic::Abc::IObject& object, double time, const DrawState& state,
                        bool visible);

// The viewport colour of a shape: (0.7, 0.7, 0.7) unless a key matches its
// full name ("/" keys as substrings, others as wildcard patterns); keys are
// taken in ascending order and the last match wins.
MColor ShaderColorFor(const std::string& fullName, const DrawState& state);

// Sets the current OpenGL colour to ShaderColorFor (alpha 1) when the holder
// has shader colours; leaves it alone otherwise.
void ApplyShaderColor(const std::string& fullName, const DrawState& state);

} // namespace Vantrel
