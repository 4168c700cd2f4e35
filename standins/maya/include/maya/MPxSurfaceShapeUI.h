#pragma once
// Base of the legacy-viewport UI of a surface shape: queues draw requests,
// draws them and answers selection.

#include <maya/MDagPath.h>
#include <maya/MDrawData.h>
#include <maya/MMaterial.h>
#include <maya/MPointArray.h>
#include <maya/MStatus.h>

class M3dView;
class MDrawInfo;
class MDrawRequest;
class MDrawRequestQueue;
class MPxSurfaceShape;
class MSelectInfo;
class MSelectionList;

class MPxSurfaceShapeUI
{
public:
    MPxSurfaceShapeUI();
    virtual ~MPxSurfaceShapeUI();

    virtual void getDrawRequests(const MDrawInfo& info, bool objectAndActiveOnly, MDrawRequestQueue& requests);
    virtual void draw(const MDrawRequest& request, M3dView& view) const;
    virtual bool select(MSelectInfo& selectInfo, MSelectionList& selectionList,
                        MPointArray& worldSpaceSelectPts) const;
    // The scripted material of the path (mayatest::setMaterialScript).
    virtual MMaterial material(MDagPath& path) const;

    void getDrawData(const void* geom, MDrawData& data);
    MPxSurfaceShape* surfaceShape() const;
    static MPxSurfaceShapeUI* surfaceShapeUI(const MDagPath& path, MStatus* ReturnStatus = nullptr);

    // The stand-in binds a UI to its shape when it creates it.
    void standinSetSurfaceShape(MPxSurfaceShape* shape) { mShape = shape; }

    MPxSurfaceShapeUI(const MPxSurfaceShapeUI&) = delete;
    MPxSurfaceShapeUI& operator=(const MPxSurfaceShapeUI&) = delete;

private:
    MPxSurfaceShape* mShape = nullptr;
};
