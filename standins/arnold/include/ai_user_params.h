// User parameters declared on single nodes.
#pragma once

#include "ai_api.h"
#include "ai_types.h"

struct AtUserParamIterator;

AI_API const char* AiUserParamGetName(const AtUserParamEntry* upentry);
/// AI_TYPE_ARRAY for "ARRAY <type>" declarations, else the declared type.
AI_API int AiUserParamGetType(const AtUserParamEntry* upentry);
/// Element type of an ARRAY declaration, else AI_TYPE_NONE.
AI_API int AiUserParamGetArrayType(const AtUserParamEntry* upentry);
/// AI_USERDEF_CONSTANT, _UNIFORM, _VARYING or _INDEXED.
AI_API int AiUserParamGetCategory(const AtUserParamEntry* upentry);
/// Position in the node's declaration order.
AI_API int AiUserParamGetIndex(const AtUserParamEntry* upentry);

AI_API void AiUserParamIteratorDestroy(AtUserParamIterator* iter);
AI_API const AtUserParamEntry* AiUserParamIteratorGetNext(AtUserParamIterator* iter);
AI_API bool AiUserParamIteratorFinished(const AtUserParamIterator* iter);
