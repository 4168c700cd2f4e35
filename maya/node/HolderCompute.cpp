// The holder's compute: the override road ("updateAssign") and the cache road
// ("updateCache"). Both are guarded: whatever fails is logged once and the
// plug is still marked clean, so Maya never sees an exception.

#include "node/blvVantrel.h"

#include "node/FilePaths.h"
#include "node/HolderLog.h"
#include "node/OverrideRoad.h"
#include "node/SceneTime.h"
#include "node/ShaderColors.h"
#include "scene/SceneCache.h"

#include <JsonUtils.h>

#include <maya/MDataHandle.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MDagPath.h>
#include <maya/MFnRenderLayer.h>
#include <maya/MPoint.h>
#include <maya/MViewport2Renderer.h>

#include <cfloat>
#include <cmath>
#include <exception>

using Vantrel::SceneCache;

namespace
{

std::string InputText(MDataBlock& data, const MObject& attribute)
{
    return data.inputValue(attribute).asString().asChar();
}

std::string CurrentRenderLayer()
{
    std::string layer = "defaultRenderLayer";
    MStatus status;
    MObject current = MFnRenderLayer::currentLayer(&status);
    if (!status || current.isNull())
        return layer;
    MFnRenderLayer fn(current, &status);
    if (status)
        layer = fn.name().asChar();
    return layer;
}

// A box that is not empty and whose corners stay finite as floats (the
// outputs are floats).
bool IsUsableBox(const Imath::Box3d& box)
{
    if (box.isEmpty())
        return false;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (!(std::fabs(box.min[axis]) <= FLT_MAX) || !(std::fabs(box.max[axis]) <= FLT_MAX))
            return false;
    }
    return true;
}

} // namespace

MStatus blvVantrel::compute(const MPlug& plug, MDataBlock& data)
{
    const bool overrides = plug == aUpdateAssign;
    if (!overrides && plug != aUpdateCache)
        return MS::kUnknownParameter;
    try
    {
        if (overrides)
            computeOverrides(data);
        else
            computeCache(data);
    }
    catch (const std::exception& e)
    {
        LogHolderError(thisMObject(), overrides ? "override update" : "cache update", e.what());
    }
    catch (...)
    {
        LogHolderError(thisMObject(), overrides ? "override update" : "cache update", "unknown error");
    }
    data.outputValue(aForceReload).set(false);
    data.setClean(plug);
    return MS::kSuccess;
}

void blvVantrel::computeOverrides(MDataBlock& data)
{
    ViewportOverrideInputs inputs;
    inputs.renderLayer = CurrentRenderLayer();
    inputs.skipJsonFile = data.inputValue(aSkipJsonFile).asBool();
    inputs.skipAttributes = data.inputValue(aSkipAttributes).asBool();
    inputs.skipLayers = data.inputValue(aSkipLayers).asBool();
    // Resolved as the render resolves them.
    inputs.jsonFile = ResolveMayaFilePath(data.inputValue(aJsonFile).asString());
    inputs.secondaryJsonFile = ResolveMayaFilePath(data.inputValue(aSecondaryJsonFile).asString());
    inputs.attributes = InputText(data, aAttributes);
    inputs.layersOverride = InputText(data, aLayersOverride);
    SetViewportAttributes(*m_geometry.overrides, MergeViewportAttributes(inputs));
    m_geometry.dirty = true;
}

void blvVantrel::computeCache(MDataBlock& data)
{
    // Shader colours: rebuilt from the text, so removed assignments go away.
    std::map<std::string, MColor>& colors = m_geometry.overrides->shaderColors;
    colors.clear();
    Json::Value assignations;
    if (ParseJson(InputText(data, aShadersAssignation), assignations, true))
        AssignShaderColors(assignations, &colors);

    const std::string file = ResolveMayaFilePath(data.inputValue(aCacheFileName).asString());
    const std::string path = InputText(data, aCacheGeomPath);
    m_geometry.selectionPath = InputText(data, aCacheSelectionPath);
    const double seconds =
        HolderSceneSeconds(data.inputValue(aTime).asTime(), data.inputValue(aTimeOffset).asTime());
    m_geometry.boundingBoxExtendedMode = data.inputValue(aBoundingBoxExtendedMode).asBool();

    const bool timeChanged = !(seconds == m_geometry.sceneTime);
    if (timeChanged)
    {
        m_geometry.dirty = true;
        m_geometry.sceneTime = seconds;
    }

    const std::string key = SceneCache::key(file, path);
    const bool keyChanged = key != m_geometry.cacheKey && key != "|";
    if (!keyChanged && !timeChanged)
        return;
    if (keyChanged)
        holdScene(file, path, key);

    Vantrel::ScenePtr scene = m_geometry.holdsReference ? SceneCache::get(m_geometry.cacheKey) : nullptr;
    if (scene && scene->usable())
    {
        // The time update of compute itself: it must not pull the outputs again.
        applySceneTime(seconds);
        const Imath::Box3d bounds = scene->bounds();
        if (IsUsableBox(bounds))
            m_geometry.bbox = MBoundingBox(MPoint(bounds.min.x, bounds.min.y, bounds.min.z),
                                           MPoint(bounds.max.x, bounds.max.y, bounds.max.z));
        else
            m_geometry.bbox = MBoundingBox(MPoint(-1.0, -1.0, -1.0), MPoint(1.0, 1.0, 1.0));
        const MPoint low = m_geometry.bbox.min();
        const MPoint high = m_geometry.bbox.max();
        data.outputValue(aMinBoundingBox).set3Float(float(low.x), float(low.y), float(low.z));
        data.outputValue(aMaxBoundingBox).set3Float(float(high.x), float(high.y), float(high.z));
        MHWRender::MRenderer::setGeometryDrawDirty(thisMObject(), true);
    }
    m_geometry.dirty = true;
    if (scene)
        m_constantScene = !(scene->minTime() < scene->maxTime());
}
