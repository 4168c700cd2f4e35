// AiMsg*: console, log file, callback and the test capture hook.
#include "MessageLog.h"

#include <ai_msg.h>
#include <ai_standin_testing.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>

namespace standin
{
namespace
{

// Carries each message from its formatting to the places it can end up: captures, console, log
// file and callback. The printf-style and the string entry points both end in LogText, which
// decides by mask, severity and warning count where the text goes. Settings, counters and captures
// share one process-wide state behind a single mutex that is not recursive, so nothing may log
// while holding it. The callback is therefore called after the lock is released.
const int kDefaultConsoleFlags = AI_LOG_INFO | AI_LOG_WARNINGS | AI_LOG_ERRORS;

struct MessageState
{
   std::mutex mutex;
   int consoleFlags = kDefaultConsoleFlags;
   int logFileFlags = AI_LOG_ALL;
   std::string logFileName;
   FILE* logFile = nullptr;
   AtMsgCallBack callback = nullptr;
   int tabs = 0;
   int maxWarnings = 1 << 30;
   int warnings = 0;
   int nextCaptureId = 1;
   std::map<int, std::vector<AiStandinMessage>> captures;
   std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
   /// The log masks that anything takes (console, log file, captures), read
   /// without the lock: a message nobody takes is neither formatted nor
   /// queued behind the lock, so debug lines of plug-ins cost little when
   /// debug output is off.
   std::atomic<int> wanted{ kDefaultConsoleFlags };

   /// Recomputes `wanted`; the lock is held.
   void Refresh()
   {
      wanted.store(consoleFlags | (logFileName.empty() ? 0 : logFileFlags) | (captures.empty() ? 0 : ~0),
                   std::memory_order_relaxed);
   }
};

MessageState& State()
{
   static MessageState* state = new MessageState; // outlives static destructors
   return *state;
}

const char* SeverityPrefix(int severity)
{
   switch (severity)
   {
   case AI_SEVERITY_WARNING: return "WARNING | ";
   case AI_SEVERITY_ERROR: return "ERROR   | ";
   case AI_SEVERITY_FATAL: return "FATAL   | ";
   default: return "";
   }
}

} // namespace

std::string FormatV(const char* format, va_list args)
{
   if (!format)
      return std::string();
   va_list copy;
   // The first vsnprintf uses up the list it is given, so it gets a copy and args stays fresh for
   // a second pass.
   va_copy(copy, args);
   char small[512];
   int n = std::vsnprintf(small, sizeof small, format, copy);
   va_end(copy);
   if (n < 0)
      return std::string();
   // n leaves out the terminator: 511 characters still fit the buffer, 512 need the second pass.
   if (n < static_cast<int>(sizeof small))
      return std::string(small, static_cast<size_t>(n));
   // One extra byte for the terminator vsnprintf writes, cut off again by the resize.
   std::string big(static_cast<size_t>(n) + 1, '\0');
   std::vsnprintf(&big[0], big.size(), format, args);
   big.resize(static_cast<size_t>(n));
   return big;
}

std::string Format(const char* format, ...)
{
   va_list args;
   va_start(args, format);
   std::string s = FormatV(format, args);
   va_end(args);
   return s;
}

void LogText(int logmask, int severity, const std::string& text)
{
   MessageState& st = State();
   if (!(st.wanted.load(std::memory_order_relaxed) & logmask))
      return;
   AtMsgCallBack callback = nullptr;
   int tabs = 0;
   {
      std::lock_guard<std::mutex> lock(st.mutex);
      tabs = st.tabs;
      for (auto& capture : st.captures)
         capture.second.push_back(AiStandinMessage{ logmask, severity, text, tabs });
      if (severity == AI_SEVERITY_WARNING && ++st.warnings > st.maxWarnings)
         return;
      bool console = (st.consoleFlags & logmask) != 0;
      bool file = (st.logFileFlags & logmask) && !st.logFileName.empty();
      if (!console && !file)
         return;
      std::string line = std::string(static_cast<size_t>(tabs) * 2, ' ') + SeverityPrefix(severity) + text;
      if (console)
      {
         std::fprintf(stdout, "%s\n", line.c_str());
         std::fflush(stdout);
         callback = st.callback;
      }
      if (file)
      {
         if (!st.logFile)
            st.logFile = std::fopen(st.logFileName.c_str(), "w");
         if (st.logFile)
         {
            std::fprintf(st.logFile, "%s\n", line.c_str());
            std::fflush(st.logFile);
         }
      }
   }
   // Outside the lock: a callback may log in turn.
   if (callback)
      callback(logmask, severity, text.c_str(), tabs);
}

void LogMessage(int logmask, int severity, const char* format, va_list args)
{
   if (!(State().wanted.load(std::memory_order_relaxed) & logmask))
      return;
   LogText(logmask, severity, FormatV(format, args));
}

void Warn(const std::string& text) { LogText(AI_LOG_WARNINGS, AI_SEVERITY_WARNING, text); }
void Error(const std::string& text) { LogText(AI_LOG_ERRORS, AI_SEVERITY_ERROR, text); }
void Info(const std::string& text) { LogText(AI_LOG_INFO, AI_SEVERITY_INFO, text); }
void Debug(const std::string& text) { LogText(AI_LOG_DEBUG, AI_SEVERITY_INFO, text); }

void ResetMessageSettings()
{
   MessageState& st = State();
   std::lock_guard<std::mutex> lock(st.mutex);
   st.tabs = 0;
   st.warnings = 0;
}

} // namespace standin

