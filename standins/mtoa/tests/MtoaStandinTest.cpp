// The MtoA stand-in's own rules: extension registration, attribute helpers on
// an existing Maya node type, ProcessParameter over built-in and user
// parameters and connections, matrices per motion step, visibility, shading
// groups and the export session's order.

#include "MtoaSession.h"
#include "attributes/AttrHelper.h"
#include "common/UtilityFunctions.h"
#include "extension/Extension.h"
#include "translators/shader/ShaderTranslator.h"
#include "translators/shape/ShapeTranslator.h"

#include <MayaStandin.h>
#include <ai.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MMatrix.h>
#include <maya/MNodeClass.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class MtoaStandin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        AiBegin();
    }
    void TearDown() override
    {
        AiEnd();
        mayatest::resetAll();
    }
};

class RecordingShape : public CShapeTranslator
{
public:
    static void* creator() { return new RecordingShape; }
    AtNode* CreateArnoldNodes() override { return AddArnoldNode("polymesh"); }
    void Export(AtNode* node) override { ExportMatrix(node, 0); }
    void ExportMotion(AtNode* node, unsigned int step) override { ExportMatrix(node, step); }
};
} // namespace

TEST_F(MtoaStandin, DeclareConstantUsesTheTypeName)
{
    AtNode* node = AiNode("utility");
    ASSERT_TRUE(AiNodeDeclareConstant(node, "roughness", AI_TYPE_FLOAT));
    EXPECT_EQ(AiUserParamGetType(AiNodeLookUpUserParameter(node, "roughness")), AI_TYPE_FLOAT);
    EXPECT_FALSE(AiNodeDeclareConstant(node, "roughness", AI_TYPE_FLOAT)) << "declared twice";
    ASSERT_TRUE(AiNodeDeclareConstant(node, "label", AI_TYPE_STRING));
    EXPECT_EQ(AiUserParamGetType(AiNodeLookUpUserParameter(node, "label")), AI_TYPE_STRING);
}

TEST_F(MtoaStandin, ExtensionRefusesASecondRegistrationOfOnePair)
{
    CExtension extension("/somewhere/Sample.so");
    EXPECT_EQ(extension.GetExtensionName(), MString("Sample"));
    EXPECT_TRUE(extension.Requires("lambert"));
    EXPECT_TRUE(extension.RegisterTranslator("lambert", "", RecordingShape::creator));
    EXPECT_FALSE(extension.RegisterTranslator("lambert", "", RecordingShape::creator));
    EXPECT_TRUE(extension.RegisterTranslator("lambert", "other", RecordingShape::creator));
    ASSERT_EQ(extension.Translators().size(), 2u);
    EXPECT_EQ(extension.Required().length(), 1u);
}

TEST_F(MtoaStandin, AttributeHelperAddsToEveryNodeOfTheType)
{
    MObject before = mayatest::createNode("lambert", "before");
    {
        CExtensionAttrHelper helper("lambert", AiNodeEntryLookUp("lambert"), "ai_");
        CShapeTranslator::MakeCommonAttributes(helper);
        CAttrData data;
        data.name = "loadAtInit";
        data.shortName = "lai";
        data.defaultValue.BOOL = true;
        data.channelBox = true;
        helper.MakeInputBoolean(data);
    }
    MObject after = mayatest::createNode("lambert", "after");
    for (const MObject& node : {before, after}) {
        MFnDependencyNode fnNode(node);
        for (const char* name : {"aiUserOptions", "aiSelfShadows", "aiOpaque", "aiMatte", "aiSssSetname",
                                 "aiTraceSets", "loadAtInit"})
            EXPECT_TRUE(fnNode.hasAttribute(name)) << fnNode.name().asChar() << " lacks " << name;
        EXPECT_TRUE(fnNode.findPlug("loadAtInit", true).asBool());
        EXPECT_TRUE(fnNode.findPlug("aiOpaque", true).asBool());
        EXPECT_FALSE(fnNode.findPlug("aiMatte", true).asBool());
    }
}

TEST_F(MtoaStandin, SessionRunsInitializerCreateExportAndMotionInOrder)
{
    MObject before = mayatest::createNode("lambert", "coat");
    mtoastandin::Session session;
    mtoastandin::MotionOptions motion;
    motion.enabled = true;
    motion.steps = 3;
    session.SetMotion(motion);
    std::string error;
    EXPECT_FALSE(session.LoadExtension("/no/such/extension.so", &error));
    EXPECT_NE(error.find("/no/such/extension.so"), std::string::npos) << error;
    ASSERT_TRUE(session.LoadExtension(MTOA_TEST_EXTENSION, &error)) << error;
    ASSERT_EQ(session.Extensions().size(), 1u);
    EXPECT_EQ(session.Extensions()[0]->GetExtensionName(), MString("MtoaStandinTestExtension"));
    EXPECT_EQ(session.Extensions()[0]->Required()[0], MString("lambertPlugin"));
    MObject after = mayatest::createNode("lambert", "varnish");
    EXPECT_TRUE(MFnDependencyNode(before).hasAttribute("initializedFor_recorder"));
    EXPECT_TRUE(MFnDependencyNode(after).hasAttribute("initializedFor_recorder"));

    EXPECT_EQ(session.ExportScene(), 2u);
    EXPECT_EQ(session.ExportScene(), 0u) << "exported nodes are not exported again";
    for (const MObject& node : {before, after}) {
        AtNode* made = session.ArnoldNode(node);
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(AiNodeGetStr(made, "calls"), "create export motion0 motion1 motion2");
        EXPECT_EQ(session.Translator(node)->GetTranslatorName(), MString("recorder"));
    }
    ASSERT_TRUE(session.Update(after));
    EXPECT_STREQ(AiNodeGetStr(session.ArnoldNode(after), "calls"), "create export motion0 motion1 motion2 update");
    EXPECT_FALSE(session.Update(mayatest::createNode("lambert", "notExported")));
}

