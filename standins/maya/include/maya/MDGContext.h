#pragma once
// The context of a dependency-graph evaluation: normal or at a given time.

#include <maya/MTime.h>

class MDGContext
{
public:
    MDGContext();
    MDGContext(const MTime& when);
    MDGContext(const MDGContext& other);
    ~MDGContext();
    MDGContext& operator=(const MDGContext& other);

    bool isNormal(MStatus* ReturnStatus = NULL) const;
    MStatus getTime(MTime& outTime) const;

    // The normal context: evaluation at the current time.
    static MDGContext fsNormal;

private:
    bool mNormal;
    MTime mTime;
};
