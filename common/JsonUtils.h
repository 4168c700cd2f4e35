#pragma once
// Reading JSON override documents the same way everywhere.
//
// The readers of override documents share a few rules that the JSON library does
// not give directly: a truth value for every kind of value, integers told apart as
// signed or unsigned by how they were written, member access that never throws,
// and parsing that accepts a text only when the whole of it is one JSON value.
// A value of an unexpected kind is treated as absent (with a debug line through
// DebugLog) instead of raising the library's type errors.

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace common
{

// The kind of a JSON value as the override readers see it. Integers are Signed
// when negative or at most 2147483647 and Unsigned above that; numbers written
// with a fraction or an exponent, and integers beyond the 64-bit range, are Real.
enum class JsonKind
{
    Null,
    Boolean,
    Signed,
    Unsigned,
    Real,
    String,
    Array,
    Object
};

// Parses text as one JSON value of any kind. Comments are allowed; blanks and
// comments may follow the value, anything else makes the parse fail. When
// keepComments is set the comments are kept on the values. On failure root is
// null, errors (when given) receives the reader's message, and false is returned.
// Never throws, also not for nesting too deep to read.
bool ParseJson(const std::string& text, Json::Value& root, bool keepComments = false,
               std::string* errors = nullptr);

// The reader's error text of a failed parse as one line: its first error with
// where it stands ("line 4, column 1: Missing ',' or ']' in array declaration").
std::string JsonErrorLine(const std::string& errors);

JsonKind GetJsonKind(const Json::Value& value);

// A name for the kind, for log lines ("object", "unsigned integer", ...).
const char* JsonKindName(JsonKind kind);

// The truth rule: false for null, false, a number equal to 0, the empty string
// and an empty array or object; true for everything else (the string "false"
// included).
bool JsonTruth(const Json::Value& value);

// An object or array with at least one member.
bool JsonIsNonEmpty(const Json::Value& value);

// The member of that name, or a null value when the object lacks it or the value
// is no object. Never throws.
const Json::Value& JsonMember(const Json::Value& object, const std::string& name);

// Whether value is an object holding a member of that name.
bool JsonHasMember(const Json::Value& object, const std::string& name);

// The member names of an object in ascending byte order; empty for any other kind.
std::vector<std::string> JsonMemberNames(const Json::Value& object);

// value itself when it is an object or null; otherwise a null value and a debug
// line saying that `what` is ignored because of its kind.
const Json::Value& JsonObjectOrNull(const Json::Value& value, const std::string& what);

// Conversions that never throw. Each returns false, leaving out unchanged, when
// the value has no reading of that kind.
// - JsonToInt32 / JsonToUInt32: null as 0, booleans as 0 and 1, integers inside
//   the target range, reals inside the range with their fraction dropped.
// - JsonToNumber: integers and reals as they are, true as 1, false and null as 0.
// - JsonToText: a string as it is, null as "", booleans as "true" and "false".
bool JsonToInt32(const Json::Value& value, int32_t& out);
bool JsonToUInt32(const Json::Value& value, uint32_t& out);
bool JsonToNumber(const Json::Value& value, double& out);
bool JsonToText(const Json::Value& value, std::string& out);

// The library's styled text (null gives "null" and a line break) and its compact
// one-line text (ending with a line feed), as used in cache keys.
std::string JsonStyledText(const Json::Value& value);
std::string JsonFastText(const Json::Value& value);

} // namespace common

using common::JsonKind;
using common::ParseJson;
using common::JsonErrorLine;
using common::GetJsonKind;
using common::JsonKindName;
using common::JsonTruth;
using common::JsonIsNonEmpty;
using common::JsonMember;
using common::JsonHasMember;
using common::JsonMemberNames;
using common::JsonObjectOrNull;
using common::JsonToInt32;
using common::JsonToUInt32;
using common::JsonToNumber;
using common::JsonToText;
using common::JsonStyledText;
using common::JsonFastText;
