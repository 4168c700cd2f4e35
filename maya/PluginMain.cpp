// The plug-in's entry points. Including MFnPlugin.h here (and only here)
// defines the exported MApiVersion text.

#include "draw/VantrelOverride.h"
#include "draw/VantrelUI.h"
#include "node/ABCGetTags.h"
#include "node/Registration.h"
#include "node/blvVantrel.h"

#include <maya/MFnPlugin.h>

#define VANTREL_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

VantrelCreators Creators()
{
    VantrelCreators creators;
    creators.node = blvVantrel::creator;
    creators.nodeInitialize = blvVantrel::initialize;
    creators.shapeUI = CVantrelUI::creator;
    creators.drawOverride = VantrelOverride::creator;
    creators.tagsCommand = ABCGetTags::creator;
    return creators;
}

} // namespace

VANTREL_EXPORT MStatus initializePlugin(MObject obj)
{
    return RegisterVantrel(obj, Creators());
}

VANTREL_EXPORT MStatus uninitializePlugin(MObject obj)
{
    return DeregisterVantrel(obj);
}
