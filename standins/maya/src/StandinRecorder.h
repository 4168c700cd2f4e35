#pragma once
// The stand-in's central recorder and failure injection, for every source
// file of the library (the test controls are in testing/MayaStandin.h).

#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <string>

namespace mayastandin {

// Appends "<callName> <arguments>" to the call log.
void recordCall(const std::string& callName, const std::string& arguments = "");
// Marks the last recorded call as failed.
void recordLastCallFailed();

// True when an injected failure is due for this call name; it is consumed
// and *status (when given) is set to the injected code.
bool takeInjectedFailure(const std::string& callName, MStatus* status = nullptr);
// Convenience: the injected status for the call, or kSuccess.
MStatus injectedStatus(const std::string& callName);

// A stand-in note (never on the standard streams).
void noteStandin(const std::string& text);

// Counts MHWRender::MRenderer::setGeometryDrawDirty.
void noteGeometryDrawDirty(const MObject& node, bool topologyChanged);

// Message displays (MGlobal, MPxCommand): kind is "error", "warning" or "info".
void noteDisplayed(const std::string& kind, const std::string& text);

}  // namespace mayastandin
