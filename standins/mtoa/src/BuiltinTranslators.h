#pragma once
// Translators for the few Maya shading nodes the stand-in knows: a shading
// engine exports its "surfaceShader" input, a lambert becomes Arnold's
// "lambert" and a file texture Arnold's "image".

#include "translators/NodeTranslator.h"

#include <maya/MString.h>

namespace mtoastandin
{
// A new translator for a built-in Maya node type, or null.
CNodeTranslator* MakeBuiltinTranslator(const MString& mayaType);
}
