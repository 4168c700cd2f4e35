// abcdump FILE: prints the canonical listing of an archive. The listing
// alone goes to standard output; an error ends it with one line on
// standard error and exit status 1.
#include "ArchiveListing.h"
#include "CommandLine.h"

#include <Alembic/AbcCoreOgawa/All.h>

#include <iostream>

namespace {

const char *const kUsage =
    "usage: abcdump FILE\n"
    "Prints the listing of the archive FILE: versions, time samplings, then every\n"
    "object, property and sample. Errors go to standard error, with exit status 1.\n"
    "  -h, --help  print this text\n";

int fail(const std::string &message)
{
    std::cout.flush();
    std::cerr << "error: " << message << std::endl;
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    const std::string arg = argc > 1 ? argv[1] : "";
    if (argc == 2 && (arg == "-h" || arg == "--help"))
    {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 2 || (arg.size() > 1 && arg[0] == '-'))
    {
        std::cerr << (argc < 2 ? "abcdump: no file given\n"
                      : argc > 2 ? "abcdump: one file only\n"
                                 : "abcdump: unknown option " + arg + "\n")
                  << kUsage;
        return 1;
    }
    const std::string why = AlembicTools::WhyNotAFile(arg);
    if (!why.empty()) { return fail(why); }
    Alembic::AbcCoreAbstract::ArchiveReaderPtr archive;
    try
    {
        archive = Alembic::AbcCoreOgawa::ReadArchive()(arg);
    }
    catch (...)
    {
        return fail("not a readable Ogawa archive");
    }
    try
    {
        AlembicTools::WriteArchiveListing(archive, std::cout);
    }
    catch (std::exception &e)
    {
        return fail(e.what());
    }
    catch (...)
    {
        return fail("unknown failure");
    }
    std::cout.flush();
    return std::cout ? 0 : fail("cannot write the listing");
}
