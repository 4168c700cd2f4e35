// The creators of everything the plug-in registers: what initializePlugin
// passes, and what tests register the whole plug-in with.
#include "node/Registration.h"

#include "draw/VantrelOverride.h"
#include "draw/VantrelUI.h"
#include "node/ABCGetTags.h"
#include "node/blvVantrel.h"

VantrelCreators PluginCreators()
{
    VantrelCreators creators;
    creators.node = blvVantrel::creator;
    creators.nodeInitialize = blvVantrel::initialize;
    creators.shapeUI = CVantrelUI::creator;
    creators.drawOverride = VantrelOverride::creator;
    creators.tagsCommand = ABCGetTags::creator;
    return creators;
}
