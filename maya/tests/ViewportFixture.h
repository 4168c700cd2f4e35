#pragma once
// A stand-in Maya, interactive with a render editor, with the whole plug-in
// registered (node, draw override, shape UI), an offscreen OpenGL context,
// and holders over small archives.

#include "DrawFixtures.h"

#include "draw/VantrelOverride.h"
#include "draw/VantrelUI.h"
#include "node/ABCGetTags.h"
#include "node/Registration.h"
#include "node/blvVantrel.h"
#include "scene/DisplayLists.h"
#include "scene/GLDeletionQueue.h"
#include "scene/SceneCache.h"

#include <MayaGLTesting.h>
#include <MayaLegacyViewportTesting.h>
#include <MayaStandin.h>
#include <MayaViewport2Testing.h>

#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <maya/MTime.h>

namespace drawtest
{

// A quad mesh "/m" from -0.3 to 0.3 in x and y whose stored bounds reach
// 0.8 (so the holder's box lies apart from the mesh's pixels).
inline std::string WriteBoxedQuad(const std::string& path, float half = 0.3f, float boxHalf = 0.8f)
{
    Alembic::Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OPolyMesh mesh(archive.getTop(), "m");
    const MeshData q = Quad(-half, -half, half, half);
    OPolyMeshSchema::Sample sample;
    sample.setPositions(P3fArraySample(q.positions.data(), q.positions.size()));
    sample.setFaceCounts(Int32ArraySample(q.counts.data(), q.counts.size()));
    sample.setFaceIndices(Int32ArraySample(q.indices.data(), q.indices.size()));
    sample.setSelfBounds(
        Imath::Box3d(Imath::V3d(-boxHalf, -boxHalf, -0.5), Imath::V3d(boxHalf, boxHalf, 0.5)));
    mesh.getSchema().set(sample);
    return path;
}

class ViewportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mayatest::resetAll();
        mayatest::resetViewport2();
        mayatest::resetLegacyViewport();
        plugin = mayatest::makePluginObject("Vantrel");
        ASSERT_EQ(RegisterVantrel(plugin, PluginCreators()), MS::kSuccess);
        if (!StartOffscreen(64))
            GTEST_SKIP() << "no offscreen OpenGL context: " << mayatest::offscreenGLError();
        mayatest::resetGLTable();
    }

    void TearDown() override
    {
        mayatest::resetScene();
        DeregisterVantrel(plugin);
        mayatest::resetAll();
        Vantrel::SceneCache::clear();
        Vantrel::DisplayLists().clear();
        Vantrel::DropQueuedGLDeletions();
    }

    // A holder shape over file and path at a frame; its scene is opened.
    MObject Holder(const std::string& file, const std::string& objectPath = "", double frame = 1.0)
    {
        MStatus status;
        MObject node = mayatest::createNode("Vantrel", "", MObject::kNullObj, &status);
        EXPECT_EQ(status, MS::kSuccess);
        mayatest::findPlug(node, "cacheFileName").setValue(MString(file.c_str()));
        mayatest::findPlug(node, "cacheGeomPath").setValue(MString(objectPath.c_str()));
        mayatest::findPlug(node, "time").setValue(MTime(frame, MTime::kFilm));
        Node(node)->checkUpdates();
        return node;
    }

    static blvVantrel* Node(const MObject& node)
    {
        return dynamic_cast<blvVantrel*>(MFnDependencyNode(node).userNode());
    }

    static void SetString(const MObject& node, const char* attribute, const std::string& value)
    {
        mayatest::findPlug(node, attribute).setValue(MString(value.c_str()));
    }

    static void SetBool(const MObject& node, const char* attribute, bool value)
    {
        mayatest::findPlug(node, attribute).setValue(value);
    }

    MObject plugin;
};

// Orthographic projection of [-1, 1] x [-1, 1], z from 10 (near) to -10.
inline MMatrix OrthoProjection()
{
    MMatrix m;
    m.matrix[2][2] = -0.1;
    return m;
}

} // namespace drawtest
