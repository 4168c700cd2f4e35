// The reference-scene recipe, built against this library, must write
// archives that list exactly like the ones the public library wrote (the
// "_ai_AlembicVersion" text, which names the writing library, aside).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadLines(const std::string &iPath)
{
    std::ifstream in(iPath);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) { lines.push_back(line); }
    return lines;
}

std::string WithoutLibraryVersion(const std::string &iLine)
{
    static const std::string key = "_ai_AlembicVersion=";
    std::string line = iLine;
    for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + key.size())) {
        const size_t start = at + key.size();
        const size_t end = line.find_first_of(";}", start);
        line.erase(start, (end == std::string::npos ? line.size() : end) - start);
    }
    return line;
}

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
        s_dir = std::string(PIPELINE_TEST_TMP) + "/recipe";
        ::mkdir(PIPELINE_TEST_TMP, 0755);
        ::mkdir(s_dir.c_str(), 0755);
        s_recipeStatus = RunCommand("'" + std::string(PIPELINE_BIN_DIR) + "/ref_scene_recipe' '" + s_dir + "' > '" + s_dir +
                             "/recipe.log' 2>&1");
    }

    static std::string s_dir;
    static int s_recipeStatus;
};

std::string RecipeListing::s_dir;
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
    ASSERT_FALSE(want.empty());
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
        ASSERT_EQ(WithoutLibraryVersion(got[i]), WithoutLibraryVersion(want[i])) << "first difference at line " << i + 1;
    }
    EXPECT_EQ(got.size(), want.size());
}

INSTANTIATE_TEST_SUITE_P(Archives, RecipeListing, ::testing::Values("ref_scene.abc", "ref_materials.abc"));

} // namespace
