#pragma once
// Where plug-ins register the Viewport 2.0 overrides of a draw classification.

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

namespace MHWRender {

class MPxDrawOverride;

class MDrawRegistry
{
public:
    typedef MPxDrawOverride* (*DrawOverrideCreator)(const MObject& obj);

    // Fails (kFailure, "already registered") for a (classification,
    // registrant) pair already present, and for a null creator.
    static MStatus registerDrawOverrideCreator(const MString& drawClassification, const MString& registrantId,
                                               DrawOverrideCreator creator);
    // Fails (kFailure) when the pair is not registered.
    static MStatus deregisterDrawOverrideCreator(const MString& drawClassification, const MString& registrantId);
};

}  // namespace MHWRender
