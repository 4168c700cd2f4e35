// Sessions and rendering; status codes.
#pragma once

#include "ai_api.h"

#define AI_SUCCESS 0x00
#define AI_ABORT 0x01
#define AI_ERROR_WRONG_OUTPUT 0x02
#define AI_ERROR_NO_CAMERA 0x03
#define AI_ERROR_BAD_CAMERA 0x04
#define AI_ERROR_VALIDATION 0x05
#define AI_ERROR_RENDER_REGION 0x06
#define AI_ERROR_OUTPUT_EXISTS 0x07
#define AI_ERROR_OPENING_FILE 0x08
#define AI_INTERRUPT 0x09
#define AI_ERROR_UNRENDERABLE_SCENEGRAPH 0x0A
#define AI_ERROR_NO_OUTPUTS 0x0B
#define AI_ERROR -1

#define AI_RENDER_MODE_CAMERA 0x00
#define AI_RENDER_MODE_FREE 0x01

/// Starts a session: an empty universe holding its "options" node.
AI_API void AiBegin();
/// Ends it: plug-in data cleanups, node finish methods, every node freed.
AI_API void AiEnd();
/// Renders no pixels: expands every procedural and initialises (or
/// updates) every shader node. AI_SUCCESS, or AI_ERROR when a procedural
/// failed.
AI_API int AiRender(int mode = AI_RENDER_MODE_CAMERA);
AI_API void AiRenderAbort();
AI_API void AiRenderInterrupt();
AI_API bool AiRendering();
