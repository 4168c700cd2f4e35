#pragma once

#include <Alembic/AbcCoreAbstract/PropertyHeader.h>

#include <map>
#include <string>

struct AtNode;

// Copies the user parameter userParameterName of source onto the parameter of
// target named like the property header, converting by the property's kind
// (float, int32, uint32 with byte parameters apart, bool, string, point,
// vector, rgb). Strings have every backslash turned into "/" and then the
// remapping pairs applied in order. A property of any other kind sets nothing;
// a user parameter whose declared type does not fit the property's kind is
// skipped with a warning.
void CopyUserParameter(AtNode* source, std::string userParameterName,
                       Alembic::AbcCoreAbstract::PropertyHeader header, AtNode* target,
                       std::map<std::string, std::string> remapping);
