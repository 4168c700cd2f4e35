/*
 * Keeps the sink in one atomic pointer, which LogDebug loads once, so a removal between check and
 * call cannot cause a null call.
 */
#include "DebugLog.h"

#include <atomic>

namespace common
{

namespace
{
std::atomic<DebugLogFunction> g_debugLog{nullptr};
}

void SetDebugLog(DebugLogFunction function)
{
    g_debugLog.store(function);
}

void LogDebug(const std::string& message)
{
    if (DebugLogFunction function = g_debugLog.load())
        function(message.c_str());
}

} // namespace common
