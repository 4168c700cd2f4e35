// abcdump against the stored listings of the shared archives, and the
// command lines of abcdump and abcbench.
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct RunResult
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::string &path);

// Runs a tool of bin/ with its standard output and standard error apart.
RunResult runTool(const std::string &tool, const std::vector<std::string> &args)
{
    RunResult r;
    static int runs = 0;
    const std::string errFile = TempPath("tool-stderr-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
    std::string cmd = "timeout 120 '" + std::string(PIPELINE_BIN_DIR) + "/" + tool + "'";
    for (const std::string &a : args) { cmd += " '" + a + "'"; }
    cmd += " 2>'" + errFile + "'";
    std::FILE *p = ::popen(cmd.c_str(), "r");
    if (!p) { return r; }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0) { r.out.append(buf, n); }
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = readFile(errFile);
    std::remove(errFile.c_str());
    return r;
}

RunResult runAbcdump(const std::string &file) { return runTool("abcdump", {file}); }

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
    int compared = 0;
    for (const std::string &file : sharedArchives())
    {
        if (!fs::exists(file + ".listing")) { continue; }
        ++compared;
        const RunResult r = runAbcdump(file);
        EXPECT_EQ(r.status, 0) << file;
        EXPECT_EQ(r.err, "") << file;
        const std::string want = readFile(file + ".listing");
        EXPECT_TRUE(r.out == want) << file << "\n" << firstDifference(r.out, want);
    }
    EXPECT_GT(compared, 0) << "no listings found under " << SharedAbc("");
}

// The listing goes to standard output, the one error line to standard error.
TEST(Abcdump, RefusesUnreadableArchivesWithAnErrorLine)
{
    int refused = 0;
    for (const std::string &file : sharedArchives())
    {
        if (fs::exists(file + ".listing")) { continue; }
        ++refused;
        const RunResult r = runAbcdump(file);
        EXPECT_EQ(r.status, 1) << file;
        EXPECT_EQ(r.out.find("error"), std::string::npos) << file;
        EXPECT_EQ(r.err.rfind("error: ", 0), 0u) << file << " printed:\n" << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one error line for " << file;
    }
    EXPECT_GT(refused, 0);
    // An HDF5 archive is not an Ogawa one.
    const RunResult hdf5 = runAbcdump(SharedAbc("unity__animatedXformedMesh.abc"));
    EXPECT_EQ(hdf5.out, "");
    EXPECT_EQ(hdf5.err, "error: not a readable Ogawa archive\n");
}

// Every refusal: status 1, nothing on standard output, and what was wrong.
TEST(Abcdump, RefusesMissingFilesFoldersAndNonArchives)
{
    const std::string text = TempPath("not-an-archive.abc");
    std::ofstream(text) << "plain text, not an archive\n";
    const std::string missing = TempPath("no-such-file.abc");
    const std::string folder = TempPath("a-folder-to-list");
    ::mkdir(folder.c_str(), 0755);
    struct Case
    {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{missing}, "error: no such file: " + missing + "\n"},
        {{folder}, "error: " + folder + " is a folder\n"},
        {{text}, "error: not a readable Ogawa archive\n"},
    };
    for (const Case &c : cases)
    {
        const RunResult r = runTool("abcdump", c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_EQ(r.out, "") << c.args[0];
        EXPECT_EQ(r.err, c.err);
    }
}

// -h and --help print the usage on standard output; a wrong command line
// prints the problem and the usage on standard error, with status 1.
TEST(ToolCommandLines, HelpUsageAndCommandLineErrors)
{
    const std::string missing = TempPath("no-such-file.abc");
    const std::string folder = TempPath("a-folder-to-read");
    ::mkdir(folder.c_str(), 0755);
    struct Case
    {
        std::string tool;
        std::vector<std::string> args;
        int status;
        std::string errStart; // empty: nothing on standard error, the usage on standard output
    };
    const Case cases[] = {
        {"abcdump", {"-h"}, 0, ""},
        {"abcdump", {"--help"}, 0, ""},
        {"abcdump", {}, 1, "abcdump: no file given\nusage: abcdump"},
        {"abcdump", {"a.abc", "b.abc"}, 1, "abcdump: one file only\nusage: abcdump"},
        {"abcdump", {"--list"}, 1, "abcdump: unknown option --list\nusage: abcdump"},
        {"abcbench", {"-h"}, 0, ""},
        {"abcbench", {"--help"}, 0, ""},
        {"abcbench", {}, 1, "abcbench: no file given\nusage: abcbench"},
        {"abcbench", {missing}, 1, "abcbench: no such file: " + missing + "\n"},
        {"abcbench", {folder}, 1, "abcbench: " + folder + " is a folder\n"},
        {"abcbench", {missing, "4x"}, 1, "abcbench: THREADS must be a whole number from 1 to 64: 4x\n"},
        {"abcbench", {missing, "0"}, 1, "abcbench: THREADS must be a whole number from 1 to 64: 0\n"},
        {"abcbench", {"--hierarchy", "-5"}, 1, "abcbench: OBJECTS must be a whole number"},
        {"abcbench", {"--generate", missing, "lots"}, 1, "abcbench: MEGABYTES must be a number above 0: lots\n"},
        {"abcbench", {"--fast"}, 1, "abcbench: unknown option --fast\nusage: abcbench"},
    };
    for (const Case &c : cases)
    {
        const RunResult r = runTool(c.tool, c.args);
        const std::string what = c.tool + (c.args.empty() ? "" : " " + c.args[0]);
        EXPECT_EQ(r.status, c.status) << what;
        if (c.errStart.empty())
        {
            EXPECT_EQ(r.out.rfind("usage: " + c.tool + " ", 0), 0u) << what << ": " << r.out;
            EXPECT_EQ(r.err, "") << what;
        }
        else
        {
            EXPECT_EQ(r.out, "") << what;
            EXPECT_EQ(r.err.rfind(c.errStart, 0), 0u) << what << ": " << r.err;
        }
    }
    EXPECT_FALSE(fs::exists(missing));
}
