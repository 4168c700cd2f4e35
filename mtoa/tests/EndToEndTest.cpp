// The whole road through the stand-ins and nothing else: a Maya scene with a
// Vantrel holder over a real archive and a look document is exported by
// Orvenna; the procedural node is expanded by Pelloran in the process and,
// from the exported scene written as a file, by kick; both give the same
// nodes. A Quenmar node naming a material archive written by Brevask becomes
// a Tindral node that builds its network and evaluates.

#include "QuenmarNode.h"

#include <MayaStandin.h>
#include <TestFolder.h>
#include <MtoaSession.h>
#include <ai.h>
#include <ai_standin_testing.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{
const std::string kArchive = std::string(PIPELINE_SHARED_DATA) + "/abc/ref_scene.abc";

fs::path TestFolder()
{
    return testfolder::FreshTestFolder("mtoa-e2e");
}

// What a node is, for comparing two expansions: its type, and for instances
// the node they place and their shader.
std::map<std::string, std::string> DescribeUniverse()
{
    std::map<std::string, std::string> nodes;
    AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_ALL);
    while (!AiNodeIteratorFinished(it)) {
        AtNode* node = AiNodeIteratorGetNext(it);
        const std::string name = AiNodeGetName(node);
        const std::string type = AiNodeEntryGetName(AiNodeGetNodeEntry(node));
        if (type == "options" || name.empty())
            continue;
        std::string description = type;
        if (type == "ginstance") {
            AtNode* placed = static_cast<AtNode*>(AiNodeGetPtr(node, "node"));
            description += std::string(" of ") + (placed ? AiNodeGetName(placed) : "-");
            AtNode* shader = static_cast<AtNode*>(AiNodeGetPtr(node, "shader"));
            description += std::string(" shaded ") + (shader ? AiNodeGetName(shader) : "-");
            description += " opaque " + std::to_string(AiNodeGetBool(node, "opaque"));
        }
        nodes[name] = description;
    }
    AiNodeIteratorDestroy(it);
    return nodes;
}

int RunQuietly(const std::string& command)
{
    return std::system((command + " > /dev/null 2>&1").c_str());
}
} // namespace

