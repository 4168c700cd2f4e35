// Runs a draw override the way Viewport 2.0 does, for tests.
#include "MayaViewport2Testing.h"

namespace mayatest {

void resetGeometryUtilitiesAnswers();  // MHWGeometryUtilities.cpp

DrawOverrideDriver::DrawOverrideDriver(const std::string& classification, const MObject& node)
{
    if (auto creator = drawOverrideCreatorFor(classification)) mOverride = creator(node);
}

DrawOverrideDriver::DrawOverrideDriver(MHWRender::MPxDrawOverride* drawOverride) : mOverride(drawOverride) {}

DrawOverrideDriver::~DrawOverrideDriver()
{
    delete mUserData;
    delete mOverride;
}

bool DrawOverrideDriver::prepare(const MDagPath& objPath, const MDagPath& cameraPath,
                                 const MHWRender::MFrameContext& frame)
{
    if (!mOverride) return false;
    // The override reuses or deletes the data it is handed back.
    mUserData = mOverride->prepareForDraw(objPath, cameraPath, frame, mUserData);
    return true;
}

bool DrawOverrideDriver::draw(const MHWRender::MDrawContext& context)
{
    if (!mOverride || !mOverride->drawCallback()) return false;
    mOverride->drawCallback()(context, mUserData);
    if (mUserData && mUserData->deleteAfterUse()) {
        delete mUserData;
        mUserData = nullptr;
    }
    return true;
}

bool DrawOverrideDriver::prepareAndDraw(const MDagPath& objPath, const MDagPath& cameraPath,
                                        const MHWRender::MDrawContext& context)
{
    return prepare(objPath, cameraPath, context) && draw(context);
}

void resetViewport2()
{
    setViewport2RendererAvailable(true);
    setDrawAPI(MHWRender::kOpenGL);
    resetGeometryUtilitiesAnswers();
    clearDrawRegistry();
}

}  // namespace mayatest
