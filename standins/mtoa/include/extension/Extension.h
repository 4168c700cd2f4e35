#pragma once
// An extension: a loadable library through which MtoA learns new
// translators. MtoA calls the library's initializeExtension with the
// extension object, in which the library declares the Maya plug-ins it needs
// and registers its translators.

#include "extension/AbTranslator.h"
#include "platform/Platform.h"

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MStringArray.h>

#include <vector>

class CNodeTranslator;

typedef void* (*TCreatorFunction)();
typedef void (*TNodeInitFunction)(CAbTranslator context);

class MTOA_API CExtension
{
public:
    explicit CExtension(const MString& extensionFile = "");
    virtual ~CExtension();

    // The Maya plug-in this extension needs loaded before its translators are used.
    MStatus Requires(const MString& plugin);
    // A translator for every Maya node of the type mayaTypeName. An empty
    // translator name is allowed; a second registration of the same Maya
    // type and translator name fails with kFailure.
    MStatus RegisterTranslator(const MString& mayaTypeName, const MString& translatorName,
                               TCreatorFunction creatorFunction, TNodeInitFunction nodeInitFunction = NULL);

    MString GetExtensionName() const;
    MString GetExtensionFile() const;
    const MStringArray& Required() const;

    // What registration recorded, in order.
    struct TranslatorRecord
    {
        MString mayaType;
        MString translatorName;
        TCreatorFunction creator;
        TNodeInitFunction nodeInitializer;
    };
    const std::vector<TranslatorRecord>& Translators() const;

private:
    MString m_file;
    MStringArray m_required;
    std::vector<TranslatorRecord> m_translators;
};

extern "C" {
// The two entry points an extension library exports.
typedef void (*TInitializeExtension)(CExtension& extension);
typedef void (*TDeinitializeExtension)(CExtension& extension);
}
