#pragma once
// The holder's Viewport 2.0 draw override: plain OpenGL from a draw
// callback, with a dashed box, a wireframe pass and a shaded pass of the
// holder's scene chosen by display style, selection and extended mode.

#include <maya/MBoundingBox.h>
#include <maya/MPxDrawOverride.h>
#include <maya/MUserData.h>

class blvVantrel;

class VantrelOverride : public MHWRender::MPxDrawOverride
{
public:
    // What prepareForDraw hands to the draw callback; kept by Maya per node.
    class UserData : public MHWRender::MUserData
    {
    public:
        UserData() : MHWRender::MUserData(false) {}
        blvVantrel* holder = nullptr; // none when the node is no holder
        float r = 1.0f, g = 1.0f, b = 1.0f;
        bool selected = false;
    };

    static MHWRender::MPxDrawOverride* creator(const MObject& obj);
    ~VantrelOverride() override;

    MHWRender::DrawAPI supportedDrawAPIs() const override;
    MBoundingBox boundingBox(const MDagPath& objPath, const MDagPath& cameraPath) const override;
    bool isBounded(const MDagPath& objPath, const MDagPath& cameraPath) const override;
    bool disableInternalBoundingBoxDraw() const override;
    MHWRender::MUserData* prepareForDraw(const MDagPath& objPath, const MDagPath& cameraPath,
                                         const MHWRender::MFrameContext& frameContext,
                                         MHWRender::MUserData* oldData) override;

    static void draw(const MHWRender::MDrawContext& context, const MHWRender::MUserData* data);

private:
    explicit VantrelOverride(const MObject& obj);
};

// The draw context's lights (at most 8) as OpenGL lights; false when there
// are none or a query fails.
bool SetupViewportLights(const MHWRender::MDrawContext& context);
// OpenGL's lighting defaults again for the lights SetupViewportLights used.
void ResetViewportLights(const MHWRender::MDrawContext& context);
