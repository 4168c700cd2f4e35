#pragma once
// Base of plug-in dependency nodes. Maya creates them through the creator
// given at registration, binds them to their node and owns them.

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

class MDataBlock;
class MDataHandle;
class MPlugArray;

namespace mayastandin { struct NodeImpl; }

class MPxNode
{
public:
    enum Type {
        kDependNode,
        kLocatorNode,
        kDeformerNode,
        kManipContainer,
        kSurfaceShape,
        kFieldNode,
        kEmitterNode,
        kSpringNode,
        kIkSolverNode,
        kHardwareShader,
        kHwShaderNode,
        kTransformNode,
        kObjectSet,
        kFluidEmitterNode,
        kImagePlaneNode,
        kParticleAttributeMapperNode,
        kCameraSetNode,
        kConstraintNode,
        kManipulatorNode,
        kMotionPathNode,
        kClientDeviceNode,
        kThreadedDeviceNode,
        kAssembly,
        kSkinCluster,
        kGeometryFilter,
        kBlendShape,
        kLast
    };

    MPxNode();
    virtual ~MPxNode();

    virtual void postConstructor();
    // Computes the plug; kUnknownParameter tells Maya to keep the stored value.
    virtual MStatus compute(const MPlug& plug, MDataBlock& dataBlock);
    virtual bool getInternalValueInContext(const MPlug& plug, MDataHandle& dataHandle, MDGContext& ctx);
    virtual bool setInternalValueInContext(const MPlug& plug, const MDataHandle& dataHandle, MDGContext& ctx);
    virtual bool getInternalValue(const MPlug& plug, MDataHandle& dataHandle);
    virtual bool setInternalValue(const MPlug& plug, const MDataHandle& dataHandle);
    virtual int internalArrayCount(const MPlug& plug, const MDGContext& ctx) const;
    // Called on the new node of a duplicate, after the stored values were copied.
    virtual void copyInternalData(MPxNode* source);
    virtual MStatus legalConnection(const MPlug& plug, const MPlug& otherPlug, bool asSrc, bool& isLegal) const;
    virtual MStatus legalDisconnection(const MPlug& plug, const MPlug& otherPlug, bool asSrc, bool& isLegal) const;
    virtual MStatus connectionMade(const MPlug& plug, const MPlug& otherPlug, bool asSrc);
    virtual MStatus connectionBroken(const MPlug& plug, const MPlug& otherPlug, bool asSrc);
    // Called for every plug being dirtied; appending to affectedPlugs dirties them too.
    virtual MStatus setDependentsDirty(const MPlug& plug, MPlugArray& affectedPlugs);
    virtual MStatus shouldSave(const MPlug& plug, bool& isSaving);
    virtual Type type() const;
    virtual bool isAbstractClass() const;
    virtual bool isPassiveOutput(const MPlug& plug) const;

    MObject thisMObject() const;
    MTypeId typeId() const;
    MString typeName() const;
    MString name() const;
    MDataBlock forceCache(MDGContext& ctx = MDGContext::fsNormal);
    MStatus setExistWithoutInConnections(bool flag);
    bool existWithoutInConnections(MStatus* ReturnStatus = NULL) const;
    MStatus setExistWithoutOutConnections(bool flag);
    bool existWithoutOutConnections(MStatus* ReturnStatus = NULL) const;

    // During the initialize function of a registration: add to / declare on
    // the node type being registered.
    static MStatus addAttribute(const MObject& attr);
    static MStatus attributeAffects(const MObject& whenChanges, const MObject& isAffected);
    static MStatus inheritAttributesFrom(const MString& parentClassName);

    // Attributes every node has.
    static MObject message;
    static MObject isHistoricallyInteresting;
    static MObject caching;
    static MObject state;
    static MObject frozen;

    MPxNode(const MPxNode&) = delete;
    MPxNode& operator=(const MPxNode&) = delete;

private:
    friend struct mayastandin::NodeImpl;
    std::weak_ptr<mayastandin::ObjectImpl> mStandinNode;
};
