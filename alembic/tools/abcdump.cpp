// abcdump FILE: prints the canonical listing of an archive, or an error line.
#include "ArchiveListing.h"

#include <Alembic/AbcCoreOgawa/All.h>

#include <iostream>

int main(int argc, char **argv)
{
    // Lets cout buffer by itself, which speeds up long listings; nothing here mixes it with C
    // stdio.
    std::ios::sync_with_stdio(false);
    if (argc != 2)
    {
        std::cerr << "usage: abcdump FILE" << std::endl;
        return 2;
    }
    Alembic::AbcCoreAbstract::ArchiveReaderPtr archive;
    try
    {
        archive = Alembic::AbcCoreOgawa::ReadArchive()(argv[1]);
    }
    catch (...)
    {
        // Errors go to standard output, where the listing would be, so whoever reads the listing
        // sees them.
        std::cout << "error: not a readable Ogawa archive" << std::endl;
        return 1;
    }
    try
    {
        AlembicTools::WriteArchiveListing(archive, std::cout);
    }
    catch (std::exception &e)
    {
        // Whatever the listing wrote before it threw stays ahead of this line.
        std::cout << "error: " << e.what() << std::endl;
        return 1;
    }
    catch (...)
    {
        std::cout << "error: unknown failure" << std::endl;
        return 1;
    }
    std::cout.flush();
    return 0;
}
