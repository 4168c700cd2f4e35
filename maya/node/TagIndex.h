#pragma once
// The tags stored in an archive, by tag: what ABCGetTags answers.
//
// Tags are read from the "mtoa_constant_tags" string parameter of transforms
// and polygon meshes only, as a JSON array (a text that is no JSON array gives
// no tags). The index maps each tag to the full names of the objects carrying
// it, in walk order (depth first, each object before its children).

#include <Alembic/Abc/All.h>

#include <json/json.h>

#include <string>

// Follows the "|"-separated path (empty segments dropped) from object through
// children of exactly those names. On success object becomes the object found;
// on failure it is left unchanged. A path without segments succeeds.
bool FindObjectByPath(Alembic::Abc::IObject& object, const std::string& path);

// Appends the tags of object and of everything below it to index (a null value
// becomes an object at the first tag). Array elements that are arrays or
// objects are skipped; numbers and booleans count with their JSON text.
// Read errors of a damaged archive (a child that cannot be read included) are
// raised as Alembic::Util::Exception.
void BuildTagIndex(Alembic::Abc::IObject object, Json::Value& index);
