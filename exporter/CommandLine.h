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

// Fills `options` from the command line. For "help" and for every command-line
// error the options text and a newline go to `out` and the outcome says to end
// with status 0.
CommandLineOutcome ParseCommandLine(int argc, const char* const argv[], ExporterOptions& options,
                                    std::ostream& out);

#endif
