#pragma once
// Test controls of the OpenGL function table (MGLFunctionTable) and of
// MHardwareRenderer::theRenderer().

#include <string>
#include <vector>

namespace mayatest {

// "No renderer" and "no table" roads: theRenderer() or glFunctionTable()
// answers a null pointer while switched off. Both are on at start.
void setHardwareRendererAvailable(bool available);
void setGLFunctionTableAvailable(bool available);

// The next `times` calls of the named table method (e.g. "glBufferDataARB")
// fail; times < 0 makes every call fail until cleared. A failed call does not
// reach OpenGL, returns 0 / false / null (glGen* write 0 names) and leaves
// GL_OUT_OF_MEMORY for the table's next glGetError.
void failGLCall(const std::string& name, int times = 1);
void clearGLFailures();

// How often a table method was called since the last reset (failed calls count).
long glCallCount(const std::string& name);
void resetGLCallCounts();

// The names of the table methods called, in order, while logging is on (off
// at start; failed calls are logged too).
void setGLCallLogging(bool on);
std::vector<std::string> glCallLog();
void clearGLCallLog();

// Back to the start: renderer and table available, no failures, counts zero,
// logging off and the log empty.
void resetGLTable();

}  // namespace mayatest
