// The command line: positional and named forms, help and the error path.

#include "CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

struct CommandLineCase
{
    std::vector<const char*> args; // after the program name
    int outcome;                   // kRun, kHelp (options text, status 0) or kError (status 2)
    const char* ass;
    const char* output;
    const char* libraries;
    const char* log;
};

enum
{
    kRun,
    kHelp,
    kError
};

CommandLineOutcome Parse(const std::vector<const char*>& args, ExporterOptions& options, std::string& printed,
                         std::string& error)
{
    std::vector<const char*> argv{"Brevask"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out, err;
    const CommandLineOutcome outcome =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, out, err);
    printed = out.str();
    error = err.str();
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
    const CommandLineCase cases[] = {
        {{"scene.ass"}, kRun, "scene.ass", "", "", ""},
        {{"-i", "scene.ass"}, kRun, "scene.ass", "", "", ""},
        {{"--ass", "scene.ass"}, kRun, "scene.ass", "", "", ""},
        {{"--ass=scene.ass"}, kRun, "scene.ass", "", "", ""},
        {{"--as=scene.ass"}, kRun, "scene.ass", "", "", ""},
        {{"-iscene.ass"}, kRun, "scene.ass", "", "", ""},
        {{"scene.ass", "out.abc"}, kRun, "scene.ass", "out.abc", "", ""},
        {{"-o", "out.abc", "scene.ass"}, kRun, "scene.ass", "out.abc", "", ""},
        {{"--output=out.abc", "--ass", "scene.ass"}, kRun, "scene.ass", "out.abc", "", ""},
        // A bare name after an input given by its long name is that input
        // again, and dropped.
        {{"--ass", "scene.ass", "other.abc"}, kRun, "scene.ass", "", "", ""},
        {{"-l", "plugins", "--log", "run.log", "scene.ass"}, kRun, "scene.ass", "", "plugins", "run.log"},
        {{"--libraries=a:b", "--lo", "run.log", "scene.ass"}, kRun, "scene.ass", "", "a:b", "run.log"},

        // Help, before the check of required options, and no arguments.
        {{"-h"}, kHelp, "", "", "", ""},
        {{"--help"}, kHelp, "", "", "", ""},
        {{"--help", "scene.ass"}, kHelp, "", "", "", ""},
        {{"scene.ass", "-h", "out.abc"}, kHelp, "", "", "", ""},
        {{}, kHelp, "", "", "", ""},

        // Errors.
        {{"--log", "run.log"}, kError, "", "", "", ""},
        {{"a.ass", "b.abc", "c.abc"}, kError, "", "", "", ""},
        {{"--bogus", "scene.ass"}, kError, "", "", "", ""},
        {{"-x", "scene.ass"}, kError, "", "", "", ""},
        {{"--l=x", "scene.ass"}, kError, "", "", "", ""},
        {{"scene.ass", "-o"}, kError, "", "", "", ""},
        {{"--ass", "a.ass", "--ass", "b.ass"}, kError, "", "", "", ""},
        {{"-o", "a.abc", "scene.ass", "b.abc"}, kError, "", "", "", ""},
        {{"-h", "--bogus"}, kError, "", "", "", ""},
    };
    for (const CommandLineCase& c : cases)
    {
        ExporterOptions options;
        std::string printed, error;
        const CommandLineOutcome outcome = Parse(c.args, options, printed, error);
        SCOPED_TRACE(Join(c.args));
        EXPECT_EQ(outcome.run, c.outcome == kRun);
        if (c.outcome == kRun)
        {
            EXPECT_EQ(printed, "");
            EXPECT_EQ(error, "");
            EXPECT_EQ(options.assPath, c.ass);
            EXPECT_EQ(options.outputPath, c.output);
            EXPECT_EQ(options.libraries, c.libraries);
            EXPECT_EQ(options.logPath, c.log);
            continue;
        }
        EXPECT_EQ(printed.rfind("Allowed options:\n", 0), 0u) << printed;
        if (c.outcome == kHelp)
        {
            EXPECT_EQ(outcome.exitStatus, 0);
            EXPECT_EQ(error, "");
        }
        else
        {
            EXPECT_EQ(outcome.exitStatus, kCommandLineErrorStatus);
            EXPECT_EQ(error.rfind("Brevask: ", 0), 0u) << error;
            EXPECT_GT(error.size(), std::string("Brevask: \n").size()) << "the error's own text";
        }
    }
}

TEST(BrevaskOptionsTest, OptionsTextListsEveryOptionWithoutDefaults)
{
    ExporterOptions options;
    std::string printed, error;
    Parse({"-h"}, options, printed, error);
    for (const char* line : {"-h [ --help ]", "Display this message", "-i [ --ass ] arg", "Ass Input File",
                             "-o [ --output ] arg", "Output File. If not present, will use the ass file in",
                             "-l [ --libraries ] arg", "Add search path for plugin libraries", "--log arg",
                             "output log to this file"})
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    EXPECT_EQ(printed.find("(="), std::string::npos) << printed;
    // The options text is followed by one newline of its own.
    ASSERT_GE(printed.size(), 2u);
    EXPECT_EQ(printed.substr(printed.size() - 2), "\n\n");
}

} // namespace
