// Procedural libraries and the expansion of procedural nodes.
#pragma once

#include <ai_procedural.h>

#include <mutex>
#include <string>

namespace standin
{

/// One loaded procedural library; loaded once per process.
struct ProcLibrary
{
   std::string path;
   void* handle = nullptr;
   AtProcVtable vtable{};
   bool loaded = false;
   /// Plug-in data of the current session.
   std::mutex initMutex;
   bool pluginInitDone = false;
   bool pluginInitFailed = false;
   void* pluginData = nullptr;
};

/// Runs the plug-in data cleanups of the session (AiEnd).
void EndProcedurals();

} // namespace standin
