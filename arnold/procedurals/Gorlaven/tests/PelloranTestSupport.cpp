#include "PelloranTestSupport.h"

#include "callbacks/ProcCallbacks.h"

#include <TestFolder.h>

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreOgawa/All.h>

#include <fstream>

namespace pelloran_test
{

std::string ScratchDir()
{
    return testfolder::TestFolder("pelloran");
}

std::string ScratchPath(const std::string& name)
{
    return testfolder::TestFile("pelloran", name);
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string SharedData(const std::string& relative)
{
    return std::string(PIPELINE_SHARED_DATA) + "/" + relative;
}

AtNode* MakeNode(const char* type, const std::string& name)
{
    AtNode* node = AiNode(type);
    EXPECT_NE(node, nullptr) << type;
    if (node)
        AiNodeSetStr(node, "name", name.c_str());
    return node;
}

AtNode* MakeProcedural(const std::string& name, const std::string& data)
{
    AtNode* node = MakeNode("procedural", name);
    AiNodeSetStr(node, "data", data.c_str());
    return node;
}

void DeclareString(AtNode* node, const char* name, const std::string& value)
{
    // A fatal assertion leaves only this helper, not the test that called it; the test goes on
    // with the failure recorded.
    ASSERT_TRUE(AiNodeDeclare(node, name, "constant STRING")) << name;
    AiNodeSetStr(node, name, value.c_str());
}

void DeclareBool(AtNode* node, const char* name, bool value)
{
    ASSERT_TRUE(AiNodeDeclare(node, name, "constant BOOL")) << name;
    AiNodeSetBool(node, name, value);
}

std::vector<std::string> Lines(const AiStandinMessageCapture& capture, int mask)
{
    return capture.Lines(mask);
}

size_t CountLines(const AiStandinMessageCapture& capture, int mask, const std::string& text)
{
    const std::vector<std::string> lines = capture.Lines(mask);
    // Counts whole lines equal to text, not lines that contain it.
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), text));
}

void WritePlainArchive(const std::string& path, const std::vector<std::string>& children)
{
    Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    Alembic::Abc::OObject top = archive.getTop();
    // Constructing the object is what adds the child to the archive. The file is complete only
    // when archive goes out of scope on return, so callers can open it right after the call.
    for (const std::string& child : children)
        Alembic::Abc::OObject(top, child);
}

void UniverseTest::SetUp()
{
    AiBegin();
    void* data = nullptr;
    ASSERT_TRUE(ProcPluginInit(&data));
    pluginData = static_cast<ProceduralPluginData*>(data);
}

void UniverseTest::TearDown()
{
    ProcPluginCleanup(pluginData);
    pluginData = nullptr;
    AiEnd();
}

} // namespace pelloran_test
