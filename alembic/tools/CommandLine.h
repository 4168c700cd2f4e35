#ifndef ALEMBIC_TOOLS_COMMANDLINE_H
#define ALEMBIC_TOOLS_COMMANDLINE_H

// What the tools check on their command lines: files and numbers.

#include <string>

namespace AlembicTools {

// Why a path named on a command line cannot be read as a file: "no such
// file: PATH", "PATH is a folder", "PATH is not a regular file (a FIFO)"...;
// empty when it names a regular file.
std::string WhyNotAFile(const std::string &path);

// Parses a whole decimal number within [min, max]; false for anything else
// (signs, blanks, trailing text, overflow).
bool ParseCount(const std::string &text, unsigned long long min, unsigned long long max,
                unsigned long long &value);

// Parses a decimal number, fractions allowed, within (0, max].
bool ParsePositive(const std::string &text, double max, double &value);

} // namespace AlembicTools

#endif
