#pragma once
// Reading the tags that objects carry in their string geometry parameters
// "mtoa_constant_tags", "tags" and the configured shaders attribute.

#include "walk/TagList.h"

#include <Alembic/Abc/All.h>

#include <string>

class ProcArgs;

// Whether an object's tags can change what is written for it: only attribute
// overrides, displacements and shader assignments read them.
bool TagsMatter(const ProcArgs& args);

// Appends the tags of object, then those of its transform ancestors.
void CollectTags(Alembic::Abc::IObject object, TagList* tags, const ProcArgs& args);

// Appends the tags of object alone.
void CollectObjectTags(Alembic::Abc::IObject object, TagList* tags, const ProcArgs& args);

// Appends the tags held by one tag text: the elements of a JSON array (strings
// as they are, null as "", booleans as "true" and "false"; numbers, arrays and
// objects are skipped), nothing for any other JSON value, and the whole text
// as one tag when it is not JSON. An empty text holds no tag.
void AppendTagsOfText(const std::string& text, TagList* tags);
