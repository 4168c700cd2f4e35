#pragma once
// The holder's bounding box as a dashed wire box (stipple 0x0303), in the
// current colour, drawn by both viewports.

class MBoundingBox;

namespace Vantrel
{

// Two line loops (at the box's near and far z) and the four edges joining
// them. Lighting is off while the box is drawn and comes back as it was;
// line stippling is left disabled.
void DrawDashedBox(const MBoundingBox& box);

// The stippled lines alone, leaving lighting to the caller: what a display
// list holds, since the lighting test must run when the list is called.
void DrawDashedBoxLines(const MBoundingBox& box);

} // namespace Vantrel
