// The universe: its nodes and node types.
#pragma once

#include "ai_api.h"
#include "ai_bbox.h"
#include "ai_types.h"

struct AtNodeIterator;
struct AtNodeEntryIterator;

AI_API bool AiUniverseIsActive();
AI_API AtNode* AiUniverseGetOptions();
/// The node named by the options' "camera".
AI_API AtNode* AiUniverseGetCamera();
AI_API AtBBox AiUniverseGetSceneBounds();
AI_API bool AiUniverseCacheFlush(int cache_flags);
/// Nodes whose type is in the mask, in creation order.
AI_API AtNodeIterator* AiUniverseGetNodeIterator(unsigned int node_mask);
AI_API AtNodeEntryIterator* AiUniverseGetNodeEntryIterator(unsigned int node_mask);

AI_API void AiNodeIteratorDestroy(AtNodeIterator* iter);
AI_API AtNode* AiNodeIteratorGetNext(AtNodeIterator* iter);
AI_API bool AiNodeIteratorFinished(const AtNodeIterator* iter);
