// Where the exporter writes, and the guard that keeps it off its input.

#ifndef BREVASK_OUTPUT_PATH_H
#define BREVASK_OUTPUT_PATH_H

#include <string>

// The input path with its last ".ass" replaced by ".abc" (case-sensitive,
// anywhere in the text); the input path itself when it holds no ".ass".
std::string DeriveOutputPath(const std::string& inputPath);

// True when writing `outputPath` would overwrite the file at `inputPath`:
// the same text, or two names of one existing file.
bool IsSameFile(const std::string& inputPath, const std::string& outputPath);

#endif