using namespace standin;

AI_API void AiMsgSetLogFileName(const char* filename)
{
   MessageState& st = State();
   std::lock_guard<std::mutex> lock(st.mutex);
   if (st.logFile)
      std::fclose(st.logFile);
   st.logFile = nullptr;
   st.logFileName = filename ? filename : "";
   st.Refresh();
}

AI_API void AiMsgSetLogFileFlags(int flags)
{
   std::lock_guard<std::mutex> lock(State().mutex);
   State().logFileFlags = flags;
   State().Refresh();
}

AI_API void AiMsgSetConsoleFlags(int flags)
{
   std::lock_guard<std::mutex> lock(State().mutex);
   State().consoleFlags = flags;
   State().Refresh();
}

AI_API void AiMsgSetMaxWarnings(int max_warnings)
{
   std::lock_guard<std::mutex> lock(State().mutex);
   State().maxWarnings = max_warnings < 0 ? (1 << 30) : max_warnings;
}

AI_API void AiMsgSetCallback(AtMsgCallBack func)
{
   std::lock_guard<std::mutex> lock(State().mutex);
   State().callback = func;
}

AI_API void AiMsgResetCallback()
{
   std::lock_guard<std::mutex> lock(State().mutex);
   State().callback = nullptr;
}

// Expands to several statements and refers to a parameter called format, so it has to be the body
// of a variadic function. va_start must run in the function that owns the arguments, which is why
// this is a macro.
#define STANDIN_LOG(mask, severity)              \
   va_list args;                                 \
   va_start(args, format);                       \
   LogMessage(mask, severity, format, args);     \
   va_end(args)

AI_API void AiMsgInfo(const char* format, ...) { STANDIN_LOG(AI_LOG_INFO, AI_SEVERITY_INFO); }
AI_API void AiMsgDebug(const char* format, ...) { STANDIN_LOG(AI_LOG_DEBUG, AI_SEVERITY_INFO); }
AI_API void AiMsgWarning(const char* format, ...) { STANDIN_LOG(AI_LOG_WARNINGS, AI_SEVERITY_WARNING); }
AI_API void AiMsgError(const char* format, ...) { STANDIN_LOG(AI_LOG_ERRORS, AI_SEVERITY_ERROR); }
// Shares the mask of errors; only the severity tells a fatal message apart.
AI_API void AiMsgFatal(const char* format, ...) { STANDIN_LOG(AI_LOG_ERRORS, AI_SEVERITY_FATAL); }

// The level never drops below zero: from 1, an increment of -3 gives 0.
AI_API void AiMsgTab(int tabinc)
{
   std::lock_guard<std::mutex> lock(State().mutex);
   State().tabs += tabinc;
   if (State().tabs < 0)
      State().tabs = 0;
}

AI_API AtUInt64 AiMsgUtilGetUsedMemory()
{
   return 0;
}

// Uses the steady clock, so changes to the system time do not matter.
AI_API AtUInt32 AiMsgUtilGetElapsedTime()
{
   auto elapsed = std::chrono::steady_clock::now() - State().start;
   return static_cast<AtUInt32>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

AiStandinMessageCapture::AiStandinMessageCapture()
{
   std::lock_guard<std::mutex> lock(State().mutex);
   m_id = State().nextCaptureId++;
   State().captures[m_id];
   State().Refresh();
}

AiStandinMessageCapture::~AiStandinMessageCapture()
{
   std::lock_guard<std::mutex> lock(State().mutex);
   State().captures.erase(m_id);
   State().Refresh();
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on logging.
std::vector<AiStandinMessage> AiStandinMessageCapture::Messages() const
{
   std::lock_guard<std::mutex> lock(State().mutex);
   return State().captures[m_id];
}

// The texts carry neither severity prefix nor indentation. A message counts as soon as it shares
// one bit with mask.
std::vector<std::string> AiStandinMessageCapture::Lines(int mask) const
{
   std::vector<std::string> lines;
   for (const AiStandinMessage& m : Messages())
      if (m.logmask & mask)
         lines.push_back(m.text);
   return lines;
}

void AiStandinMessageCapture::Clear()
{
   std::lock_guard<std::mutex> lock(State().mutex);
   State().captures[m_id].clear();
}
