#pragma once
// Fixtures of the tests that run whole procedural nodes through the plug-in
// the way the renderer does: holders, their expansion, the nodes they emit.

#include "PelloranTestSupport.h"

#include <ai.h>

#include <string>
#include <vector>

namespace pelloran_test
{

// A "procedural" node of the library, initialised at scene initialisation.
AtNode* MakeHolder(const std::string& name, const std::string& data);

// Expands every holder on one thread; AI_SUCCESS or AI_ERROR.
int ExpandHolders();

// The node of that name, or null.
AtNode* Find(const std::string& name);
// The type name of the node of that name, or "" when there is none.
std::string TypeOf(const std::string& name);

// The floats of an array, key after key.
std::vector<float> Floats(const AtArray* array);
// The points of an array, key after key, as x, y, z triples.
std::vector<float> Points(const AtArray* array);

// A universe per test; holders are expanded by the test.
class RoadTest : public ::testing::Test
{
protected:
    void SetUp() override { AiBegin(); }
    void TearDown() override { AiEnd(); }
    // Starts a new universe within one test.
    void Restart()
    {
        AiEnd();
        AiBegin();
    }
};

} // namespace pelloran_test
