// Version of the interface these headers describe.
#pragma once

#include "ai_api.h"

#define AI_MAXSIZE_VERSION 32

#define AI_VERSION_ARCH_NUM 4
#define AI_VERSION_MAJOR_NUM 2
#define AI_VERSION_MINOR_NUM 13
#define AI_VERSION_ARCH "4"
#define AI_VERSION_MAJOR "2"
#define AI_VERSION_MINOR "13"
#define AI_VERSION_FIX "6"
#define AI_VERSION "4.2.13.6"

/// The running version ("arch.major.minor.fix"); fills every non-null
/// buffer (at least 64 bytes each) with its part.
AI_API const char* AiGetVersion(char* arch, char* major, char* minor, char* fix);
/// The long build line written in scene-file headers.
AI_API const char* AiGetVersionInfo();
AI_API const char* AiGetCompileOptions();
/// True when code built for arch.major.minor can run on the running
/// version: same arch and major, running minor at least `minor`.
AI_API bool AiCheckAPIVersion(const char* arch, const char* major, const char* minor);
/// Text of the "host app" line of written scene files.
AI_API void AiSetAppString(const char* appstr);
