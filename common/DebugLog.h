#pragma once
// Where the shared code sends its debug lines. The host that links this code
// installs its own sink once at load time (the procedural routes it to the
// renderer's debug messages); without a sink the lines are dropped.

#include <string>

namespace common
{

typedef void (*DebugLogFunction)(const char* message);

// Installs the sink (null removes it). Safe to call from any thread.
void SetDebugLog(DebugLogFunction function);

// Sends one line to the installed sink, if any.
void LogDebug(const std::string& message);

} // namespace common
