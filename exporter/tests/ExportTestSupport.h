// Shared pieces of the exporter's tests: temporary paths, a universe with
// the test shader types loaded, and writing one root's material.

#pragma once

#include "MaterialReadBack.h"

#include <ai.h>

#include <gtest/gtest.h>

#include <string>

// A fresh folder under the build tree's test folder, named after the running
// test, emptied first.
std::string TestFolder();

// Arnold begun with the test shader types loaded; ended after the test.
class ArnoldUniverseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A node of a known type with a name; fails the test for an unknown type.
    AtNode* Make(const char* type, const char* name);
};

// Writes the material of each root in an archive of its own folder and
// returns the path; the archive is closed when this returns.
std::string WriteMaterials(const std::vector<AtNode*>& roots, bool* allWritten = nullptr);

