/*
 * Runs three JSON merges over tables of text cases, where a row holds a base, what goes over it
 * and the expected outcome. The merges differ in what gives way: a key inside a shader's list, one
 * parameter of a key, or a member at whatever depth both sides hold objects. MergeAssignations
 * returns its result, while the other two change dst in place.
 */
#include "JsonUtils.h"
#include "MergeOverrides.h"

#include <gtest/gtest.h>

namespace
{

// EXPECT_TRUE lets a bad literal fail the test and still return a value; ASSERT_TRUE would not
// compile in a function that returns something.
Json::Value Parsed(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(ParseJson(text, value)) << text;
    return value;
}

// Compares through the compact text, which also shows member kinds (null vs []).
void ExpectJson(const Json::Value& actual, const std::string& expected)
{
    // The expected text is parsed and written again, so its spacing and member order do not count:
    // Json::Value keeps object members sorted by name. Order inside arrays does count, which the
    // rows about keys going first depend on.
    EXPECT_EQ(JsonFastText(actual), JsonFastText(Parsed(expected)));
}

struct MergeCase
{
    const char* name;
    const char* dst; // base for assignations
    const char* src; // over for assignations
    const char* result;
};

// A key in over leaves all base shaders that list it. With k and /a under A, k under C, and over
// giving k to B, A keeps /a, B gets k and C has nothing left and becomes null. An empty list that
// over brings for a shader the base lacks stays [] instead.
const MergeCase kAssignationCases[] = {
    {"key moves to over's shader", R"({"A": ["/r/x", "/r/y"]})", R"({"B": ["/r/x"]})",
     R"({"A": ["/r/y"], "B": ["/r/x"]})"},
    {"same shader: over's keys first", R"({"A": ["/r/x"]})", R"({"A": ["/r/z"]})", R"({"A": ["/r/z", "/r/x"]})"},
    {"same shader and key: listed once", R"({"A": ["/r/x", "/r/y"]})", R"({"A": ["/r/x"]})",
     R"({"A": ["/r/x", "/r/y"]})"},
    {"emptied base shader keeps a null member", R"({"A": ["/r/x"]})", R"({"B": ["/r/x"]})",
     R"({"A": null, "B": ["/r/x"]})"},
    {"over key moves from every base shader", R"({"A": ["k", "/a"], "C": ["k"]})", R"({"B": ["k"]})",
     R"({"A": ["/a"], "B": ["k"], "C": null})"},
    {"over with empty list copies it", R"({})", R"({"A": []})", R"({"A": []})"},
    {"over with empty list on a base shader", R"({"A": ["/a"]})", R"({"A": []})", R"({"A": ["/a"]})"},
    {"empty over keeps base", R"({"A": ["/a", "b"]})", R"({})", R"({"A": ["/a", "b"]})"},
    {"null base", R"(null)", R"({"A": ["/a"]})", R"({"A": ["/a"]})"},
    {"both null", R"(null)", R"(null)", R"({})"},
    // Parts of unexpected kinds are left out instead of throwing.
    {"over that is no object", R"({"A": ["/a"]})", R"(["/a"])", R"({"A": ["/a"]})"},
    {"base that is no object", R"("A")", R"({"A": ["/a"]})", R"({"A": ["/a"]})"},
    {"list that is no array", R"({"A": "/a", "B": ["/b"]})", R"({"C": 5})", R"({"A": null, "B": ["/b"], "C": null})"},
    {"keys that are no strings", R"({"A": [1, "/a", null]})", R"({"B": [{"x": 1}, "/b", ["/a"]]})",
     R"({"A": ["/a"], "B": ["/b"]})"},
};

TEST(MergeAssignations, OverWinsAndBaseKeepsTheRest)
{
    for (const MergeCase& c : kAssignationCases)
    {
        SCOPED_TRACE(c.name);
        ExpectJson(MergeAssignations(Parsed(c.dst), Parsed(c.src)), c.result);
    }
}

// Merging stops at the parameter: x holding {"deep": 1} is replaced by [2], not combined with it.
// A key with an empty object creates no entry, so a null dst stays null.
const MergeCase kAttributeCases[] = {
    {"adds keys and parameters", R"({"/a": {"x": 1}})", R"({"/a": {"y": 2}, "b": {"z": true}})",
     R"({"/a": {"x": 1, "y": 2}, "b": {"z": true}})"},
    {"replaces parameters whole", R"({"/a": {"x": {"deep": 1}}})", R"({"/a": {"x": [2]}})", R"({"/a": {"x": [2]}})"},
    {"key without parameters adds nothing", R"({"/a": {"x": 1}})", R"({"/b": {}})", R"({"/a": {"x": 1}})"},
    {"into null", R"(null)", R"({"/a": {"x": 1}})", R"({"/a": {"x": 1}})"},
    {"nothing into null stays null", R"(null)", R"({"/b": {}})", R"(null)"},
    {"src null", R"({"/a": {"x": 1}})", R"(null)", R"({"/a": {"x": 1}})"},
    {"entry that is no object is skipped", R"({"/a": {"x": 1}})", R"({"/a": 3, "/b": {"y": 2}})",
     R"({"/a": {"x": 1}, "/b": {"y": 2}})"},
    {"src that is no object", R"({"/a": {"x": 1}})", R"([{"/a": {"x": 2}}])", R"({"/a": {"x": 1}})"},
    {"dst entry that is no object is replaced", R"({"/a": "old"})", R"({"/a": {"x": 1}})", R"({"/a": {"x": 1}})"},
    {"dst that is no object is replaced", R"([1])", R"({"/a": {"x": 1}})", R"({"/a": {"x": 1}})"},
};

TEST(MergeAttributeOverrides, SetsEachParameterOfEachKey)
{
    for (const MergeCase& c : kAttributeCases)
    {
        SCOPED_TRACE(c.name);
        Json::Value dst = Parsed(c.dst);
        MergeAttributeOverrides(dst, Parsed(c.src));
        ExpectJson(dst, c.result);
    }
}

// Lists are replaced whole here: /a and /b under A give way to /c, where MergeAssignations puts
// over's keys in front and keeps the rest. A null source replaces a scalar but leaves an object as
// it was. A dst of [1] stays too, while MergeAttributeOverrides replaces such a root.
const MergeCase kRecursiveCases[] = {
    {"adds a shader the first lacks", R"({"shaders": {"A": ["/a"]}})", R"({"shaders": {"B": ["/b"]}})",
     R"({"shaders": {"A": ["/a"], "B": ["/b"]}})"},
    {"replaces a shared shader's whole list", R"({"shaders": {"A": ["/a", "/b"]}})", R"({"shaders": {"A": ["/c"]}})",
     R"({"shaders": {"A": ["/c"]}})"},
    {"merges nested objects", R"({"attributes": {"/a": {"x": 1, "y": 1}}})", R"({"attributes": {"/a": {"y": 2}}})",
     R"({"attributes": {"/a": {"x": 1, "y": 2}}})"},
    {"scalar replaces an object", R"({"layers": {"L": {}}})", R"({"layers": 5})", R"({"layers": 5})"},
    {"object replaces a scalar", R"({"namespace": "ns"})", R"({"namespace": {"a": 1}})", R"({"namespace": {"a": 1}})"},
    {"null replaces a scalar", R"({"namespace": "ns"})", R"({"namespace": null})", R"({"namespace": null})"},
    {"null leaves an object alone", R"({"shaders": {"A": []}})", R"({"shaders": null})", R"({"shaders": {"A": []}})"},
    {"null or empty object leaves a null member", R"({})", R"({"a": null, "b": {}})", R"({"a": null, "b": null})"},
    {"empty object into an object", R"({"b": {"x": 1}})", R"({"b": {}})", R"({"b": {"x": 1}})"},
    {"into a null document", R"(null)", R"({"a": {"b": 1}})", R"({"a": {"b": 1}})"},
    {"src that is no object", R"({"a": 1})", R"([1, 2])", R"({"a": 1})"},
    {"dst that is no object", R"([1])", R"({"a": 1})", R"([1])"},
};

TEST(MergeJsonRecursive, SecondDocumentAddsReplacesAndMerges)
{
    for (const MergeCase& c : kRecursiveCases)
    {
        SCOPED_TRACE(c.name);
        Json::Value dst = Parsed(c.dst);
        const Json::Value src = Parsed(c.src);
        // Taken before the merge, so that a change to the source would show in the last check.
        const std::string srcBefore = JsonFastText(src);
        MergeJsonRecursive(dst, src);
        ExpectJson(dst, c.result);
        EXPECT_EQ(JsonFastText(src), srcBefore);
    }
}

// Both sides share a, b and c, so the merge has to descend through all three before d and e can
// stand side by side. If dst shared storage with src, the later append would turn its e into [2,
// 3].
TEST(MergeJsonRecursive, MergesDeepDocumentsWithoutSharingThem)
{
    Json::Value dst = Parsed(R"({"a": {"b": {"c": {"d": [1]}}}})");
    Json::Value src = Parsed(R"({"a": {"b": {"c": {"e": [2]}}}})");
    MergeJsonRecursive(dst, src);
    src["a"]["b"]["c"]["e"].append(3); // dst holds its own copy
    ExpectJson(dst, R"({"a": {"b": {"c": {"d": [1], "e": [2]}}}})");
}

} // namespace
