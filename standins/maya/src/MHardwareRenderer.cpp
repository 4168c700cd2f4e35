#include <maya/MGLFunctionTable.h>
#include <maya/MHardwareRenderer.h>

#include "GLCallRegistry.h"

MHardwareRenderer* MHardwareRenderer::theRenderer()
{
    static MHardwareRenderer* renderer = new MHardwareRenderer;  // lives as long as the process
    return mayastandin::hardwareRendererAvailable() ? renderer : nullptr;
}

MGLFunctionTable* MHardwareRenderer::glFunctionTable() const
{
    static MGLFunctionTable* table = new MGLFunctionTable;
    return mayastandin::glFunctionTableAvailable() ? table : nullptr;
}
