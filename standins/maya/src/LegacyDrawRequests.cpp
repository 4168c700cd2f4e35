// Draw data, requests, the request queue and draw infos of the legacy viewport.
#include <maya/MDrawData.h>
#include <maya/MDrawInfo.h>
#include <maya/MDrawRequest.h>
#include <maya/MDrawRequestQueue.h>
#include <maya/MPxSurfaceShapeUI.h>

MDrawRequest::MDrawRequest() = default;
MDrawRequest::MDrawRequest(const MDrawRequest& other) = default;
MDrawRequest& MDrawRequest::operator=(const MDrawRequest& other) = default;
MDrawRequest::~MDrawRequest() = default;

int MDrawRequest::token() const { return mToken; }
void MDrawRequest::setToken(int value) { mToken = value; }
MDrawData MDrawRequest::drawData() const { return mDrawData; }
void MDrawRequest::setDrawData(const MDrawData& data) { mDrawData = data; }
MDagPath MDrawRequest::multiPath() const { return mPath; }
void MDrawRequest::setMultiPath(const MDagPath& path) { mPath = path; }
M3dView MDrawRequest::view() const { return mView; }
void MDrawRequest::setView(const M3dView& view) { mView = view; }
M3dView::DisplayStyle MDrawRequest::displayStyle() const { return mStyle; }
void MDrawRequest::setDisplayStyle(M3dView::DisplayStyle style) { mStyle = style; }
M3dView::DisplayStatus MDrawRequest::displayStatus() const { return mStatus; }
void MDrawRequest::setDisplayStatus(M3dView::DisplayStatus status) { mStatus = status; }
MMaterial MDrawRequest::material() const { return mMaterial; }
void MDrawRequest::setMaterial(const MMaterial& material) { mMaterial = material; }
bool MDrawRequest::isTransparent() const { return mTransparent; }
void MDrawRequest::setIsTransparent(bool transparent) { mTransparent = transparent; }

void MDrawRequest::setColor(short colorIndex, int colorTable)
{
    mHasColor = true;
    mColorIndex = colorIndex;
    mColorTable = colorTable;
    mColor = mView.colorAtIndex(static_cast<unsigned int>(colorIndex), static_cast<M3dView::ColorTable>(colorTable));
}

void MDrawRequest::setColor(const MColor& color)
{
    mHasColor = true;
    mColorIndex = -1;
    mColorTable = -1;
    mColor = color;
}

MColor MDrawRequest::color() const { return mColor; }

MDrawRequest MDrawRequestQueue::remove()
{
    if (mRequests.empty()) return MDrawRequest();
    MDrawRequest first = mRequests.front();
    mRequests.pop_front();
    return first;
}

MDrawInfo::MDrawInfo() = default;
MDrawInfo::MDrawInfo(const MDrawInfo& other) = default;
MDrawInfo& MDrawInfo::operator=(const MDrawInfo& other) = default;
MDrawInfo::~MDrawInfo() = default;

MDrawRequest MDrawInfo::getPrototype(const MPxSurfaceShapeUI& /*drawHandler*/) const
{
    MDrawRequest request;
    request.setMultiPath(standinPath);
    request.setView(standinView);
    request.setDisplayStyle(standinStyle);
    request.setDisplayStatus(standinStatus);
    return request;
}

M3dView MDrawInfo::view() const { return standinView; }
const MDagPath& MDrawInfo::multiPath() const { return standinPath; }
M3dView::DisplayStyle MDrawInfo::displayStyle() const { return standinStyle; }
M3dView::DisplayStatus MDrawInfo::displayStatus() const { return standinStatus; }

bool MDrawInfo::objectDisplayStatus(M3dView::DisplayObjects displayObj) const
{
    return (standinDisplayObjects & static_cast<unsigned int>(displayObj)) != 0;
}

bool MDrawInfo::inSelect() const { return standinInSelect; }
bool MDrawInfo::inUserInteraction() const { return false; }

MMatrix MDrawInfo::projectionMatrix() const
{
    MMatrix projection;
    standinView.projectionMatrix(projection);
    return projection;
}

MMatrix MDrawInfo::inclusiveMatrix() const { return standinPath.inclusiveMatrix(); }
