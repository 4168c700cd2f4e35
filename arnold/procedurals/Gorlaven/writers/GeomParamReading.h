#pragma once
// Small readers of an object's arbitrary geometry parameters.

#include <Alembic/Abc/All.h>

#include <string>

// The arbitrary geometry parameters of a transform, polygon mesh, subdivision
// surface, points, curves or light object (strict matching), or an invalid
// compound for any other object.
Alembic::Abc::ICompoundProperty ArbGeomParamsOf(const Alembic::Abc::IObject& object);

// The first string of the string geometry parameter name, read at selector,
// when the parameter exists, is valid and has constant scope (no scope entry
// and an unknown scope word count as constant). False when any of that fails
// or the sample holds no string.
bool FirstConstantString(const Alembic::Abc::ICompoundProperty& arbGeomParams, const std::string& name,
                         const Alembic::Abc::ISampleSelector& selector, std::string* text);
