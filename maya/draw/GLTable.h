#pragma once
// Maya's OpenGL function table, through which the buffer sets create, fill
// and draw their buffers.

class MGLFunctionTable;

namespace Vantrel
{

// The table of Maya's hardware renderer, or null while there is none (batch
// Maya). It is asked for again on every call until one is found, so a first
// use without a renderer does not leave the plug-in without one for good.
MGLFunctionTable* GLTable();

} // namespace Vantrel
