// What stands at an archive's path: the writer replaces only regular files
// it may write (following symbolic links), the reader opens only regular
// files and never waits on a FIFO.
#include "TestPaths.h"

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreFactory/All.h>
#include <Alembic/AbcCoreOgawa/All.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Alembic::Abc;
namespace fs = std::filesystem;

namespace {

// A fresh folder of the test's own.
std::string freshFolder(const std::string &stem)
{
    std::string pattern = TempPath(stem + "-XXXXXX");
    if (!::mkdtemp(&pattern[0])) { return std::string(); }
    return pattern;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes an archive with one object of that name; the error text, or
// empty when the archive was written.
std::string writeArchive(const std::string &path, const std::string &objectName)
{
    try
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OObject(archive.getTop(), objectName);
    }
    catch (std::exception &e)
    {
        return e.what();
    }
    return std::string();
}

bool hasObject(const std::string &path, const std::string &name)
{
    Alembic::AbcCoreFactory::IFactory factory;
    IArchive archive = factory.getArchive(path);
    return archive.valid() && archive.getTop().getChildHeader(name) != nullptr;
}

bool makeSocket(const std::string &path)
{
    sockaddr_un addr{};
    if (path.size() >= sizeof(addr.sun_path)) { return false; }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) { return false; }
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    return ok;
}

std::vector<std::string> folderEntries(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder)) { names.push_back(e.path().filename().string()); }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(ArchivePaths, WhatMustNotBeReplacedIsRefusedBeforeAnythingIsWritten)
{
    const std::string dir = freshFolder("refused");
    ASSERT_FALSE(dir.empty());
    const std::string folder = dir + "/folder.abc";
    const std::string fifo = dir + "/fifo.abc";
    const std::string socket = dir + "/socket.abc";
    const std::string readOnly = dir + "/read-only.abc";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_TRUE(makeSocket(socket));
    ASSERT_EQ(writeArchive(readOnly, "old"), "");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string readOnlyBytes = readFile(readOnly);
    const std::vector<std::string> before = folderEntries(dir);

    struct Case
    {
        std::string path;
        const char *message;
    };
    // The mode decides, for root as for anyone else.
    const Case cases[] = {
        {folder, "is a folder"},
        {fifo, "is not a regular file (a FIFO)"},
        {socket, "is not a regular file (a socket)"},
        {readOnly, "is write-protected (mode 444)"},
    };
    for (const Case &c : cases)
    {
        const std::string error = writeArchive(c.path, "new");
        EXPECT_NE(error.find(c.message), std::string::npos) << c.path << ": " << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    // Nothing was written or replaced, not even a temporary file.
    EXPECT_EQ(folderEntries(dir), before);
    struct stat st;
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(readFile(readOnly), readOnlyBytes);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(ArchivePaths, SymbolicLinksAreFollowedAndAReplacedFileKeepsItsMode)
{
    const std::string dir = freshFolder("links");
    ASSERT_FALSE(dir.empty());
    ASSERT_EQ(::mkdir((dir + "/shots").c_str(), 0755), 0);
    const std::string target = dir + "/shots/real.abc";
    ASSERT_EQ(writeArchive(target, "old"), "");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // A relative link, reached through another link.
    const std::string link = dir + "/shots/link.abc";
    const std::string outer = dir + "/outer.abc";
    ASSERT_EQ(::symlink("real.abc", link.c_str()), 0);
    ASSERT_EQ(::symlink(link.c_str(), outer.c_str()), 0);

    ASSERT_EQ(writeArchive(outer, "new"), "");
    struct stat st;
    ASSERT_EQ(::lstat(outer.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat(target.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(hasObject(target, "new"));
    EXPECT_FALSE(hasObject(target, "old"));
    EXPECT_EQ(folderEntries(dir + "/shots"), (std::vector<std::string>{"link.abc", "real.abc"}));

    // A link to a FIFO is refused like the FIFO; a dangling link is written
    // through, creating the file it names.
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(::symlink("fifo", (dir + "/to-fifo.abc").c_str()), 0);
    EXPECT_NE(writeArchive(dir + "/to-fifo.abc", "new").find("a FIFO"), std::string::npos);
    ASSERT_EQ(::symlink("made.abc", (dir + "/dangling.abc").c_str()), 0);
    ASSERT_EQ(writeArchive(dir + "/dangling.abc", "new"), "");
    EXPECT_TRUE(hasObject(dir + "/made.abc", "new"));
    ASSERT_EQ(::lstat((dir + "/dangling.abc").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    // Links that lead round in a circle end with an error.
    ASSERT_EQ(::symlink("loop-b.abc", (dir + "/loop-a.abc").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a.abc", (dir + "/loop-b.abc").c_str()), 0);
    EXPECT_NE(writeArchive(dir + "/loop-a.abc", "new"), "");
}

// Opening a FIFO for reading blocks until a writer comes: the reader must
// refuse it without opening it that way. Should an open hang, the FIFO is
// opened for writing here to release it and the case fails.
TEST(ArchivePaths, ReadersRefuseWhatIsNotARegularFileWithoutWaiting)
{
    const std::string dir = freshFolder("reading");
    ASSERT_FALSE(dir.empty());
    const std::string fifo = dir + "/fifo.abc";
    const std::string socket = dir + "/socket.abc";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_TRUE(makeSocket(socket));
    struct Case
    {
        std::string path;
        const char *message;
    };
    const Case cases[] = {
        {fifo, "is not a regular file (a FIFO)"},
        {socket, "No such device or address"}, // a socket cannot be opened at all
        {dir, "is a folder"},
        {dir + "/missing.abc", "No such file or directory"},
    };
    for (const Case &c : cases)
    {
        auto opened = std::async(std::launch::async, [&c]() {
            std::string coreError, factoryError;
            try
            {
                Alembic::AbcCoreOgawa::ReadArchive()(c.path);
            }
            catch (std::exception &e)
            {
                coreError = e.what();
            }
            Alembic::AbcCoreFactory::IFactory factory;
            if (!factory.getArchive(c.path).valid()) { factoryError = factory.getLastError(); }
            return std::make_pair(coreError, factoryError);
        });
        if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        {
            ADD_FAILURE() << "opening " << c.path << " hangs";
            for (int i = 0; i < 2 && opened.wait_for(std::chrono::seconds(1)) != std::future_status::ready; ++i)
            {
                const int fd = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) { ::close(fd); }
            }
            continue;
        }
        const auto errors = opened.get();
        EXPECT_NE(errors.first.find(c.message), std::string::npos) << c.path << ": " << errors.first;
        EXPECT_EQ(errors.second, errors.first) << c.path;
    }
}
