// Critical sections.
#pragma once

#include "ai_api.h"

typedef void* AtCritSec;

AI_API void AiCritSecInit(AtCritSec* cs);
/// A critical section that the thread holding it may enter again.
AI_API void AiCritSecInitRecursive(AtCritSec* cs);
AI_API void AiCritSecClose(AtCritSec* cs);
AI_API void AiCritSecEnter(AtCritSec* cs);
AI_API void AiCritSecLeave(AtCritSec* cs);
