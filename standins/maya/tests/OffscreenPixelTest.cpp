// Drawing into the offscreen context and reading it back: a lit quad and the
// dashed line loop (stipple 0x0303) that the holder's bounding box uses.
#include <maya/MGLFunctionTable.h>
#include <maya/MHardwareRenderer.h>

#include "MayaGLTesting.h"
#include "MayaOffscreenGL.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int kSize = 64;

class OffscreenPixelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mayatest::resetGLTable();
        if (!mayatest::makeOffscreenGLCurrent(kSize, kSize))
            GTEST_SKIP() << "no offscreen OpenGL context: " << mayatest::offscreenGLError();
        gl = MHardwareRenderer::theRenderer()->glFunctionTable();
        gl->glClearColor(0.f, 0.f, 0.f, 1.f);
        gl->glClear(MGL_COLOR_BUFFER_BIT | MGL_DEPTH_BUFFER_BIT);
        gl->glMatrixMode(MGL_PROJECTION);
        gl->glLoadIdentity();
        gl->glOrtho(0, kSize, 0, kSize, -1, 1);
        gl->glMatrixMode(MGL_MODELVIEW);
        gl->glLoadIdentity();
    }

    MGLFunctionTable* gl = nullptr;
};

// Runs of lit pixels along one row: (first x, length) each.
std::vector<std::pair<int, int>> litRuns(const std::vector<std::uint8_t>& rgba, int width, int y)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < width; ++x) {
        if (mayatest::pixelAt(rgba, width, x, y).g < 128) continue;
        if (!runs.empty() && runs.back().first + runs.back().second == x)
            ++runs.back().second;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

TEST_F(OffscreenPixelTest, LitQuadFacingTheLightIsShadedAndDepthTested)
{
    const float white[4] = {1.f, 1.f, 1.f, 1.f};
    const float towardsViewer[4] = {0.f, 0.f, 1.f, 0.f};
    gl->glEnable(MGL_DEPTH_TEST);
    gl->glEnable(MGL_LIGHTING);
    gl->glEnable(MGL_LIGHT0);
    gl->glLightfv(MGL_LIGHT0, MGL_DIFFUSE, white);
    gl->glLightfv(MGL_LIGHT0, MGL_POSITION, towardsViewer);
    gl->glColorMaterial(MGL_FRONT_AND_BACK, MGL_AMBIENT_AND_DIFFUSE);
    gl->glEnable(MGL_COLOR_MATERIAL);
    gl->glColor3f(1.f, 0.f, 0.f);

    // Left quad faces the light; right quad is tilted away from it (normal along +x).
    gl->glBegin(MGL_QUADS);
    gl->glNormal3f(0.f, 0.f, 1.f);
    gl->glVertex3f(4.f, 4.f, 0.f);
    gl->glVertex3f(28.f, 4.f, 0.f);
    gl->glVertex3f(28.f, 28.f, 0.f);
    gl->glVertex3f(4.f, 28.f, 0.f);
    gl->glNormal3f(1.f, 0.f, 0.f);
    gl->glVertex3f(36.f, 4.f, 0.f);
    gl->glVertex3f(60.f, 4.f, 0.f);
    gl->glVertex3f(60.f, 28.f, 0.f);
    gl->glVertex3f(36.f, 28.f, 0.f);
    gl->glEnd();
    gl->glDisable(MGL_LIGHTING);
    gl->glDisable(MGL_COLOR_MATERIAL);
    gl->glDisable(MGL_DEPTH_TEST);
    ASSERT_EQ(gl->glGetError(), static_cast<MGLenum>(MGL_NO_ERROR));

    const auto rgba = mayatest::readPixelsRGBA(0, 0, kSize, kSize);
    const auto lit = mayatest::pixelAt(rgba, kSize, 16, 16);
    EXPECT_GT(lit.r, 200);
    EXPECT_LT(lit.g, 30);
    EXPECT_LT(lit.b, 30);
    const auto away = mayatest::pixelAt(rgba, kSize, 48, 16);
    EXPECT_LT(away.r, 60) << "a quad turned away from the light is dark (ambient only)";
    const auto outside = mayatest::pixelAt(rgba, kSize, 16, 40);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);

    // z = 0 lies half-way between the ortho planes -1 and 1.
    const auto depth = mayatest::readDepth(16, 16, 1, 1);
    EXPECT_NEAR(depth[0], 0.5f, 1e-4f);
    EXPECT_EQ(mayatest::readDepth(16, 40, 1, 1)[0], 1.0f);
}

