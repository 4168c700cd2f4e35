#include "draw/VantrelUI.h"

#include "draw/DashedBox.h"
#include "draw/SceneDraw.h"
#include "draw/Select.h"
#include "node/blvVantrel.h"
#include "scene/DisplayLists.h"
#include "scene/GLDeletionQueue.h"
#include "scene/SceneCache.h"

#include <maya/M3dView.h>
#include <maya/MFn.h>
#include <maya/MFnCamera.h>
#include <maya/MGlobal.h>
#include <maya/MMaterial.h>
#include <maya/MRenderView.h>
#include <maya/MSelectionList.h>
#include <maya/MSelectionMask.h>

#include <GL/gl.h>

#include <iostream>
#include <map>
#include <memory>

namespace
{

// The box each key's display list was compiled from, with the list's id.
struct CompiledBox
{
    int list = 0;
    MBoundingBox box;
};

std::map<std::string, CompiledBox>& CompiledBoxes()
{
    static std::map<std::string, CompiledBox> boxes;
    return boxes;
}

bool SameBox(const MBoundingBox& a, const MBoundingBox& b)
{
    return a.min() == b.min() && a.max() == b.max();
}

void SetStatusColor(MDrawRequest& request, M3dView::DisplayStatus status)
{
    switch (status) {
    case M3dView::kActive:
        request.setColor(15, M3dView::kActiveColors);
        break;
    case M3dView::kDormant:
        request.setColor(4, M3dView::kDormantColors);
        break;
    case M3dView::kHilite:
        request.setColor(17, M3dView::kActiveColors);
        break;
    case M3dView::kLead:
        request.setColor(18, M3dView::kActiveColors);
        break;
    case M3dView::kActiveAffected:
        request.setColor(8, M3dView::kActiveColors);
        break;
    default:
        break;
    }
}

// beginGL ... endGL, also when the drawing in between ends early.
class ViewGLScope
{
public:
    explicit ViewGLScope(M3dView& view) : m_view(view) { m_view.beginGL(); }
    ~ViewGLScope() { m_view.endGL(); }
    ViewGLScope(const ViewGLScope&) = delete;
    ViewGLScope& operator=(const ViewGLScope&) = delete;

private:
    M3dView& m_view;
};

} // namespace

void* CVantrelUI::creator()
{
    return new CVantrelUI();
}

bool CVantrelUI::IsSelectedStatus(int displayStatus)
{
    return displayStatus == M3dView::kActive || displayStatus == M3dView::kHilite ||
           displayStatus == M3dView::kLead;
}

blvVantrel* CVantrelUI::holder() const
{
    return dynamic_cast<blvVantrel*>(surfaceShape());
}

void CVantrelUI::boundingBoxRequest(MDrawRequest& request, const MDrawInfo& info) const
{
    request.setToken(kBoundingBoxToken);
    SetStatusColor(request, info.displayStatus());
}

void CVantrelUI::wireframeRequest(MDrawRequest& request, const MDrawInfo& info) const
{
    request.setToken(kWireframeToken);
    SetStatusColor(request, info.displayStatus());
}

void CVantrelUI::shadedRequests(MDrawRequest& request, const MDrawInfo& info, MDrawRequestQueue& queue,
                                MDrawData& data)
{
    MDagPath path = info.multiPath();
    M3dView view = info.view();
    MMaterial material = this->material(path);
    if (material.evaluateMaterial(view, path) != MStatus::kSuccess)
        std::cerr << "Couldnt evaluate\n";
    if (material.materialIsTextured())
        material.evaluateTexture(data);
    request.setMaterial(material);
    bool transparent = false;
    if (material.getHasTransparency(transparent) == MStatus::kSuccess && transparent)
        request.setIsTransparent(true);
    if (IsSelectedStatus(info.displayStatus())) {
        MDrawRequest wire = info.getPrototype(*this);
        wire.setDrawData(data);
        SetStatusColor(wire, info.displayStatus());
        wire.setToken(kSelectedWireframeToken);
        wire.setDisplayStyle(M3dView::kWireFrame);
        queue.add(wire);
    }
}

