#pragma once
// Selection masks and the registry of selection types with their priorities.

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <set>
#include <string>

class MSelectionMask
{
public:
    enum SelectionType {
        kSelectHandles, kSelectLocalAxis, kSelectIkHandles, kSelectIkEndEffectors, kSelectJoints,
        kSelectLights, kSelectCameras, kSelectLattices, kSelectClusters, kSelectSculpts,
        kSelectNurbsCurves, kSelectNurbsSurfaces, kSelectMeshes, kSelectSubdiv, kSelectSketchPlanes,
        kSelectParticleShapes, kSelectEmitters, kSelectFields, kSelectSprings, kSelectRigidBodies,
        kSelectRigidConstraints, kSelectCollisionModels, kSelectXYZLocators, kSelectOrientationLocators,
        kSelectUVLocators, kSelectTextures, kSelectCurves, kSelectSurfaces, kSelectLocators,
        kSelectObjectsMask, kSelectCVs, kSelectHulls, kSelectEditPoints, kSelectMeshVerts,
        kSelectMeshEdges, kSelectMeshFreeEdges, kSelectMeshFaces, kSelectSubdivMeshPoints,
        kSelectSubdivMeshEdges, kSelectSubdivMeshFaces, kSelectMeshUVs, kSelectVertices, kSelectEdges,
        kSelectFacets, kSelectMeshLines, kSelectMeshComponents, kSelectCurveParmPoints,
        kSelectCurveKnots, kSelectSurfaceParmPoints, kSelectSurfaceKnots, kSelectSurfaceRange,
        kSelectSurfaceEdge, kSelectIsoparms, kSelectCurvesOnSurfaces, kSelectPPStrokes,
        kSelectLatticePoints, kSelectParticles, kSelectJointPivots, kSelectScalePivots,
        kSelectRotatePivots, kSelectPivots, kSelectSelectHandles, kSelectComponentsMask,
        kSelectAnimCurves, kSelectAnimKeyframes, kSelectAnimInTangents, kSelectAnimOutTangents,
        kSelectAnimMask, kSelectAnimAny, kSelectTemplates, kSelectManipulators, kSelectGuideLines,
        kSelectPointsForGravity, kSelectPointsOnCurvesForGravity, kSelectPointsOnSurfacesForGravity,
        kSelectObjectGroups, kSelectSubdivMeshMaps, kSelectFluids, kSelectHairSystems,
        kSelectFollicles, kSelectNCloths, kSelectNRigids, kSelectDynamicConstraints, kSelectNParticles,
        kSelectMeshMaps, kSelectLast
    };

    MSelectionMask();
    MSelectionMask(SelectionType selType);
    MSelectionMask(const MString& selTypeName);
    MSelectionMask(const MSelectionMask& other);
    ~MSelectionMask();
    MSelectionMask& operator=(const MSelectionMask& other);

    MStatus setMask(SelectionType selType);
    MStatus setMask(const MSelectionMask& mask);
    MStatus addMask(SelectionType selType);
    MStatus addMask(const MString& selTypeName);
    bool intersects(SelectionType selType, MStatus* ReturnStatus = NULL) const;
    bool intersects(const MSelectionMask& mask, MStatus* ReturnStatus = NULL) const;

    // False when the name is registered already.
    static bool registerSelectionType(const MString& selTypeName, int priority = 0);
    // False when the name is not registered.
    static bool deregisterSelectionType(const MString& selTypeName);
    // The priority of a selection type; 0 for an unknown name.
    static int getSelectionTypePriority(const MString& selTypeName);

private:
    std::set<std::string> mTypes;   // built-in types by their enum value, others by name
};
