// Maya's default behaviour of a draw override, and user data.
#include <maya/MDagPath.h>
#include <maya/MPxDrawOverride.h>
#include <maya/MUserData.h>

namespace MHWRender {

MUserData::MUserData(bool deleteAfterUse) : mDeleteAfterUse(deleteAfterUse) {}
MUserData::~MUserData() = default;
bool MUserData::deleteAfterUse() const { return mDeleteAfterUse; }
void MUserData::setDeleteAfterUse(bool deleteAfterUse) { mDeleteAfterUse = deleteAfterUse; }

MPxDrawOverride::MPxDrawOverride(const MObject& obj, GeometryDrawOverrideCb callback, bool isAlwaysDirty)
    : mObject(obj), mCallback(callback), mAlwaysDirty(isAlwaysDirty)
{
}

MPxDrawOverride::~MPxDrawOverride() = default;

DrawAPI MPxDrawOverride::supportedDrawAPIs() const { return kOpenGL; }
bool MPxDrawOverride::hasUIDrawables() const { return false; }

MMatrix MPxDrawOverride::transform(const MDagPath& objPath, const MDagPath& /*cameraPath*/) const
{
    return objPath.inclusiveMatrix();
}

MBoundingBox MPxDrawOverride::boundingBox(const MDagPath& /*objPath*/, const MDagPath& /*cameraPath*/) const
{
    return MBoundingBox();
}

bool MPxDrawOverride::isBounded(const MDagPath& /*objPath*/, const MDagPath& /*cameraPath*/) const { return false; }
bool MPxDrawOverride::disableInternalBoundingBoxDraw() const { return false; }
bool MPxDrawOverride::excludedFromPostEffects() const { return false; }
bool MPxDrawOverride::isTransparent() const { return false; }

void MPxDrawOverride::addUIDrawables(const MDagPath& /*objPath*/, MUIDrawManager& /*drawManager*/,
                                     const MFrameContext& /*frameContext*/, const MUserData* /*data*/)
{
}

bool MPxDrawOverride::traceCallSequence() const { return false; }
void MPxDrawOverride::handleTraceMessage(const MString& /*message*/) const {}

}  // namespace MHWRender
