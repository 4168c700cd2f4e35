#pragma once
// The injected failure of a named viewport call, if one is armed.

#include <maya/MStatus.h>

namespace mayastandin {

// kSuccess unless the test controls armed a failure for this call name
// (e.g. "MDrawRegistry::registerDrawOverrideCreator"); arming is used up.
MStatus viewportCallStatus(const char* callName);

}  // namespace mayastandin