void CVantrelUI::getDrawRequests(const MDrawInfo& info, bool, MDrawRequestQueue& requests)
{
    if (MGlobal::mayaState() != MGlobal::kInteractive)
        return;
    MDrawRequest request = info.getPrototype(*this);
    if (!MRenderView::doesRenderEditorExist())
        return;
    blvVantrel* shape = holder();
    if (!shape)
        return;
    shape->checkUpdates();
    VantrelGeometry* geometry = shape->geometry();
    if (!geometry)
        return;
    MDrawData data;
    getDrawData(geometry, data);
    request.setDrawData(data);
    if (!info.objectDisplayStatus(M3dView::kDisplayMeshes))
        return;
    switch (info.displayStyle()) {
    case M3dView::kBoundingBox:
        boundingBoxRequest(request, info);
        requests.add(request);
        break;
    case M3dView::kFlatShaded:
        request.setToken(kFlatToken);
        shadedRequests(request, info, requests, data);
        requests.add(request);
        break;
    case M3dView::kGouraudShaded:
        request.setToken(kGouraudToken);
        shadedRequests(request, info, requests, data);
        requests.add(request);
        break;
    case M3dView::kWireFrame:
        wireframeRequest(request, info);
        requests.add(request);
        break;
    default:
        break;
    }
}

void CVantrelUI::drawBoundingBox() const
{
    if (const blvVantrel* shape = holder())
        Vantrel::DrawDashedBox(shape->boundingBox());
}

void CVantrelUI::callBoxList(const std::string& key, bool dirty) const
{
    const blvVantrel* shape = holder();
    if (!shape)
        return;
    const MBoundingBox box = shape->boundingBox();
    std::map<std::string, int>& lists = Vantrel::DisplayLists();
    const auto found = lists.find(key);
    CompiledBox& compiled = CompiledBoxes()[key];
    const bool current = found != lists.end() && found->second > 0 && compiled.list == found->second &&
                         SameBox(compiled.box, box);
    if (!current || dirty) {
        if (found != lists.end() && found->second > 0)
            Vantrel::QueueDisplayListDeletion(static_cast<unsigned int>(found->second));
        Vantrel::DrainGLDeletionQueue();
        const GLuint list = glGenLists(1);
        if (list == 0) {
            lists.erase(key);
            CompiledBoxes().erase(key);
            drawBoundingBox();
            return;
        }
        glNewList(list, GL_COMPILE);
        Vantrel::DrawDashedBoxLines(box);
        glEndList();
        lists[key] = static_cast<int>(list);
        compiled.list = static_cast<int>(list);
        compiled.box = box;
    }
    const bool lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    if (lighting)
        glDisable(GL_LIGHTING);
    glCallList(static_cast<GLuint>(lists[key]));
    if (lighting)
        glEnable(GL_LIGHTING);
}

