// The running version and the API compatibility test.
#include "MessageLog.h"

#include <ai_standin_testing.h>
#include <ai_version.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace
{

// Reports the running version and tests whether it satisfies a requested API version.
// RunningVersion reads the environment on each call, and SplitVersion cuts its text into the parts
// that AiGetVersion copies out and AiCheckAPIVersion compares. The application string is separate
// state, shared between threads under this mutex.
std::mutex g_versionMutex;
std::string g_appString;

/// The running version: the override variable when set and not empty.
std::string RunningVersion()
{
   const char* env = std::getenv(AI_STANDIN_VERSION_ENV);
   return env && *env ? std::string(env) : std::string(AI_VERSION);
}

// Missing parts stay empty. The fourth takes all that remains, so "1.2.3.4.5" ends with "4.5".
void SplitVersion(const std::string& v, std::string parts[4])
{
   size_t start = 0;
   for (int i = 0; i < 4; ++i)
   {
      if (start > v.size())
         break;
      size_t dot = i < 3 ? v.find('.', start) : std::string::npos;
      parts[i] = v.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      if (dot == std::string::npos)
         break;
      start = dot + 1;
   }
}

// Each non-null buffer must hold 64 bytes: strncpy fills the first 63, padding with zeros, and the
// last is the terminator.
void CopyPart(char* out, const std::string& part)
{
   if (!out)
      return;
   std::strncpy(out, part.c_str(), 63);
   out[63] = '\0';
}

} // namespace

AI_API const char* AiGetVersion(char* arch, char* major, char* minor, char* fix)
{
   // One string per thread: the returned pointer is good until the same thread calls again.
   static thread_local std::string text;
   text = RunningVersion();
   std::string parts[4];
   SplitVersion(text, parts);
   CopyPart(arch, parts[0]);
   CopyPart(major, parts[1]);
   CopyPart(minor, parts[2]);
   CopyPart(fix, parts[3]);
   return text.c_str();
}

AI_API const char* AiGetVersionInfo()
{
   static thread_local std::string text;
   text = RunningVersion() + " linux stand-in";
   return text.c_str();
}

AI_API const char* AiGetCompileOptions()
{
   return "stand-in";
}

AI_API bool AiCheckAPIVersion(const char* arch, const char* major, const char* minor)
{
   std::string parts[4];
   SplitVersion(RunningVersion(), parts);
   if (!arch || !major || !minor)
      return false;
   if (parts[0] != arch || parts[1] != major)
      return false;
   char* end = nullptr;
   long wanted = std::strtol(minor, &end, 10);
   if (!end || *end)
      return false;
   long running = std::strtol(parts[2].c_str(), &end, 10);
   if (!end || *end || parts[2].empty())
      return false;
   // Arch and major must match exactly, but minor is a minimum compared as a number: running 10
   // satisfies a wanted 9, which a text comparison would refuse.
   return running >= wanted;
}

AI_API void AiSetAppString(const char* appstr)
{
   std::lock_guard<std::mutex> lock(g_versionMutex);
   g_appString = appstr ? appstr : "";
}

namespace standin
{

std::string AppString()
{
   std::lock_guard<std::mutex> lock(g_versionMutex);
   return g_appString;
}

} // namespace standin
