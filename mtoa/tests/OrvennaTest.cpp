// The holder translator, through the MtoA stand-in's export session over a
// Maya scene of the stand-in with the Vantrel plug-in loaded: the data
// string, user parameters, id, bounds, shading group, motion and updates.

#include "HolderExport.h"

#include <MayaStandin.h>
#include <TestFolder.h>
#include <MtoaSession.h>
#include <ai.h>
#include <ai_standin_testing.h>
#include <maya/MAnimControl.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MMatrix.h>
#include <maya/MTime.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
std::string PluginPath(const char* name)
{
    return std::string(PIPELINE_PLUGIN_DIR) + "/" + name;
}

class OrvennaExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        mayatest::setRenderEditorExists(false);   // batch: the holder opens no scene
        m_tmp = testfolder::FreshTestFolder("orvenna");
        MStatus status;
        m_plugin = mayatest::loadPlugin(PluginPath("Vantrel.so"), &status);
        ASSERT_FALSE(m_plugin.isNull()) << "Vantrel.so did not load";
        ASSERT_TRUE(status) << "initializePlugin failed";
        m_session.reset(new mtoastandin::Session);
        std::string error;
        ASSERT_TRUE(m_session->LoadExtension(PluginPath("Orvenna.so"), &error)) << error;
    }
    void TearDown() override
    {
        m_session.reset();
        mayatest::resetScene();   // a plug-in whose nodes exist cannot be unloaded
        if (!m_plugin.isNull())
            mayatest::unloadPlugin(m_plugin);
        mayatest::resetAll();
        fs::remove_all(m_tmp);
    }
    MObject Holder(const char* name, const MObject& parent = MObject::kNullObj)
    {
        MObject holder = mayatest::createNode("Vantrel", name, parent);
        EXPECT_FALSE(holder.isNull());
        return holder;
    }
    static void Set(const MObject& node, const char* attribute, const MString& value)
    {
        ASSERT_TRUE(mayatest::findPlug(node, attribute).setString(value)) << attribute;
    }
    static void SetBool(const MObject& node, const char* attribute, bool value)
    {
        ASSERT_TRUE(mayatest::findPlug(node, attribute).setBool(value)) << attribute;
    }
    AtNode* Export(const MObject& holder)
    {
        m_session->ExportScene();
        return m_session->ArnoldNode(holder);
    }

    fs::path m_tmp;
    MObject m_plugin;
    std::unique_ptr<mtoastandin::Session> m_session;
};

std::string Data(AtNode* node)
{
    return AiNodeGetStr(node, "data");
}
} // namespace

TEST_F(OrvennaExport, RegistersForVantrelAndAddsItsAttributes)
{
    ASSERT_EQ(m_session->Extensions().size(), 1u);
    const CExtension& extension = *m_session->Extensions()[0];
    ASSERT_EQ(extension.Required().length(), 1u);
    EXPECT_EQ(extension.Required()[0], MString("Vantrel"));
    ASSERT_EQ(extension.Translators().size(), 1u);
    EXPECT_EQ(extension.Translators()[0].mayaType, MString("Vantrel"));
    EXPECT_EQ(extension.Translators()[0].translatorName, MString(""));

    MObject holder = Holder("holderShape");
    EXPECT_FALSE(mayatest::findPlug(holder, "overrideGlobalShader").asBool());
    EXPECT_TRUE(mayatest::findPlug(holder, "loadAtInit").asBool());
    for (const char* name : {"ogs", "lai", "aiSelfShadows", "aiOpaque", "aiMatte", "aiSssSetname", "aiTraceSets"})
        EXPECT_FALSE(mayatest::findPlug(holder, name).isNull()) << name;
}

