#include "JsonUtils.h"

#include "DebugLog.h"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>

namespace common
{

namespace
{

// Static because callers receive a reference, which must outlive the call that returned it.
const Json::Value& NullValue()
{
    static const Json::Value null;
    return null;
}

std::unique_ptr<Json::CharReader> MakeReader(bool keepComments)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = keepComments;
    builder["allowComments"] = true;
    // Lets the root be any kind of value, not just an object or array.
    builder["strictRoot"] = false;
    builder["allowDroppedNullPlaceholders"] = false;
    builder["allowNumericKeys"] = false;
    builder["allowSingleQuotes"] = false;
    builder["allowTrailingCommas"] = false;
    builder["failIfExtra"] = true;
    // Repeated names are accepted and the last one wins: {"a":1,"a":2} reads as 2.
    builder["rejectDupKeys"] = false;
    builder["allowSpecialFloats"] = false;
    builder["skipBom"] = true;
    // Deeper nesting makes the reader throw, which ParseJson turns into an ordinary failure.
    builder["stackLimit"] = 1000;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

// Drops the fraction first and checks the range afterwards, so -0.5 becomes 0 even for an unsigned
// target and 2147483647.9 still fits int32_t, while 2147483648.0 is refused. The checks must
// precede the cast, as converting a NaN, an infinity or an out-of-range double to an integer is
// undefined.
template <typename Int>
bool RealToInteger(double real, Int& out)
{
    if (!std::isfinite(real))
        return false;
    double truncated = std::trunc(real);
    // The upper bound is one past the largest value: exact in double precision.
    double upper = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
    if (truncated < static_cast<double>(std::numeric_limits<Int>::min()) || truncated >= upper)
        return false;
    out = static_cast<Int>(truncated);
    return true;
}

} // namespace

bool ParseJson(const std::string& text, Json::Value& root, bool keepComments, std::string* errors)
{
    std::string message;
    bool parsed = false;
    // Parsing goes into a local value, so root never shows a partly read document.
    Json::Value value;
    try
    {
        std::unique_ptr<Json::CharReader> reader = MakeReader(keepComments);
        const char* begin = text.data();
        parsed = reader->parse(begin, begin + text.size(), &value, &message);
    }
    catch (const std::exception& e)
    {
        message = e.what();
        parsed = false;
    }
    if (parsed)
        root.swap(value);
    else
        root = Json::Value();
    // Written on success too, so a message from an earlier call does not linger.
    if (errors)
        *errors = message;
    return parsed;
}

std::string JsonErrorLine(const std::string& errors)
{
    // The reader writes "* Line 4, Column 1\n  Message\n" per error.
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < errors.size())
    {
        std::string::size_type end = errors.find('\n', start);
        if (end == std::string::npos)
            end = errors.size();
        std::string line = errors.substr(start, end - start);
        const std::string::size_type first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos)
            lines.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
        start = end + 1;
    }
    if (lines.empty())
        return "not valid JSON";
    std::string place = lines[0];
    if (place.compare(0, 2, "* ") == 0)
        place = place.substr(2);
    for (const char* word : {"Line ", "Column "})
    {
        const std::string::size_type at = place.find(word);
        if (at != std::string::npos)
            place[at] = static_cast<char>(place[at] - 'A' + 'a');
    }
    return lines.size() > 1 ? place + ": " + lines[1] : place;
}

// The number decides, not the library's storage type: 3000000000 may be stored as a signed 64-bit
// integer and is still Unsigned here, while a small value stored as unsigned is Signed.
JsonKind GetJsonKind(const Json::Value& value)
{
    const Json::LargestUInt signedLimit = 2147483647u;
    switch (value.type())
    {
    case Json::nullValue:
        return JsonKind::Null;
    case Json::booleanValue:
        return JsonKind::Boolean;
    case Json::intValue:
        return value.asLargestInt() <= static_cast<Json::LargestInt>(signedLimit) ? JsonKind::Signed
                                                                                 : JsonKind::Unsigned;
    case Json::uintValue:
        return value.asLargestUInt() <= signedLimit ? JsonKind::Signed : JsonKind::Unsigned;
    case Json::realValue:
        return JsonKind::Real;
    case Json::stringValue:
        return JsonKind::String;
    case Json::arrayValue:
        return JsonKind::Array;
    case Json::objectValue:
        return JsonKind::Object;
    }
    return JsonKind::Null;
}

const char* JsonKindName(JsonKind kind)
{
    switch (kind)
    {
    case JsonKind::Null:
        return "null";
    case JsonKind::Boolean:
        return "boolean";
    case JsonKind::Signed:
        return "integer";
    case JsonKind::Unsigned:
        return "unsigned integer";
    case JsonKind::Real:
        return "real";
    case JsonKind::String:
        return "string";
    case JsonKind::Array:
        return "array";
    case JsonKind::Object:
        return "object";
    }
    return "unknown";
}

