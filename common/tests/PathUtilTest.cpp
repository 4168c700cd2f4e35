#include "DebugLog.h"
#include "PathUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

typedef std::vector<std::string> Tokens;

struct TokenizeCase
{
    const char* path;
    Tokens tokens;
};

const TokenizeCase kTokenizeCases[] = {
    {"", {}},
    {"/", {}},
    {"///", {}},
    {"//root///a/", {"root", "a"}},
    {"/root/char/body", {"root", "char", "body"}},
    {"root", {"root"}},
    {"/a b/./../c", {"a b", ".", "..", "c"}},
    {"|a|b", {"|a|b"}},
};

TEST(TokenizePath, AppendsNonEmptySegments)
{
    for (const TokenizeCase& c : kTokenizeCases)
    {
        SCOPED_TRACE(c.path);
        // The list starts with an entry to show that the function appends and does not clear its
        // output.
        Tokens tokens = {"kept"};
        TokenizePath(c.path, &tokens);
        Tokens expected = {"kept"};
        expected.insert(expected.end(), c.tokens.begin(), c.tokens.end());
        EXPECT_EQ(tokens, expected);
    }
}

TEST(TokenizePipePath, SplitsMayaPathsOnPipes)
{
    Tokens tokens;
    TokenizePipePath("|group||mesh|", &tokens);
    EXPECT_EQ(tokens, (Tokens{"group", "mesh"}));
    tokens.clear();
    TokenizePipePath("/root/a", &tokens);
    EXPECT_EQ(tokens, (Tokens{"/root/a"}));
}

struct ContainsCase
{
    const char* path;
    const char* prefix;
    bool contains;
};

// Paths are compared segment by segment, so /root/ab is not inside /root/a although the text
// starts that way. Extra slashes do not count: /a//b/c lies in a/b/. A prefix without segments
// contains any path, even an empty one.
const ContainsCase kContainsCases[] = {
    {"/root/a/b", "/root/a", true},
    {"/root/a", "/root/a", true},
    {"/root/ab", "/root/a", false},
    {"/root", "/root/a", false},
    {"/root/a", "/", true},
    {"/root/a", "", true},
    {"", "//", true},
    {"", "/a", false},
    {"/root/a", "root/a/", true},
    {"/a//b/c", "a/b/", true},
    {"/a/bc", "/a/b", false},
    {"/A/b", "/a", false},
    {"/root/a", "/root/a/", true},
    {"/x/root/a", "/root", false},
};

TEST(PathContainsPath, ComparesWholeLeadingSegments)
{
    for (const ContainsCase& c : kContainsCases)
    {
        SCOPED_TRACE(std::string(c.path) + " in " + c.prefix);
        EXPECT_EQ(PathContainsPath(c.path, c.prefix), c.contains);
    }
}

// GlobToRegex ends its result with this tail, kept apart so that the rows show just the translated
// pattern.
const std::string kSuffix = "\\Z(?ms)";

struct GlobCase
{
    const char* pattern;
    std::string regex; // without the suffix
};

// A closing bracket right after "[" or "[!" is a member of the set, so "[]]" is a set holding "]".
// By the same rule "[]" never closes and becomes two escaped literals. Bytes of a multibyte
// character are escaped one at a time.
const GlobCase kGlobCases[] = {
    {"", ""},
    {"*_GEO", ".*\\_GEO"},
    {"body.001", "body\\.001"},
    {"a?[!x]*", "a.[^x].*"},
    {"[!ab]x", "[^ab]x"},
    {"[]]", "[]]"},
    {"[!]]", "[^]]"},
    {"[^a]", "[\\^a]"},
    {"[abc", "\\[abc"},
    {"[]", "\\[\\]"},
    {"[!]", "\\[\\!\\]"},
    {"a-b", "a\\-b"},
    {"[a\\b]", "[a\\\\b]"},
    {"x[0-9]", "x[0-9]"},
    {"a b$", "a\\ b\\$"},
    {"\xc3\xa9", "\\\xc3\\\xa9"},
};

TEST(GlobToRegex, TranslatesLikeShellWildcards)
{
    for (const GlobCase& c : kGlobCases)
    {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(GlobToRegex(c.pattern), c.regex + kSuffix);
    }
}

struct ReplaceCase
{
    const char* text;
    const char* from;
    const char* to;
    const char* result;
};

// A single pass explains the counts: "aaa" with a replaced by aa gives six letters, and "xxxx"
// with xx replaced by x stops at "xx". A null or empty search text changes nothing, and a null
// replacement deletes.
const ReplaceCase kReplaceCases[] = {
    {"C:\\tex\\a.tx", "\\", "/", "C:/tex/a.tx"},
    {"a\\b", "\\", "\\\\", "a\\\\b"},
    {"aaa", "a", "aa", "aaaaaa"},
    {"abab", "ab", "", ""},
    {"abc", "x", "y", "abc"},
    {"", "a", "b", ""},
    {"abc", "", "x", "abc"},
    {"abc", nullptr, "x", "abc"},
    {"abc", "b", nullptr, "ac"},
    {"xxxx", "xx", "x", "xx"},
};

TEST(ReplaceAll, NeverSearchesInsertedText)
{
    for (const ReplaceCase& c : kReplaceCases)
    {
        // The null row needs this guard, since a std::string cannot be built from a null pointer.
        SCOPED_TRACE(std::string(c.text) + " / " + (c.from ? c.from : "(null)"));
        EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.result);
    }
}

struct MatchCase
{
    const char* text;
    const char* pattern;
    bool matches;
};

