#include "node/Registration.h"

#include "node/MelText.h"
#include "node/blvVantrel.h"

#define MNoVersionString
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MSelectionMask.h>
#include <maya/MStringResource.h>
#include <maya/MStringResourceId.h>

const char* const kVantrelDrawClassification = "drawdb/geometry/Vantrel";
const char* const kVantrelDrawRegistrantId = "Vantrel";

namespace
{

bool IsInteractive()
{
    return MGlobal::mayaState() == MGlobal::kInteractive;
}

// A menu label from the plug-in's string resources ("Vantrel" unless a
// resource under that key exists).
std::string MenuLabel(const char* key)
{
    MStatus status;
    const MString label = MStringResource::getString(MStringResourceId("Vantrel", key, "Vantrel"), status);
    return label.asChar();
}

MStatus RunMel(const std::string& command)
{
    return MGlobal::executeCommand(MString(command.c_str()), false, false);
}

// Prints the step's name on the status and hands the status back.
MStatus Failed(const MStatus& status, const char* step)
{
    status.perror(step);
    return status;
}

} // namespace

MStatus RegisterVantrel(MObject object, const VantrelCreators& creators)
{
    MFnPlugin plugin(object, "Belvane", "2.2.1", "2017");
    const MString classification(kVantrelDrawClassification);

    MStatus status = plugin.registerShape("Vantrel", blvVantrel::id, creators.node, creators.nodeInitialize,
                                          creators.shapeUI, &classification);
    if (!status)
        return Failed(status, "registerNode");

    status = MHWRender::MDrawRegistry::registerDrawOverrideCreator(classification, kVantrelDrawRegistrantId,
                                                                   creators.drawOverride);
    if (!status)
        return Failed(status, "registerNodeDrawOverride");

    status = plugin.registerCommand("ABCGetTags", creators.tagsCommand, nullptr);
    if (!status)
        return Failed(status, "registerCommand");

    if (!IsInteractive())
        return MS::kSuccess;

    const int priority = MSelectionMask::getSelectionTypePriority("polymesh");
    if (!MSelectionMask::registerSelectionType("Vantrel", priority))
    {
        status.perror("registerSelectionType");
        return MStatus(MS::kFailure);
    }

    status = RunMel(MelCall("addSelectTypeItem", {"Surface", "Vantrel", MenuLabel("kSelectionMenuItemLabel")}));
    if (!status)
        return Failed(status, "addSelectTypeItem");

    status = RunMel(MelCall("addCustomOutlinerFilter", {"Vantrel", "CustomVantrelFilter",
                                                        MenuLabel("kOutlinerMenuItemLabel"),
                                                        "DefaultSubdivObjectsFilter"}));
    if (!status)
        return Failed(status, "addCustomOutlinerFilter");

    status = MGlobal::executePythonCommandOnIdle(
        "import Vantrel.cmds.registerVantrel;Vantrel.cmds.registerVantrel.registerVantrel()", false);
    if (!status)
        return Failed(status, "registerMenu");
    return MS::kSuccess;
}

MStatus DeregisterVantrel(MObject object)
{
    MFnPlugin plugin(object, "Unknown", "Unknown", "Any");

    MStatus status = MHWRender::MDrawRegistry::deregisterDrawOverrideCreator(kVantrelDrawClassification,
                                                                             kVantrelDrawRegistrantId);
    if (!status)
        return Failed(status, "deregisterDrawOverrideCreator");

    status = plugin.deregisterNode(blvVantrel::id);
    if (!status)
        return Failed(status, "deregisterNode");

    status = plugin.deregisterCommand("ABCGetTags");
    if (!status)
        return Failed(status, "deregisterCommand");

    if (!IsInteractive())
        return MS::kSuccess;

    status = RunMel(MelCall("deleteCustomOutlinerFilter", {"CustomVantrelFilter"}));
    if (!status)
        return Failed(status, "deleteCustomOutlinerFilter");

    status = RunMel(MelCall("deleteSelectTypeItem", {"Surface", "Vantrel"}));
    if (!status)
        return Failed(status, "deleteSelectTypeItem");

    if (!MSelectionMask::deregisterSelectionType("Vantrel"))
    {
        status.perror("deregisterSelectionType");
        return MStatus(MS::kFailure);
    }

    status = MGlobal::executePythonCommandOnIdle(
        "import Vantrel.cmds.unregisterVantrel;Vantrel.cmds.unregisterVantrel.unregisterVantrel()", false);
    if (!status)
        return Failed(status, "unregisterMenu");
    return MS::kSuccess;
}
