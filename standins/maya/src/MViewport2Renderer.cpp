// Viewport 2.0's renderer: availability and draw API as scripted; geometry
// refresh requests recorded.
#include <maya/MViewport2Renderer.h>

#include "MayaViewport2Testing.h"
#include "StandinRecorder.h"

namespace {

struct RendererState {
    bool available = true;
    MHWRender::DrawAPI api = MHWRender::kOpenGL;
};

RendererState& rendererState()
{
    static RendererState* state = new RendererState;
    return *state;
}

}  // namespace

namespace MHWRender {

MRenderer* MRenderer::theRenderer(bool /*initializeRenderer*/)
{
    static MRenderer* renderer = new MRenderer;  // lives as long as the process
    return rendererState().available ? renderer : nullptr;
}

DrawAPI MRenderer::drawAPI() const { return rendererState().api; }

bool MRenderer::drawAPIIsOpenGL() const { return rendererState().api == kOpenGL; }

unsigned int MRenderer::drawAPIVersion() const { return rendererState().api == kDirectX11 ? 11u : 2u; }

void MRenderer::setGeometryDrawDirty(MObject obj, bool topologyChanged)
{
    mayastandin::noteGeometryDrawDirty(obj, topologyChanged);
}

}  // namespace MHWRender

namespace mayatest {

void setViewport2RendererAvailable(bool available) { rendererState().available = available; }
void setDrawAPI(MHWRender::DrawAPI api) { rendererState().api = api; }

}  // namespace mayatest
