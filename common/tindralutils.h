#pragma once
// Material-parameter utilities: copying the typed parameter properties of a
// network node stored in a material archive onto the Arnold node rebuilt for it.
// Shared by the procedural's network builder and the Tindral shader node.

#include <Alembic/Abc/All.h>
#include <ai.h>

#include <map>
#include <string>

namespace common
{

typedef std::map<std::string, std::string> StringMap;

// An always-empty remapping table for callers without one.
extern const StringMap EmptyStringMap;

// The text cleaning applied to every string value read from a material: every
// backslash becomes "/", then each remapping pair, in ascending order of its
// source text, replaces every occurrence of its source by its target (each pair
// working on the result of the previous ones). Pairs with an empty source are
// skipped.
std::string CleanParameterText(const std::string& text, const StringMap& remapping);

// Sets one scalar parameter of node from the first sample of the property named
// by header, when the node's type declares that parameter and the value differs
// from the parameter's default (floats component by component; a NaN always
// differs; strings compared before cleaning, a null default counting as "").
// Writes a "Setting ... parameter" debug line for each value set. Returns whether
// a value was set. Errors of the archive library are caught and logged as a
// warning naming the node and the property.
bool SetParameterValue(Alembic::Abc::ICompoundProperty parameters, const Alembic::Abc::PropertyHeader& header,
                       AtNode* node, const StringMap& remapping);

// Sets one array parameter of node from the first sample of the array property
// named by header, always (no default comparison, no lookup of the parameter).
// UInt32 arrays become BYTE arrays when their metadata "type" is "byte", UINT
// arrays otherwise. A property without samples, or of a kind with no Arnold
// array type, sets nothing. Returns whether an array was set; errors of the
// archive library are caught and logged as a warning.
bool SetArrayParameter(Alembic::Abc::ICompoundProperty parameters, const Alembic::Abc::PropertyHeader& header,
                       AtNode* node, const StringMap& remapping);

} // namespace common

using common::StringMap;
using common::EmptyStringMap;
using common::CleanParameterText;
using common::SetParameterValue;
using common::SetArrayParameter;