// A match may begin anywhere but must reach the end: "body" fits /a/nobody but not /a/body_GEO,
// while "root*" fits because the star takes the rest. One final newline in the text is tolerated.
// An empty pattern matches at the very end, so it fits any text.
const MatchCase kMatchCases[] = {
    {"/root/body_GEO", "*GEO", true},
    {"/root/body_GEO", "root*", true},
    {"/root/body_GEO", "GEO_*", false},
    {"/root/body_GEO", "body*", true},
    {"/root/nobody_GEO", "body*", true},
    {"/a/body", "body", true},
    {"/a/nobody", "body", true},
    {"/a/body_GEO", "body", false},
    {"/a/x1", "x[0-9]", true},
    {"/a/xa", "x[0-9]", false},
    {"/a/xa", "x[!0-9]", true},
    {"/root/char/body", "char*body", true},
    {"anything", "*", true},
    {"", "*", true},
    {"anything", "", true},
    {"", "", true},
    {"x", "?", true},
    {"", "?", false},
    {"/a/body\n", "body", true},
    {"/a/b.c", "b.c", true},
    {"/a/bxc", "b.c", false},
    {"/a/^a", "[^a]", true},
    {"/a/b", "[^a]", false},
    {"/a/]", "[]]", true},
    {"/a/[abc", "[abc", true},
    {"/a/\xc3\xa9t\xc3\xa9", "\xc3\xa9*", true},
    {"/a/BODY", "body", false},
    {"/a/a\\b", "a\\b", true},
    {"/a/ab", "a\\b", false},
};

TEST(MatchPattern, MatchesATrailingPartOfTheText)
{
    for (const MatchCase& c : kMatchCases)
    {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
        EXPECT_EQ(MatchPattern(c.text, c.pattern), c.matches);
    }
}

std::vector<std::string> g_lines;
std::mutex g_linesMutex;

void CollectLine(const char* message)
{
    std::lock_guard<std::mutex> lock(g_linesMutex);
    g_lines.push_back(message);
}

TEST(MatchPattern, InvalidExpressionMatchesNothingAndIsReportedOnce)
{
    common::SetDebugLog(&CollectLine);
    g_lines.clear();
    // The range z-a runs backwards and cannot compile. Two patterns tried three times each make
    // six calls but must give two lines.
    for (const char* pattern : {"[z-a]", "x[z-a]*"})
    {
        SCOPED_TRACE(pattern);
        EXPECT_FALSE(MatchPattern("/root/z", pattern));
        EXPECT_FALSE(MatchPattern("/root/x", pattern));
        EXPECT_FALSE(MatchPattern("", pattern));
    }
    common::SetDebugLog(nullptr);
    ASSERT_EQ(g_lines.size(), 2u);
    EXPECT_NE(g_lines[0].find("[z-a]"), std::string::npos);
    // Valid patterns still work after the failures.
    EXPECT_TRUE(MatchPattern("/root/z", "z"));
}

TEST(MatchPattern, GivesTheSameAnswersFromManyThreads)
{
    // Threads race to compile the same and different patterns into the shared cache.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        // The loop variable is captured by value, since it changes while the threads run.
        threads.emplace_back([&wrong, t] {
            for (int round = 0; round < 200; ++round)
            {
                for (const MatchCase& c : kMatchCases)
                {
                    if (MatchPattern(c.text, c.pattern) != c.matches)
                        ++wrong;
                }
                // A thread cycles through 17 patterns of its own in 200 rounds, so each is met
                // first as new and later as already used. In thread 3, round 20 gives
                // "thread3_3*", the same as round 3.
                const std::string own = "thread" + std::to_string(t) + "_" + std::to_string(round % 17) + "*";
                if (!MatchPattern("/x/thread" + std::to_string(t) + "_" + std::to_string(round % 17) + "_GEO", own))
                    ++wrong;
                // Looks for wrong matches as well, with the invalid pattern tried from all threads
                // at once.
                if (MatchPattern("/x/other", own) || MatchPattern("/x/z", "[z-a]"))
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// Override keys are matched against every object in turn, so each pattern is
// used once per object. The number of compilations must follow the number of
// distinct keys, not keys times objects, also past the old emptying point.
TEST(MatchPattern, CompilesEachKeyOnceHoweverManyObjects)
{
    const int objects = 40;
    for (int keys : {1000, 5000, 10000})
    {
        SCOPED_TRACE(keys);
        const std::string tag = "lin" + std::to_string(keys) + "_";
        const std::size_t before = PatternCompilations();
        for (int object = 0; object < objects; ++object)
            for (int k = 0; k < keys; ++k)
                MatchPattern("/root/obj" + std::to_string(object), "*" + tag + std::to_string(k));
        EXPECT_EQ(PatternCompilations() - before, static_cast<std::size_t>(keys));
        EXPECT_LE(PatternCacheSize(), kPatternCacheCapacity);
    }
}

// A full cache drops its least recently used patterns a few at a time: the
// patterns still in use survive any flood of new ones.
TEST(MatchPattern, FullCacheDropsTheLeastRecentlyUsed)
{
    SetPatternCacheCapacity(256);
    const std::vector<std::string> hot = {"*hot_a", "hot_b*", "[hH]ot_c"};
    const std::size_t before = PatternCompilations();
    for (int flood = 0; flood < 4000; ++flood)
    {
        for (const std::string& pattern : hot)
            MatchPattern("/x/hot_a", pattern);
        MatchPattern("/x/y", "flood_" + std::to_string(flood) + "*");
        ASSERT_LE(PatternCacheSize(), 256u);
    }
    // Every flood pattern once, the hot ones once.
    EXPECT_EQ(PatternCompilations() - before, 4000u + hot.size());
    // The cache was not emptied either: it stays near its capacity.
    EXPECT_GE(PatternCacheSize(), 256u - 256u / 16);
    SetPatternCacheCapacity(kPatternCacheCapacity);
}

} // namespace
