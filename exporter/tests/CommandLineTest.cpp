// The command line: positional and named forms, help and the error path.

#include "CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

// One row of the table. The four expected texts are compared only when run is true; in the other
// rows they are empty placeholders, and only the status and the printed text are checked.
struct CommandLineCase
{
    std::vector<const char*> args; // after the program name
    bool run;                      // false: options text printed, status 0
    const char* ass;
    const char* output;
    const char* libraries;
    const char* log;
};

// Puts a program name in front of the arguments, because parsing starts after argv[0], and catches
// the output in a string stream. The pointer list has no closing null, so the count is what marks
// its end. Whatever printed held before is replaced.
CommandLineOutcome Parse(const std::vector<const char*>& args, ExporterOptions& options, std::string& printed)
{
    std::vector<const char*> argv{"Brevask"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out;
    const CommandLineOutcome outcome = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, out);
    printed = out.str();
    return outcome;
}

std::string Join(const std::vector<const char*>& args)
{
    std::string text;
    for (const char* a : args)
        text += std::string(" ") + a;
    return text;
}

TEST(BrevaskOptionsTest, FormsOfTheOptions)
{
    // A long name may be shortened while it stays unique: "--as" can only be "ass" and "--lo" only
    // "log", but "--l" fits both "libraries" and "log" and is an error. Giving a value twice is an
    // error too, also when the second one is positional: in "-o a.abc scene.ass b.abc" the bare
    // b.abc would be a second output.
    const CommandLineCase cases[] = {
        {{"scene.ass"}, true, "scene.ass", "", "", ""},
        {{"-i", "scene.ass"}, true, "scene.ass", "", "", ""},
        {{"--ass", "scene.ass"}, true, "scene.ass", "", "", ""},
        {{"--ass=scene.ass"}, true, "scene.ass", "", "", ""},
        {{"--as=scene.ass"}, true, "scene.ass", "", "", ""},
        {{"-iscene.ass"}, true, "scene.ass", "", "", ""},
        {{"scene.ass", "out.abc"}, true, "scene.ass", "out.abc", "", ""},
        {{"-o", "out.abc", "scene.ass"}, true, "scene.ass", "out.abc", "", ""},
        {{"--output=out.abc", "--ass", "scene.ass"}, true, "scene.ass", "out.abc", "", ""},
        // A bare name after an input given by its long name is that input
        // again, and dropped.
        {{"--ass", "scene.ass", "other.abc"}, true, "scene.ass", "", "", ""},
        {{"-l", "plugins", "--log", "run.log", "scene.ass"}, true, "scene.ass", "", "plugins", "run.log"},
        {{"--libraries=a:b", "--lo", "run.log", "scene.ass"}, true, "scene.ass", "", "a:b", "run.log"},

        // Help, before the check of required options.
        {{"-h"}, false, "", "", "", ""},
        {{"--help"}, false, "", "", "", ""},
        {{"--help", "scene.ass"}, false, "", "", "", ""},
        {{"scene.ass", "-h", "out.abc"}, false, "", "", "", ""},

        // Errors.
        {{}, false, "", "", "", ""},
        {{"--log", "run.log"}, false, "", "", "", ""},
        {{"a.ass", "b.abc", "c.abc"}, false, "", "", "", ""},
        {{"--bogus", "scene.ass"}, false, "", "", "", ""},
        {{"-x", "scene.ass"}, false, "", "", "", ""},
        {{"--l=x", "scene.ass"}, false, "", "", "", ""},
        {{"scene.ass", "-o"}, false, "", "", "", ""},
        {{"--ass", "a.ass", "--ass", "b.ass"}, false, "", "", "", ""},
        {{"-o", "a.abc", "scene.ass", "b.abc"}, false, "", "", "", ""},
        {{"-h", "--bogus"}, false, "", "", "", ""},
    };
    for (const CommandLineCase& c : cases)
    {
        // Fresh options for each row, so that a path set by one row cannot satisfy the next.
        ExporterOptions options;
        std::string printed;
        const CommandLineOutcome outcome = Parse(c.args, options, printed);
        SCOPED_TRACE(Join(c.args));
        EXPECT_EQ(outcome.run, c.run);
        if (c.run)
        {
            EXPECT_EQ(printed, "");
            EXPECT_EQ(options.assPath, c.ass);
            EXPECT_EQ(options.outputPath, c.output);
            EXPECT_EQ(options.libraries, c.libraries);
            EXPECT_EQ(options.logPath, c.log);
        }
        else
        {
            // Errors end with status 0 just as help does, so a caller cannot tell the two apart by
            // the status.
            EXPECT_EQ(outcome.exitStatus, 0);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. Any other text gives npos, which is not 0.
            EXPECT_EQ(printed.rfind("Allowed options:\n", 0), 0u) << printed;
        }
    }
}

TEST(BrevaskOptionsTest, OptionsTextListsEveryOptionWithoutDefaults)
{
    ExporterOptions options;
    std::string printed;
    Parse({"-h"}, options, printed);
    for (const char* line : {"-h [ --help ]", "Display this message", "-i [ --ass ] arg", "Ass Input File",
                             "-o [ --output ] arg", "Output File. If not present, will use the ass file in",
                             "-l [ --libraries ] arg", "Add search path for plugin libraries", "--log arg",
                             "output log to this file"})
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    // A default value would be listed as "(=value)" after the option's argument.
    EXPECT_EQ(printed.find("(="), std::string::npos) << printed;
    // The options text is followed by one newline of its own.
    ASSERT_GE(printed.size(), 2u);
    // The size check above must come first: with fewer than two characters the subtraction would
    // wrap around and substr would throw.
    EXPECT_EQ(printed.substr(printed.size() - 2), "\n\n");
}

} // namespace
