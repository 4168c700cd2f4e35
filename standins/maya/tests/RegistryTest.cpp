// Registration, recorders, failure injection and Maya's global state.
#include <maya/MFileObject.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MFnRenderLayer.h>
#include <maya/MGlobal.h>
#include <maya/MItSelectionList.h>
#include <maya/MNodeClass.h>
#include <maya/MPxCommand.h>
#include <maya/MPxSurfaceShape.h>
#include <maya/MRenderView.h>
#include <maya/MSelectionList.h>
#include <maya/MSelectionMask.h>
#include <maya/MStringResource.h>

#include "MayaStandin.h"

#include <gtest/gtest.h>

namespace {

class Shape : public MPxSurfaceShape
{
public:
    static MObject aSize;
    static void* creator() { return new Shape; }
    static MStatus initialize()
    {
        MFnNumericAttribute num;
        aSize = num.create("size", "sz", MFnNumericData::kDouble, 2.0);
        return addAttribute(aSize);
    }
    bool isBounded() const override { return true; }
    MBoundingBox boundingBox() const override
    {
        double s = MPlug(thisMObject(), aSize).asDouble();
        return MBoundingBox(MPoint(-s, -s, -s), MPoint(s, s, s));
    }
};
MObject Shape::aSize;

void* shapeUI() { return nullptr; }

class Echo : public MPxCommand
{
public:
    static void* creator() { return new Echo; }
    MStatus doIt(const MArgList& args) override
    {
        if (args.length() == 0) {
            displayError("nothing to echo");
            return MStatus::kFailure;
        }
        setResult(args.asString(0) + "!");
        return MStatus::kSuccess;
    }
};

MStatus failingInit() { return MStatus::kFailure; }

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        plugin = mayatest::makePluginObject("shapes");
    }
    void TearDown() override { mayatest::resetAll(); }
    MObject plugin;
};

TEST_F(RegistryTest, RegisterShapeKeepsItsCreatorsAndClassification)
{
    MFnPlugin fn(plugin, "Maker", "2.0", "2017");
    EXPECT_EQ(fn.vendor(), "Maker");
    EXPECT_EQ(fn.version(), "2.0");
    MString classification("drawdb/geometry/shape");
    ASSERT_EQ(fn.registerShape("shape", MTypeId(0x7f100), Shape::creator, Shape::initialize, shapeUI, &classification),
              MStatus::kSuccess);
    mayatest::NodeTypeInfo info;
    ASSERT_TRUE(mayatest::nodeTypeInfo("shape", info));
    EXPECT_EQ(info.classification, classification);
    EXPECT_EQ(info.uiCreator, &shapeUI);
    EXPECT_EQ(info.type, MPxNode::kSurfaceShape);
    EXPECT_EQ(MFnDependencyNode::classification("shape"), classification);
    EXPECT_EQ(mayatest::callLog(),
              (std::vector<std::string>{"MFnPlugin::MFnPlugin Maker 2.0 2017",
                                        "MFnPlugin::registerShape shape 0x7f100 drawdb/geometry/shape"}));

    // A shape is created under a new transform; its box comes from the node.
    MObject made = mayatest::createNode("shape");
    MFnDagNode dag(made);
    EXPECT_EQ(dag.name(), "shapeShape1");
    EXPECT_EQ(dag.fullPathName(), "|shape1|shapeShape1");
    EXPECT_EQ(dag.partialPathName(), "shapeShape1");
    EXPECT_TRUE(made.hasFn(MFn::kShape));
    EXPECT_EQ(made.apiType(), MFn::kPluginShape);
    EXPECT_TRUE(dag.hasAttribute("receiveShadows"));
    EXPECT_DOUBLE_EQ(dag.boundingBox().width(), 4.0);
    MDagPath path = dag.dagPath();
    ASSERT_EQ(path.pop(), MStatus::kSuccess);
    EXPECT_TRUE(path.hasFn(MFn::kTransform));
}

