#pragma once
// Viewport 2.0 helpers: the wireframe colour and display status of a path.

#include <maya/MColor.h>
#include <maya/MStatus.h>

class MDagPath;

namespace MHWRender {

enum DisplayStatus {
    kActive,
    kLive,
    kDormant,
    kInvisible,
    kHilite,
    kTemplate,
    kActiveTemplate,
    kActiveComponent,
    kLead,
    kIntermediateObject,
    kActiveAffected,
    kNoStatus
};

class MGeometryUtilities
{
public:
    static MColor wireframeColor(const MDagPath& path);
    static DisplayStatus displayStatus(const MDagPath& path, MStatus* returnStatus = nullptr);
};

}  // namespace MHWRender
