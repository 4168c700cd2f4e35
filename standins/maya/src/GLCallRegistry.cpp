// Call counts and failure injection of the OpenGL function table.
#include "GLCallRegistry.h"

#include "MayaGLTesting.h"

#include <map>
#include <memory>
#include <vector>

namespace mayastandin {
namespace {

constexpr MGLenum kInjectedError = MGL_OUT_OF_MEMORY;

struct GLTableState {
    std::map<std::string, std::unique_ptr<GLCallSlot>> slots;
    MGLenum pendingError = 0;
    bool rendererAvailable = true;
    bool tableAvailable = true;
    bool logging = false;
    std::vector<std::string> log;
};

GLTableState& state()
{
    static GLTableState* s = new GLTableState;  // never destroyed: slots are held by function statics
    return *s;
}

}  // namespace

void GLCallSlot::count()
{
    ++calls;
    if (state().logging) state().log.push_back(name);
}

bool GLCallSlot::enter()
{
    count();
    if (failuresLeft == 0) return true;
    if (failuresLeft > 0) --failuresLeft;
    state().pendingError = kInjectedError;
    return false;
}

GLCallSlot& glCallSlot(const std::string& name)
{
    auto& slot = state().slots[name];
    if (!slot) {
        slot = std::make_unique<GLCallSlot>();
        slot->name = name;
    }
    return *slot;
}

MGLenum takeInjectedGLError()
{
    const MGLenum error = state().pendingError;
    state().pendingError = 0;
    return error;
}

bool hardwareRendererAvailable() { return state().rendererAvailable; }
bool glFunctionTableAvailable() { return state().tableAvailable; }

}  // namespace mayastandin

namespace mayatest {

void setHardwareRendererAvailable(bool available) { mayastandin::state().rendererAvailable = available; }
void setGLFunctionTableAvailable(bool available) { mayastandin::state().tableAvailable = available; }

void failGLCall(const std::string& name, int times) { mayastandin::glCallSlot(name).failuresLeft = times; }

void clearGLFailures()
{
    for (auto& entry : mayastandin::state().slots) entry.second->failuresLeft = 0;
    mayastandin::state().pendingError = 0;
}

long glCallCount(const std::string& name)
{
    auto& slots = mayastandin::state().slots;
    auto it = slots.find(name);
    return it == slots.end() ? 0 : it->second->calls;
}

void resetGLCallCounts()
{
    for (auto& entry : mayastandin::state().slots) entry.second->calls = 0;
}

void setGLCallLogging(bool on) { mayastandin::state().logging = on; }
std::vector<std::string> glCallLog() { return mayastandin::state().log; }
void clearGLCallLog() { mayastandin::state().log.clear(); }

void resetGLTable()
{
    setGLCallLogging(false);
    clearGLCallLog();
    clearGLFailures();
    resetGLCallCounts();
    setHardwareRendererAvailable(true);
    setGLFunctionTableAvailable(true);
}

}  // namespace mayatest