TEST_F(OffscreenPixelTest, StippledLineLoopShowsTwoOnSixOff)
{
    gl->glColor3f(0.f, 1.f, 0.f);
    gl->glEnable(MGL_LINE_STIPPLE);
    gl->glLineStipple(1, 0x0303);
    gl->glBegin(MGL_LINE_LOOP);
    gl->glVertex3f(8.5f, 8.5f, 0.f);
    gl->glVertex3f(56.5f, 8.5f, 0.f);
    gl->glVertex3f(56.5f, 40.5f, 0.f);
    gl->glVertex3f(8.5f, 40.5f, 0.f);
    gl->glEnd();
    gl->glDisable(MGL_LINE_STIPPLE);
    ASSERT_EQ(gl->glGetError(), static_cast<MGLenum>(MGL_NO_ERROR));

    const auto rgba = mayatest::readPixelsRGBA(0, 0, kSize, kSize);
    // Bottom edge: 48 pixels from x = 8, the pattern's low bits first; the
    // pattern goes on along the loop, so the right edge starts lit at x = 56.
    auto runs = litRuns(rgba, kSize, 8);
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs.back(), std::make_pair(56, 1));
    runs.pop_back();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, 8 + 8 * static_cast<int>(i)) << "run " << i;
        EXPECT_EQ(runs[i].second, 2) << "run " << i;
    }
    // The same line drawn without stipple is solid.
    gl->glClear(MGL_COLOR_BUFFER_BIT);
    gl->glBegin(MGL_LINES);
    gl->glVertex3f(8.5f, 8.5f, 0.f);
    gl->glVertex3f(56.5f, 8.5f, 0.f);
    gl->glEnd();
    const auto solid = litRuns(mayatest::readPixelsRGBA(0, 0, kSize, kSize), kSize, 8);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0], std::make_pair(8, 48));
}

TEST_F(OffscreenPixelTest, ReadBackIsWrittenAsPng)
{
    // Lower half green, upper half black.
    gl->glColor3f(0.f, 1.f, 0.f);
    gl->glBegin(MGL_QUADS);
    gl->glVertex3f(0.f, 0.f, 0.f);
    gl->glVertex3f(kSize, 0.f, 0.f);
    gl->glVertex3f(kSize, kSize / 2, 0.f);
    gl->glVertex3f(0.f, kSize / 2, 0.f);
    gl->glEnd();
    const auto rgba = mayatest::readPixelsRGBA(0, 0, kSize, kSize);
    ASSERT_EQ(mayatest::pixelAt(rgba, kSize, 3, 3).g, 255);

    const auto folder = std::filesystem::path(PIPELINE_TEST_TMP) / "maya-standin-png";
    std::filesystem::create_directories(folder);
    const auto file = folder / "half.png";
    std::string error;
    ASSERT_TRUE(mayatest::writePNG(file.string(), rgba, kSize, kSize, &error)) << error;
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 33u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    // IHDR: width and height, big-endian, then 8 bits of RGBA (colour type 6).
    EXPECT_EQ(bytes[19], kSize);
    EXPECT_EQ(bytes[23], kSize);
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 6);

    // Sizes that do not match the data and folders that cannot be written are refused.
    EXPECT_FALSE(mayatest::writePNG(file.string(), rgba, kSize, kSize + 1, &error));
    EXPECT_FALSE(mayatest::writePNG((folder / "missing" / "x.png").string(), rgba, kSize, kSize, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

}  // namespace
