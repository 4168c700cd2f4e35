// The reference-scene recipe, built against this library, must write
// archives that list exactly like the stored ones (the
// "_ai_AlembicVersion" text, which names the writing library, aside).
#include <TestFolder.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A file that cannot be opened yields an empty vector and no error, so callers must check for that
// themselves.
std::vector<std::string> ReadLines(const std::string &iPath)
{
    std::ifstream in(iPath);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) { lines.push_back(line); }
    return lines;
}

// Blanks the value but keeps the key: "{_ai_AlembicVersion=abc;x=1}" becomes
// "{_ai_AlembicVersion=;x=1}". The value ends at ';' or '}', or at the end of the line if neither
// follows.
std::string WithoutLibraryVersion(const std::string &iLine)
{
    static const std::string key = "_ai_AlembicVersion=";
    std::string line = iLine;
    // The search resumes just past the key, which stays in the line; starting again at the same
    // position would loop forever.
    for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + key.size())) {
        const size_t start = at + key.size();
        const size_t end = line.find_first_of(";}", start);
        line.erase(start, (end == std::string::npos ? line.size() : end) - start);
    }
    return line;
}

// Gives the command's exit code, or -1 if it did not exit normally, for instance when a signal
// ended it.
int RunCommand(const std::string &iCommand)
{
    const int status = std::system(iCommand.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RecipeListing : public ::testing::TestWithParam<const char *>
{
protected:
    static void SetUpTestSuite()
    {
        // Every process that runs one of the suite's tests writes the recipe
        // again, so each writes into a folder of its own.
        s_dir = testfolder::FreshTestFolder("recipe");
        s_recipeStatus = RunCommand("'" + std::string(PIPELINE_BIN_DIR) + "/ref_scene_recipe' '" + s_dir + "' > '" + s_dir +
                             "/recipe.log' 2>&1");
    }

    static std::string s_dir;
    static int s_recipeStatus;
};

std::string RecipeListing::s_dir;
// Starts as a failure, so no test can proceed unless the recipe really ran.
int RecipeListing::s_recipeStatus = -1;

TEST_P(RecipeListing, MatchesTheStoredListing)
{
    ASSERT_EQ(s_recipeStatus, 0) << "see " << s_dir << "/recipe.log";
    const std::string name = GetParam();
    const std::string listing = s_dir + "/" + name + ".listing";
    ASSERT_EQ(RunCommand("'" + std::string(PIPELINE_BIN_DIR) + "/abcdump' '" + s_dir + "/" + name + "' > '" + listing + "'"), 0)
        << "abcdump failed on the written " << name;

    const std::vector<std::string> got = ReadLines(listing);
    const std::vector<std::string> want = ReadLines(std::string(PIPELINE_SHARED_DATA) + "/abc/" + name + ".listing");
    // Catches a missing stored listing, which ReadLines would return as no lines at all.
    ASSERT_FALSE(want.empty());
    // Comparing the common part first reports the earliest differing line; the size check
    // afterwards catches lines missing or added at the end.
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        ASSERT_EQ(WithoutLibraryVersion(got[i]), WithoutLibraryVersion(want[i])) << "first difference at line " << i + 1;
    }
    EXPECT_EQ(got.size(), want.size());
}

std::string ReadBytes(const std::string &iPath)
{
    std::ifstream in(iPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Where the text of "_ai_AlembicVersion" lies: [begin, end).
std::pair<size_t, size_t> LibraryVersionSpan(const std::string &iBytes)
{
    static const std::string key = "_ai_AlembicVersion=";
    const size_t at = iBytes.find(key);
    // An empty span excludes nothing, so without the key each byte is compared.
    if (at == std::string::npos) { return {0, 0}; }
    const size_t begin = at + key.size();
    const size_t close = iBytes.find(')', begin);
    return {begin, close == std::string::npos ? begin : close + 1};
}

// Same calls, same file: every group and blob in the same place, the
// library's description of itself aside.
TEST_P(RecipeListing, WritesTheStoredBytes)
{
    ASSERT_EQ(s_recipeStatus, 0) << "see " << s_dir << "/recipe.log";
    const std::string name = GetParam();
    const std::string got = ReadBytes(s_dir + "/" + name);
    const std::string want = ReadBytes(std::string(PIPELINE_SHARED_DATA) + "/abc/" + name);
    // Equal sizes keep the loop within both buffers, and also require the two version texts to fit
    // the same total length.
    ASSERT_EQ(got.size(), want.size());
    const std::pair<size_t, size_t> span = LibraryVersionSpan(want);
    // The span is measured in the stored file but skipped in both, so it must cover the same
    // offsets in each.
    ASSERT_EQ(LibraryVersionSpan(got), span);
    for (size_t i = 0; i < got.size(); ++i) {
        if (i >= span.first && i < span.second) { continue; }
        // The casts make a failure print byte values as numbers and not as raw characters.
        ASSERT_EQ(int(got[i]), int(want[i])) << "first differing byte at offset " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Archives, RecipeListing, ::testing::Values("ref_scene.abc", "ref_materials.abc"));

} // namespace
