#pragma once
// Small helpers of the extension API.

#include "platform/Platform.h"

#include <ai.h>

// Declares the constant user parameter name of the Arnold type on node:
// AiNodeDeclare(node, name, "constant " + the type's name). Returns what
// AiNodeDeclare returns.
MTOA_API bool AiNodeDeclareConstant(AtNode* node, const char* name, unsigned int type);
