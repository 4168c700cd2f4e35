#pragma once
// The holder node: the shape "Vantrel" that shows one object path of an
// Alembic archive in Maya's viewports and that MtoA renders as a procedural.
//
// Its compute fills two hidden outputs that exist to be pulled:
// - "updateAssign": the viewport overrides merged from the JSON documents, the
//   node strings and the current render layer;
// - "updateCache": the shader colours, the node's reference to the shared
//   scene of its key, the scene's time and the bounding box.
// Viewport code calls geometry(), boundingBox() or checkUpdates() before it
// reads the record. Nothing here lets an exception reach Maya.

#include "node/ViewportOverrides.h"

#include <maya/MBoundingBox.h>
#include <maya/MMessage.h>
#include <maya/MDataBlock.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MPxSurfaceShape.h>
#include <maya/MTypeId.h>

#include <limits>
#include <memory>
#include <string>

// What the viewports read of a holder.
struct VantrelGeometry
{
    VantrelGeometry();

    // The node's box; (-1,-1,-1) to (1,1,1) until a scene gives bounds.
    MBoundingBox bbox;
    // Token of the last legacy-viewport draw request.
    int lastDrawToken = 0;
    // The drawn content may have changed; the legacy viewport rebuilds its
    // display list when it finds this set, and clears it.
    bool dirty = false;
    // The scene-cache key of this node (resolved file name, "|", object path)
    // and whether the node holds a reference to it in the scene cache.
    std::string cacheKey;
    bool holdsReference = false;
    // The "cacheSelectionPath" text.
    std::string selectionPath;
    bool boundingBoxExtendedMode = false;
    // Scene time last applied, in seconds; NaN until the first one.
    double sceneTime = std::numeric_limits<double>::quiet_NaN();
    // The viewport overrides, owned by the record.
    std::unique_ptr<ViewportOverrides> overrides;
};

class blvVantrel : public MPxSurfaceShape
{
public:
    blvVantrel();
    ~blvVantrel() override;

    void postConstructor() override;
    MStatus compute(const MPlug& plug, MDataBlock& data) override;
    void copyInternalData(MPxNode* source) override;
    MStatus setDependentsDirty(const MPlug& plug, MPlugArray& affected) override;
    bool isBounded() const override;
    MBoundingBox boundingBox() const override;

    static void* creator();
    static MStatus initialize();
    static void preRemovalCallback(MObject& node, void* clientData);

    // The key built from the current plug values.
    std::string cacheKey() const;
    // The "cacheSelectionPath" text.
    std::string selectionPath() const;
    // Pulls "updateCache" and "updateAssign", so compute runs for the dirty one.
    void checkUpdates() const;
    // The record, brought up to date; null without Maya's render editor.
    VantrelGeometry* geometry();
    // Applies the node's time ("time" plus "timeOffset") to its scene.
    void updateTime();
    // The scene has no animation: time changes do not dirty "updateCache".
    bool constantScene() const { return m_constantScene; }

    static MTypeId id;

    static MObject aCacheFileName;
    static MObject aCacheGeomPath;
    static MObject aCacheSelectionPath;
    static MObject aBoundingBoxExtendedMode;
    static MObject aForceReload;
    static MObject aShaders;
    static MObject aTime;
    static MObject aTimeOffset;
    static MObject aJsonFile;
    static MObject aSecondaryJsonFile;
    static MObject aShadersNamespace;
    static MObject aShadersAttribute;
    static MObject aTindrals;
    static MObject aUvsArchive;
    static MObject aShadersAssignation;
    static MObject aAttributes;
    static MObject aDisplacementsAssignation;
    static MObject aLayersOverride;
    static MObject aSkipJsonFile;
    static MObject aSkipShaders;
    static MObject aSkipAttributes;
    static MObject aSkipLayers;
    static MObject aSkipDisplacements;
    static MObject aUpdateAssign;
    static MObject aUpdateCache;
    static MObject aMinBoundingBox;
    static MObject aMaxBoundingBox;

private:
    void computeOverrides(MDataBlock& data);
    void computeCache(MDataBlock& data);
    // Sets the scene time without pulling the outputs (safe inside compute).
    void applySceneTime(double seconds);
    // Gives back the reference the node holds, once; queues the key's display
    // list for deletion when the scene is gone.
    void releaseScene();
    // Takes a reference for file and path under key.
    void holdScene(const std::string& file, const std::string& path, const std::string& key);

    VantrelGeometry m_geometry;
    bool m_constantScene = false;
    MCallbackId m_removalCallback = 0;
    bool m_hasRemovalCallback = false;
};
