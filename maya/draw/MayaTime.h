#pragma once
// Maya's current time value (in Maya's current unit): the marker that tells
// the drawable tree when to empty its per-time caches.

namespace Vantrel
{

double MayaCurrentTimeValue();

} // namespace Vantrel
