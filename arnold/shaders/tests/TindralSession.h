#pragma once

// An Arnold session with Lumbrix and the test probe shader loaded, capturing
// every log line, with helpers to create, render (initialise or update) and
// evaluate Tindral nodes.

#include <ai.h>
#include <ai_standin_testing.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class TindralSession : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A Tindral node with the given name, "file" and "shader".
    AtNode* MakeTindral(const std::string& name, const std::string& file, const std::string& shader);
    // A render start: initialises the shader nodes not yet initialised and
    // updates the others.
    void Render();
    // Runs the node type's initialisation method on the node once more, as
    // the renderer does when a node is initialised again.
    void InitializeAgain(AtNode* node);
    // The colour that shading the node yields for one sample.
    AtRGB Evaluate(AtNode* node);

    // Log lines of the kind (AI_LOG_DEBUG, AI_LOG_WARNINGS, AI_LOG_ERRORS,
    // AI_LOG_INFO) containing text.
    int CountLogged(int logmask, const std::string& text) const;
    int CountKind(int logmask) const;
    void ClearLog();
    std::string LogText() const;

private:
    std::unique_ptr<AiStandinMessageCapture> m_capture;
};

// The node of that name in the universe, or null.
AtNode* Node(const std::string& name);

// The Tindral library's node-library record for index i, from its NodeLoader.
bool LoadTindralRecord(int i, AtNodeLib* record);
