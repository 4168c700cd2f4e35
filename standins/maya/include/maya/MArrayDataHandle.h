#pragma once
// A handle on the elements of an array attribute in a data block.

#include <maya/MDataHandle.h>

#include <vector>

class MArrayDataBuilder;

class MArrayDataHandle
{
public:
    MArrayDataHandle(const MDataHandle& in, MStatus* ReturnStatus = NULL);
    MArrayDataHandle(const MArrayDataHandle& other);
    MArrayDataHandle& operator=(const MArrayDataHandle& other);
    ~MArrayDataHandle();

    MDataHandle inputValue(MStatus* ReturnStatus = NULL);
    MDataHandle outputValue(MStatus* ReturnStatus = NULL);
    MArrayDataHandle inputArrayValue(MStatus* ReturnStatus = NULL);
    MArrayDataHandle outputArrayValue(MStatus* ReturnStatus = NULL);
    MStatus next();
    unsigned int elementCount(MStatus* ReturnStatus = NULL);
    unsigned int elementIndex(MStatus* ReturnStatus = NULL);
    MStatus jumpToElement(unsigned int index);
    MStatus jumpToArrayElement(unsigned int position);
    MStatus setClean();
    MStatus setAllClean();

    // The stand-in's own: the array attribute of a node.
    MArrayDataHandle(const MObject& node, const MObject& attribute);

private:
    MObject mNode;
    MObject mAttribute;
    std::vector<int> mIndices;
    unsigned int mPosition;
};
