// The holder node's life: construction, the scene reference, time, bounds,
// dirty propagation, duplication and removal. The two compute roads are in
// HolderCompute.cpp.

#include "node/blvVantrel.h"

#include "node/FilePaths.h"
#include "node/HolderLog.h"
#include "node/SceneTime.h"
#include "scene/DisplayLists.h"
#include "scene/SceneCache.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MMessage.h>
#include <maya/MNodeMessage.h>
#include <maya/MRenderView.h>
#include <maya/MTime.h>

#include <exception>

using Vantrel::SceneCache;

VantrelGeometry::VantrelGeometry()
    : bbox(MPoint(-1.0, -1.0, -1.0), MPoint(1.0, 1.0, 1.0)), overrides(new ViewportOverrides)
{
}

blvVantrel::blvVantrel() = default;

blvVantrel::~blvVantrel()
{
    if (m_hasRemovalCallback)
        MMessage::removeCallback(m_removalCallback);
    // A node destroyed without its removal callback still gives its reference back.
    try
    {
        releaseScene();
    }
    catch (...)
    {
    }
}

void* blvVantrel::creator()
{
    return new blvVantrel;
}

void blvVantrel::postConstructor()
{
    setRenderable(true);
    m_constantScene = false;
    MStatus status;
    MObject node = thisMObject();
    m_removalCallback = MNodeMessage::addNodePreRemovalCallback(node, preRemovalCallback, this, &status);
    m_hasRemovalCallback = static_cast<bool>(status);
}

bool blvVantrel::isBounded() const
{
    return true;
}

MBoundingBox blvVantrel::boundingBox() const
{
    if (!MRenderView::doesRenderEditorExist())
        return MBoundingBox(MPoint(-1.0, -1.0, -1.0), MPoint(1.0, 1.0, 1.0));
    checkUpdates();
    return m_geometry.bbox;
}

void blvVantrel::checkUpdates() const
{
    MObject node = thisMObject();
    int value = 0;
    MPlug(node, aUpdateCache).getValue(value);
    MPlug(node, aUpdateAssign).getValue(value);
}

VantrelGeometry* blvVantrel::geometry()
{
    if (!MRenderView::doesRenderEditorExist())
        return nullptr;
    checkUpdates();
    return &m_geometry;
}

std::string blvVantrel::cacheKey() const
{
    MObject node = thisMObject();
    MString file;
    MString path;
    MPlug(node, aCacheFileName).getValue(file);
    MPlug(node, aCacheGeomPath).getValue(path);
    return SceneCache::key(ResolveMayaFilePath(file), path.asChar());
}

std::string blvVantrel::selectionPath() const
{
    MString selection;
    MPlug(thisMObject(), aCacheSelectionPath).getValue(selection);
    return selection.asChar();
}

void blvVantrel::updateTime()
{
    if (!MRenderView::doesRenderEditorExist())
        return;
    try
    {
        checkUpdates();
        MObject node = thisMObject();
        MTime time;
        MTime offset;
        MPlug(node, aTime).getValue(time);
        MPlug(node, aTimeOffset).getValue(offset);
        applySceneTime(HolderSceneSeconds(time, offset));
    }
    catch (const std::exception& e)
    {
        LogHolderError(thisMObject(), "time update", e.what());
    }
    catch (...)
    {
        LogHolderError(thisMObject(), "time update", "unknown error");
    }
}

void blvVantrel::applySceneTime(double seconds)
{
    m_geometry.sceneTime = seconds;
    if (!m_geometry.holdsReference)
        return;
    Vantrel::ScenePtr scene = SceneCache::get(m_geometry.cacheKey);
    if (scene && scene->usable())
        scene->setTime(seconds);
}

void blvVantrel::releaseScene()
{
    if (!m_geometry.holdsReference)
        return;
    const std::string key = m_geometry.cacheKey;
    m_geometry.holdsReference = false;
    SceneCache::release(key);
    if (!SceneCache::count(key))
        Vantrel::ForgetDisplayList(key);
}

void blvVantrel::holdScene(const std::string& file, const std::string& path, const std::string& key)
{
    releaseScene();
    m_geometry.holdsReference = SceneCache::add(file, path);
    m_geometry.cacheKey = key;
}

MStatus blvVantrel::setDependentsDirty(const MPlug& plug, MPlugArray& affected)
{
    MObject node = thisMObject();
    if (plug == aTime || plug == aTimeOffset)
    {
        if (!m_constantScene)
            affected.append(MPlug(node, aUpdateCache));
    }
    else if (plug == aUpdateCache)
    {
        affected.append(MPlug(node, aMinBoundingBox));
        affected.append(MPlug(node, aMaxBoundingBox));
    }
    else if (plug == aForceReload || plug == aBoundingBoxExtendedMode || plug == aCacheGeomPath ||
             plug == aCacheSelectionPath)
    {
        affected.append(MPlug(node, aUpdateCache));
    }
    return MPxSurfaceShape::setDependentsDirty(plug, affected);
}

void blvVantrel::copyInternalData(MPxNode* source)
{
    try
    {
        const bool interactive = MRenderView::doesRenderEditorExist();
        if (interactive)
            checkUpdates();
        blvVantrel* original = dynamic_cast<blvVantrel*>(source);
        if (!original)
            return;
        MObject sourceNode = original->thisMObject();
        MString file;
        MString path;
        bool extended = false;
        MPlug(sourceNode, aCacheFileName).getValue(file);
        MPlug(sourceNode, aCacheGeomPath).getValue(path);
        MPlug(sourceNode, aBoundingBoxExtendedMode).getValue(extended);
        if (!interactive)
            return;
        // The reference is taken under the key the source resolves to, and that
        // key is the one this node keeps and later gives back.
        const std::string resolved = ResolveMayaFilePath(file);
        const std::string key = SceneCache::key(resolved, path.asChar());
        // The pull above may already have taken this very reference.
        const bool held = m_geometry.holdsReference && m_geometry.cacheKey == key;
        if (key != "|" && !held)
            holdScene(resolved, path.asChar(), key);
        m_geometry.selectionPath = original->selectionPath();
        m_geometry.boundingBoxExtendedMode = extended;
    }
    catch (const std::exception& e)
    {
        LogHolderError(thisMObject(), "duplication", e.what());
    }
    catch (...)
    {
        LogHolderError(thisMObject(), "duplication", "unknown error");
    }
}

void blvVantrel::preRemovalCallback(MObject& /*node*/, void* clientData)
{
    blvVantrel* holder = static_cast<blvVantrel*>(clientData);
    if (!holder)
        return;
    try
    {
        holder->releaseScene();
        // A node brought back by an undo takes a fresh reference at its next compute.
        holder->m_geometry.cacheKey.clear();
    }
    catch (const std::exception& e)
    {
        LogHolderError(holder->thisMObject(), "removal", e.what());
    }
    catch (...)
    {
        LogHolderError(holder->thisMObject(), "removal", "unknown error");
    }
}
