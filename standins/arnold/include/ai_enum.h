// Enumerations: a list of names ended by a null pointer.
#pragma once

#include "ai_api.h"

typedef const char** AtEnum;

/// Index of `name` in the enumeration, or -1. A name that begins with a
/// digit is read as the index itself (when it is in range).
AI_API int AiEnumGetValue(AtEnum enum_type, const char* name);
/// Name at `index`, or null when out of range.
AI_API const char* AiEnumGetString(AtEnum enum_type, int index);
