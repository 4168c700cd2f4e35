#pragma once
// The tag filter of the drawable tree: transforms tagged "RENDER" exist for
// the render only and are left out of the viewport.

#include <Alembic/AbcGeom/IXform.h>

namespace Vantrel
{

// True when the transform's "mtoa_constant_tags" (a constant string
// parameter holding a JSON array) lists "RENDER" at the sample nearest to
// time 0. Tags of another type or scope, a text that is no JSON array and
// elements that are no strings never make it true, and nothing throws from
// the JSON side.
bool HasRenderTag(const Alembic::AbcGeom::IXform& xform);

} // namespace Vantrel
