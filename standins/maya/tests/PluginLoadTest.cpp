// Plug-in libraries load and unload through their C entry points.
#include <maya/MArgList.h>
#include <maya/MString.h>

#include "MayaStandin.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <string>

namespace {

const std::string pluginPath = std::string(MAYA_STANDIN_TEST_PLUGIN);

class PluginLoadTest : public ::testing::Test
{
protected:
    void SetUp() override { mayatest::resetAll(); }
    void TearDown() override { mayatest::resetAll(); }
};

TEST_F(PluginLoadTest, LoadRegistersAndUnloadDeregisters)
{
    MStatus status;
    MObject plugin = mayatest::loadPlugin(pluginPath, &status);
    ASSERT_FALSE(plugin.isNull());
    EXPECT_EQ(status, MStatus::kSuccess);
    EXPECT_TRUE(mayatest::isNodeTypeRegistered("counter"));
    EXPECT_EQ(mayatest::pythonIdleQueue(), std::vector<std::string>{"print('loaded')"});
    MString result;
    EXPECT_EQ(mayatest::runCommand("hello", MArgList(), &result), MStatus::kSuccess);
    EXPECT_EQ(result, "hello");
    MObject node = mayatest::createNode("counter");
    EXPECT_EQ(mayatest::findPlug(node, "value").asInt(), 3);

    // A type in use keeps the plug-in from unloading cleanly.
    testing::internal::CaptureStderr();
    EXPECT_EQ(mayatest::unloadPlugin(plugin), MStatus::kFailure);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "deregisterNode: (kFailure): Unexpected Internal Failure\n");
    mayatest::deleteNode(node);
    EXPECT_EQ(mayatest::unloadPlugin(plugin), MStatus::kSuccess);
    EXPECT_FALSE(mayatest::isNodeTypeRegistered("counter"));
    EXPECT_FALSE(mayatest::isCommandRegistered("hello"));
}

TEST_F(PluginLoadTest, TheLibraryExportsItsApiVersion)
{
    void* library = dlopen(pluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    auto* version = static_cast<const char*>(dlsym(library, "MApiVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(version, "201700");
    dlclose(library);
}

TEST_F(PluginLoadTest, InjectedFailureStopsInitialization)
{
    mayatest::failNextCall("MFnPlugin::registerNode");
    testing::internal::CaptureStderr();
    MStatus status;
    MObject plugin = mayatest::loadPlugin(pluginPath, &status);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "registerNode: (kFailure): Unexpected Internal Failure\n");
    EXPECT_EQ(status, MStatus::kFailure);
    EXPECT_FALSE(mayatest::isCommandRegistered("hello"));
    EXPECT_TRUE(mayatest::pythonIdleQueue().empty());
    testing::internal::CaptureStderr();
    EXPECT_EQ(mayatest::unloadPlugin(plugin), MStatus::kFailure);   // nothing to deregister
    testing::internal::GetCapturedStderr();
}

TEST_F(PluginLoadTest, AMissingLibraryGivesANullObject)
{
    MStatus status;
    EXPECT_TRUE(mayatest::loadPlugin("/nonexistent/plugin.so", &status).isNull());
    EXPECT_EQ(status, MStatus::kFailure);
    ASSERT_FALSE(mayatest::standinLog().empty());
    EXPECT_NE(mayatest::standinLog().back().find("/nonexistent/plugin.so"), std::string::npos);
}

}  // namespace
