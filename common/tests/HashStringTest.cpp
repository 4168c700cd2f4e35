#include "HashString.h"

#include <gtest/gtest.h>

namespace
{

struct HashCase
{
    std::string text;
    uint64_t hash;
    const char* decimal;
    const char* hex;
};

// Values worked out from the definition; "null\n" already wraps modulo 2^64,
// and the single high and zero bytes check that bytes are taken as unsigned.
const HashCase kHashCases[] = {
    {"", 2166136261ull, "2166136261", "811c9dc5"},
    {"a", 2166136261ull * 127 + 97, "275099305244", "400d32451c"},
    {"abc", 4437076694293021ull, "4437076694293021", "fc37f6c345a1d"},
    {"null\n", 16225377784544439358ull, "16225377784544439358", "e12c1f211a492c3e"},
    {std::string("\xff", 1), 2166136261ull * 127 + 255, "275099305402", "400d3245ba"},
    {std::string("\0", 1), 2166136261ull * 127, "275099305147", "400d3244bb"},
};

TEST(HashString, MatchesDefinitionAndFormats)
{
    for (const HashCase& c : kHashCases)
    {
        SCOPED_TRACE(c.decimal);
        EXPECT_EQ(HashString(c.text), c.hash);
        EXPECT_EQ(HashStringDecimal(c.text), c.decimal);
        EXPECT_EQ(HashStringHex(c.text), c.hex);
    }
}

} // namespace
