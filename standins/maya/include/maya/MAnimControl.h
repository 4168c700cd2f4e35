#pragma once
// The scene's current time and playback range.

#include <maya/MTime.h>

class MAnimControl
{
public:
    enum PlaybackMode { kPlaybackOnce, kPlaybackLoop, kPlaybackOscillate };

    static MTime currentTime();
    static MStatus setCurrentTime(const MTime& newTime);
    static MTime minTime();
    static MTime maxTime();
    static MStatus setMinTime(const MTime& newTime);
    static MStatus setMaxTime(const MTime& newTime);
    static MTime animationStartTime();
    static MTime animationEndTime();
    static bool isPlaying();
};