TEST_F(RegistryTest, DuplicateAndUnknownRegistrationsFail)
{
    MFnPlugin fn(plugin);
    ASSERT_EQ(fn.registerShape("shape", MTypeId(0x7f100), Shape::creator, Shape::initialize, shapeUI), MStatus::kSuccess);
    EXPECT_EQ(fn.registerShape("shape", MTypeId(0x7f101), Shape::creator, Shape::initialize, shapeUI), MStatus::kFailure);
    EXPECT_EQ(fn.registerNode("other", MTypeId(0x7f100), Shape::creator, Shape::initialize), MStatus::kFailure);
    EXPECT_EQ(fn.registerNode("broken", MTypeId(0x7f102), Shape::creator, failingInit), MStatus::kFailure);
    EXPECT_FALSE(mayatest::isNodeTypeRegistered("broken"));
    EXPECT_EQ(fn.deregisterNode(MTypeId(0x7f199)), MStatus::kFailure);
    EXPECT_EQ(fn.deregisterCommand("nothing"), MStatus::kFailure);

    MObject made = mayatest::createNode("shape");
    EXPECT_EQ(fn.deregisterNode(MTypeId(0x7f100)), MStatus::kFailure);   // still in use
    mayatest::deleteNode(made);
    EXPECT_EQ(fn.deregisterNode(MTypeId(0x7f100)), MStatus::kSuccess);
    EXPECT_FALSE(mayatest::isNodeTypeRegistered("shape"));
    EXPECT_EQ(mayatest::callLog().back(), "MFnPlugin::deregisterNode 0x7f100");
    EXPECT_EQ(mayatest::callLog()[mayatest::callLog().size() - 2], "MFnPlugin::deregisterNode 0x7f100 -> failed");
}

TEST_F(RegistryTest, CommandsRunWithTheirResultAndErrors)
{
    MFnPlugin fn(plugin);
    ASSERT_EQ(fn.registerCommand("echo", Echo::creator), MStatus::kSuccess);
    EXPECT_EQ(fn.registerCommand("echo", Echo::creator), MStatus::kFailure);
    MArgList args;
    args.addArg(MString("hi"));
    MString result;
    EXPECT_EQ(mayatest::runCommand("echo", args, &result), MStatus::kSuccess);
    EXPECT_EQ(result, "hi!");
    EXPECT_EQ(mayatest::runCommand("echo", MArgList(), &result), MStatus::kFailure);
    EXPECT_EQ(mayatest::displayedMessages(), std::vector<std::string>{"error: nothing to echo"});
    EXPECT_EQ(fn.deregisterCommand("echo"), MStatus::kSuccess);
    EXPECT_FALSE(mayatest::isCommandRegistered("echo"));
}

TEST_F(RegistryTest, InjectedFailuresHitTheNamedCallsOnly)
{
    MFnPlugin fn(plugin);
    mayatest::failNextCall("MFnPlugin::registerCommand", MStatus::kInvalidParameter);
    EXPECT_EQ(fn.registerCommand("echo", Echo::creator), MStatus::kInvalidParameter);
    EXPECT_EQ(fn.registerCommand("echo", Echo::creator), MStatus::kSuccess);

    mayatest::failNextCall("MSelectionMask::registerSelectionType", MStatus::kFailure, -1);
    EXPECT_FALSE(MSelectionMask::registerSelectionType("a", 1));
    EXPECT_FALSE(MSelectionMask::registerSelectionType("a", 1));
    mayatest::clearCallFailures();
    EXPECT_TRUE(MSelectionMask::registerSelectionType("a", 1));

    mayatest::failNextCall("MGlobal::executeCommand");
    EXPECT_EQ(MGlobal::executeCommand("select -cl"), MStatus::kFailure);
    EXPECT_EQ(MGlobal::executeCommand("select -cl"), MStatus::kSuccess);

    mayatest::failNextCall("MFnDependencyNode::findPlug", MStatus::kNotFound);
    MStatus status;
    MFnDependencyNode(mayatest::findNode("time1")).findPlug("outTime", true, &status);
    EXPECT_EQ(status, MStatus::kNotFound);

    MFnNumericAttribute num;
    num.create("flag", "fl", MFnNumericData::kBoolean);
    mayatest::failNextCall("MFnAttribute::setKeyable", MStatus::kInvalidParameter);
    EXPECT_EQ(num.setKeyable(true), MStatus::kInvalidParameter);
    EXPECT_FALSE(num.isKeyable());
    EXPECT_EQ(num.setHidden(true), MStatus::kSuccess);

    mayatest::failNextCall("MFileObject::setRawFullName");
    MFileObject file;
    EXPECT_EQ(file.setRawFullName("a.abc"), MStatus::kFailure);
    EXPECT_FALSE(file.isSet());
}

