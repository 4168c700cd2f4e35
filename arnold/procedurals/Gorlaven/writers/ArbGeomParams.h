#pragma once
// Copying an object's arbitrary geometry parameters (its ".arbGeomParams")
// onto the Arnold nodes written for it: a parameter of the node's type when the
// name is one, otherwise a user parameter declared from the parameter's scope
// and data type.

#include <ai.h>

#include <Alembic/Abc/All.h>

#include <set>
#include <string>

// The library's own type code for double values; they reach nodes as FLOAT.
const int kArbTypeDouble = 16;

// Walks every property of arbGeomParams (skipping empty names and those in
// exclude) and copies each supported one onto node, read at selector. A
// parameter that cannot be read is skipped with a debug line; "name" (and
// "node" on an instance) is never set from an archive.
void AddArbitraryGeomParams(const Alembic::Abc::ICompoundProperty& arbGeomParams,
                            const Alembic::Abc::ISampleSelector& selector, AtNode* node,
                            const std::set<std::string>* exclude = nullptr);

// "<category> <type word>" for a parameter of the given geometry scope and
// Arnold type code declared on node; empty for a type code without a type word.
std::string GetArnoldDeclaration(int scope, int type, const AtNode* node, bool indexed);

// name without its first "mtoa_constant_".
std::string StripConstantPrefix(const std::string& name);

// Sets element index of array (of the Arnold type that code stands for) from
// element sourceIndex of values, the raw data of a sample of that code: int32,
// one-byte bool, float, double, 3 or 4 floats (colours, vectors, points),
// 2 floats, std::string or 16 floats.
void SetArrayElementByType(AtArray* array, unsigned index, int type, const void* values, size_t sourceIndex);

// The Arnold array type that carries values of the type code.
int ArnoldArrayType(int type);
