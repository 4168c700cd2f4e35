// abcdump against the stored listings of the shared archives.
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct RunResult
{
    // Stays -1 when the command could not be started or did not exit normally, so it matches
    // neither the 0 nor the 1 the tests expect.
    int status = -1;
    std::string out;
};

RunResult runAbcdump(const std::string &file)
{
    RunResult r;
    // The time limit turns a hang into a failing status, and stderr is dropped so that out holds
    // standard output alone.
    const std::string cmd = "timeout 120 " + std::string(PIPELINE_BIN_DIR) + "/abcdump '" + file + "' 2>/dev/null";
    std::FILE *p = ::popen(cmd.c_str(), "r");
    if (!p) { return r; }
    char buf[65536];
    size_t n;
    // Reads to the end before pclose, so the tool can finish writing; append with a length also
    // keeps zero bytes.
    while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0) { r.out.append(buf, n); }
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The first differing line, for a readable failure message.
std::string firstDifference(const std::string &got, const std::string &want)
{
    std::istringstream a(got), b(want);
    std::string la, lb;
    for (int line = 1;; ++line)
    {
        const bool ha = bool(std::getline(a, la));
        const bool hb = bool(std::getline(b, lb));
        if (!ha && !hb) { return "no difference"; }
        // Comparing the text is not enough at the end of one input: for "a\n" against "a\n\n" both
        // second lines are empty, and ha != hb is what reports the extra one.
        if (la != lb || ha != hb)
        {
            return "line " + std::to_string(line) + ":\n  got:  " + (ha ? la : "<end>") + "\n  want: " + (hb ? lb : "<end>");
        }
    }
}

std::vector<std::string> sharedArchives()
{
    std::vector<std::string> files;
    for (const auto &e : fs::directory_iterator(SharedAbc("")))
    {
        // "x.abc.listing" has the extension ".listing", so listings are not picked up as archives.
        if (e.path().extension() == ".abc") { files.push_back(e.path().string()); }
    }
    // Directory order is unspecified; sorting keeps the order of failures stable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST(Abcdump, PrintsTheStoredListingOfEveryReadableArchive)
{
    // Counts the comparisons so that a folder without listings fails instead of passing with
    // nothing checked.
    int compared = 0;
    for (const std::string &file : sharedArchives())
    {
        if (!fs::exists(file + ".listing")) { continue; }
        ++compared;
        const RunResult r = runAbcdump(file);
        EXPECT_EQ(r.status, 0) << file;
        const std::string want = readFile(file + ".listing");
        // Compares with == inside EXPECT_TRUE so that a failure prints the first differing line
        // rather than two whole listings.
        EXPECT_TRUE(r.out == want) << file << "\n" << firstDifference(r.out, want);
    }
    EXPECT_GT(compared, 0) << "no listings found under " << SharedAbc("");
}

TEST(Abcdump, RefusesUnreadableArchivesWithAnErrorLine)
{
    int refused = 0;
    for (const std::string &file : sharedArchives())
    {
        // An archive without a listing is taken to be one the tool must refuse.
        if (fs::exists(file + ".listing")) { continue; }
        ++refused;
        const RunResult r = runAbcdump(file);
        EXPECT_EQ(r.status, 1) << file;
        // A listing may be partly printed before the error, so the last "error: " is looked up.
        // The next newline must be the final character: in "x\nerror: y\n" it is at 10, with a
        // size of 11.
        const size_t at = r.out.rfind("error: ");
        ASSERT_NE(at, std::string::npos) << file << " printed:\n" << r.out;
        EXPECT_EQ(r.out.find('\n', at), r.out.size() - 1) << "the error line ends the output of " << file;
    }
    EXPECT_GT(refused, 0);
    // An HDF5 archive is not an Ogawa one.
    const RunResult hdf5 = runAbcdump(SharedAbc("unity__animatedXformedMesh.abc"));
    EXPECT_EQ(hdf5.out, "error: not a readable Ogawa archive\n");
}

TEST(Abcdump, RefusesMissingFilesAndNonArchives)
{
    EXPECT_EQ(runAbcdump(TempPath("no-such-file.abc")).out, "error: not a readable Ogawa archive\n");
    const std::string text = TempPath("not-an-archive.abc");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool runs.
    std::ofstream(text) << "plain text, not an archive\n";
    const RunResult r = runAbcdump(text);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "error: not a readable Ogawa archive\n");
}
