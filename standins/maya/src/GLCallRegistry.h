#pragma once
// Per-name records of MGLFunctionTable calls: how often each was made and how
// many of its next calls are to fail. Used on the one thread that draws.

#include <maya/MGLdefinitions.h>

#include <string>

namespace mayastandin {

struct GLCallSlot {
    std::string name;
    long calls = 0;
    int failuresLeft = 0;   // the next calls that fail; negative: every call

    void count();
    // Counts the call; false when it is to fail (the failure error is then set).
    bool enter();
};

// The record of a call name, created on first use; it lives as long as the process.
GLCallSlot& glCallSlot(const std::string& name);

// The error a failed call left for glGetError (0 when none); reading clears it.
MGLenum takeInjectedGLError();

// Whether MHardwareRenderer and its function table are offered.
bool hardwareRendererAvailable();
bool glFunctionTableAvailable();

}  // namespace mayastandin
