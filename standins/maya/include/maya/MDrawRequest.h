#pragma once
// One request to draw a shape in the legacy viewport: what the shape UI's
// draw receives.

#include <maya/M3dView.h>
#include <maya/MColor.h>
#include <maya/MDagPath.h>
#include <maya/MDrawData.h>
#include <maya/MMaterial.h>

class MDrawRequest
{
public:
    MDrawRequest();
    MDrawRequest(const MDrawRequest& other);
    MDrawRequest& operator=(const MDrawRequest& other);
    ~MDrawRequest();

    int token() const;
    void setToken(int value);
    MDrawData drawData() const;
    void setDrawData(const MDrawData& data);
    MDagPath multiPath() const;
    void setMultiPath(const MDagPath& path);
    M3dView view() const;
    void setView(const M3dView& view);
    M3dView::DisplayStyle displayStyle() const;
    void setDisplayStyle(M3dView::DisplayStyle style);
    M3dView::DisplayStatus displayStatus() const;
    void setDisplayStatus(M3dView::DisplayStatus status);
    MMaterial material() const;
    void setMaterial(const MMaterial& material);
    bool isTransparent() const;
    void setIsTransparent(bool transparent);
    // A colour of the view's colour tables, or a colour of its own.
    void setColor(short colorIndex, int colorTable = M3dView::kActiveColors);
    void setColor(const MColor& color);
    MColor color() const;

    // The stand-in's record of setColor: index and table, or -1 and -1 for an
    // explicit colour, -1 and -1 when no colour was set.
    short standinColorIndex() const { return mColorIndex; }
    int standinColorTable() const { return mColorTable; }
    bool standinHasColor() const { return mHasColor; }

private:
    int mToken = 0;
    MDrawData mDrawData;
    MDagPath mPath;
    M3dView mView;
    M3dView::DisplayStyle mStyle = M3dView::kWireFrame;
    M3dView::DisplayStatus mStatus = M3dView::kDormant;
    MMaterial mMaterial;
    bool mTransparent = false;
    bool mHasColor = false;
    short mColorIndex = -1;
    int mColorTable = -1;
    MColor mColor;
};
