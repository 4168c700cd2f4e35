#include "draw/VantrelOverride.h"

#include "draw/DashedBox.h"
#include "draw/SceneDraw.h"
#include "node/blvVantrel.h"
#include "scene/GLDeletionQueue.h"

#include <maya/MDagPath.h>
#include <maya/MDrawContext.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MHWGeometryUtilities.h>
#include <maya/MPlug.h>
#include <maya/MPoint.h>
#include <maya/MViewport2Renderer.h>

#include <GL/gl.h>

namespace
{

// Loads Maya's matrices over pushed ones and, however the callback ends,
// pops them and leaves polygons filled, culling and stippling off.
class ViewportStateScope
{
public:
    ViewportStateScope(const MMatrix& projection, const MMatrix& worldView)
    {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadMatrixd(&projection.matrix[0][0]);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadMatrixd(&worldView.matrix[0][0]);
    }
    ~ViewportStateScope()
    {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glDisable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_LINE_STIPPLE);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    ViewportStateScope(const ViewportStateScope&) = delete;
    ViewportStateScope& operator=(const ViewportStateScope&) = delete;
};

bool ReadPoint(const MFnDependencyNode& node, const char* name, MPoint& point)
{
    double values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        MStatus status;
        const MPlug plug = node.findPlug(MString(name) + MString(std::to_string(i).c_str()), true, &status);
        if (status != MStatus::kSuccess || plug.isNull())
            return false;
        values[i] = plug.asFloat();
    }
    point = MPoint(values[0], values[1], values[2]);
    return true;
}

void DrawHolderBox(const VantrelOverride::UserData& data)
{
    glColor3f(data.r, data.g, data.b);
    Vantrel::DrawDashedBox(data.holder->boundingBox());
}

} // namespace

VantrelOverride::VantrelOverride(const MObject& obj)
    : MHWRender::MPxDrawOverride(obj, VantrelOverride::draw, true)
{
}

VantrelOverride::~VantrelOverride() = default;

MHWRender::MPxDrawOverride* VantrelOverride::creator(const MObject& obj)
{
    return new VantrelOverride(obj);
}

MHWRender::DrawAPI VantrelOverride::supportedDrawAPIs() const
{
    return MHWRender::kOpenGL;
}

bool VantrelOverride::isBounded(const MDagPath&, const MDagPath&) const
{
    return true;
}

bool VantrelOverride::disableInternalBoundingBoxDraw() const
{
    return true;
}

MBoundingBox VantrelOverride::boundingBox(const MDagPath& objPath, const MDagPath&) const
{
    const MBoundingBox unit(MPoint(-1, -1, -1), MPoint(1, 1, 1));
    MStatus status;
    const MFnDependencyNode node(objPath.node(), &status);
    if (status != MStatus::kSuccess)
        return unit;
    MPoint low, high;
    if (!ReadPoint(node, "MinBoundingBox", low) || !ReadPoint(node, "MaxBoundingBox", high))
        return unit;
    MBoundingBox box;
    box.expand(low);
    box.expand(high);
    return box;
}

MHWRender::MUserData* VantrelOverride::prepareForDraw(const MDagPath& objPath, const MDagPath&,
                                                      const MHWRender::MFrameContext&,
                                                      MHWRender::MUserData* oldData)
{
    UserData* data = dynamic_cast<UserData*>(oldData);
    if (!data) {
        MStatus status;
        const MFnDependencyNode node(objPath.node(), &status);
        if (status != MStatus::kSuccess)
            return nullptr;
        data = new UserData();
        data->holder = dynamic_cast<blvVantrel*>(node.userNode());
    }
    const MColor color = MHWRender::MGeometryUtilities::wireframeColor(objPath);
    data->r = color.r;
    data->g = color.g;
    data->b = color.b;
    MStatus status;
    const MHWRender::DisplayStatus display = MHWRender::MGeometryUtilities::displayStatus(objPath, &status);
    data->selected =
        status == MStatus::kSuccess &&
        (display == MHWRender::kActive || display == MHWRender::kHilite || display == MHWRender::kLead);
    return data;
}

void VantrelOverride::draw(const MHWRender::MDrawContext& context, const MHWRender::MUserData* userData)
{
    MStatus status;
    const MMatrix worldView = context.getMatrix(MHWRender::MFrameContext::kWorldViewMtx, &status);
    if (status != MStatus::kSuccess)
        return;
    const MMatrix projection = context.getMatrix(MHWRender::MFrameContext::kProjectionMtx, &status);
    if (status != MStatus::kSuccess)
        return;
    const unsigned int style = context.getDisplayStyle();
    MHWRender::MRenderer* renderer = MHWRender::MRenderer::theRenderer();
    if (!renderer || !renderer->drawAPIIsOpenGL())
        return;
    const UserData* data = dynamic_cast<const UserData*>(userData);
    if (!data || !data->holder)
        return;
    VantrelGeometry* geometry = data->holder->geometry();
    if (!geometry)
        return;

    Vantrel::DrainGLDeletionQueue();
    const ViewportStateScope scope(projection, worldView);
    const std::string key = geometry->cacheKey;
    const bool extended = geometry->boundingBoxExtendedMode && !data->selected;
    // Maya combines style flags: the box bit alone decides the box style.
    const bool boxStyle = (style & MHWRender::MFrameContext::kBoundingBox) != 0;

    bool boxDrawn = false;
    // Extended mode shows the box whether or not the holder is selected;
    // the scene joins it once the holder is selected.
    if (geometry->boundingBoxExtendedMode || !geometry->selectionPath.empty() || boxStyle ||
        !Vantrel::HasUsableScene(key)) {
        DrawHolderBox(*data);
        boxDrawn = true;
    }
    if (extended || boxStyle)
        return;

    bool failed = false;
    auto drawScene = [&](bool flip) {
        if (Vantrel::DrawCachedScene(key, *geometry, flip) == Vantrel::SceneDrawResult::Failed)
            failed = true;
    };

    if ((style & MHWRender::MFrameContext::kWireFrame) || data->selected) {
        glColor3f(data->r, data->g, data->b);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        drawScene(false);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    if (style & MHWRender::MFrameContext::kGouraudShaded) {
        glPushMatrix();
        const bool lit = SetupViewportLights(context);
        glPopMatrix();
        if (lit)
            glColor4f(0.7f, 0.7f, 0.7f, 1.0f);
        else
            glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        drawScene(true);
        glCullFace(GL_BACK);
        drawScene(false);
        glDisable(GL_CULL_FACE);
        ResetViewportLights(context);
    }
    // A scene that could not draw shows the holder's box instead.
    if (failed && !boxDrawn)
        DrawHolderBox(*data);
}
