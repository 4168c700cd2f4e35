// Stand-in only: hooks for tests and for kick. Not part of the renderer's
// interface; code meant to run under the real renderer must not include it.
#pragma once

#include <string>
#include <vector>

#include "ai.h"

/// Environment variable that overrides the running version ("4.2.13.6").
#define AI_STANDIN_VERSION_ENV "ARNOLD_STANDIN_VERSION"

/// One logged message: logmask AI_LOG_INFO, AI_LOG_WARNINGS, AI_LOG_ERRORS or
/// AI_LOG_DEBUG; severity AI_SEVERITY_*; text as formatted (no indentation);
/// tabs = indentation level from AiMsgTab.
struct AiStandinMessage
{
   int logmask;
   int severity;
   std::string text;
   int tabs;
};

/// Collects every message logged, by any thread, while it exists, whatever
/// the console and log-file flags. Several captures may be alive at once.
class AI_DLLEXPORT AiStandinMessageCapture
{
public:
   AiStandinMessageCapture();
   ~AiStandinMessageCapture();
   AiStandinMessageCapture(const AiStandinMessageCapture&) = delete;
   AiStandinMessageCapture& operator=(const AiStandinMessageCapture&) = delete;

   std::vector<AiStandinMessage> Messages() const;
   /// Texts of the messages whose logmask is in `mask`, in logging order.
   std::vector<std::string> Lines(int mask = AI_LOG_ALL) const;
   void Clear();

private:
   int m_id;
};

/// Expands every procedural node of the universe (and those they emit) on
/// `threads` threads (0: options "threads", where 0 means all cores).
/// AI_SUCCESS, or AI_ERROR when a procedural could not be loaded or its
/// Init returned 0.
AI_API int AiStandinExpandProcedurals(int threads);

/// The box that a procedural node's bounds callback gave, when it ran.
AI_API bool AiStandinGetProceduralBounds(const AtNode* node, AtBBox* box);
