// Loading and unloading the plug-in: what is registered in batch and
// interactive mode, in which order, with which texts, and where a failing step
// stops each entry point.

#include "HolderFixture.h"

#include "node/MelText.h"

#include <MayaViewport2Testing.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>

using namespace vantrel_test;

namespace
{

const std::string kPluginPath = std::string(PIPELINE_PLUGIN_DIR) + "/Vantrel.so";

class RegistrationTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        mayatest::resetAll();
        mayatest::resetViewport2();
    }

    void Reset()
    {
        mayatest::resetAll();
        mayatest::resetViewport2();
        plugin = mayatest::makePluginObject("Vantrel");
    }

    // Runs f and returns what it printed on standard error.
    template <typename F>
    std::string Stderr(F f)
    {
        ::testing::internal::CaptureStderr();
        f();
        return ::testing::internal::GetCapturedStderr();
    }

    MObject plugin;
};

const char* const kRegisterMenu =
    "import Vantrel.cmds.registerVantrel;Vantrel.cmds.registerVantrel.registerVantrel()";
const char* const kUnregisterMenu =
    "import Vantrel.cmds.unregisterVantrel;Vantrel.cmds.unregisterVantrel.unregisterVantrel()";

const std::vector<std::string> kBatchLoad = {
    "MFnPlugin::MFnPlugin Belvane 2.2.1 2017",
    "MFnPlugin::registerShape Vantrel 0x114956 drawdb/geometry/Vantrel",
    "MDrawRegistry::registerDrawOverrideCreator drawdb/geometry/Vantrel Vantrel",
    "MFnPlugin::registerCommand ABCGetTags",
};

const std::vector<std::string> kInteractiveLoad = {
    "MFnPlugin::MFnPlugin Belvane 2.2.1 2017",
    "MFnPlugin::registerShape Vantrel 0x114956 drawdb/geometry/Vantrel",
    "MDrawRegistry::registerDrawOverrideCreator drawdb/geometry/Vantrel Vantrel",
    "MFnPlugin::registerCommand ABCGetTags",
    "MSelectionMask::getSelectionTypePriority polymesh",
    "MSelectionMask::registerSelectionType Vantrel 9",
    R"(MGlobal::executeCommand addSelectTypeItem("Surface","Vantrel","Vantrel"))",
    R"(MGlobal::executeCommand addCustomOutlinerFilter("Vantrel","CustomVantrelFilter","Vantrel","DefaultSubdivObjectsFilter"))",
    std::string("MGlobal::executePythonCommandOnIdle ") + kRegisterMenu,
};

const std::vector<std::string> kBatchUnload = {
    "MFnPlugin::MFnPlugin Unknown Unknown Any",
    "MDrawRegistry::deregisterDrawOverrideCreator drawdb/geometry/Vantrel Vantrel",
    "MFnPlugin::deregisterNode 0x114956",
    "MFnPlugin::deregisterCommand ABCGetTags",
};

const std::vector<std::string> kInteractiveUnload = {
    "MFnPlugin::MFnPlugin Unknown Unknown Any",
    "MDrawRegistry::deregisterDrawOverrideCreator drawdb/geometry/Vantrel Vantrel",
    "MFnPlugin::deregisterNode 0x114956",
    "MFnPlugin::deregisterCommand ABCGetTags",
    R"(MGlobal::executeCommand deleteCustomOutlinerFilter("CustomVantrelFilter"))",
    R"(MGlobal::executeCommand deleteSelectTypeItem("Surface","Vantrel"))",
    "MSelectionMask::deregisterSelectionType Vantrel",
    std::string("MGlobal::executePythonCommandOnIdle ") + kUnregisterMenu,
};

// The calls of the log that belong to the entry points (MFnPlugin, the draw
// registry, selection types, MEL and Python).
std::vector<std::string> EntryCalls()
{
    std::vector<std::string> calls;
    for (const std::string& call : mayatest::callLog())
    {
        if (call.rfind("MStringResource::", 0) != 0 && call.rfind("MGlobal::mayaState", 0) != 0)
            calls.push_back(call);
    }
    return calls;
}

TEST_F(RegistrationTest, BatchLoadRegistersTheNodeTheOverrideAndTheCommand)
{
    for (MGlobal::MMayaState state : {MGlobal::kBatch, MGlobal::kLibraryApp})
    {
        Reset();
        mayatest::setMayaState(state);
        EXPECT_EQ(RegisterVantrel(plugin, NodeCreators()), MS::kSuccess);
        EXPECT_EQ(EntryCalls(), kBatchLoad);
        mayatest::NodeTypeInfo info;
        ASSERT_TRUE(mayatest::nodeTypeInfo("Vantrel", info));
        EXPECT_EQ(info.id, MTypeId(0x114956));
        EXPECT_EQ(info.type, MPxNode::kSurfaceShape);
        EXPECT_EQ(info.classification, "drawdb/geometry/Vantrel");
        EXPECT_EQ(info.creator, &blvVantrel::creator);
        EXPECT_EQ(info.initialize, &blvVantrel::initialize);
        EXPECT_TRUE(mayatest::isCommandRegistered("ABCGetTags"));
        EXPECT_TRUE(mayatest::melCommands().empty());
        EXPECT_TRUE(mayatest::pythonIdleQueue().empty());

        mayatest::resetRecorders();
        EXPECT_EQ(DeregisterVantrel(plugin), MS::kSuccess);
        EXPECT_EQ(EntryCalls(), kBatchUnload);
        EXPECT_FALSE(mayatest::isNodeTypeRegistered("Vantrel"));
        EXPECT_FALSE(mayatest::isCommandRegistered("ABCGetTags"));
    }
}

