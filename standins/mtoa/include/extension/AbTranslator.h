#pragma once
// What a node initializer is told about the translator it initialises: its
// name, the Arnold node type it makes, the Maya node type it exports and the
// extension that provides it.

#include <maya/MString.h>

struct CAbTranslator
{
    CAbTranslator() {}
    CAbTranslator(const MString& translatorName, const MString& arnoldNodeType, const MString& mayaNodeType,
                  const MString& providerName)
        : name(translatorName), arnold(arnoldNodeType), maya(mayaNodeType), provider(providerName)
    {
    }

    MString name;
    MString arnold;
    MString maya;
    MString provider;
};
