#pragma once
// Records shared by the legacy viewport's materials and their test controls.

#include "MayaLegacyViewportTesting.h"

#include <string>

namespace mayastandin {

struct MaterialState {
    std::string path;
    mayatest::MaterialScript script;
    int evaluateMaterialCalls = 0;
    int evaluateTextureCalls = 0;
};

// The script of a path (a default one when none was set).
mayatest::MaterialScript materialScriptFor(const std::string& fullPathName);

}  // namespace mayastandin
