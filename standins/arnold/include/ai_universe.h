// The universe: its nodes and node types.
#pragma once

#include "ai_api.h"
#include "ai_bbox.h"
#include "ai_types.h"

struct AtNodeIterator;
struct AtNodeEntryIterator;
struct AtAOVIterator;

/// One render output; the stand-in renders nothing, so there are none.
struct AtAOVEntry
{
   const char* name;
   AtByte type;
   int blend_mode;
};

AI_API bool AiUniverseIsActive();
AI_API AtNode* AiUniverseGetOptions();
/// The node named by the options' "camera".
AI_API AtNode* AiUniverseGetCamera();
AI_API AtBBox AiUniverseGetSceneBounds();
AI_API bool AiUniverseCacheFlush(int cache_flags);
/// Nodes whose type is in the mask, in creation order.
AI_API AtNodeIterator* AiUniverseGetNodeIterator(unsigned int node_mask);
AI_API AtNodeEntryIterator* AiUniverseGetNodeEntryIterator(unsigned int node_mask);

/// The AOVs of the scene: always empty here.
AI_API AtAOVIterator* AiUniverseGetAOVIterator();
AI_API void AiAOVIteratorDestroy(AtAOVIterator* iter);
AI_API const AtAOVEntry* AiAOVIteratorGetNext(AtAOVIterator* iter);
AI_API bool AiAOVIteratorFinished(const AtAOVIterator* iter);

AI_API void AiNodeIteratorDestroy(AtNodeIterator* iter);
AI_API AtNode* AiNodeIteratorGetNext(AtNodeIterator* iter);
AI_API bool AiNodeIteratorFinished(const AtNodeIterator* iter);
