#pragma once
// Registering and deregistering everything the plug-in offers, in a fixed
// order that stops at the first failing step (printing the step's name).
// Nothing an earlier step registered is undone when a later one fails.

#include <maya/MDrawRegistry.h>
#include <maya/MObject.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>

struct VantrelCreators
{
    MCreatorFunction node = nullptr;           // the holder node
    MInitializeFunction nodeInitialize = nullptr;
    MCreatorFunction shapeUI = nullptr;        // the legacy-viewport UI
    MHWRender::MDrawRegistry::DrawOverrideCreator drawOverride = nullptr;
    MCreatorFunction tagsCommand = nullptr;    // ABCGetTags
};

// The draw classification of the holder and the draw override's registrant id.
extern const char* const kVantrelDrawClassification; // "drawdb/geometry/Vantrel"
extern const char* const kVantrelDrawRegistrantId;   // "Vantrel"

// The plug-in's own creators: node, legacy UI, draw override and command.
VantrelCreators PluginCreators();

MStatus RegisterVantrel(MObject plugin, const VantrelCreators& creators);
MStatus DeregisterVantrel(MObject plugin);
