// File names: expansion of variables and "~", and resolution against the workspace.
#include <maya/MFileObject.h>
#include <maya/MString.h>

#include "MayaStandin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        mayatest::setInheritProcessEnvironment(false);
        root = fs::path(PIPELINE_TEST_TMP) / ("maya-fileobject-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "workspace" / "cache");
        fs::create_directories(root / "elsewhere");
        touch(root / "workspace" / "cache" / "rock.abc");
        touch(root / "workspace" / "tree.abc");
        touch(root / "elsewhere" / "lamp.abc");
        mayatest::setWorkspace((root / "workspace").string());
    }
    void TearDown() override
    {
        fs::remove_all(root);
        mayatest::resetAll();
    }
    static void touch(const fs::path& p) { std::ofstream(p.string()) << "x"; }

    MString resolve(const std::string& raw, MFileObject::MFileResolveMethod method = MFileObject::kInputFile)
    {
        MFileObject file;
        file.setRawFullName(MString(raw.c_str()).expandFilePath());
        file.setResolveMethod(method);
        return file.resolvedFullName();
    }

    fs::path root;
};

TEST_F(FileObjectTest, InputFileMethodIs54)
{
    EXPECT_EQ(int(MFileObject::kInputFile), 54);
}

TEST_F(FileObjectTest, ResolvesAgainstTheWorkspace)
{
    std::string ws = (root / "workspace").string();
    struct Case {
        std::string raw;
        std::string expected;
    } cases[] = {
        {"cache/rock.abc", ws + "/cache/rock.abc"},                          // relative to the workspace
        {"./cache/../tree.abc", ws + "/tree.abc"},                           // normalised
        {(root / "elsewhere/lamp.abc").string(), (root / "elsewhere/lamp.abc").string()},   // absolute, existing
        {"/gone/tree.abc", ws + "/tree.abc"},                                // found by its base name
        {"missing/none.abc", "missing/none.abc"},                            // nothing found: the raw name
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolve(c.raw), c.expected.c_str()) << c.raw;
}

TEST_F(FileObjectTest, ExistsFollowsTheResolution)
{
    MFileObject file;
    file.setResolveMethod(MFileObject::kInputFile);
    file.setRawFullName("cache/rock.abc");
    EXPECT_TRUE(file.exists());
    file.setRawFullName("cache/stone.abc");
    EXPECT_FALSE(file.exists());
    file.setResolveMethod(MFileObject::kExact);
    file.setRawFullName("/gone/tree.abc");
    EXPECT_FALSE(file.exists());   // no base-name lookup without kBaseName
}

TEST_F(FileObjectTest, ExpansionUsesTheStandinEnvironment)
{
    mayatest::setEnvironmentVariable("ASSETS", (root / "elsewhere").string());
    mayatest::setEnvironmentVariable("HOME", "/home/artist");
    EXPECT_EQ(resolve("$ASSETS/lamp.abc"), (root / "elsewhere/lamp.abc").string().c_str());
    EXPECT_EQ(resolve("${ASSETS}/lamp.abc"), (root / "elsewhere/lamp.abc").string().c_str());
    EXPECT_EQ(MString("~/x.abc").expandFilePath(), "/home/artist/x.abc");
    EXPECT_EQ(MString("a\\b\\c.abc").expandFilePath(), "a/b/c.abc");
    EXPECT_EQ(MString("$UNSET_ONE/x").expandEnvironmentVariablesAndTilde(), "$UNSET_ONE/x");
    EXPECT_EQ(MString("-filename $ASSETS/a -fps 24").expandEnvironmentVariablesAndTilde(),
              ("-filename " + (root / "elsewhere").string() + "/a -fps 24").c_str());
}

TEST_F(FileObjectTest, NumbersAppendInTheirShortestExactForm)
{
    EXPECT_EQ(MString("-frame ") + 12.0, "-frame 12");
    EXPECT_EQ(MString("-fps ") + 23.976, "-fps 23.976");
    EXPECT_EQ(MString() + 0.1, "0.1");
    EXPECT_EQ((MString() + (1.0 / 3.0)).asDouble(), 1.0 / 3.0);
}

}  // namespace
