#pragma once
// What the legacy viewport tells a shape UI when it asks for draw requests:
// the view, the path drawn, the display style and status.
//
// Stand-in: built by the tests (mayatest::makeDrawInfo).

#include <maya/M3dView.h>
#include <maya/MDagPath.h>
#include <maya/MMatrix.h>

class MDrawRequest;
class MPxSurfaceShapeUI;

class MDrawInfo
{
public:
    MDrawInfo();
    MDrawInfo(const MDrawInfo& other);
    MDrawInfo& operator=(const MDrawInfo& other);
    virtual ~MDrawInfo();

    // A request carrying this info's path, view, style and status.
    MDrawRequest getPrototype(const MPxSurfaceShapeUI& drawHandler) const;
    M3dView view() const;
    const MDagPath& multiPath() const;
    M3dView::DisplayStyle displayStyle() const;
    M3dView::DisplayStatus displayStatus() const;
    // Whether the view shows objects of this kind.
    bool objectDisplayStatus(M3dView::DisplayObjects displayObj) const;
    bool inSelect() const;
    bool inUserInteraction() const;
    MMatrix projectionMatrix() const;
    MMatrix inclusiveMatrix() const;

    // The stand-in's scripted fields.
    M3dView standinView;
    MDagPath standinPath;
    M3dView::DisplayStyle standinStyle = M3dView::kGouraudShaded;
    M3dView::DisplayStatus standinStatus = M3dView::kDormant;
    unsigned int standinDisplayObjects = static_cast<unsigned int>(M3dView::kDisplayEverything);
    bool standinInSelect = false;
};
