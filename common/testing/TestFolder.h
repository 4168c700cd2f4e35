#pragma once
// The scratch folder of the running test, under the build tree's test-tmp/.
// The tests of one executable may run at once in separate processes (ctest
// -j runs each test on its own), so a test writes only into a folder of its
// own: <test-tmp>/<area>/<Suite>.<Test>. PIPELINE_TEST_TMP names test-tmp.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testfolder
{

// The running test's folder of the area, made if missing. Outside a test
// (a suite's set-up, which every process running one of its tests repeats)
// the folder is the suite's and this process's: <Suite>-<pid>. The '/' of
// parameterised names become '_'.
inline std::string TestFolder(const std::string& area)
{
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    const ::testing::TestInfo* test = unit->current_test_info();
    const ::testing::TestSuite* suite = unit->current_test_suite();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name()
                            : std::string(suite ? suite->name() : "global") + "-" + std::to_string(::getpid());
    for (char& c : name)
        if (c == '/')
            c = '_';
    const std::filesystem::path folder = std::filesystem::path(PIPELINE_TEST_TMP) / area / name;
    std::filesystem::create_directories(folder);
    return folder.string();
}

// The same folder, emptied of what an earlier run left there.
inline std::string FreshTestFolder(const std::string& area)
{
    const std::string folder = TestFolder(area);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

// TestFolder(area)/name, after removing whatever was there.
inline std::string TestFile(const std::string& area, const std::string& name)
{
    const std::string path = TestFolder(area) + "/" + name;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    return path;
}

} // namespace testfolder
