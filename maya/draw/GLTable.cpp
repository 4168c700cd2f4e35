#include "draw/GLTable.h"

#include <maya/MGLFunctionTable.h>
#include <maya/MHardwareRenderer.h>

namespace Vantrel
{

MGLFunctionTable* GLTable()
{
    static MGLFunctionTable* table = nullptr;
    if (!table) {
        if (MHardwareRenderer* renderer = MHardwareRenderer::theRenderer())
            table = renderer->glFunctionTable();
    }
    return table;
}

} // namespace Vantrel
