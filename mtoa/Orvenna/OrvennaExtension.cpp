// The Orvenna extension: a translator for the Maya node type "Vantrel".

#include "COrvennaTranslator.h"

#include "extension/Extension.h"

extern "C" {

DLLEXPORT void initializeExtension(CExtension& extension)
{
    extension.Requires("Vantrel");
    extension.RegisterTranslator("Vantrel", "", COrvennaTranslator::creator, COrvennaTranslator::NodeInitializer);
}

DLLEXPORT void deinitializeExtension(CExtension&)
{
}
}
