// The Tindral extension: a translator for the Maya node type "Quenmar".

#include "CTindralTranslator.h"

#include "extension/Extension.h"

extern "C" {

DLLEXPORT void initializeExtension(CExtension& extension)
{
    extension.Requires("Quenmar");
    extension.RegisterTranslator("Quenmar", "Tindral", CTindralTranslator::creator,
                                 CTindralTranslator::NodeInitializer);
}

DLLEXPORT void deinitializeExtension(CExtension&)
{
}
}
