/*
 * Checks how JSON text is parsed, sorted into kinds, read leniently as truth values, numbers or
 * text, and written back. Most tests walk a table whose rows pair a JSON text with the expected
 * results, and name the row through SCOPED_TRACE when a check fails. Tests of the readers get
 * their values through Parsed, so they also depend on ParseJson working. The one piece of shared
 * state is the list of captured debug lines, which is filled only while a test has the collector
 * installed.
 */
#include "DebugLog.h"
#include "JsonUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <mutex>
#include <vector>

namespace
{

std::vector<std::string> g_lines;
std::mutex g_linesMutex;

// Copies the message into a string, so the caller's buffer need not outlive the call.
void CollectLine(const char* message)
{
    std::lock_guard<std::mutex> lock(g_linesMutex);
    g_lines.push_back(message);
}

// A text that does not parse is recorded as a failure but does not stop the test; the caller then
// goes on with whatever ParseJson left in the value.
Json::Value Parsed(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(ParseJson(text, value)) << text;
    return value;
}

struct ParseCase
{
    const char* text;
    bool parses;
    JsonKind kind; // of the root when it parses
};

// Comments are accepted before, inside and after the value, and a leading UTF-8 byte order mark is
// skipped, while trailing commas and single quotes are refused. Refused rows must carry Null,
// because the test compares the kind for them as well.
const ParseCase kParseCases[] = {
    {"{\"a\": 1}", true, JsonKind::Object},
    {"[1, 2]", true, JsonKind::Array},
    {"42", true, JsonKind::Signed},
    {"true", true, JsonKind::Boolean},
    {"null", true, JsonKind::Null},
    {"\"text\"", true, JsonKind::String},
    {"  {\"a\": 1}  \n", true, JsonKind::Object},
    {"// leading comment\n{\"a\": /* inside */ 1}", true, JsonKind::Object},
    {"{\"a\": 1} // trailing comment", true, JsonKind::Object},
    {"{\"a\": 1} /* trailing block */ \n", true, JsonKind::Object},
    // Whole-text parsing: a valid start followed by other text is no JSON.
    {"1st floor", false, JsonKind::Null},
    {"true story", false, JsonKind::Null},
    {"{\"a\": 1} x", false, JsonKind::Null},
    {"[1] [2]", false, JsonKind::Null},
    {"", false, JsonKind::Null},
    {"   ", false, JsonKind::Null},
    {"{\"a\": }", false, JsonKind::Null},
    {"{'a': 1}", false, JsonKind::Null},
    {"[1, 2", false, JsonKind::Null},
    {"[1, 2,]", false, JsonKind::Null},
    {"{\"a\": 1,}", false, JsonKind::Null},
    {"\xef\xbb\xbf{\"a\": 1}", true, JsonKind::Object},
    {"hero, metal", false, JsonKind::Null},
};

TEST(ParseJson, AcceptsOnlyWholeTexts)
{
    for (const ParseCase& c : kParseCases)
    {
        SCOPED_TRACE(c.text);
        Json::Value root(Json::arrayValue);
        root.append(7); // left-overs from an earlier use must not survive a failure
        std::string errors;
        EXPECT_EQ(ParseJson(c.text, root, false, &errors), c.parses);
        EXPECT_EQ(GetJsonKind(root), c.kind);
        EXPECT_EQ(errors.empty(), c.parses);
    }
}

TEST(ParseJson, SurvivesNestingTooDeepToRead)
{
    Json::Value root;
    // The first text is never closed, so it is invalid at any depth. The 5000 balanced pairs below
    // are well formed and can be refused only for their nesting.
    EXPECT_FALSE(ParseJson(std::string(100000, '['), root));
    EXPECT_TRUE(root.isNull());
    EXPECT_FALSE(ParseJson(std::string(5000, '[') + std::string(5000, ']'), root));
}

TEST(ParseJson, KeepsCommentsOnlyWhenAsked)
{
    const std::string text = "{\n// about a\n\"a\": 1\n}";
    Json::Value kept;
    Json::Value dropped;
    ASSERT_TRUE(ParseJson(text, kept, true));
    ASSERT_TRUE(ParseJson(text, dropped, false));
    // The styled writer puts out the comments stored in a value, so its text shows whether parsing
    // kept them.
    EXPECT_NE(JsonStyledText(kept).find("about a"), std::string::npos);
    EXPECT_EQ(JsonStyledText(dropped).find("about a"), std::string::npos);
}

struct KindCase
{
    const char* text;
    JsonKind kind;
};

// Integers split by how they are written, as the override readers rely on.
const KindCase kKindCases[] = {
    {"0", JsonKind::Signed},
    {"-0", JsonKind::Signed},
    {"-1", JsonKind::Signed},
    {"2147483647", JsonKind::Signed},
    {"2147483648", JsonKind::Unsigned},
    {"4294967296", JsonKind::Unsigned},
    {"9223372036854775808", JsonKind::Unsigned},
    {"18446744073709551615", JsonKind::Unsigned},
    {"18446744073709551616", JsonKind::Real},
    {"-2147483649", JsonKind::Signed},
    {"-9223372036854775808", JsonKind::Signed},
    {"-9223372036854775809", JsonKind::Real},
    {"1.0", JsonKind::Real},
    {"1e3", JsonKind::Real},
    {"1E+3", JsonKind::Real},
    {"-2.5e-1", JsonKind::Real},
    {"false", JsonKind::Boolean},
    {"\"1\"", JsonKind::String},
    {"[]", JsonKind::Array},
    {"{}", JsonKind::Object},
};

// The split goes by range: whole numbers from -2^63 to 2147483647 are Signed, from 2147483648 to
// 2^64 - 1 Unsigned, and beyond either end Real. A fraction or an exponent makes a number Real
// even when its value is whole, as with 1.0 and 1e3.
TEST(GetJsonKind, TellsIntegerKindsByWriting)
{
    for (const KindCase& c : kKindCases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetJsonKind(Parsed(c.text)), c.kind);
    }
    // Values built in code follow the same split.
    EXPECT_EQ(GetJsonKind(Json::Value(Json::UInt(5))), JsonKind::Signed);
    // The value decides, not the C++ type it was stored with: a signed 3000000000 lies above
    // 2147483647 and counts as Unsigned, just as the unsigned 5 above counts as Signed.
    EXPECT_EQ(GetJsonKind(Json::Value(Json::Int64(3000000000LL))), JsonKind::Unsigned);
}