bool JsonTruth(const Json::Value& value)
{
    switch (value.type())
    {
    case Json::nullValue:
        return false;
    case Json::booleanValue:
        return value.asBool();
    case Json::intValue:
        return value.asLargestInt() != 0;
    case Json::uintValue:
        return value.asLargestUInt() != 0;
    // Negative zero is false as well; a NaN compares unequal to 0 and is true.
    case Json::realValue:
        return value.asDouble() != 0.0;
    case Json::stringValue:
    {
        // Comparing the two ends avoids copying the string, and a text that starts with a zero
        // byte still counts as non-empty.
        const char* begin = nullptr;
        const char* end = nullptr;
        return value.getString(&begin, &end) && begin != end;
    }
    case Json::arrayValue:
    case Json::objectValue:
        return value.size() != 0;
    }
    return false;
}

bool JsonIsNonEmpty(const Json::Value& value)
{
    return (value.isObject() || value.isArray()) && value.size() != 0;
}

// The result may point into object, so do not pass a temporary and keep the reference. The kind is
// checked first because the library's find() raises an error on values such as strings or numbers.
const Json::Value& JsonMember(const Json::Value& object, const std::string& name)
{
    if (!object.isObject())
        return NullValue();
    const Json::Value* member = object.find(name.data(), name.data() + name.size());
    return member ? *member : NullValue();
}

// A member holding null counts as present, which JsonMember alone cannot tell from a missing one.
bool JsonHasMember(const Json::Value& object, const std::string& name)
{
    return object.isObject() && object.find(name.data(), name.data() + name.size()) != nullptr;
}

std::vector<std::string> JsonMemberNames(const Json::Value& object)
{
    if (!object.isObject())
        return std::vector<std::string>();
    // The names are copies, so a caller may change the object while looping over them.
    return object.getMemberNames();
}

// Null passes without a debug line, since it simply means that nothing was given.
const Json::Value& JsonObjectOrNull(const Json::Value& value, const std::string& what)
{
    if (value.isObject() || value.isNull())
        return value;
    LogDebug("[ABC] Ignoring " + what + ": expected an object, found " + JsonKindName(GetJsonKind(value)));
    return NullValue();
}

// Each integer is checked in 64 bits before it is narrowed: 3000000000 is refused here but
// accepted by JsonToUInt32. Strings, arrays and objects have no integer reading, so "5" is refused
// too.
bool JsonToInt32(const Json::Value& value, int32_t& out)
{
    switch (value.type())
    {
    case Json::nullValue:
        out = 0;
        return true;
    case Json::booleanValue:
        out = value.asBool() ? 1 : 0;
        return true;
    case Json::intValue:
    {
        Json::LargestInt v = value.asLargestInt();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    case Json::uintValue:
    {
        Json::LargestUInt v = value.asLargestUInt();
        if (v > static_cast<Json::LargestUInt>(std::numeric_limits<int32_t>::max()))
            return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    case Json::realValue:
        return RealToInteger(value.asDouble(), out);
    default:
        return false;
    }
}

bool JsonToUInt32(const Json::Value& value, uint32_t& out)
{
    switch (value.type())
    {
    case Json::nullValue:
        out = 0;
        return true;
    case Json::booleanValue:
        out = value.asBool() ? 1u : 0u;
        return true;
    case Json::intValue:
    {
        Json::LargestInt v = value.asLargestInt();
        // The sign is tested before the cast, which would turn -1 into 4294967295.
        if (v < 0 || v > static_cast<Json::LargestInt>(std::numeric_limits<uint32_t>::max()))
            return false;
        out = static_cast<uint32_t>(v);
        return true;
    }
    case Json::uintValue:
    {
        Json::LargestUInt v = value.asLargestUInt();
        if (v > std::numeric_limits<uint32_t>::max())
            return false;
        out = static_cast<uint32_t>(v);
        return true;
    }
    case Json::realValue:
        return RealToInteger(value.asDouble(), out);
    default:
        return false;
    }
}

bool JsonToNumber(const Json::Value& value, double& out)
{
    switch (value.type())
    {
    case Json::nullValue:
        out = 0.0;
        return true;
    case Json::booleanValue:
        out = value.asBool() ? 1.0 : 0.0;
        return true;
    case Json::intValue:
        // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        out = static_cast<double>(value.asLargestInt());
        return true;
    case Json::uintValue:
        out = static_cast<double>(value.asLargestUInt());
        return true;
    case Json::realValue:
        out = value.asDouble();
        return true;
    default:
        return false;
    }
}

// Numbers are not turned into text: 5 returns false and leaves out as it was.
bool JsonToText(const Json::Value& value, std::string& out)
{
    switch (value.type())
    {
    case Json::nullValue:
        out.clear();
        return true;
    case Json::booleanValue:
        out = value.asBool() ? "true" : "false";
        return true;
    case Json::stringValue:
        out = value.asString();
        return true;
    default:
        return false;
    }
}

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif

// These texts go into cache keys, so a writer with another layout would change the keys of
// unchanged values.
std::string JsonStyledText(const Json::Value& value)
{
    Json::StyledWriter writer;
    return writer.write(value);
}

std::string JsonFastText(const Json::Value& value)
{
    Json::FastWriter writer;
    return writer.write(value);
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

} // namespace common