TEST_F(OrvennaExport, DataStringTable)
{
    const std::string archive = (m_tmp / "cache.abc").string();
    std::ofstream(archive) << "x";
    struct Case
    {
        const char* geomPath;
        double time;
        double offset;
        const char* objectPath;
        const char* frame;
    };
    const Case cases[] = {
        {"|group1|mesh1", 10.0, 2.0, "/group1/mesh1", "12"},
        {"", 1.0, 0.0, "/", "1"},
        {"|a", 101.0, -0.5, "/a", "100.5"},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "holder" + std::to_string(index++) + "Shape";
        MObject holder = Holder(name.c_str());
        Set(holder, "cacheFileName", archive.c_str());
        Set(holder, "cacheGeomPath", c.geomPath);
        ASSERT_TRUE(mayatest::findPlug(holder, "time").setMTime(MTime(c.time, MTime::kFilm)));
        ASSERT_TRUE(mayatest::findPlug(holder, "timeOffset").setMTime(MTime(c.offset, MTime::kFilm)));
        AtNode* node = Export(holder);
        ASSERT_NE(node, nullptr) << c.geomPath;
        const std::string expected = "-filename " + archive + " -objectpath " + c.objectPath + " -nameprefix " +
                                     name + " -frame " + c.frame + " -fps 24";
        EXPECT_EQ(Data(node), expected);
        EXPECT_STREQ(AiNodeGetStr(node, "name"), name.c_str());
        EXPECT_STREQ(AiNodeGetStr(node, "dso"), "Pelloran.so");
        EXPECT_TRUE(AiNodeGetBool(node, "load_at_init"));
    }
}

TEST_F(OrvennaExport, FrameAndRateFollowTheUserInterfaceUnit)
{
    // A time stored in seconds while the UI works at 30 frames a second.
    MTime::setUIUnit(MTime::kNTSCFrame);
    MObject holder = Holder("ntscShape");
    ASSERT_TRUE(mayatest::findPlug(holder, "time").setMTime(MTime(0.5, MTime::kSeconds)));
    ASSERT_TRUE(mayatest::findPlug(holder, "timeOffset").setMTime(MTime(1.0, MTime::kNTSCFrame)));
    const std::string data = Data(Export(holder));
    EXPECT_NE(data.find(" -frame 16 -fps 30"), std::string::npos) << data;
    MTime::setUIUnit(MTime::kFilm);
}

TEST_F(OrvennaExport, FilesResolveAgainstTheWorkspaceAndTheEnvironment)
{
    fs::create_directories(m_tmp / "looks");
    std::ofstream((m_tmp / "looks" / "lib.abc").string()) << "x";
    std::ofstream((m_tmp / "looks" / "shot.json").string()) << "{}";
    mayatest::setWorkspace(m_tmp.string());
    mayatest::setEnvironmentVariable("LOOKS", (m_tmp / "looks").string());
    MObject holder = Holder("holderShape");
    Set(holder, "Tindrals", "looks/lib.abc");
    Set(holder, "jsonFile", "$LOOKS/shot.json");
    Set(holder, "cacheFileName", "$LOOKS/lib.abc");
    AtNode* node = Export(holder);
    ASSERT_NE(node, nullptr);
    EXPECT_STREQ(AiNodeGetStr(node, "Tindrals"), (m_tmp / "looks" / "lib.abc").c_str());
    EXPECT_STREQ(AiNodeGetStr(node, "jsonFile"), (m_tmp / "looks" / "shot.json").c_str());
    EXPECT_EQ(Data(node).rfind("-filename " + (m_tmp / "looks" / "lib.abc").string() + " ", 0), 0u) << Data(node);
}

TEST_F(OrvennaExport, UserParametersOnlyWhenTrueOrNotEmpty)
{
    MObject bare = Holder("bareShape");
    AtNode* node = Export(bare);
    ASSERT_NE(node, nullptr);
    AtUserParamIterator* it = AiNodeGetUserParamIterator(node);
    int count = 0;
    while (!AiUserParamIteratorFinished(it)) {
        AiUserParamIteratorGetNext(it);
        ++count;
    }
    AiUserParamIteratorDestroy(it);
    EXPECT_EQ(count, 0) << "nothing declared for false flags and empty strings";

    MObject full = Holder("fullShape");
    SetBool(full, "skipJsonFile", true);
    SetBool(full, "skipLayers", true);
    Set(full, "shadersNamespace", "chars");
    Set(full, "shadersAssignation", "{\"lambert1\": [\"/a\"]}");
    Set(full, "layersOverride", "{}");
    m_session->ExportScene();
    AtNode* exported = m_session->ArnoldNode(full);
    ASSERT_NE(exported, nullptr);
    struct Expected
    {
        const char* name;
        int type;
    };
    for (const Expected& e : {Expected{"skipJsonFile", AI_TYPE_BOOLEAN}, Expected{"skipLayers", AI_TYPE_BOOLEAN},
                              Expected{"shadersNamespace", AI_TYPE_STRING},
                              Expected{"shadersAssignation", AI_TYPE_STRING},
                              Expected{"layersOverride", AI_TYPE_STRING}}) {
        const AtUserParamEntry* entry = AiNodeLookUpUserParameter(exported, e.name);
        ASSERT_NE(entry, nullptr) << e.name;
        EXPECT_EQ(AiUserParamGetType(entry), e.type) << e.name;
        EXPECT_EQ(AiUserParamGetCategory(entry), AI_USERDEF_CONSTANT) << e.name;
    }
    EXPECT_TRUE(AiNodeGetBool(exported, "skipJsonFile"));
    EXPECT_STREQ(AiNodeGetStr(exported, "shadersNamespace"), "chars");
    for (const char* absent : {"skipShaders", "skipAttributes", "skipDisplacements", "Tindrals", "uvsArchive",
                               "jsonFile", "secondaryJsonFile", "shadersAttribute", "attributes",
                               "displacementsAssignation"})
        EXPECT_EQ(AiNodeLookUpUserParameter(exported, absent), nullptr) << absent;
}

