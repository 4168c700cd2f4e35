// Parsing of the exporter's command line.

#ifndef BREVASK_COMMAND_LINE_H
#define BREVASK_COMMAND_LINE_H

#include "ExporterOptions.h"

#include <ostream>

struct CommandLineOutcome
{
    bool run;       // the options are complete: go on with the export
    int exitStatus; // when not running: the status to end with
};

// Status of a run ended by a command-line error.
const int kCommandLineErrorStatus = 2;

// Fills `options` from the command line. For "help" and for no arguments at
// all, the options text and a newline go to `out` and the outcome says to end
// with status 0. For a command-line error (an unknown option, an ambiguous
// abbreviation, a missing or repeated value, too many arguments, no input
// among other arguments) the options text goes to `out`, the error's own text
// to `err`, and the outcome says to end with kCommandLineErrorStatus.
CommandLineOutcome ParseCommandLine(int argc, const char* const argv[], ExporterOptions& options,
                                    std::ostream& out, std::ostream& err);

#endif
