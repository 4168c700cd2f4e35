#pragma once
// The function set of render layer nodes.

#include <maya/MFnDependencyNode.h>
#include <maya/MDagPath.h>
#include <maya/MObjectArray.h>

class MFnRenderLayer : public MFnDependencyNode
{
public:
    MFnRenderLayer();
    MFnRenderLayer(MObject& object, MStatus* ReturnStatus = NULL);
    MFnRenderLayer(const MObject& object, MStatus* ReturnStatus = NULL);
    ~MFnRenderLayer() override;
    MFn::Type type() const override;

    bool inCurrentRenderLayer(const MDagPath& objectPath, MStatus* ReturnStatus = NULL);
    bool isMember(const MObject& objectInTest, MStatus* ReturnStatus = NULL) const;
    MStatus listMembers(MObjectArray& objectsInLayer) const;
    int layerId(MStatus* ReturnStatus = NULL) const;

    static MObject currentLayer(MStatus* ReturnStatus = NULL);
    static MObject defaultRenderLayer(MStatus* ReturnStatus = NULL);
    static MStatus listAllRenderLayers(MObjectArray& renderLayers);
    static MObject findLayerByName(const MString& renderLayer, MStatus* ReturnStatus = NULL);

protected:
    bool accepts(const MObject& object) const override;
};
