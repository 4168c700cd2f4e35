#pragma once
// The path-remapping table: a JSON object { from text: to text }, normally the
// value of the environment variable "PATH_REMAPPING", applied to string parameters
// read from material archives.

#include <map>
#include <string>

namespace common
{

typedef std::map<std::string, std::string> PathRemappingTable;

// Parses text into table (pairs are added; the table is not cleared). Each pair
// taken writes the debug line "Remapping <from> to <to>". A pair with an empty
// from text or a value that is no string is skipped with a debug line. A null
// text, a text that does not parse or a root that is no object adds nothing;
// only the last case is reported. Returns whether the text parsed.
bool ParsePathRemapping(const char* text, PathRemappingTable& table);

} // namespace common

using common::PathRemappingTable;
using common::ParsePathRemapping;
