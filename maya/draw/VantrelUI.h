#pragma once
// The holder's shape UI for Maya's legacy viewports: draw requests by display
// style, drawing them (the scene in wireframe or shaded, or the dashed box
// from a display list shared per cache key) and click and marquee selection.

#include <maya/MDrawInfo.h>
#include <maya/MDrawRequest.h>
#include <maya/MDrawRequestQueue.h>
#include <maya/MPoint.h>
#include <maya/MPxSurfaceShapeUI.h>
#include <maya/MSelectInfo.h>

#include <string>

struct VantrelGeometry;
class blvVantrel;

class CVantrelUI : public MPxSurfaceShapeUI
{
public:
    // Request tokens.
    enum Token
    {
        kWireframeToken = 0,
        kSelectedWireframeToken = 1,
        kGouraudToken = 2,
        kFlatToken = 3,
        kBoundingBoxToken = 4
    };

    static void* creator();
    CVantrelUI() = default;
    ~CVantrelUI() override = default;

    void getDrawRequests(const MDrawInfo& info, bool objectAndActiveOnly,
                         MDrawRequestQueue& requests) override;
    void draw(const MDrawRequest& request, M3dView& view) const override;
    bool select(MSelectInfo& selectInfo, MSelectionList& selectionList,
                MPointArray& worldSpaceSelectPts) const override;

    void boundingBoxRequest(MDrawRequest& request, const MDrawInfo& info) const;
    void wireframeRequest(MDrawRequest& request, const MDrawInfo& info) const;
    void shadedRequests(MDrawRequest& request, const MDrawInfo& info, MDrawRequestQueue& queue,
                        MDrawData& data);
    void drawBoundingBox() const;
    // Draws the scene shaded; false when it could not draw.
    bool drawShaded(const std::string& key, const VantrelGeometry& geometry) const;
    MPoint selectionPoint(MSelectInfo& selectInfo, float depth) const;

    // Selected display statuses: active, hilite, lead.
    static bool IsSelectedStatus(int displayStatus);

private:
    blvVantrel* holder() const;
    // The box through the display list of the key, compiled when the key has
    // none, the holder is dirty, or the list was compiled from another box.
    void callBoxList(const std::string& key, bool dirty) const;
};
