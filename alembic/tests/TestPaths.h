#ifndef ALEMBIC_TESTS_TESTPATHS_H
#define ALEMBIC_TESTS_TESTPATHS_H

#include <string>
#include <sys/stat.h>

// Where the tests read shared archives and write their own.
inline std::string SharedAbc(const std::string &name)
{
    return std::string(PIPELINE_SHARED_DATA) + "/abc/" + name;
}

// Tests run in parallel processes: every test names its own files, and
// the prefix keeps them apart from other components' tests.
inline std::string TempPath(const std::string &name)
{
    ::mkdir(PIPELINE_TEST_TMP, 0755);
    return std::string(PIPELINE_TEST_TMP) + "/alembic-core-" + name;
}

#endif
