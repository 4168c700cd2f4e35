#include "callbacks/ProcArgs.h"

#include "caches/NodeCollector.h"

#include <cmath>

ProcArgs::ProcArgs(const char* data)
    : frame(0.0)
    , fps(24.0)
    , shutterOpen(0.0)
    , shutterClose(0.0)
    , excludexform(false)
    , subditerations(0)
    , subdivtype(0)
    , subdivadaptivemetric(0)
    , subdivpixelerror(0.0f)
    , subdivuvsmoothing(0)
    , proceduralNode(nullptr)
    , nodeCollector(nullptr)
    , nodeCache(nullptr)
    , fileCache(nullptr)
    , lock(nullptr)
    , hasDisplacements(false)
    , hasAttributes(false)
    , hasShadersAttribute(false)
    , hasUvArchive(false)
    , hasMaterials(false)
    , walkedArchive(false)
{
    // Without a render camera the shutter stays closed at the frame; so it
    // does when the camera's values are no numbers.
    if (AtNode* camera = AiUniverseGetCamera())
    {
        shutterOpen = AiNodeGetFlt(camera, "shutter_start");
        shutterClose = AiNodeGetFlt(camera, "shutter_end");
        if (!std::isfinite(shutterOpen) || !std::isfinite(shutterClose))
        {
            AiMsgWarning("[ABC] The shutter of %s is not finite, using 0", AiNodeGetName(camera));
            shutterOpen = shutterClose = 0.0;
        }
    }
    ParseDataString(data, this);
}

ProcArgs::~ProcArgs() = default;