bool CVantrelUI::drawShaded(const std::string& key, const VantrelGeometry& geometry) const
{
    bool drawn = true;
    glPushMatrix();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glColor4f(0.7f, 0.7f, 0.7f, 1.0f);
    const bool culling = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    GLint twoSided = 0;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    auto scene = [&](bool flip) {
        if (Vantrel::DrawCachedScene(key, geometry, flip) != Vantrel::SceneDrawResult::Drawn)
            drawn = false;
    };
    if (!culling && twoSided) {
        glEnable(GL_CULL_FACE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
        glCullFace(GL_FRONT);
        scene(true);
        glCullFace(GL_BACK);
        scene(false);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
        glDisable(GL_CULL_FACE);
    } else {
        scene(true);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CCW);
    glPopMatrix();
    return drawn;
}

void CVantrelUI::draw(const MDrawRequest& request, M3dView& view) const
{
    const int token = request.token();
    const bool selected = IsSelectedStatus(request.displayStatus());
    VantrelGeometry* geometry = static_cast<VantrelGeometry*>(request.drawData().geometry());
    if (!geometry)
        return;
    const bool wasDirty = geometry->dirty;
    const bool boxOnly = geometry->boundingBoxExtendedMode && !selected;
    geometry->lastDrawToken = token;
    const std::string key = geometry->cacheKey;

    const ViewGLScope gl(view);
    Vantrel::DrainGLDeletionQueue();
    glPushAttrib(GL_LIGHTING_BIT);
    // Extended mode shows the box, selected or not; the scene only once selected.
    if (token == kBoundingBoxToken || geometry->boundingBoxExtendedMode || !geometry->selectionPath.empty())
        callBoxList(key, wasDirty);
    if (!boxOnly) {
        const bool usable = Vantrel::HasUsableScene(key);
        if (token == kWireframeToken || token == kSelectedWireframeToken) {
            bool drawn = false;
            if (usable) {
                glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
                glPushMatrix();
                drawn = Vantrel::DrawCachedScene(key, *geometry, false) == Vantrel::SceneDrawResult::Drawn;
                glPopMatrix();
                glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            }
            if (!drawn)
                drawBoundingBox();
        } else if (token == kGouraudToken || token == kFlatToken) {
            if (!usable || !drawShaded(key, *geometry))
                drawBoundingBox();
        }
    }
    geometry->dirty = false;
    glPopAttrib();
}

bool CVantrelUI::select(MSelectInfo& selectInfo, MSelectionList& selectionList, MPointArray& points) const
{
    if (!MRenderView::doesRenderEditorExist())
        return false;
    blvVantrel* shape = holder();
    if (!shape)
        return false;
    shape->checkUpdates();
    MSelectionMask mask("Vantrel");
    if (!selectInfo.selectable(mask))
        return false;
    if (selectInfo.displayStyle() == M3dView::kBoundingBox || !selectInfo.singleSelection()) {
        MSelectionList item;
        item.add(selectInfo.selectPath());
        selectInfo.addSelection(item, MPoint(0, 0, 0, 1), selectionList, points, mask, false);
        return true;
    }

    const VantrelGeometry* geometry = shape->geometry();
    if (!geometry)
        return false;
    const std::string key = geometry->cacheKey;
    float depth = 2.0f;
    if (!Vantrel::HasUsableScene(key)) {
        // A scene that failed to open cannot be hit; a holder without any
        // scene is tested against the box it shows.
        if (Vantrel::SceneCache::count(key) != 0)
            return false;
        Vantrel::GLPickingSelect picking(selectInfo);
        picking.drawWith([&]() { drawBoundingBox(); }, 12);
        picking.finish();
        depth = picking.minDepth();
    } else {
        const unsigned int triangles = Vantrel::SceneTriangleCount(key);
        if (triangles == 0)
            return false;
        std::unique_ptr<Vantrel::Select> strategy;
        if (triangles > 1023)
            strategy = std::make_unique<Vantrel::RasterSelect>(selectInfo);
        else
            strategy = std::make_unique<Vantrel::GLPickingSelect>(selectInfo);
        strategy->draw(*geometry, key, triangles);
        strategy->finish();
        depth = strategy->minDepth();
    }
    if (!(depth <= 1.0f))
        return false;
    MDagPath path = selectInfo.multiPath();
    MStatus popped = path.pop();
    while (popped == MStatus::kSuccess && !path.hasFn(MFn::kTransform))
        popped = path.pop();
    MSelectionList item;
    item.add(path);
    const MPoint point = selectionPoint(selectInfo, depth);
    selectInfo.addSelection(item, point, selectionList, points, mask, false);
    return true;
}

MPoint CVantrelUI::selectionPoint(MSelectInfo& selectInfo, float depth) const
{
    double t = depth;
    M3dView view = selectInfo.view();
    MDagPath cameraPath;
    view.getCamera(cameraPath);
    MStatus status;
    const MFnCamera camera(cameraPath, &status);
    if (status == MStatus::kSuccess && !camera.isOrtho()) {
        const double n = camera.nearClippingPlane(), f = camera.farClippingPlane();
        const double denominator = f - (f - n) * depth;
        if (denominator != 0.0)
            t = depth * n / denominator;
    }
    MPoint origin;
    MVector direction;
    selectInfo.getLocalRay(origin, direction);
    origin = origin * selectInfo.multiPath().inclusiveMatrix();
    short x = 0, y = 0;
    view.worldToView(origin, x, y);
    MPoint nearPoint, farPoint;
    view.viewToWorld(x, y, nearPoint, farPoint);
    return nearPoint + (farPoint - nearPoint) * t;
}