TEST_F(OrvennaExport, IdHashesTheNodeNameNotThePath)
{
    // h = 5381, h = h * 33 + byte.
    EXPECT_EQ(Orvenna::HolderId(""), 5381u);
    EXPECT_EQ(Orvenna::HolderId("a"), 5381u * 33u + 'a');
    EXPECT_EQ(Orvenna::HolderId("holderShape"), Orvenna::HolderId(MString("holderShape")));
    MObject first = mayatest::createNode("transform", "left");
    MObject second = mayatest::createNode("transform", "right");
    MObject one = Holder("cacheShape", first);
    MObject two = Holder("cacheShape", second);
    if (MFnDependencyNode(one).name() != MFnDependencyNode(two).name())
        GTEST_SKIP() << "the Maya stand-in renamed the second cacheShape: it keeps DAG names unique across parents";
    m_session->ExportScene();
    AtNode* a = m_session->ArnoldNode(one);
    AtNode* b = m_session->ArnoldNode(two);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(AiNodeGetInt(a, "id"), AiNodeGetInt(b, "id"));
    EXPECT_EQ(static_cast<uint32_t>(AiNodeGetInt(a, "id")), Orvenna::HolderId("cacheShape"));
    EXPECT_STRNE(AiNodeGetStr(a, "name"), AiNodeGetStr(b, "name")) << "partial paths differ";
}

TEST_F(OrvennaExport, BoundsAreTheHoldersBox)
{
    // Batch mode: the holder reports the box (-1,-1,-1)-(1,1,1).
    AtNode* node = Export(Holder("boxShape"));
    ASSERT_NE(node, nullptr);
    const AtPoint low = AiNodeGetPnt(node, "min");
    const AtPoint high = AiNodeGetPnt(node, "max");
    EXPECT_FLOAT_EQ(low.x, -1.f);
    EXPECT_FLOAT_EQ(low.z, -1.f);
    EXPECT_FLOAT_EQ(high.y, 1.f);
}

TEST_F(OrvennaExport, ShadingGroupRoad)
{
    MObject holder = Holder("shadedShape");
    SetBool(holder, "overrideGlobalShader", true);
    // No shading group: "shader" stays untouched.
    AtNode* node = Export(holder);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(AiNodeGetPtr(node, "shader"), nullptr);

    // A shading group without a surface shader: the warning, "shader" null.
    MObject group = mayatest::createNode("shadingEngine", "emptySG");
    ASSERT_TRUE(mayatest::connectAttr(mayatest::findPlug(holder, "instObjGroups[0]"),
                                      mayatest::findPlug(group, "dagSetMembers[0]")));
    MObject second = Holder("secondShape");
    SetBool(second, "overrideGlobalShader", true);
    ASSERT_TRUE(mayatest::connectAttr(mayatest::findPlug(second, "instObjGroups[0]"),
                                      mayatest::findPlug(group, "dagSetMembers[1]")));
    AiStandinMessageCapture capture;
    m_session->ExportScene();
    AtNode* warned = m_session->ArnoldNode(second);
    ASSERT_NE(warned, nullptr);
    EXPECT_EQ(AiNodeGetPtr(warned, "shader"), nullptr);
    bool found = false;
    for (const std::string& line : capture.Lines(AI_LOG_WARNINGS))
        found = found || line == "[mtoa] [translator Vantrel] ShadingGroup emptySG has no surfaceShader input";
    EXPECT_TRUE(found);

    // A shading group with a lambert: its Arnold node.
    MObject shader = mayatest::createNode("lambert", "coat");
    MObject fullGroup = mayatest::createNode("shadingEngine", "coatSG");
    ASSERT_TRUE(mayatest::connectAttr("coat.outColor", "coatSG.surfaceShader"));
    MObject third = Holder("thirdShape");
    SetBool(third, "overrideGlobalShader", true);
    ASSERT_TRUE(mayatest::connectAttr(mayatest::findPlug(third, "instObjGroups[0]"),
                                      mayatest::findPlug(fullGroup, "dagSetMembers[0]")));
    m_session->ExportScene();
    AtNode* shaded = m_session->ArnoldNode(third);
    ASSERT_NE(shaded, nullptr);
    EXPECT_EQ(AiNodeGetPtr(shaded, "shader"), m_session->ArnoldNode(shader));
}

