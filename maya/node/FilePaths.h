#pragma once
// File names as the render resolves them: environment variables and "~"
// expanded (MString::expandFilePath), then looked up by Maya's file resolver
// (directory mappings, reference mappings, the input file's folder and the
// workspace).

#include <maya/MString.h>

#include <string>

// Expanded and resolved; a file the resolver cannot find keeps its expanded
// name; an empty text stays empty.
std::string ResolveMayaFilePath(const MString& raw);

// Expanded only (no resolver).
std::string ExpandMayaFilePath(const MString& raw);
