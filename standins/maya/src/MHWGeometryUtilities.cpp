// Wireframe colour and display status, scripted per DAG path.
#include <maya/MDagPath.h>
#include <maya/MHWGeometryUtilities.h>

#include "MayaViewport2Testing.h"
#include "StandinRecorder.h"

#include <map>
#include <set>

namespace {

struct PathAnswers {
    std::map<std::string, MColor> colors;
    std::map<std::string, MHWRender::DisplayStatus> statuses;
    std::set<std::string> failingStatuses;
};

PathAnswers& answers()
{
    static PathAnswers* state = new PathAnswers;
    return *state;
}

const MColor kDormantWireframe(0.0f, 0.016f, 0.376f, 1.0f);

}  // namespace

namespace MHWRender {

MColor MGeometryUtilities::wireframeColor(const MDagPath& path)
{
    auto it = answers().colors.find(path.fullPathName().asChar());
    return it == answers().colors.end() ? kDormantWireframe : it->second;
}

DisplayStatus MGeometryUtilities::displayStatus(const MDagPath& path, MStatus* returnStatus)
{
    const std::string name = path.fullPathName().asChar();
    MStatus status = mayastandin::injectedStatus("MGeometryUtilities::displayStatus");
    if (status && answers().failingStatuses.count(name)) status = MStatus::kFailure;
    if (returnStatus) *returnStatus = status;
    if (!status) return kNoStatus;
    auto it = answers().statuses.find(name);
    return it == answers().statuses.end() ? kDormant : it->second;
}

}  // namespace MHWRender

namespace mayatest {

void setWireframeColor(const std::string& fullPathName, const MColor& color)
{
    answers().colors[fullPathName] = color;
}

void setDisplayStatus(const std::string& fullPathName, MHWRender::DisplayStatus status)
{
    answers().statuses[fullPathName] = status;
}

void failDisplayStatus(const std::string& fullPathName, bool fails)
{
    if (fails)
        answers().failingStatuses.insert(fullPathName);
    else
        answers().failingStatuses.erase(fullPathName);
}

void resetGeometryUtilitiesAnswers()
{
    answers() = PathAnswers();
}

}  // namespace mayatest
