#pragma once
// Writing an object's accumulated transform samples onto the node placed for it.

#include "walk/SampleTimes.h"

#include <ai.h>

class ProcArgs;

// The most motion keys a "matrix" array can hold.
const size_t kMaxTransformKeys = 255;

// Sets "matrix" (one key per sample) and, with two or more samples, the
// frame-relative sample times in "transform_time_samples" or, when the type
// lacks it, "time_samples". Nothing for a null node, a missing or empty map, a
// type without "matrix", or a single identity sample. A map of more samples
// than kMaxTransformKeys is resampled to that many keys between its first and
// last times.
void SetNodeTransform(AtNode* node, const MatrixSampleMap* xformSamples, const ProcArgs& args);

