// Axis-aligned bounding boxes.
#pragma once

#include "ai_vector.h"

/// A box given by its two corners.
struct AtBBox
{
   AtPoint min, max;
};
