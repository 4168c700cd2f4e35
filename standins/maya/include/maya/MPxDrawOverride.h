#pragma once
// Base of a Viewport 2.0 draw override: Maya asks it for bounds and user data
// and calls its draw callback with the draw context.

#include <maya/MBoundingBox.h>
#include <maya/MDrawContext.h>
#include <maya/MFrameContext.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MString.h>
#include <maya/MUserData.h>
#include <maya/MViewport2Renderer.h>

class MDagPath;

namespace MHWRender {

class MUIDrawManager;

class MPxDrawOverride
{
public:
    typedef void (*GeometryDrawOverrideCb)(const MDrawContext& context, const MUserData* data);

    MPxDrawOverride(const MObject& obj, GeometryDrawOverrideCb callback, bool isAlwaysDirty = true);
    virtual ~MPxDrawOverride();

    virtual DrawAPI supportedDrawAPIs() const;       // kOpenGL
    virtual bool hasUIDrawables() const;             // false
    virtual MMatrix transform(const MDagPath& objPath, const MDagPath& cameraPath) const;  // the path's inclusive matrix
    virtual MBoundingBox boundingBox(const MDagPath& objPath, const MDagPath& cameraPath) const;  // empty
    virtual bool isBounded(const MDagPath& objPath, const MDagPath& cameraPath) const;     // false
    virtual bool disableInternalBoundingBoxDraw() const;  // false
    virtual bool excludedFromPostEffects() const;         // false
    virtual bool isTransparent() const;                   // false
    virtual MUserData* prepareForDraw(const MDagPath& objPath, const MDagPath& cameraPath,
                                      const MFrameContext& frameContext, MUserData* oldData) = 0;
    virtual void addUIDrawables(const MDagPath& objPath, MUIDrawManager& drawManager,
                                const MFrameContext& frameContext, const MUserData* data);  // nothing
    virtual bool traceCallSequence() const;                       // false
    virtual void handleTraceMessage(const MString& message) const;  // nothing

    // What the override was built with (the stand-in's driver reads them).
    GeometryDrawOverrideCb drawCallback() const { return mCallback; }
    bool isAlwaysDirty() const { return mAlwaysDirty; }
    const MObject& standinObject() const { return mObject; }

    MPxDrawOverride(const MPxDrawOverride&) = delete;
    MPxDrawOverride& operator=(const MPxDrawOverride&) = delete;

private:
    MObject mObject;
    GeometryDrawOverrideCb mCallback;
    bool mAlwaysDirty;
};

}  // namespace MHWRender
