// Where the exporter writes, and the guard that keeps it off its input.

#ifndef BREVASK_OUTPUT_PATH_H
#define BREVASK_OUTPUT_PATH_H

#include <string>

// The input path with the last ".ass" of its file name replaced by ".abc"
// (case-sensitive, anywhere in the name); the input path itself when the file
// name holds no ".ass" (folder names are never changed).
std::string DeriveOutputPath(const std::string& inputPath);

// True when the two paths name one file: the same text, two names of one
// existing file, or the same name once "." and ".." and symbolic links are
// resolved (for files that do not exist yet).
bool IsSameFile(const std::string& inputPath, const std::string& outputPath);

#endif
