#pragma once
// A stand-in Maya with the holder node type registered, and helpers to drive
// holders through the dependency graph.

#include "VantrelTestSupport.h"

#include "node/ABCGetTags.h"
#include "node/Registration.h"
#include "node/blvVantrel.h"
#include "scene/DisplayLists.h"
#include "scene/GLDeletionQueue.h"
#include "scene/SceneCache.h"

#include <MayaStandin.h>

#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <maya/MPxDrawOverride.h>
#include <maya/MTime.h>

#include <gtest/gtest.h>

#include <iostream>

namespace vantrel_test
{

inline void* NoShapeUI()
{
    return nullptr;
}

inline MHWRender::MPxDrawOverride* NoDrawOverride(const MObject&)
{
    return nullptr;
}

// The plug-in's own node and command creators; the viewport classes are not
// needed by the node's tests.
inline VantrelCreators NodeCreators()
{
    VantrelCreators creators;
    creators.node = blvVantrel::creator;
    creators.nodeInitialize = blvVantrel::initialize;
    creators.shapeUI = NoShapeUI;
    creators.drawOverride = NoDrawOverride;
    creators.tagsCommand = ABCGetTags::creator;
    return creators;
}

class HolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        mayatest::setMayaState(MGlobal::kBatch);
        plugin = mayatest::makePluginObject("Vantrel");
        ASSERT_EQ(RegisterVantrel(plugin, NodeCreators()), MS::kSuccess);
        mayatest::resetRecorders();
        ::testing::internal::CaptureStdout();
        capturing = true;
    }

    void TearDown() override
    {
        mayatest::resetScene();
        StopCapture();
        // Failure messages printed while the output was captured.
        if (HasFailure())
            std::cerr << allOutput;
        EXPECT_EQ(Vantrel::SceneCache::size(), 0u) << "every reference is given back";
        DeregisterVantrel(plugin);
        mayatest::resetAll();
        Vantrel::SceneCache::clear();
        Vantrel::DisplayLists().clear();
        Vantrel::DropQueuedGLDeletions();
    }

    // What was printed on standard output since the last call.
    std::string Out()
    {
        if (!capturing)
            return std::string();
        const std::string text = ::testing::internal::GetCapturedStdout();
        allOutput += text;
        ::testing::internal::CaptureStdout();
        return text;
    }

    void StopCapture()
    {
        if (capturing)
            allOutput += ::testing::internal::GetCapturedStdout();
        capturing = false;
    }

    MObject Holder(const std::string& name = "")
    {
        MStatus status;
        MObject node = mayatest::createNode("Vantrel", name.c_str(), MObject::kNullObj, &status);
        EXPECT_EQ(status, MS::kSuccess);
        return node;
    }

    static blvVantrel* Node(const MObject& node)
    {
        return dynamic_cast<blvVantrel*>(MFnDependencyNode(node).userNode());
    }

    static MPlug Plug(const MObject& node, const char* attribute)
    {
        MStatus status;
        MPlug plug = mayatest::findPlug(node, attribute, &status);
        EXPECT_EQ(status, MS::kSuccess) << attribute;
        return plug;
    }

    static void Set(const MObject& node, const char* attribute, const std::string& value)
    {
        EXPECT_EQ(Plug(node, attribute).setValue(MString(value.c_str())), MS::kSuccess) << attribute;
    }

    static void SetBool(const MObject& node, const char* attribute, bool value)
    {
        EXPECT_EQ(Plug(node, attribute).setValue(value), MS::kSuccess) << attribute;
    }

    static void SetFrame(const MObject& node, double frame, const char* attribute = "time")
    {
        EXPECT_EQ(Plug(node, attribute).setValue(MTime(frame, MTime::kFilm)), MS::kSuccess);
    }

    static int Computes(const MObject& node, const char* attribute)
    {
        return mayatest::computeCount(Plug(node, attribute));
    }

    // The three floats of "MinBoundingBox" or "MaxBoundingBox".
    static std::vector<float> Corner(const MObject& node, const char* attribute)
    {
        MPlug plug = Plug(node, attribute);
        std::vector<float> values;
        for (unsigned int i = 0; i < plug.numChildren(); ++i)
            values.push_back(plug.child(i).asFloat());
        return values;
    }

    MObject plugin;
    bool capturing = false;
    std::string allOutput;
};

} // namespace vantrel_test
