#pragma once
// The "data" string of the child procedurals that an instancer archive
// spawns: the parent's, with the name prefix made the child's own name.

#include <string>

// data with the value of its effective "-nameprefix" (the last one the data
// parser takes: flags compared without regard to case, a valued flag taking
// the next token whatever it is) replaced by prefix. A "-nameprefix" without
// a value gets prefix as its value; without any, " -nameprefix " and prefix
// are appended, or put before a valued flag that ends the text without its
// value (which would take them as its value). The rest of the text is kept.
std::string RewriteNamePrefix(const std::string& data, const std::string& prefix);