TEST_F(OrvennaExport, MotionStepsWriteTheMatrixOnlyWithMotionBlur)
{
    MObject parent = mayatest::createNode("transform", "mover");
    MMatrix moved;
    moved[3][1] = 3.0;
    ASSERT_TRUE(mayatest::setTransformMatrix(parent, moved));
    for (bool motion : {false, true}) {
        mtoastandin::Session session;
        std::string error;
        ASSERT_TRUE(session.LoadExtension(PluginPath("Orvenna.so"), &error)) << error;
        mtoastandin::MotionOptions options;
        options.enabled = motion;
        options.steps = 3;
        session.SetMotion(options);
        MObject holder = Holder(motion ? "blurShape" : "stillShape", parent);
        session.ExportNode(holder);
        AtNode* node = session.ArnoldNode(holder);
        ASSERT_NE(node, nullptr);
        AtArray* keys = AiNodeGetArray(node, "matrix");
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->nkeys, motion ? 3u : 1u);
        AtMatrix last;
        AiArrayGetMtx(keys, keys->nkeys - 1, last);
        EXPECT_FLOAT_EQ(last[3][1], 3.f);
        mayatest::deleteNode(holder);
    }
}

TEST_F(OrvennaExport, UpdateRewritesTheMatrixAndFlagsOnly)
{
    const std::string first = (m_tmp / "first.abc").string();
    MObject parent = mayatest::createNode("transform", "ipr");
    MObject holder = Holder("iprShape", parent);
    Set(holder, "cacheFileName", first.c_str());
    SetBool(holder, "aiOpaque", false);
    AtNode* node = Export(holder);
    ASSERT_NE(node, nullptr);
    const std::string data = Data(node);
    EXPECT_FALSE(AiNodeGetBool(node, "opaque"));

    Set(holder, "cacheFileName", (m_tmp / "second.abc").string().c_str());
    Set(holder, "jsonFile", "/new/looks.json");
    // Back to the default: the update must reach the procedural.
    SetBool(holder, "aiOpaque", true);
    SetBool(holder, "aiMatte", true);
    MMatrix moved;
    moved[3][2] = 7.0;
    ASSERT_TRUE(mayatest::setTransformMatrix(parent, moved));
    ASSERT_TRUE(m_session->Update(holder));
    EXPECT_EQ(Data(node), data) << "the data string keeps the first export";
    EXPECT_EQ(AiNodeLookUpUserParameter(node, "jsonFile"), nullptr);
    EXPECT_TRUE(AiNodeGetBool(node, "opaque"));
    EXPECT_TRUE(AiNodeGetBool(node, "matte"));
    AtMatrix matrix;
    AiNodeGetMatrix(node, "matrix", matrix);
    EXPECT_FLOAT_EQ(matrix[3][2], 7.f);
}

TEST_F(OrvennaExport, BlankInAFileNameIsWrittenWithAWarning)
{
    MObject holder = Holder("blankShape");
    Set(holder, "cacheFileName", (m_tmp / "my cache.abc").string().c_str());
    AiStandinMessageCapture capture;
    AtNode* node = Export(holder);
    ASSERT_NE(node, nullptr);
    EXPECT_NE(Data(node).find("my cache.abc"), std::string::npos);
    bool warned = false;
    for (const std::string& line : capture.Lines(AI_LOG_WARNINGS))
        warned = warned || (line.find("cacheFileName") != std::string::npos && line.find("blank") != std::string::npos);
    EXPECT_TRUE(warned);
}
