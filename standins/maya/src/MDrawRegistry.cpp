// Draw-override creators by (classification, registrant), in registration order.
#include <maya/MDrawRegistry.h>

#include "MayaViewport2Testing.h"
#include "StandinRecorder.h"

#include <algorithm>

namespace {

std::vector<mayatest::RegisteredDrawOverride>& registry()
{
    static auto* entries = new std::vector<mayatest::RegisteredDrawOverride>;
    return *entries;
}

std::vector<mayatest::RegisteredDrawOverride>::iterator find(const std::string& classification,
                                                              const std::string& registrant)
{
    return std::find_if(registry().begin(), registry().end(), [&](const mayatest::RegisteredDrawOverride& entry) {
        return entry.classification == classification && entry.registrant == registrant;
    });
}

MStatus failure(const char* text)
{
    mayastandin::recordLastCallFailed();
    MStatus status(MStatus::kFailure);
    status.setErrorString(text);
    return status;
}

}  // namespace

namespace MHWRender {

MStatus MDrawRegistry::registerDrawOverrideCreator(const MString& drawClassification, const MString& registrantId,
                                                   DrawOverrideCreator creator)
{
    const std::string classification = drawClassification.asChar();
    const std::string registrant = registrantId.asChar();
    mayastandin::recordCall("MDrawRegistry::registerDrawOverrideCreator", classification + " " + registrant);
    MStatus status = mayastandin::injectedStatus("MDrawRegistry::registerDrawOverrideCreator");
    if (!status) {
        mayastandin::recordLastCallFailed();
        return status;
    }
    if (!creator) return failure("no creator");
    if (find(classification, registrant) != registry().end()) return failure("already registered");
    registry().push_back({classification, registrant, creator});
    return MStatus::kSuccess;
}

MStatus MDrawRegistry::deregisterDrawOverrideCreator(const MString& drawClassification, const MString& registrantId)
{
    mayastandin::recordCall("MDrawRegistry::deregisterDrawOverrideCreator",
                            std::string(drawClassification.asChar()) + " " + registrantId.asChar());
    MStatus status = mayastandin::injectedStatus("MDrawRegistry::deregisterDrawOverrideCreator");
    if (!status) {
        mayastandin::recordLastCallFailed();
        return status;
    }
    auto it = find(drawClassification.asChar(), registrantId.asChar());
    if (it == registry().end()) return failure("not registered");
    registry().erase(it);
    return MStatus::kSuccess;
}

}  // namespace MHWRender

namespace mayatest {

std::vector<RegisteredDrawOverride> registeredDrawOverrides() { return registry(); }

MHWRender::MDrawRegistry::DrawOverrideCreator drawOverrideCreatorFor(const std::string& classification)
{
    for (const auto& entry : registry())
        if (entry.classification == classification) return entry.creator;
    return nullptr;
}

void clearDrawRegistry() { registry().clear(); }

}  // namespace mayatest
