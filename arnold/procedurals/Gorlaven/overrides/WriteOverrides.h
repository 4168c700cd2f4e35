#pragma once
// Writing the attribute overrides that match an object onto one of its nodes.

#include "walk/TagList.h"

#include <ai.h>

#include <string>

class ProcArgs;

// Applies, in ascending key order, the entries of args.attributes whose key
// contains objectPath (keys with "/"), matches it as a pattern (keys without
// "/"; each applied path or pattern key must be longer than every one before)
// or equals one of its tags. Members name parameters of the node's type; others
// are skipped.
void ApplyOverrides(const std::string& objectPath, AtNode* node, const TagList& tags,
                    const ProcArgs& args);

// The visibility that an override requests, combined with the procedural's.
AtByte CombinedVisibility(AtByte requested, AtByte procedural);
