// The data-string grammar, the shutter taken from the render camera, and the
// usage text.

#include "PelloranTestSupport.h"

#include "callbacks/ProcArgs.h"
#include "walk/InstancerDataString.h"

#include <cmath>
#include <limits>

using namespace pelloran_test;

namespace
{

// Constructs ProcArgs from literal data strings and compares its public fields with expected
// values, so the grammar is tested without expanding a node. A table drives the flags that share
// one shape of result, while separate tests take the subdivision numbers, null input and refused
// values. Parsing and its warnings happen inside the constructor, so a message capture has to
// exist before the object does, and a render camera has to be linked to the options first. The
// last test calls PrintUsage and compares the captured streams.
struct DataStringCase
{
    const char* data;
    const char* filename;
    const char* objectpath;
    const char* nameprefix;
    double frame;
    double fps;
    bool excludexform;
};

// Each row follows the field order of the struct: data, filename, objectpath, nameprefix, frame,
// fps, excludexform. Empty strings, 0, 24 and false are what an absent flag leaves behind. In the
// last row the first -frame consumes the first -fps as its value, which has no numeric prefix and
// gives 0, so the second -fps is a real flag again and takes 30.
const DataStringCase kDataStrings[] = {
    // The translator's own order.
    {"-filename /a/b.abc -objectpath /root -nameprefix ns:holder -frame 1001 -fps 25", "/a/b.abc",
     "/root", "ns:holder", 1001, 25, false},
    // Flags ignore case, values keep it.
    {"-FILENAME A.abc -Frame 10", "A.abc", "", "", 10, 24, false},
    // A valued flag takes the next token whatever it is; the stray 5 is skipped.
    {"-filename -frame 5", "-frame", "", "", 0, 24, false},
    // A valued flag as the last token has no effect.
    {"-frame 3 -fps", "", "", "", 3, 24, false},
    {"-filename", "", "", "", 0, 24, false},
    // Numbers take their numeric prefix, or 0.
    {"-frame 12.5abc", "", "", "", 12.5, 24, false},
    {"-frame abc", "", "", "", 0, 24, false},
    {"-fps 29.97fps", "", "", "", 0, 29.97, false},
    // A flag given twice keeps the last value.
    {"-objectpath /a -objectpath /b -NAMEPREFIX p1 -nameprefix p2", "", "/b", "p2", 0, 24, false},
    // Runs of blanks act as one; a tab is part of its token.
    {"   -filename  a\tb.abc    -frame  2  ", "a\tb.abc", "", "", 2, 24, false},
    {"-filename\ta.abc", "", "", "", 0, 24, false},
    // The switch takes no value; the stray 1 is skipped.
    {"-excludexform 1 -frame 7", "", "", "", 7, 24, true},
    {"-ExcludeXform", "", "", "", 0, 24, true},
    // Not flags of this grammar.
    {"-shutteropen 0.25 -shutterclose 0.5 -unknown x", "", "", "", 0, 24, false},
    {"", "", "", "", 0, 24, false},
    {"-frame -fps -fps 30", "", "", "", 0, 30, false},
};

class DataStringTest : public UniverseTest
{
};

TEST_F(DataStringTest, ParsesEveryFlagAsTheGrammarSays)
{
    for (const DataStringCase& c : kDataStrings)
    {
        // The checks below do not stop the loop, so the trace is what ties a failure to its data
        // string.
        SCOPED_TRACE(c.data);
        ProcArgs args(c.data);
        EXPECT_EQ(args.filename, c.filename);
        EXPECT_EQ(args.objectpath, c.objectpath);
        EXPECT_EQ(args.nameprefix, c.nameprefix);
        EXPECT_DOUBLE_EQ(args.frame, c.frame);
        EXPECT_DOUBLE_EQ(args.fps, c.fps);
        EXPECT_EQ(args.excludexform, c.excludexform);
    }
}

// The instancer's rewrite reads the text by the parser's own grammar: what it
// makes parses to the same values with the child's name as the prefix.
TEST_F(DataStringTest, TheNamePrefixRewriteAgreesWithTheParser)
{
    std::vector<std::string> data;
    for (const DataStringCase& c : kDataStrings)
        data.push_back(c.data);
    data.insert(data.end(), {"-objectpath -nameprefix -nameprefix real", "-subdivtype -nameprefix -frame 2",
                             "-nameprefix", "-excludexform -nameprefix x -EXCLUDEXFORM"});
    for (const std::string& text : data)
    {
        SCOPED_TRACE(text);
        const ProcArgs before(text.c_str());
        const std::string rewritten = RewriteNamePrefix(text, "child_7");
        const ProcArgs after(rewritten.c_str());
        EXPECT_EQ(after.nameprefix, "child_7") << rewritten;
        EXPECT_EQ(after.filename, before.filename);
        EXPECT_EQ(after.objectpath, before.objectpath);
        EXPECT_DOUBLE_EQ(after.frame, before.frame);
        EXPECT_DOUBLE_EQ(after.fps, before.fps);
        EXPECT_EQ(after.excludexform, before.excludexform);
        EXPECT_EQ(after.subdivtype, before.subdivtype);
    }
}

TEST_F(DataStringTest, KeepsTheSubdivisionValues)
{
    // The trailing 3x shows that integers follow the numeric prefix rule too and read as 3.
    ProcArgs args("-subditerations 2 -subdivtype 1 -subdivadaptivemetric 2 -subdivpixelerror 0.5 "
                  "-subdivuvsmoothing 3x");
    EXPECT_EQ(args.subditerations, 2);
    EXPECT_EQ(args.subdivtype, 1);
    EXPECT_EQ(args.subdivadaptivemetric, 2);
    EXPECT_FLOAT_EQ(args.subdivpixelerror, 0.5f);
    EXPECT_EQ(args.subdivuvsmoothing, 3);

    // Integers beyond the int range are clamped rather than overflowing.
    ProcArgs huge("-subditerations 99999999999 -subdivtype -99999999999");
    // 99999999999 is above 2147483647 and becomes that limit; the negative value below it ends at
    // -2147483648 in the same way.
    EXPECT_EQ(huge.subditerations, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(huge.subdivtype, std::numeric_limits<int32_t>::min());
}

TEST_F(DataStringTest, StartsWithTheDocumentedDefaults)
{
    // A null data string is valid input and acts like one without flags, giving frame 0 and 24
    // fps.
    ProcArgs args(nullptr);
    EXPECT_EQ(args.frame, 0.0);
    EXPECT_EQ(args.fps, 24.0);
    EXPECT_EQ(args.nodeCollector, nullptr);
    EXPECT_EQ(args.proceduralNode, nullptr);
    EXPECT_FALSE(args.hasMaterials);
    EXPECT_FALSE(args.hasUvArchive);
    EXPECT_FALSE(args.hasAttributes);
    EXPECT_TRUE(args.attributes.isNull());
}

TEST_F(DataStringTest, RefusesAnFpsThatWouldDivideByZero)
{
    // Some of these are refused for less obvious reasons: abc reads as 0, 1e999 overflows to
    // infinity, and -0 compares equal to zero. 1e-320 is above zero, but 12 / 1e-320 exceeds the
    // double range, so a plain test for zero would let an infinite time through.
    const char* const refused[] = {"0", "-24", "abc", "inf", "nan", "1e999", "-0", "1e-320"};
    for (const char* value : refused)
    {
        SCOPED_TRACE(value);
        AiStandinMessageCapture capture;
        // The leading -fps 30 shows that a refused value falls back to the default 24 and not to
        // the earlier value. The trailing -frame 12 shows that parsing goes on after the refusal.
        ProcArgs args((std::string("-fps 30 -fps ") + value + " -frame 12").c_str());
        EXPECT_EQ(args.fps, 24.0);
        EXPECT_EQ(args.frame, 12.0);
        EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS).size(), 1u);
        // This quotient is the archive time in seconds, here 12 / 24 = 0.5, and it has to stay
        // finite for every refused input.
        EXPECT_TRUE(std::isfinite(args.frame / args.fps));
    }
    AiStandinMessageCapture capture;
    // A rate below one frame per second is still usable, so it is kept without a warning.
    ProcArgs accepted("-fps 0.5");
    EXPECT_EQ(accepted.fps, 0.5);
    EXPECT_TRUE(Lines(capture, AI_LOG_WARNINGS).empty());
}

