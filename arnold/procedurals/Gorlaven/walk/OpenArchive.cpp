#include "walk/OpenArchive.h"

#include <Alembic/AbcCoreFactory/All.h>

#include <ReadTextFile.h>

#include <ai.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>

Alembic::Abc::IArchive OpenArchive(const std::string& path, int ogawaStreams, std::string* why)
{
    if (path.empty())
    {
        if (why)
            *why = "no file name given";
        return Alembic::Abc::IArchive();
    }
    // Checked first: opening a FIFO would wait for a writer.
    const std::string problem = FileKindProblem(path);
    if (!problem.empty())
    {
        if (why)
            *why = problem;
        return Alembic::Abc::IArchive();
    }
    std::string libraryError;
    try
    {
        Alembic::AbcCoreFactory::IFactory factory;
        factory.setOgawaNumStreams(static_cast<size_t>(ogawaStreams));
        Alembic::Abc::IArchive archive = factory.getArchive(path);
        if (archive.valid())
            return archive;
    }
    catch (const std::exception& e)
    {
        libraryError = e.what();
        AiMsgDebug("[ABC] %s: %s", path.c_str(), e.what());
    }
    catch (...)
    {
    }
    if (why)
        *why = ArchiveFailureReason(path, libraryError);
    return Alembic::Abc::IArchive();
}

std::string ArchiveFailureReason(const std::string& path, const std::string& libraryError)
{
    const std::string problem = FileKindProblem(path);
    if (!problem.empty())
        return problem;
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file)
        return std::string("cannot be opened: ") + std::strerror(errno);
    char head[8] = {};
    file.read(head, sizeof head);
    const std::streamsize got = file.gcount();
    if (got == 0)
        return "is empty";
    if (got >= 8 && std::memcmp(head, "\x89HDF\r\n\x1a\n", 8) == 0)
        return "is an HDF5 archive (only Ogawa archives are read)";
    if (got < 5 || std::memcmp(head, "Ogawa", 5) != 0)
        return "is not an Alembic archive";
    return libraryError.empty() ? std::string("is damaged") : "is damaged: " + libraryError;
}
