// Path lists and library names.
#pragma once

#include <string>
#include <vector>

namespace standin
{

/// Splits a ":" (or ";") separated list, dropping empty parts.
std::vector<std::string> SplitPathList(const std::string& list);
bool EndsWith(const std::string& s, const std::string& suffix);

} // namespace standin
