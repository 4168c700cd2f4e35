// The one place every message of the stand-in goes through.
#pragma once

#include <cstdarg>
#include <string>

namespace standin
{

/// Formats and dispatches one message: console, log file, callback, captures.
void LogMessage(int logmask, int severity, const char* format, va_list args);
void LogText(int logmask, int severity, const std::string& text);

std::string FormatV(const char* format, va_list args);
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

void Warn(const std::string& text);
void Error(const std::string& text);
void Info(const std::string& text);
void Debug(const std::string& text);

/// Resets flags, callback, indentation and log file (AiEnd).
void ResetMessageSettings();

} // namespace standin