TEST_F(RegistrationTest, InteractiveLoadAddsSelectionMenusAndTheQueuedPythonCall)
{
    EXPECT_EQ(RegisterVantrel(plugin, NodeCreators()), MS::kSuccess);
    EXPECT_EQ(EntryCalls(), kInteractiveLoad);
    EXPECT_EQ(mayatest::selectionTypes()["Vantrel"], mayatest::selectionTypes()["polymesh"]);
    EXPECT_EQ(mayatest::pythonIdleQueue(), std::vector<std::string>{kRegisterMenu});

    mayatest::resetRecorders();
    EXPECT_EQ(DeregisterVantrel(plugin), MS::kSuccess);
    EXPECT_EQ(EntryCalls(), kInteractiveUnload);
    EXPECT_EQ(mayatest::selectionTypes().count("Vantrel"), 0u);
    EXPECT_EQ(mayatest::pythonIdleQueue(), std::vector<std::string>{kUnregisterMenu});
}

TEST_F(RegistrationTest, MenuLabelsComeFromStringResourcesEscaped)
{
    mayatest::setStringResource("Vantrel", "kSelectionMenuItemLabel", "Va\"nt\\rel");
    mayatest::setStringResource("Vantrel", "kOutlinerMenuItemLabel", "Holders");
    ASSERT_EQ(RegisterVantrel(plugin, NodeCreators()), MS::kSuccess);
    EXPECT_EQ(mayatest::melCommands(),
              (std::vector<std::string>{
                  R"(addSelectTypeItem("Surface","Vantrel","Va\"nt\\rel"))",
                  R"(addCustomOutlinerFilter("Vantrel","CustomVantrelFilter","Holders","DefaultSubdivObjectsFilter"))"}));
    EXPECT_EQ(MelCall("p", {}), "p()");
    EXPECT_EQ(MelStringLiteral("a\\\"b"), R"("a\\\"b")");
}

struct FailureCase
{
    const char* call;   // the injected failure
    const char* step;   // the name printed
    size_t callsMade;   // recorded calls, the failed one included
};

TEST_F(RegistrationTest, LoadStopsAtTheFirstFailingStep)
{
    const FailureCase cases[] = {
        {"MFnPlugin::registerShape", "registerNode", 2},
        {"MDrawRegistry::registerDrawOverrideCreator", "registerNodeDrawOverride", 3},
        {"MFnPlugin::registerCommand", "registerCommand", 4},
        {"MSelectionMask::registerSelectionType", "registerSelectionType", 6},
        {"MGlobal::executeCommand", "addSelectTypeItem", 7},
        {"MGlobal::executePythonCommandOnIdle", "registerMenu", 9},
    };
    for (const FailureCase& c : cases)
    {
        Reset();
        mayatest::failNextCall(c.call, MStatus::kInvalidParameter);
        MStatus status;
        const std::string err = Stderr([&] { status = RegisterVantrel(plugin, NodeCreators()); });
        EXPECT_NE(status, MS::kSuccess) << c.step;
        EXPECT_EQ(err.rfind(std::string(c.step) + ":", 0), 0u) << c.step << ": " << err;
        // Every call up to the failing one, that one marked, nothing after it.
        std::vector<std::string> expected(kInteractiveLoad.begin(), kInteractiveLoad.begin() + c.callsMade);
        expected.back() += " -> failed";
        EXPECT_EQ(EntryCalls(), expected) << c.step;
        if (std::strcmp(c.step, "registerSelectionType") == 0)
        {
            EXPECT_EQ(status, MS::kFailure);
            EXPECT_TRUE(mayatest::melCommands().empty());
        }
        else
        {
            EXPECT_EQ(status.statusCode(), MStatus::kInvalidParameter) << c.step;
        }
        // Nothing registered before the failing step is undone.
        EXPECT_EQ(mayatest::isNodeTypeRegistered("Vantrel"), c.callsMade > 2) << c.step;
        EXPECT_EQ(mayatest::isCommandRegistered("ABCGetTags"), c.callsMade > 4) << c.step;
    }
    // The outliner filter is the second MEL command.
    Reset();
    mayatest::setMelCommandStatus("addCustomOutlinerFilter", MStatus::kFailure);
    MStatus status;
    const std::string err = Stderr([&] { status = RegisterVantrel(plugin, NodeCreators()); });
    EXPECT_EQ(status, MS::kFailure);
    EXPECT_EQ(err.rfind("addCustomOutlinerFilter:", 0), 0u) << err;
    EXPECT_TRUE(mayatest::pythonIdleQueue().empty());
}

