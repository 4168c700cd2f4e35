#pragma once
// Base of plug-in surface shapes (DAG nodes drawn by a shape UI or a draw override).

#include <maya/MBoundingBox.h>
#include <maya/MPxNode.h>

class MPxSurfaceShapeUI;
class MObjectArray;
class MDoubleArray;

class MPxSurfaceShape : public MPxNode
{
public:
    enum MatchResult { kMatchOk, kMatchNone, kMatchTooMany, kMatchInvalidName, kMatchInvalidAttribute,
                       kMatchInvalidAttributeIndex, kMatchInvalidAttributeRange, kMatchInvalidAttributeDim };
    enum MChildChanged { kObjectChanged, kBoundingBoxChanged };

    MPxSurfaceShape();
    ~MPxSurfaceShape() override;
    MPxNode::Type type() const override;

    virtual bool isBounded() const;
    virtual MBoundingBox boundingBox() const;
    virtual MStatus childChanged(MChildChanged state = kObjectChanged);
    virtual bool excludeAsPluginShape() const;
    virtual bool canMakeLive() const;
    virtual bool deleteComponents(const MObjectArray& componentList, MDoubleArray& undoInfo);

    MStatus setRenderable(bool state);
    // Stand-in: whether setRenderable(true) was called.
    bool standinIsRenderable() const { return mRenderable; }

    static MObject isRenderable;
    static MObject mHasHistoryOnCreate;

private:
    bool mRenderable;
};