TEST_F(DataStringTest, RefusesAFrameThatIsNotFinite)
{
    for (const char* value : {"inf", "-inf", "nan", "1e999"})
    {
        SCOPED_TRACE(value);
        AiStandinMessageCapture capture;
        // The valid 12 comes first so that a result of 0 proves a reset to the default, not a
        // return to the previous frame.
        ProcArgs args((std::string("-frame 12 -frame ") + value).c_str());
        EXPECT_EQ(args.frame, 0.0);
        EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS).size(), 1u);
    }
}

TEST_F(DataStringTest, TakesTheShutterFromTheRenderCamera)
{
    {
        // This test has not linked a camera to the options yet, so the shutter window is empty.
        ProcArgs args("-frame 10");
        EXPECT_EQ(args.shutterOpen, 0.0);
        EXPECT_EQ(args.shutterClose, 0.0);
    }
    AtNode* camera = MakeNode("persp_camera", "renderCam");
    // Both shutter values are exact in binary, so the float parameters can be compared with
    // doubles without a tolerance.
    AiNodeSetFlt(camera, "shutter_start", -0.25f);
    AiNodeSetFlt(camera, "shutter_end", 0.5f);
    AiNodeSetPtr(AiUniverseGetOptions(), "camera", camera);

    // The data string cannot override it.
    ProcArgs args("-frame 10 -shutteropen 0 -shutterclose 0");
    // Had the data string been obeyed, both values would be 0, so the camera's numbers prove where
    // they came from.
    EXPECT_EQ(args.shutterOpen, -0.25);
    EXPECT_EQ(args.shutterClose, 0.5);

    // The start stays at a valid -0.25 while the end becomes NaN. One bad value clears the whole
    // window to 0 and gives one warning, not one per end.
    AiNodeSetFlt(camera, "shutter_end", std::numeric_limits<float>::quiet_NaN());
    AiStandinMessageCapture capture;
    ProcArgs broken("-frame 10");
    EXPECT_EQ(broken.shutterOpen, 0.0);
    EXPECT_EQ(broken.shutterClose, 0.0);
    EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS).size(), 1u);
}

