#include "CommandLine.h"

#include <boost/program_options.hpp>

#include <exception>

namespace po = boost::program_options;

namespace
{

// Unix style without short options: long options with "--", values after "="
// or in the next argument, unambiguous abbreviations.
const int kLongOnlyStyle = po::command_line_style::unix_style & ~po::command_line_style::allow_short;

} // namespace

CommandLineOutcome ParseCommandLine(int argc, const char* const argv[], ExporterOptions& options,
                                    std::ostream& out, std::ostream& err)
{
    options = ExporterOptions();

    po::options_description desc("Allowed options", 80, 40);
    desc.add_options()
        ("help,h", "Display this message")
        ("ass,i", po::value<std::string>(&options.assPath)->required(), "Ass Input File")
        ("output,o", po::value<std::string>(&options.outputPath),
         "Output File. If not present, will use the ass file in .abc.")
        ("libraries,l", po::value<std::string>(&options.libraries), "Add search path for plugin libraries")
        ("log", po::value<std::string>(&options.logPath), "output log to this file");

    po::positional_options_description positional;
    positional.add("ass", 1).add("output", 2);

    // A script that calls the exporter wrongly must not go on as if its
    // library had been written: errors end with a status of their own.
    auto fail = [&](const std::exception& e) {
        out << desc << std::endl;
        err << "Brevask: " << e.what() << std::endl;
        return CommandLineOutcome{false, kCommandLineErrorStatus};
    };

    po::variables_map vm;
    try
    {
        // Long options first: a value given this way is final, so a bare
        // name that follows an input given with "--ass" does not replace it.
        po::store(po::command_line_parser(argc, argv).options(desc).style(kLongOnlyStyle).run(), vm);
        po::store(po::command_line_parser(argc, argv)
                      .options(desc)
                      .positional(positional)
                      .style(po::command_line_style::unix_style)
                      .run(),
                  vm);
    }
    catch (const std::exception& e)
    {
        return fail(e);
    }

    if (vm.count("help") || argc <= 1)
    {
        out << desc << std::endl;
        return {false, 0};
    }

    try
    {
        po::notify(vm);
    }
    catch (const std::exception& e)
    {
        return fail(e);
    }
    return {true, 0};
}
