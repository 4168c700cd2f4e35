#pragma once
// A node type's unique number.

#include <maya/MStatus.h>

class MTypeId
{
public:
    MTypeId();
    MTypeId(unsigned int id);
    MTypeId(unsigned int prefix, unsigned int id);
    MTypeId(const MTypeId& other);
    ~MTypeId();
    MTypeId& operator=(const MTypeId& other);
    bool operator==(const MTypeId& other) const;
    bool operator!=(const MTypeId& other) const;
    unsigned int id(MStatus* ReturnStatus = NULL) const;

private:
    unsigned int mId;
};