TEST_F(RegistrationTest, UnloadStopsAtTheFirstFailingStep)
{
    const FailureCase cases[] = {
        {"MDrawRegistry::deregisterDrawOverrideCreator", "deregisterDrawOverrideCreator", 2},
        {"MFnPlugin::deregisterNode", "deregisterNode", 3},
        {"MFnPlugin::deregisterCommand", "deregisterCommand", 4},
        {"MGlobal::executeCommand", "deleteCustomOutlinerFilter", 5},
        {"MSelectionMask::deregisterSelectionType", "deregisterSelectionType", 7},
        {"MGlobal::executePythonCommandOnIdle", "unregisterMenu", 8},
    };
    for (const FailureCase& c : cases)
    {
        Reset();
        ASSERT_EQ(RegisterVantrel(plugin, NodeCreators()), MS::kSuccess);
        mayatest::resetRecorders();
        mayatest::failNextCall(c.call, MStatus::kInvalidParameter);
        MStatus status;
        const std::string err = Stderr([&] { status = DeregisterVantrel(plugin); });
        EXPECT_NE(status, MS::kSuccess) << c.step;
        EXPECT_EQ(err.rfind(std::string(c.step) + ":", 0), 0u) << c.step << ": " << err;
        std::vector<std::string> expected(kInteractiveUnload.begin(), kInteractiveUnload.begin() + c.callsMade);
        expected.back() += " -> failed";
        EXPECT_EQ(EntryCalls(), expected) << c.step;
    }
    Reset();
    ASSERT_EQ(RegisterVantrel(plugin, NodeCreators()), MS::kSuccess);
    mayatest::resetRecorders();
    mayatest::setMelCommandStatus("deleteSelectTypeItem", MStatus::kFailure);
    MStatus status;
    const std::string err = Stderr([&] { status = DeregisterVantrel(plugin); });
    EXPECT_EQ(status, MS::kFailure);
    EXPECT_EQ(err.rfind("deleteSelectTypeItem:", 0), 0u) << err;
    EXPECT_TRUE(mayatest::pythonIdleQueue().empty());
}

TEST_F(RegistrationTest, PluginLibraryExportsTheThreeEntryPointsOnly)
{
    void* library = dlopen(kPluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(library) << dlerror();
    EXPECT_TRUE(dlsym(library, "initializePlugin"));
    EXPECT_TRUE(dlsym(library, "uninitializePlugin"));
    const char* version = static_cast<const char*>(dlsym(library, "MApiVersion"));
    ASSERT_TRUE(version);
    EXPECT_STREQ(version, "201700");
    EXPECT_FALSE(dlsym(library, "_ZN10blvVantrel7creatorEv"));
    EXPECT_FALSE(dlsym(library, "_ZN10blvVantrel10initializeEv"));
    dlclose(library);
}

TEST_F(RegistrationTest, LoadingTheLibraryInTheStandIn)
{
    mayatest::setMayaState(MGlobal::kBatch);
    MStatus status;
    const MObject loaded = mayatest::loadPlugin(kPluginPath, &status);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(status, MS::kSuccess);
    EXPECT_TRUE(mayatest::isNodeTypeRegistered("Vantrel"));
    EXPECT_TRUE(mayatest::isCommandRegistered("ABCGetTags"));
    mayatest::NodeTypeInfo info;
    ASSERT_TRUE(mayatest::nodeTypeInfo("Vantrel", info));
    EXPECT_TRUE(info.uiCreator);
    const MObject node = mayatest::createNode("Vantrel");
    EXPECT_FALSE(node.isNull());
    MString result;
    MArgList args;
    args.addArg(MString((std::string(PIPELINE_SHARED_DATA) + "/abc/ref_scene.abc").c_str()));
    EXPECT_EQ(mayatest::runCommand("ABCGetTags", args, &result), MS::kSuccess);
    EXPECT_EQ(result, R"({"hero":["/root/geo/cubeShape"],"metal":["/root/geo/cubeShape"]})" "\n");
    mayatest::resetScene();
    EXPECT_EQ(mayatest::unloadPlugin(loaded), MS::kSuccess);
    EXPECT_FALSE(mayatest::isNodeTypeRegistered("Vantrel"));

    // Interactively, with the same calls as the entry points linked in.
    Reset();
    const MObject interactive = mayatest::loadPlugin(kPluginPath, &status);
    ASSERT_FALSE(interactive.isNull());
    EXPECT_EQ(status, MS::kSuccess);
    EXPECT_EQ(EntryCalls(), kInteractiveLoad);
    mayatest::resetRecorders();
    EXPECT_EQ(mayatest::unloadPlugin(interactive), MS::kSuccess);
    EXPECT_EQ(EntryCalls(), kInteractiveUnload);
}

} // namespace
