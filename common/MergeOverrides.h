#pragma once
// Merging override documents: shader assignments, attribute overrides and whole
// documents.
//
// An assignation object is { shader name: [ key, ... ] }; attribute overrides are
// { key: { parameter: value } }. Parts of an unexpected kind (an assignation that
// is no object, a list that is no array, a key that is no string, an attribute
// entry that is no object) are left out with a debug line; nothing here throws.

#include <json/json.h>

namespace common
{

// The assignments of over stand unchanged; a key that over assigns anywhere
// leaves base's shader; the other keys of base stay with their shader, after
// over's keys when both name the same shader. A base shader all of whose keys
// moved keeps a member (null) without keys.
Json::Value MergeAssignations(Json::Value base, Json::Value over);

// For every key K and parameter P of src: dst[K][P] becomes a copy of src[K][P].
// Other parameters of dst[K] stay; a key of src without parameters adds nothing.
// A dst that is no object is replaced by one once there is a value to write.
void MergeAttributeOverrides(Json::Value& dst, Json::Value src);

// Merges the members of src into dst: nested objects are merged, every other
// value (arrays included) replaces dst's, and a null or object in src replaces a
// dst member of another kind. A null or empty object in src leaves a null member
// in dst when dst had none. A src that is no object changes nothing, as does a
// dst that is neither an object nor null.
void MergeJsonRecursive(Json::Value& dst, const Json::Value& src);

} // namespace common

using common::MergeAssignations;
using common::MergeAttributeOverrides;
using common::MergeJsonRecursive;
