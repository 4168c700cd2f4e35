#include "walk/OpenArchive.h"

#include <Alembic/AbcCoreFactory/All.h>

#include <ai.h>

#include <exception>

Alembic::Abc::IArchive OpenArchive(const std::string& path, int ogawaStreams)
{
    if (path.empty())
        return Alembic::Abc::IArchive();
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
        AiMsgDebug("[ABC] %s: %s", path.c_str(), e.what());
    }
    catch (...)
    {
    }
    return Alembic::Abc::IArchive();
}
