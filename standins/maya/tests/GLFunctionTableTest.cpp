// The OpenGL function table: real buffer objects through the ARB names, the
// "no renderer" / "no table" roads, and failure injection by call name.
#include <maya/MGLFunctionTable.h>
#include <maya/MHardwareRenderer.h>

#include "MayaGLTesting.h"
#include "MayaOffscreenGL.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GLFunctionTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mayatest::resetGLTable();
        if (!mayatest::makeOffscreenGLCurrent(64, 64))
            GTEST_SKIP() << "no offscreen OpenGL context: " << mayatest::offscreenGLError();
        gl = MHardwareRenderer::theRenderer()->glFunctionTable();
        ASSERT_NE(gl, nullptr);
        while (gl->glGetError() != MGL_NO_ERROR) {
        }
    }
    void TearDown() override { mayatest::resetGLTable(); }

    MGLFunctionTable* gl = nullptr;
};

TEST_F(GLFunctionTableTest, ContextIsCompatibilityProfile)
{
    const char* version = reinterpret_cast<const char*>(gl->glGetString(MGL_VERSION));
    ASSERT_NE(version, nullptr);
    // Fixed-function drawing needs a compatibility context (or a version below 3.2).
    MGLint depthBits = 0;
    gl->glGetIntegerv(MGL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 24) << version;
}

TEST_F(GLFunctionTableTest, VertexBufferUploadReadsBack)
{
    const std::vector<float> vertices = {0.f, 1.f, 2.f, 3.5f, -4.f, 5.25f};
    MGLuint name = 0;
    gl->glGenBuffersARB(1, &name);
    ASSERT_NE(name, 0u);
    gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, name);
    EXPECT_TRUE(gl->glIsBufferARB(name));
    gl->glBufferDataARB(MGL_ARRAY_BUFFER_ARB, static_cast<MGLsizeiptrARB>(vertices.size() * 4), vertices.data(),
                        MGL_STATIC_DRAW_ARB);
    EXPECT_EQ(gl->glGetError(), static_cast<MGLenum>(MGL_NO_ERROR));

    MGLint size = 0;
    gl->glGetBufferParameterivARB(MGL_ARRAY_BUFFER_ARB, MGL_BUFFER_SIZE_ARB, &size);
    EXPECT_EQ(size, 24);
    std::vector<float> back(vertices.size(), -1.f);
    gl->glGetBufferSubDataARB(MGL_ARRAY_BUFFER_ARB, 0, 24, back.data());
    EXPECT_EQ(back, vertices);
    // A part of the buffer, from an offset.
    float tail[2] = {0.f, 0.f};
    gl->glGetBufferSubDataARB(MGL_ARRAY_BUFFER_ARB, 16, 8, tail);
    EXPECT_EQ(tail[0], -4.f);
    EXPECT_EQ(tail[1], 5.25f);

    gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, 0);
    gl->glDeleteBuffersARB(1, &name);
    EXPECT_FALSE(gl->glIsBufferARB(name));
}

TEST_F(GLFunctionTableTest, RendererAndTableCanBeMissing)
{
    mayatest::setGLFunctionTableAvailable(false);
    ASSERT_NE(MHardwareRenderer::theRenderer(), nullptr);
    EXPECT_EQ(MHardwareRenderer::theRenderer()->glFunctionTable(), nullptr);
    mayatest::setHardwareRendererAvailable(false);
    EXPECT_EQ(MHardwareRenderer::theRenderer(), nullptr);
    mayatest::resetGLTable();
    ASSERT_NE(MHardwareRenderer::theRenderer(), nullptr);
    EXPECT_EQ(MHardwareRenderer::theRenderer()->glFunctionTable(), gl);
}

TEST_F(GLFunctionTableTest, FailedCallsReachNoOpenGLAndReportAnError)
{
    MGLuint name = 0;
    gl->glGenBuffersARB(1, &name);
    gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, name);

    // The data upload fails once: nothing is stored, glGetError says why, the next upload works.
    mayatest::failGLCall("glBufferDataARB");
    const float data[3] = {1.f, 2.f, 3.f};
    gl->glBufferDataARB(MGL_ARRAY_BUFFER_ARB, 12, data, MGL_STATIC_DRAW_ARB);
    EXPECT_EQ(gl->glGetError(), static_cast<MGLenum>(MGL_OUT_OF_MEMORY));
    EXPECT_EQ(gl->glGetError(), static_cast<MGLenum>(MGL_NO_ERROR));
    MGLint size = -1;
    gl->glGetBufferParameterivARB(MGL_ARRAY_BUFFER_ARB, MGL_BUFFER_SIZE_ARB, &size);
    EXPECT_EQ(size, 0);
    gl->glBufferDataARB(MGL_ARRAY_BUFFER_ARB, 12, data, MGL_STATIC_DRAW_ARB);
    gl->glGetBufferParameterivARB(MGL_ARRAY_BUFFER_ARB, MGL_BUFFER_SIZE_ARB, &size);
    EXPECT_EQ(size, 12);
    EXPECT_EQ(mayatest::glCallCount("glBufferDataARB"), 2);

    // Returning calls answer 0; glGen* hand out no names.
    mayatest::failGLCall("glIsBufferARB", 2);
    EXPECT_FALSE(gl->glIsBufferARB(name));
    EXPECT_FALSE(gl->glIsBufferARB(name));
    EXPECT_TRUE(gl->glIsBufferARB(name));
    mayatest::failGLCall("glGenBuffersARB");
    MGLuint more[2] = {7, 7};
    gl->glGenBuffersARB(2, more);
    EXPECT_EQ(more[0], 0u);
    EXPECT_EQ(more[1], 0u);

    // Every call fails until cleared.
    mayatest::failGLCall("glGenLists", -1);
    EXPECT_EQ(gl->glGenLists(1), 0u);
    EXPECT_EQ(gl->glGenLists(1), 0u);
    mayatest::clearGLFailures();
    const MGLuint list = gl->glGenLists(1);
    EXPECT_NE(list, 0u);
    gl->glDeleteLists(list, 1);
    EXPECT_EQ(gl->glGetError(), static_cast<MGLenum>(MGL_NO_ERROR));

    gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, 0);
    gl->glDeleteBuffersARB(1, &name);
}

TEST_F(GLFunctionTableTest, CallLogKeepsTheOrderWhileOn)
{
    MGLuint name = 0;
    gl->glGenBuffersARB(1, &name);
    gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, name);  // a generated name is a buffer once bound
    gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, 0);
    mayatest::setGLCallLogging(true);
    if (gl->glIsBufferARB(name)) gl->glDeleteBuffersARB(1, &name);
    gl->glGetError();
    mayatest::setGLCallLogging(false);
    gl->glFlush();
    const std::vector<std::string> expected = {"glIsBufferARB", "glDeleteBuffersARB", "glGetError"};
    EXPECT_EQ(mayatest::glCallLog(), expected);
    mayatest::clearGLCallLog();
    EXPECT_TRUE(mayatest::glCallLog().empty());
}

}  // namespace
