#pragma once
// The tags of an object followed by those of its transform ancestors.

#include <string>
#include <vector>

typedef std::vector<std::string> TagList;
