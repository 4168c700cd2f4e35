#pragma once
// Shared fixtures of the procedural library's tests: a fresh universe per
// test, node builders, plug-in data, captured messages and scratch files.

#include "callbacks/ProceduralPluginData.h"

#include <ai.h>
#include <ai_standin_testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pelloran_test
{

// A directory under the build tree for the files of the running test.
std::string ScratchDir();
// ScratchDir()/name, after removing whatever was there.
std::string ScratchPath(const std::string& name);
void WriteTextFile(const std::string& path, const std::string& text);

// The shared data folder (../shared/data beside the project).
std::string SharedData(const std::string& relative);

// A node of the given type and name.
AtNode* MakeNode(const char* type, const std::string& name);
// A "procedural" node with the given name and data string.
AtNode* MakeProcedural(const std::string& name, const std::string& data);
void DeclareString(AtNode* node, const char* name, const std::string& value);
void DeclareBool(AtNode* node, const char* name, bool value);

// Lines of the captured messages at the given log level(s).
std::vector<std::string> Lines(const AiStandinMessageCapture& capture, int mask);
size_t CountLines(const AiStandinMessageCapture& capture, int mask, const std::string& text);

// Writes an archive whose top object has plain children of the given names.
void WritePlainArchive(const std::string& path, const std::vector<std::string>& children);

// Each test runs in a universe of its own, with the library's plug-in data
// made the way the renderer makes it.
class UniverseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    ProceduralPluginData* pluginData = nullptr;
};

} // namespace pelloran_test