struct TruthCase
{
    const char* text;
    bool truth;
};

// Null, zero in any spelling and empty strings, arrays and objects are false. Strings go by
// length, so "0" and "false" are true, and containers go by size, so [0] and {"a": null} are true
// whatever they hold.
const TruthCase kTruthCases[] = {
    {"null", false}, {"false", false}, {"true", true},      {"0", false},       {"0.0", false},
    {"-0.0", false}, {"1", true},      {"-1", true},        {"0.5", true},      {"4294967296", true},
    {"\"\"", false}, {"\"0\"", true},  {"\"false\"", true}, {"[]", false},      {"[0]", true},
    {"{}", false},   {"{\"a\": null}", true},
};

TEST(JsonTruth, FollowsTheTruthRuleForEveryKind)
{
    for (const TruthCase& c : kTruthCases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonTruth(Parsed(c.text)), c.truth);
    }
}

TEST(JsonMember, NeverThrowsOnValuesOfOtherKinds)
{
    // The empty key is an ordinary member here and must be found like any other.
    const Json::Value object = Parsed("{\"a\": {\"b\": 2}, \"\": 3}");
    EXPECT_EQ(JsonMember(JsonMember(object, "a"), "b").asInt(), 2);
    EXPECT_EQ(JsonMember(object, "").asInt(), 3);
    EXPECT_TRUE(JsonMember(object, "missing").isNull());
    EXPECT_TRUE(JsonHasMember(object, "a"));
    EXPECT_FALSE(JsonHasMember(object, "b"));
    // JsonCpp's own lookup by name raises an error on kinds other than object and null, so each of
    // these must come back as a plain "not there" instead.
    for (const char* text : {"[1, 2]", "\"a\"", "12", "true", "null", "1.5"})
    {
        SCOPED_TRACE(text);
        const Json::Value other = Parsed(text);
        EXPECT_TRUE(JsonMember(other, "a").isNull());
        EXPECT_FALSE(JsonHasMember(other, "a"));
        EXPECT_TRUE(JsonMemberNames(other).empty());
    }
}

TEST(JsonMemberNames, AscendByBytes)
{
    // Bytes compare as unsigned: "*" is 0x2a, "/" 0x2f, "B" 0x42, "b" 0x62, and the accented
    // letter starts with 0xc3. Signed comparison would put that last name first.
    const std::vector<std::string> expected = {"*", "/a", "B", "b", "\xc3\xa9"};
    EXPECT_EQ(JsonMemberNames(Parsed("{\"b\": 1, \"\xc3\xa9\": 1, \"/a\": 1, \"*\": 1, \"B\": 1}")), expected);
}

