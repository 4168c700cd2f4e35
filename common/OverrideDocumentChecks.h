#pragma once
// Telling the user what an override document or node string holds that the
// override stage will not use: members it does not know and parts of the wrong
// kind. The checks only report; what the stage does with such parts (it treats
// them as absent) does not change.
//
// Each finding is appended to warnings as one sentence that starts with where
// it stands (`where`, for example "the override document \"looks.json\"") and
// says what is ignored.

#include <json/json.h>

#include <string>
#include <vector>

namespace common
{

// A whole document: its members, and each part as the checks below.
void CheckOverrideDocument(const Json::Value& document, const std::string& where, std::vector<std::string>* warnings);

// { shader name: [ key, ... ] }: a value that is no list, or a key that is no string.
void CheckAssignations(const Json::Value& part, const std::string& where, std::vector<std::string>* warnings);

// { key: { parameter: value } }: an entry that is no object.
void CheckAttributeOverrides(const Json::Value& part, const std::string& where, std::vector<std::string>* warnings);

// { layer: { "removeShaders", ..., "shaders", "displacements", "properties" } }.
void CheckLayerOverrides(const Json::Value& part, const std::string& where, std::vector<std::string>* warnings);

} // namespace common

using common::CheckOverrideDocument;
using common::CheckAssignations;
using common::CheckAttributeOverrides;
using common::CheckLayerOverrides;
