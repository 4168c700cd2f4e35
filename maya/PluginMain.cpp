// The plug-in's entry points. Including MFnPlugin.h here (and only here)
// defines the exported MApiVersion text.

#include "node/Registration.h"

#include <maya/MFnPlugin.h>

#define VANTREL_EXPORT extern "C" __attribute__((visibility("default")))

VANTREL_EXPORT MStatus initializePlugin(MObject obj)
{
    return RegisterVantrel(obj, PluginCreators());
}

VANTREL_EXPORT MStatus uninitializePlugin(MObject obj)
{
    return DeregisterVantrel(obj);
}
