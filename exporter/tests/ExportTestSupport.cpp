#include "ExportTestSupport.h"

#include "MaterialWriter.h"

#include <TestFolder.h>

#include <Alembic/AbcCoreOgawa/All.h>

std::string TestFolder()
{
    return testfolder::FreshTestFolder("brevask");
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
