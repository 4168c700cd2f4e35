#pragma once
// Callbacks on one node's events.

#include <maya/MMessage.h>

class MNodeMessage : public MMessage
{
public:
    enum AttributeMessage {
        kConnectionMade = 0x01, kConnectionBroken = 0x02, kAttributeEval = 0x04, kAttributeSet = 0x08,
        kAttributeLocked = 0x10, kAttributeUnlocked = 0x20, kAttributeAdded = 0x40,
        kAttributeRemoved = 0x80, kAttributeRenamed = 0x100, kAttributeKeyable = 0x200,
        kAttributeUnkeyable = 0x400, kIncomingDirection = 0x800, kAttributeArrayAdded = 0x1000,
        kAttributeArrayRemoved = 0x2000, kOtherPlugSet = 0x4000, kLast = 0x8000
    };
    typedef void (*MAttr2PlugFunction)(MNodeMessage::AttributeMessage msg, MPlug& plug, MPlug& otherPlug,
                                       void* clientData);
    typedef void (*MNodePlugFunction)(MObject& node, MPlug& plug, void* clientData);

    // Runs before the node is removed, while it still exists.
    static MCallbackId addNodePreRemovalCallback(MObject& node, MMessage::MNodeFunction func,
                                                 void* clientData = NULL, MStatus* ReturnStatus = NULL);
    static MCallbackId addNodeDestroyedCallback(MObject& node, MMessage::MBasicFunction func,
                                                void* clientData = NULL, MStatus* ReturnStatus = NULL);
    static MCallbackId addAttributeChangedCallback(MObject& node, MAttr2PlugFunction func,
                                                   void* clientData = NULL, MStatus* ReturnStatus = NULL);
    static MCallbackId addNodeDirtyPlugCallback(MObject& node, MNodePlugFunction func,
                                                void* clientData = NULL, MStatus* ReturnStatus = NULL);
};
