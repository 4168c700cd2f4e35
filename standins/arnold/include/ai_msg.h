// Log messages.
#pragma once

#include "ai_api.h"
#include "ai_types.h"

#define AI_LOG_NONE 0x0000
#define AI_LOG_INFO 0x0001
#define AI_LOG_WARNINGS 0x0002
#define AI_LOG_ERRORS 0x0004
#define AI_LOG_DEBUG 0x0008
#define AI_LOG_STATS 0x0010
#define AI_LOG_ASS_PARSE 0x0020
#define AI_LOG_PLUGINS 0x0040
#define AI_LOG_PROGRESS 0x0080
#define AI_LOG_NAN 0x0100
#define AI_LOG_TIMESTAMP 0x0200
#define AI_LOG_BACKTRACE 0x0400
#define AI_LOG_MEMORY 0x0800
#define AI_LOG_COLOR 0x1000
#define AI_LOG_SSS 0x2000
#define AI_LOG_ALL 0x3FFF

/// Severities passed to a message callback.
#define AI_SEVERITY_INFO 0x00
#define AI_SEVERITY_WARNING 0x01
#define AI_SEVERITY_ERROR 0x02
#define AI_SEVERITY_FATAL 0x03

/// Receives every message that the console flags let through.
typedef void (*AtMsgCallBack)(int logmask, int severity, const char* msg_string, int tabs);

AI_API void AiMsgSetLogFileName(const char* filename);
AI_API void AiMsgSetLogFileFlags(int flags);
AI_API void AiMsgSetConsoleFlags(int flags);
AI_API void AiMsgSetMaxWarnings(int max_warnings);
AI_API void AiMsgSetCallback(AtMsgCallBack func);
AI_API void AiMsgResetCallback();

AI_API void AiMsgInfo(const char* format, ...) AI_PRINTF_ARGS(1, 2);
AI_API void AiMsgDebug(const char* format, ...) AI_PRINTF_ARGS(1, 2);
AI_API void AiMsgWarning(const char* format, ...) AI_PRINTF_ARGS(1, 2);
AI_API void AiMsgError(const char* format, ...) AI_PRINTF_ARGS(1, 2);
/// Logged with the fatal severity; the process goes on.
AI_API void AiMsgFatal(const char* format, ...) AI_PRINTF_ARGS(1, 2);
/// Changes the indentation of the following messages by tabinc (>= 0 in all).
AI_API void AiMsgTab(int tabinc);

AI_API AtUInt64 AiMsgUtilGetUsedMemory();
AI_API AtUInt32 AiMsgUtilGetElapsedTime();
