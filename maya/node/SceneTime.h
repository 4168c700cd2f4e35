#pragma once
// The scene time of a holder: "time" plus "timeOffset", in seconds. The
// holder's compute and its time update both use this one sum, so that the
// same plug values always give the same scene time.

#include <maya/MTime.h>

inline double HolderSceneSeconds(const MTime& time, const MTime& offset)
{
    return time.as(MTime::kSeconds) + offset.as(MTime::kSeconds);
}
