#include "ReadTextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace
{

std::string TempPath(const std::string& name)
{
    std::filesystem::path dir = std::filesystem::path(PIPELINE_TEST_TMP) / "common-read-text";
    std::filesystem::create_directories(dir);
    std::filesystem::path path = dir / name;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    return path.string();
}

std::string WriteFile(const std::string& name, const std::string& bytes)
{
    const std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(ReadTextFile, ReadsRegularFilesAndLinksToThem)
{
    const std::string bytes("a\r\nb\0c\xff", 7);
    const std::string path = WriteFile("raw.bin", bytes);
    std::string text;
    ASSERT_TRUE(ReadTextFile(path, text));
    EXPECT_EQ(text, bytes);

    const std::string link = TempPath("link.bin");
    std::filesystem::create_symlink(path, link);
    text.clear();
    ASSERT_TRUE(ReadTextFile(link, text));
    EXPECT_EQ(text, bytes);

    ASSERT_TRUE(ReadTextFile(WriteFile("empty.json", ""), text));
    EXPECT_EQ(text, "");
}

// Whatever is not a regular file is refused before anything is read, and
// without waiting: a FIFO without a writer would block an ordinary open.
TEST(ReadTextFile, RefusesWhatIsNoRegularFile)
{
    const std::string fifo = TempPath("pipe.json");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = TempPath("folder.json");
    std::filesystem::create_directories(folder);
    const std::string dangling = TempPath("dangling.json");
    std::filesystem::create_symlink(TempPath("nothing-here"), dangling);

    struct Case
    {
        std::string path;
        std::string why;
    };
    const Case cases[] = {
        {fifo, "is not a regular file (a FIFO)"},
        {folder, "is a folder"},
        {"/dev/null", "is not a regular file (a device)"},
        {TempPath("absent.json"), "no such file"},
        {dangling, "no such file"},
        {WriteFile("plain", "x") + "/below", "no such file (a part of its path is not a folder)"},
        {"", "no file name given"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        std::string text = "unchanged";
        std::string why;
        EXPECT_FALSE(ReadTextFile(c.path, text, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(text, "unchanged");
    }
}

TEST(ReadTextFile, RefusesFilesAboveTheLimit)
{
    const std::string path = WriteFile("big.json", std::string(100, ' '));
    std::string text;
    std::string why;
    EXPECT_TRUE(ReadTextFile(path, text, &why, 100));
    EXPECT_EQ(text.size(), 100u);
    text.clear();
    EXPECT_FALSE(ReadTextFile(path, text, &why, 99));
    EXPECT_EQ(why, "is 100 bytes, above the limit of 99 bytes");
    EXPECT_TRUE(text.empty());
}

TEST(ReadTextFile, SaysWhyAnUnreadableFileIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: file modes do not stop reading";
    const std::string path = WriteFile("locked.json", "{}");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    std::string text;
    std::string why;
    EXPECT_FALSE(ReadTextFile(path, text, &why));
    EXPECT_EQ(why, "cannot be opened: Permission denied");
    chmod(path.c_str(), 0600);
}

} // namespace