TEST_F(RegistryTest, MelCommandsAreLoggedAndAnswerAsProgrammed)
{
    mayatest::setMelCommandStatus("addSelectTypeItem", MStatus::kFailure);
    EXPECT_EQ(MGlobal::executeCommand("addSelectTypeItem(\"Surface\",\"X\",\"X\")"), MStatus::kFailure);
    EXPECT_EQ(MGlobal::executeCommand("addCustomOutlinerFilter(\"X\")"), MStatus::kSuccess);
    EXPECT_EQ(mayatest::melCommands(),
              (std::vector<std::string>{"addSelectTypeItem(\"Surface\",\"X\",\"X\")", "addCustomOutlinerFilter(\"X\")"}));
    EXPECT_EQ(MGlobal::executePythonCommandOnIdle("import x;x.run()"), MStatus::kSuccess);
    EXPECT_EQ(mayatest::pythonIdleQueue(), std::vector<std::string>{"import x;x.run()"});
}

TEST_F(RegistryTest, SelectionTypesKeepTheirPriorities)
{
    int polymesh = MSelectionMask::getSelectionTypePriority("polymesh");
    EXPECT_GT(polymesh, 0);
    EXPECT_TRUE(MSelectionMask::registerSelectionType("shape", polymesh));
    EXPECT_FALSE(MSelectionMask::registerSelectionType("shape", 3));
    EXPECT_EQ(mayatest::selectionTypes().at("shape"), polymesh);
    EXPECT_TRUE(MSelectionMask::deregisterSelectionType("shape"));
    EXPECT_FALSE(MSelectionMask::deregisterSelectionType("shape"));
    EXPECT_EQ(MSelectionMask::getSelectionTypePriority("shape"), 0);
}

TEST_F(RegistryTest, StringResourcesGiveTheDefaultUnlessRegisteredOrLocalised)
{
    MStatus status;
    MStringResourceId id("mod", "kLabel", "Default");
    EXPECT_EQ(MStringResource::getString(id, status), "Default");
    EXPECT_EQ(status, MStatus::kSuccess);
    mayatest::setStringResource("mod", "kLabel", "Localised");
    EXPECT_EQ(MStringResource::registerString(id), MStatus::kSuccess);   // keeps the localised text
    EXPECT_EQ(MStringResource::getString(id, status), "Localised");
}

TEST_F(RegistryTest, GlobalStateIsSetByTests)
{
    EXPECT_EQ(MGlobal::mayaState(), MGlobal::kInteractive);
    EXPECT_TRUE(MRenderView::doesRenderEditorExist());
    mayatest::setMayaState(MGlobal::kBatch);
    mayatest::setRenderEditorExists(false);
    EXPECT_EQ(MGlobal::mayaState(), MGlobal::kBatch);
    EXPECT_FALSE(MRenderView::doesRenderEditorExist());

    EXPECT_EQ(MFnDependencyNode(MFnRenderLayer::currentLayer()).name(), "defaultRenderLayer");
    ASSERT_EQ(mayatest::setCurrentRenderLayer("night"), MStatus::kSuccess);
    MStatus status;
    MObject layer = MFnRenderLayer::currentLayer(&status);
    MFnRenderLayer fn(layer, &status);
    EXPECT_EQ(status, MStatus::kSuccess);
    EXPECT_EQ(fn.name(), "night");
    mayatest::failNextCall("MFnRenderLayer::currentLayer");
    EXPECT_TRUE(MFnRenderLayer::currentLayer(&status).isNull());
    EXPECT_EQ(status, MStatus::kFailure);
}

