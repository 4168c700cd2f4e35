#pragma once
// The bounds of an archive over a procedural node's shutter window.

#include <ai.h>

#include <string>

class ProcArgs;

// Writes into box the bounds of the archive at archiveName over the shutter
// window of args.
void AccumulateBounds(const std::string& archiveName, const ProcArgs& args, AtBBox* box);
