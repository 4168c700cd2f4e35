/*
 * Checks how ParsePathRemapping turns JSON text into pairs of source and target, through its
 * return value, the resulting table and the lines it logs.
 */
#include "DebugLog.h"
#include "PathRemapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<std::string> g_lines;

// The log hook is a plain function pointer and cannot carry state, hence the global list.
void CollectLine(const char* message)
{
    g_lines.push_back(message);
}

struct RemapCase
{
    const char* name;
    const char* text;
    // Tells whether the text was valid JSON, not whether pairs were found: ["a", "b"] gives true
    // and an empty table.
    bool parses;
    PathRemappingTable table;
};

const RemapCase kRemapCases[] = {
    {"pairs ascend by source", R"({"z:/": "/z/", "C:/tex": "/mnt/tex"})", true,
     {{"C:/tex", "/mnt/tex"}, {"z:/", "/z/"}}},
    {"comments are allowed", "// studio\n{\"a\": \"b\"} /* end */", true, {{"a", "b"}}},
    {"empty source skipped", R"({"": "/x", "a": "b"})", true, {{"a", "b"}}},
    {"values that are no strings skipped", R"({"a": 1, "b": null, "c": ["d"], "e": "f"})", true, {{"e", "f"}}},
    {"empty target kept", R"({"a": ""})", true, {{"a", ""}}},
    {"root that is no object", R"(["a", "b"])", true, {}},
    {"text that does not parse", R"({"a": "b")", false, {}},
    {"valid start with trailing text", R"({"a": "b"} junk)", false, {}},
    {"empty text", "", false, {}},
};

TEST(ParsePathRemapping, TakesStringPairsWithASource)
{
    for (const RemapCase& c : kRemapCases)
    {
        SCOPED_TRACE(c.name);
        PathRemappingTable table;
        EXPECT_EQ(ParsePathRemapping(c.text, table), c.parses);
        EXPECT_EQ(table, c.table);
    }
    PathRemappingTable table;
    EXPECT_FALSE(ParsePathRemapping(nullptr, table));
    EXPECT_TRUE(table.empty());
}

TEST(ParsePathRemapping, LogsEachPairTaken)
{
    common::SetDebugLog(&CollectLine);
    g_lines.clear();
    PathRemappingTable table;
    ParsePathRemapping(R"({"b": "c", "a": "d", "x": 2})", table);
    // Unhooked before the assertions, because a failing ASSERT_GE returns at once and would leave
    // the collector installed.
    common::SetDebugLog(nullptr);
    ASSERT_GE(g_lines.size(), 3u);
    EXPECT_EQ(g_lines[0], "Remapping a to d");
    EXPECT_EQ(g_lines[1], "Remapping b to c");
    // The pairs are logged in ascending order of source, so the skipped number under x comes
    // third.
    EXPECT_NE(g_lines[2].find("x"), std::string::npos);
}

} // namespace