TEST_F(RegistryTest, ExtensionAttributesReachExistingAndNewNodes)
{
    MFnPlugin fn(plugin);
    ASSERT_EQ(fn.registerShape("shape", MTypeId(0x7f100), Shape::creator, Shape::initialize, shapeUI), MStatus::kSuccess);
    MObject before = mayatest::createNode("shape");
    MFnNumericAttribute num;
    MObject extra = num.create("loadAtInit", "lai", MFnNumericData::kBoolean, 1.0);
    MNodeClass nodeClass("shape");
    ASSERT_EQ(nodeClass.addExtensionAttribute(extra), MStatus::kSuccess);
    EXPECT_EQ(nodeClass.addExtensionAttribute(num.create("other", "lai", MFnNumericData::kBoolean)), MStatus::kFailure);
    EXPECT_TRUE(mayatest::findPlug(before, "loadAtInit").asBool());
    MObject after = mayatest::createNode("shape");
    EXPECT_TRUE(mayatest::findPlug(after, "lai").asBool());
    EXPECT_EQ(MFnDependencyNode(after).attributeClass(extra), MFnDependencyNode::kExtensionAttr);
}

TEST_F(RegistryTest, PerrorWritesTheTextAndTheStatus)
{
    testing::internal::CaptureStderr();
    MStatus(MStatus::kFailure).perror("registerNode");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "registerNode: (kFailure): Unexpected Internal Failure\n");
}

}  // namespace

namespace {

TEST(DagNames, RepeatAcrossParentsButNotAmongSiblingsOrOtherNodes)
{
    mayatest::resetAll();
    MObject groupA = mayatest::createNode("transform", "groupA");
    MObject groupB = mayatest::createNode("transform", "groupB");
    MObject first = mayatest::createNode("transform", "cache", groupA);
    MObject second = mayatest::createNode("transform", "cache", groupB);
    MObject sibling = mayatest::createNode("transform", "cache", groupB);
    EXPECT_EQ(MFnDependencyNode(first).name(), "cache");
    EXPECT_EQ(MFnDependencyNode(second).name(), "cache");
    EXPECT_EQ(MFnDependencyNode(sibling).name(), "cache1");
    EXPECT_EQ(MFnDependencyNode(mayatest::createNode("lambert", "cache")).name(), "cache2");
    EXPECT_EQ(MFnDagNode(second).partialPathName(), "groupB|cache");
    EXPECT_EQ(MFnDagNode(sibling).partialPathName(), "cache1");

    MSelectionList list;
    EXPECT_EQ(list.add("cache"), MStatus::kInvalidParameter);   // names more than one node
    ASSERT_EQ(list.add("groupB|cache"), MStatus::kSuccess);
    ASSERT_EQ(list.add("|groupA|cache"), MStatus::kSuccess);
    MDagPath path;
    ASSERT_EQ(list.getDagPath(1, path), MStatus::kSuccess);
    EXPECT_EQ(path.node(), first);
    EXPECT_EQ(path.fullPathName(), "|groupA|cache");

    list.add("cache2");   // the lambert
    std::vector<std::string> transforms;
    for (MItSelectionList it(list, MFn::kTransform); !it.isDone(); it.next()) {
        MDagPath each;
        ASSERT_EQ(it.getDagPath(each), MStatus::kSuccess);
        transforms.push_back(each.fullPathName().asChar());
    }
    EXPECT_EQ(transforms, (std::vector<std::string>{"|groupB|cache", "|groupA|cache"}));
    mayatest::resetAll();
}

}  // namespace
