// Frame and draw contexts with scripted matrices, display style and lights.
#include <maya/MDrawContext.h>
#include <maya/MFrameContext.h>

#include "MayaViewport2Testing.h"
#include "StandinRecorder.h"

#include <algorithm>

namespace MHWRender {

MFrameContext::MFrameContext() = default;
MFrameContext::~MFrameContext() = default;

MMatrix MFrameContext::getMatrix(MatrixType mtype, MStatus* ReturnStatus) const
{
    MStatus status = mayastandin::injectedStatus("MFrameContext::getMatrix");
    if (status && mFailingMatrices.count(mtype)) status = MStatus::kFailure;
    if (!status) {
        if (ReturnStatus) *ReturnStatus = status;
        return MMatrix();
    }
    if (ReturnStatus) *ReturnStatus = MStatus::kSuccess;
    auto explicitMatrix = mExplicitMatrices.find(mtype);
    if (explicitMatrix != mExplicitMatrices.end()) return explicitMatrix->second;

    // The types come in groups of four: the matrix, its transpose, its
    // inverse and its transposed inverse.
    const int group = static_cast<int>(mtype) / 4;
    const int variant = static_cast<int>(mtype) % 4;
    MMatrix base;
    auto explicitBase = mExplicitMatrices.find(group * 4);
    if (explicitBase != mExplicitMatrices.end()) {
        base = explicitBase->second;
    } else {
        switch (group) {
        case 0: base = mWorld; break;
        case 1: base = mView; break;
        case 2: base = mProjection; break;
        case 3: base = mView * mProjection; break;
        case 4: base = mWorld * mView; break;
        default: base = mWorld * mView * mProjection; break;
        }
    }
    switch (variant) {
    case 1: return base.transpose();
    case 2: return base.inverse();
    case 3: return base.inverse().transpose();
    default: return base;
    }
}

unsigned int MFrameContext::getDisplayStyle() const { return mDisplayStyle; }

MStatus MFrameContext::getViewportDimensions(int& originX, int& originY, int& width, int& height) const
{
    MStatus status = mayastandin::injectedStatus("MFrameContext::getViewportDimensions");
    if (!status) return status;
    originX = mViewport[0];
    originY = mViewport[1];
    width = mViewport[2];
    height = mViewport[3];
    return MStatus::kSuccess;
}

MDrawContext::MDrawContext() = default;
MDrawContext::~MDrawContext() = default;

unsigned int MDrawContext::numberOfActiveLights(LightFilter lightFilter, MStatus* ReturnStatus) const
{
    MStatus status = mayastandin::injectedStatus("MDrawContext::numberOfActiveLights");
    if (status && mLightCountFails) status = MStatus::kFailure;
    if (ReturnStatus) *ReturnStatus = status;
    if (!status) return 0;
    const unsigned int count = static_cast<unsigned int>(mLights.size());
    return lightFilter == kFilteredToLightLimit ? std::min(count, mLightLimit) : count;
}

MStatus MDrawContext::getLightInformation(unsigned int lightNumber, MFloatPointArray& positions,
                                          MFloatVector& direction, float& intensity, MColor& color,
                                          bool& hasDirection, bool& hasPosition, LightFilter lightFilter) const
{
    MStatus status = mayastandin::injectedStatus("MDrawContext::getLightInformation");
    if (!status) return status;
    const unsigned int count = static_cast<unsigned int>(mLights.size());
    const unsigned int visible = lightFilter == kFilteredToLightLimit ? std::min(count, mLightLimit) : count;
    if (lightNumber >= visible) return MStatus::kInvalidParameter;
    const Light& light = mLights[lightNumber];
    if (light.readFails) return MStatus::kFailure;
    positions.clear();
    if (light.hasPosition) positions.append(light.position[0], light.position[1], light.position[2]);
    direction = MFloatVector(light.direction[0], light.direction[1], light.direction[2]);
    intensity = light.intensity;
    color = MColor(light.color[0], light.color[1], light.color[2]);
    hasDirection = light.hasDirection;
    hasPosition = light.hasPosition;
    return MStatus::kSuccess;
}

}  // namespace MHWRender

namespace mayatest {

MHWRender::MDrawContext::Light ScriptedDrawContext::makeLight(bool hasPosition, const MFloatPoint& position,
                                                              bool hasDirection, const MFloatVector& direction,
                                                              const MColor& color, float intensity)
{
    MHWRender::MDrawContext::Light light;
    light.hasPosition = hasPosition;
    light.hasDirection = hasDirection;
    light.position[0] = position.x;
    light.position[1] = position.y;
    light.position[2] = position.z;
    light.direction[0] = direction.x;
    light.direction[1] = direction.y;
    light.direction[2] = direction.z;
    light.color[0] = color.r;
    light.color[1] = color.g;
    light.color[2] = color.b;
    light.intensity = intensity;
    return light;
}

ScriptedDrawContext::ScriptedDrawContext() = default;

void ScriptedDrawContext::failMatrix(MatrixType type, bool fails)
{
    if (fails)
        mFailingMatrices.insert(type);
    else
        mFailingMatrices.erase(type);
}

void ScriptedDrawContext::setViewportDimensions(int x, int y, int width, int height)
{
    mViewport[0] = x;
    mViewport[1] = y;
    mViewport[2] = width;
    mViewport[3] = height;
}

void ScriptedDrawContext::addPointLight(const MFloatPoint& position, const MColor& color, float intensity)
{
    mLights.push_back(makeLight(true, position, false, MFloatVector(0.f, 0.f, -1.f), color, intensity));
}

void ScriptedDrawContext::addDirectionalLight(const MFloatVector& direction, const MColor& color, float intensity)
{
    mLights.push_back(makeLight(false, MFloatPoint(), true, direction, color, intensity));
}

void ScriptedDrawContext::addSpotLight(const MFloatPoint& position, const MFloatVector& direction,
                                       const MColor& color, float intensity)
{
    mLights.push_back(makeLight(true, position, true, direction, color, intensity));
}

void ScriptedDrawContext::addAmbientLight(const MColor& color, float intensity)
{
    mLights.push_back(makeLight(false, MFloatPoint(), false, MFloatVector(0.f, 0.f, -1.f), color, intensity));
}

void ScriptedDrawContext::failLightInformation(unsigned int lightNumber, bool fails)
{
    if (lightNumber < mLights.size()) mLights[lightNumber].readFails = fails;
}

}  // namespace mayatest
