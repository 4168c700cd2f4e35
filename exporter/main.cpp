// Brevask: writes the shader networks of an Arnold scene description as
// materials into an Alembic archive.

#include "CommandLine.h"
#include "Exporter.h"

#include <exception>
#include <iostream>

int main(int argc, char* argv[])
{
    try
    {
        ExporterOptions options;
        const CommandLineOutcome outcome = ParseCommandLine(argc, argv, options, std::cout, std::cerr);
        if (!outcome.run)
            return outcome.exitStatus;
        return RunExporter(options, std::cout);
    }
    catch (const std::exception& e)
    {
        std::cerr << "Brevask: " << e.what() << std::endl;
        return 1;
    }
}
