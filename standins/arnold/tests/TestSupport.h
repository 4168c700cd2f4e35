// Helpers shared by the stand-in's tests.
#pragma once

#include <ai.h>
#include <ai_standin_testing.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

/// Every test runs inside its own session.
class SessionTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      AiBegin();
      AiMsgSetConsoleFlags(AI_LOG_WARNINGS | AI_LOG_ERRORS);
   }
   void TearDown() override { AiEnd(); }
};

/// A path under the build tree's temporary folder.
inline std::string TempPath(const std::string& name)
{
   mkdir(PIPELINE_TEST_TMP, 0755);
   std::string dir = std::string(PIPELINE_TEST_TMP) + "/standin-arnold";
   mkdir(dir.c_str(), 0755);
   return dir + "/" + name;
}

inline std::string WriteTemp(const std::string& name, const std::string& text)
{
   std::string path = TempPath(name);
   std::ofstream(path) << text;
   return path;
}

inline std::string ReadFile(const std::string& path)
{
   std::ifstream in(path);
   return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string SharedData(const std::string& rel)
{
   return std::string(PIPELINE_SHARED_DATA) + "/" + rel;
}