// Whitespace in this literal is part of the expected output, including the space before the final
// line break. An editor that strips trailing blanks would make the comparison fail.
const char kUsageText[] = R"USAGE(Fennimar usage:

-filename /path/to/some/archive.abc

This is the only required argument. It has no default value.

-frame 42

The frame number to load from within the archive. The default value is 0. This is combined with -fps to map to Alembic time units (double-precision seconds).

-fps 24

Combined with -frame above. The default value is 24.0.

-shutteropen 0.0
-shutterclose 0.5

These are frame-relative values which specify the shutter window. The procedural will include all samples present in the archive which are relevant to the shutter window. The default value of both is 0.0 (no motion blur).

-objectpath /assetroot/characters

If specified, only objects at or below the provided path (within the archive) will be emitted. When combined with -excludexform, this can also be used to load individual leaf locations within an externally defined hierarchy. Be aware that in that case, you'd need to set the "matrix" and "inherit_xform" parameters on the procedural node itself. If the path points to a single "faceset" object directly beneath a polymesh or subdivision mesh, it'll add a "face_visibility" user data array.

-excludexform

If specified, the "matrix" parameter will not be set on the resulting primitive nodes.

-subditerations 2

For AbcGeom::ISubD objects, this option specifies the "subdiv_iterations" value. It currently has no effect for other primitive types. The default value is 0.

-nameprefix some_prefix__

Because node names are unique scene-wide in arnold, this allows you control potential name clashes when loading or instancing an archive (or multiple equivalently named archives) multiple times. The default name of each node is its full path within the alembic archive.

If used, the procedural will look for a shader path attribute for all objects in the scene, and will put user attributes accordingly to the datas of the xml path if the path is found. 
)USAGE";

TEST(UsageTest, PrintsTheUsageTextByteForByteOnStandardError)
{
    // Both streams are captured before the call, so the test can also prove that nothing reaches
    // standard output.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    PrintUsage();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(err, kUsageText);
    EXPECT_EQ(out, "");
}

} // namespace