TEST_F(MtoaStandin, BuiltInShadingNodesExportOncePerSession)
{
    mtoastandin::Session session;
    MObject shader = mayatest::createNode("lambert", "coat");
    mayatest::findPlug(shader, "color").child(0).setFloat(0.25f);
    AtNode* made = session.ExportNode(shader);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(AiNodeEntryGetName(AiNodeGetNodeEntry(made)), "lambert");
    EXPECT_STREQ(AiNodeGetName(made), "coat");
    EXPECT_FLOAT_EQ(AiNodeGetRGB(made, "Kd_color").r, 0.25f);
    EXPECT_EQ(session.ExportNode(shader), made);

    // A shading engine is its surface shader, or nothing.
    MObject emptyGroup = mayatest::createNode("shadingEngine", "emptySG");
    EXPECT_EQ(session.ExportNode(emptyGroup), nullptr);
    MObject group = mayatest::createNode("shadingEngine", "coatSG");
    ASSERT_TRUE(mayatest::connectAttr("coat.outColor", "coatSG.surfaceShader"));
    EXPECT_EQ(session.ExportNode(group), made);
}

TEST_F(MtoaStandin, ProcessParameterFollowsConnections)
{
    mtoastandin::Session session;
    MObject source = mayatest::createNode("lambert", "src");
    MObject target = mayatest::createNode("lambert", "dst");
    mayatest::findPlug(source, "color").child(1).setFloat(0.5f);
    ASSERT_TRUE(mayatest::connectAttr("src.outColor", "dst.color"));

    AtNode* exported = session.ExportNode(target);
    ASSERT_NE(exported, nullptr);
    AtNode* upstream = session.ArnoldNode(source);
    ASSERT_NE(upstream, nullptr) << "the connected node is exported too";
    EXPECT_TRUE(AiNodeIsLinked(exported, "Kd_color"));
    EXPECT_EQ(AiNodeGetLink(exported, "Kd_color"), upstream);

    // A NODE user parameter takes the connected node itself.
    CNodeTranslator* translator = session.Translator(target);
    ASSERT_NE(translator, nullptr);
    AiNodeDeclare(exported, "feed", "constant NODE");
    ASSERT_NE(translator->ProcessParameter(exported, "feed", AI_TYPE_NODE, "color"), nullptr);
    EXPECT_EQ(AiNodeGetPtr(exported, "feed"), upstream);
    // Missing Maya attribute, missing Arnold parameter: null, nothing set.
    EXPECT_EQ(translator->ProcessParameter(exported, "Kd", AI_TYPE_FLOAT, "noSuchAttribute"), nullptr);
    EXPECT_EQ(translator->ProcessParameter(exported, "noSuchParameter", AI_TYPE_FLOAT, "diffuse"), nullptr);
}

TEST_F(MtoaStandin, MatrixPerMotionStepAndVisibility)
{
    // A moved transform, exported with and without motion steps.
    MObject shapeParent = mayatest::createNode("transform", "mover");
    MMatrix moved;
    moved[3][0] = 5.0;
    ASSERT_TRUE(mayatest::setTransformMatrix(shapeParent, moved));

    struct Case
    {
        bool motion;
        unsigned int expectedKeys;
    };
    for (const Case& c : {Case{false, 1u}, Case{true, 3u}}) {
        mtoastandin::Session session;
        mtoastandin::MotionOptions options;
        options.enabled = c.motion;
        options.steps = 3;
        session.SetMotion(options);
        RecordingShape translatorObject;
        translatorObject.Init(&session, shapeParent, "shape");
        AtNode* node = translatorObject.CreateArnoldNodes();
        for (unsigned int step = 0; step < session.NumMotionSteps(); ++step)
            translatorObject.ExportMatrix(node, step);
        AtArray* keys = AiNodeGetArray(node, "matrix");
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->nkeys, c.expectedKeys);
        AtMatrix last;
        AiArrayGetMtx(keys, keys->nkeys - 1, last);
        EXPECT_FLOAT_EQ(last[3][0], 5.f);
        EXPECT_EQ(translatorObject.ComputeVisibility(), AI_RAY_ALL);
    }
}
