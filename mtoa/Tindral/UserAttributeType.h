#pragma once
// The Arnold type a Quenmar attribute is exported as, and its declaration.

#include <maya/MObject.h>
#include <maya/MPlug.h>

namespace TindralTranslator
{
// NODE when the plug has an incoming connection; else by the attribute's
// numeric or data type; BYTE for everything else (an unsupported numeric
// kind logs an error first).
int ChooseArnoldType(const MObject& attribute, const MPlug& plug);
// "constant " followed by the type's name ("constant FLOAT", ...).
const char* ConstantDeclaration(int arnoldType);
} // namespace TindralTranslator