TEST(JsonObjectOrNull, TreatsOtherKindsAsAbsentWithADebugLine)
{
    common::SetDebugLog(&CollectLine);
    g_lines.clear();
    const Json::Value object = Parsed("{\"a\": 1}");
    // Comparing addresses proves that an object is handed back by reference and not copied.
    EXPECT_EQ(&JsonObjectOrNull(object, "the document"), &object);
    EXPECT_TRUE(JsonObjectOrNull(Json::Value(), "the document").isNull());
    // Null counts as plainly absent, so neither call so far may log; only a value of another kind,
    // such as the array below, is worth a line.
    EXPECT_TRUE(g_lines.empty());
    EXPECT_TRUE(JsonObjectOrNull(Parsed("[1]"), "the document").isNull());
    // The collector is removed before the ASSERT, which leaves the test at once on failure and
    // would otherwise keep it installed for later tests. The ASSERT itself guards the access to
    // g_lines[0].
    common::SetDebugLog(nullptr);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_NE(g_lines[0].find("the document"), std::string::npos);
    EXPECT_NE(g_lines[0].find("array"), std::string::npos);
}

// The numbers count only where their flag is true; for a refused reading the test expects the
// output to be untouched.
struct IntCase
{
    const char* text;
    bool hasInt32;
    int32_t int32;
    bool hasUInt32;
    uint32_t uint32;
};

// Reals are cut toward zero before they are stored: 2.9 gives 2 for both types, while -2.9 gives
// -2 and so fits only the signed one. Null reads as 0 and booleans as 0 or 1, but a string is
// refused even when it spells a number.
const IntCase kIntCases[] = {
    {"null", true, 0, true, 0},
    {"true", true, 1, true, 1},
    {"false", true, 0, true, 0},
    {"-7", true, -7, false, 0},
    {"2147483647", true, 2147483647, true, 2147483647u},
    {"2147483648", false, 0, true, 2147483648u},
    {"4294967295", false, 0, true, 4294967295u},
    {"4294967296", false, 0, false, 0},
    {"-2147483648", true, std::numeric_limits<int32_t>::min(), false, 0},
    {"-2147483649", false, 0, false, 0},
    {"2.9", true, 2, true, 2},
    {"-2.9", true, -2, false, 0},
    {"1e10", false, 0, false, 0},
    {"\"5\"", false, 0, false, 0},
    {"[5]", false, 0, false, 0},
    {"{}", false, 0, false, 0},
};

TEST(JsonToInteger, ReadsOnlyValuesInsideTheRange)
{
    for (const IntCase& c : kIntCases)
    {
        SCOPED_TRACE(c.text);
        const Json::Value value = Parsed(c.text);
        // No row expects 99, so finding it afterwards means that the reader wrote nothing.
        int32_t i = 99;
        uint32_t u = 99;
        EXPECT_EQ(JsonToInt32(value, i), c.hasInt32);
        EXPECT_EQ(i, c.hasInt32 ? c.int32 : 99);
        EXPECT_EQ(JsonToUInt32(value, u), c.hasUInt32);
        EXPECT_EQ(u, c.hasUInt32 ? c.uint32 : 99u);
    }
}

struct ReadingCase
{
    const char* text;
    bool hasNumber;
    double number;
    bool hasText;
    const char* textValue;
};

// Null and booleans can be read both ways, but numbers give no text and strings give no number.
// The largest 64-bit integer has no exact double, so both sides of that comparison are rounded to
// 2^64.
const ReadingCase kReadingCases[] = {
    {"null", true, 0.0, true, ""},
    {"true", true, 1.0, true, "true"},
    {"false", true, 0.0, true, "false"},
    {"3", true, 3.0, false, ""},
    {"18446744073709551615", true, 18446744073709551615.0, false, ""},
    {"0.25", true, 0.25, false, ""},
    {"\"P\"", false, 0.0, true, "P"},
    {"\"\"", false, 0.0, true, ""},
    {"[1]", false, 0.0, false, ""},
    {"{\"a\": 1}", false, 0.0, false, ""},
};

TEST(JsonToNumberAndText, ReadTheLenientKindsAndRefuseTheRest)
{
    for (const ReadingCase& c : kReadingCases)
    {
        SCOPED_TRACE(c.text);
        const Json::Value value = Parsed(c.text);
        // Neither starting value occurs as an expected result, so a refused reading that still
        // wrote its output would show.
        double number = -1.0;
        std::string text = "unchanged";
        EXPECT_EQ(JsonToNumber(value, number), c.hasNumber);
        EXPECT_EQ(number, c.hasNumber ? c.number : -1.0);
        EXPECT_EQ(JsonToText(value, text), c.hasText);
        EXPECT_EQ(text, c.hasText ? c.textValue : "unchanged");
    }
}

TEST(JsonWriters, WriteTheKeyTexts)
{
    EXPECT_EQ(JsonStyledText(Json::Value()), "null\n");
    EXPECT_EQ(JsonFastText(Json::Value()), "null\n");
    // Members come out sorted by name, "a" before "mode" although the input has them the other way
    // round, so the order of writing does not change the text. The fast form has no spaces but
    // still ends with a newline.
    EXPECT_EQ(JsonFastText(Parsed("{\"mode\": \"ribbon\", \"a\": [1, true]}")), "{\"a\":[1,true],\"mode\":\"ribbon\"}\n");
}

} // namespace
