#pragma once
// The frame context of one draw callback, with the lights of the scene.

#include <maya/MColor.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVector.h>
#include <maya/MFrameContext.h>

#include <vector>

namespace MHWRender {

class MDrawContext : public MFrameContext
{
public:
    enum LightFilter { kFilteredToLightLimit, kFilteredIgnoreLightLimit };

    ~MDrawContext() override;

    unsigned int numberOfActiveLights(LightFilter lightFilter = kFilteredToLightLimit,
                                      MStatus* ReturnStatus = nullptr) const;
    // positions: one point for point and spot lights, none for others.
    MStatus getLightInformation(unsigned int lightNumber, MFloatPointArray& positions, MFloatVector& direction,
                                float& intensity, MColor& color, bool& hasDirection, bool& hasPosition,
                                LightFilter lightFilter = kFilteredToLightLimit) const;

protected:
    MDrawContext();

    struct Light {
        bool hasPosition = false;
        bool hasDirection = false;
        float position[3] = {0.f, 0.f, 0.f};
        float direction[3] = {0.f, 0.f, -1.f};
        float intensity = 1.f;
        float color[3] = {1.f, 1.f, 1.f};
        bool readFails = false;  // getLightInformation fails for this light
    };
    std::vector<Light> mLights;
    bool mLightCountFails = false;
    unsigned int mLightLimit = 8;  // what kFilteredToLightLimit keeps
};

}  // namespace MHWRender
