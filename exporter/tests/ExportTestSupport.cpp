/*
 * Gives each test an empty folder and a running Arnold universe, and turns root shaders into an
 * Alembic archive. Nodes must be made between SetUp and TearDown, and WriteMaterials takes its
 * folder from TestFolder.
 */
#include "ExportTestSupport.h"

#include "MaterialWriter.h"

#include <Alembic/AbcCoreOgawa/All.h>

#include <boost/filesystem.hpp>

namespace fs = boost::filesystem;

std::string TestFolder()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    const fs::path folder = fs::path(PIPELINE_TEST_TMP) / "brevask" / name;
    // Every call empties the folder again, so a second WriteMaterials in one test removes the
    // first archive.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

void ArnoldUniverseTest::SetUp()
{
    AiBegin();
    AiLoadPlugins(BREVASK_TEST_PLUGIN_DIR);
}

void ArnoldUniverseTest::TearDown()
{
    AiEnd();
}

AtNode* ArnoldUniverseTest::Make(const char* type, const char* name)
{
    AtNode* node = AiNode(type);
    EXPECT_NE(node, nullptr) << "unknown node type " << type;
    if (node)
        AiNodeSetStr(node, "name", name);
    return node;
}

std::string WriteMaterials(const std::vector<AtNode*>& roots, bool* allWritten)
{
    const std::string path = TestFolder() + "/materials.abc";
    bool ok = true;
    {
        Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        Alembic::Abc::OObject materials(archive.getTop(), "materials");
        // The write stands before "&& ok", so the remaining roots are still written after one has
        // failed.
        for (AtNode* root : roots)
            ok = WriteRootMaterial(root, materials) && ok;
    }
    if (allWritten)
        *allWritten = ok;
    return path;
}