TEST(MtoaEndToEnd, HolderExportedByOrvennaExpandsLikeKick)
{
    if (!fs::is_regular_file(kArchive))
        GTEST_SKIP() << "shared archive missing: " << kArchive;
    const fs::path folder = TestFolder();
    const fs::path looks = folder / "looks.json";
    std::ofstream(looks.string()) << R"({"shaders": {"coat": ["/root/geo/cubeShape"]},
        "attributes": {"/root/geo": {"opaque": false}}})";

    mayatest::resetAll();
    mayatest::setRenderEditorExists(false);
    MStatus status;
    MObject plugin = mayatest::loadPlugin(PIPELINE_PLUGIN_DIR "/Vantrel.so", &status);
    ASSERT_TRUE(status);
    std::map<std::string, std::string> inProcess;
    const fs::path scene = folder / "exported.ass";
    {
        mtoastandin::Session session;
        std::string error;
        ASSERT_TRUE(session.LoadExtension(PIPELINE_PLUGIN_DIR "/Orvenna.so", &error)) << error;
        MObject holder = mayatest::createNode("Vantrel", "refShape");
        mayatest::findPlug(holder, "cacheFileName").setString(kArchive.c_str());
        mayatest::findPlug(holder, "cacheGeomPath").setString("|root");
        mayatest::findPlug(holder, "time").setMTime(MTime(1.0, MTime::kFilm));
        mayatest::findPlug(holder, "jsonFile").setString(looks.string().c_str());
        // The holder's shading network: a shading group of a lambert,
        // connected into "shaders", exported beside the procedural.
        mayatest::createNode("lambert", "coat");
        MObject group = mayatest::createNode("shadingEngine", "coatSG");
        ASSERT_TRUE(mayatest::connectAttr("coat.outColor", "coatSG.surfaceShader"));
        ASSERT_TRUE(mayatest::connectAttr(mayatest::findPlug(group, "message"),
                                          mayatest::findPlug(holder, "shaders[0]")));
        ASSERT_EQ(session.ExportScene(), 1u);
        AtNode* procedural = session.ArnoldNode(holder);
        ASSERT_NE(procedural, nullptr);
        ASSERT_NE(AiNodeLookUpByName("coat"), nullptr) << "the shading network was exported";

        ASSERT_EQ(AiASSWrite(scene.c_str(), AI_NODE_ALL, false), AI_SUCCESS);
        AiLoadPlugins(PIPELINE_PLUGIN_DIR);
        ASSERT_EQ(AiStandinExpandProcedurals(1), AI_SUCCESS);
        inProcess = DescribeUniverse();
    }
    mayatest::resetScene();
    mayatest::unloadPlugin(plugin);
    mayatest::resetAll();

    ASSERT_GT(inProcess.size(), 3u);
    bool shadedCube = false;
    for (const auto& node : inProcess)
        shadedCube = shadedCube || (node.first == "refShape/root/geo/cubeShape" &&
                                    node.second.find("shaded coat opaque 0") != std::string::npos);
    EXPECT_TRUE(shadedCube) << "the look document reached the procedural";

    // kick on the exported scene.
    const fs::path expanded = folder / "expanded.ass";
    ASSERT_EQ(RunQuietly(std::string(PIPELINE_BIN_DIR) + "/kick -i " + scene.string() + " -l " + PIPELINE_PLUGIN_DIR +
                  " -t 1 -resave " + expanded.string()),
              0);
    AiBegin();
    ASSERT_EQ(AiASSLoad(expanded.c_str()), AI_SUCCESS);
    std::map<std::string, std::string> kicked = DescribeUniverse();
    AiEnd();
    EXPECT_EQ(inProcess, kicked);
}

TEST(MtoaEndToEnd, QuenmarNodeBuildsTheNetworkBrevaskWrote)
{
    const fs::path folder = TestFolder();
    const fs::path source = folder / "looks.ass";
    std::ofstream(source.string()) << "options\n{\n}\n\nflat\n{\n name top\n color 0.2 0.4 0.6\n}\n";
    const fs::path library = folder / "looks.abc";
    ASSERT_EQ(RunQuietly(std::string(PIPELINE_BIN_DIR) + "/Brevask " + source.string() + " " + library.string()), 0);
    ASSERT_TRUE(fs::is_regular_file(library));

    mayatest::resetAll();
    ASSERT_TRUE(QuenmarNode::Register());
    {
        mtoastandin::Session session;
        AiLoadPlugins(PIPELINE_PLUGIN_DIR "/Lumbrix.so");
        std::string error;
        ASSERT_TRUE(session.LoadExtension(PIPELINE_PLUGIN_DIR "/TindralTranslator.so", &error)) << error;
        MObject look = mayatest::createNode("Quenmar", "paint");
        mayatest::findPlug(look, "shader").setString(library.string().c_str());
        mayatest::findPlug(look, "shaderFrom").setString("top");
        ASSERT_EQ(session.ExportScene(), 1u);
        AtNode* tindral = session.ArnoldNode(look);
        ASSERT_NE(tindral, nullptr);
        AtShaderGlobals* sg = AiShaderGlobals();
        AiShaderEvaluate(tindral, sg);
        const AtRGB shaded = sg->out.RGB;
        AiShaderGlobalsDestroy(sg);
        EXPECT_FLOAT_EQ(shaded.r, 0.2f);
        EXPECT_FLOAT_EQ(shaded.g, 0.4f);
        EXPECT_FLOAT_EQ(shaded.b, 0.6f);
        EXPECT_NE(AiNodeGetLink(tindral, "shaderIn"), nullptr) << "the rebuilt network feeds the node";
    }
    mayatest::resetAll();
}
