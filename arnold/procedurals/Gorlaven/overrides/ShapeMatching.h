#pragma once
// How the shape writers match override keys to an object.

#include "overrides/ShaderAssignment.h"
#include "walk/TagList.h"

#include <Alembic/Abc/All.h>

#include <string>
#include <vector>

class ProcArgs;

// Keys (ascending) that apply to an object by its full name: a key with "/"
// when it contains the path, any other key when it matches the path as a
// pattern or, until a path or pattern key has matched, when it is a tag.
std::vector<std::string> ObjectKeyMatches(const std::string& fullName, const std::vector<std::string>& keys,
                                          const TagList& tags);

// Keys (ascending) that apply to an object by its node name: every key that
// occurs in the node name, is one of its tags or matches it as a pattern.
std::vector<std::string> ShapeNameMatches(const std::string& nodeName, const std::vector<std::string>& keys,
                                          const TagList& tags);

// The displacement shader of the last displacement key that applies to the
// object by its full name, or null.
AtNode* FindDisplacement(const std::string& fullName, const TagList& tags, const ProcArgs& args);
