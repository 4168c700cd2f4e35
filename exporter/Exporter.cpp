#include "Exporter.h"

#include "InputCheck.h"
#include "MaterialWriter.h"
#include "OutputPath.h"
#include "RootShaders.h"

#include <Alembic/AbcCoreOgawa/All.h>

#include <exception>

namespace Abc = Alembic::Abc;

namespace
{

// Every Arnold node type except drivers and filters.
const int kSceneNodeMask = AI_NODE_ALL & ~(AI_NODE_DRIVER | AI_NODE_FILTER);

// Info, warnings, errors, stats, plug-ins, progress, timestamp, backtrace and
// memory; no debug, no parse tracing, no NaN checks, no colour.
const int kLogFlags = AI_LOG_INFO | AI_LOG_WARNINGS | AI_LOG_ERRORS | AI_LOG_STATS | AI_LOG_PLUGINS |
                      AI_LOG_PROGRESS | AI_LOG_TIMESTAMP | AI_LOG_BACKTRACE | AI_LOG_MEMORY;

} // namespace

int RunExporter(ExporterOptions options, std::ostream& out)
{
    if (!InputExists(options.assPath))
    {
        out << options.assPath << " " << "does not exists !" << std::endl;
        return 1;
    }
    if (options.outputPath.empty())
        options.outputPath = DeriveOutputPath(options.assPath);
    if (IsSameFile(options.assPath, options.outputPath))
    {
        out << options.outputPath << " " << "is the input file, it will not be overwritten !" << std::endl;
        return 1;
    }
    // The log file is opened for writing too: it must spare the scene, and
    // it would corrupt the archive if both shared one file.
    if (!options.logPath.empty() && IsSameFile(options.assPath, options.logPath))
    {
        out << options.logPath << " " << "is the input file, it will not be overwritten !" << std::endl;
        return 1;
    }
    if (!options.logPath.empty() && IsSameFile(options.outputPath, options.logPath))
    {
        out << options.logPath << " " << "is the output archive, the log cannot be written there !" << std::endl;
        return 1;
    }

    AiBegin();
    if (!options.logPath.empty())
        AiMsgSetLogFileName(options.logPath.c_str());
    AiMsgSetConsoleFlags(kLogFlags);
    AiMsgSetLogFileFlags(kLogFlags);

    // Plug-ins come from the folders asked for only: loading every library
    // lying in the current folder would run whatever code happens to be there.
    if (!options.libraries.empty())
        AiLoadPlugins(options.libraries.c_str());

    // A folder passes the input check but holds no scene; it fails here like
    // any scene that does not load, before anything is written.
    if (InputIsFolder(options.assPath))
    {
        AiMsgError("[EXPORT] Cannot load the scene %s: it is a folder; no material library written",
                   options.assPath.c_str());
        return 1;
    }
    if (AiASSLoad(options.assPath.c_str(), kSceneNodeMask) != 0)
    {
        AiMsgError("[EXPORT] Cannot load the scene %s; no material library written", options.assPath.c_str());
        return 1;
    }

    int status = 0;
    try
    {
        Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), options.outputPath);
        Abc::OObject materials(archive.getTop(), "materials");
        const AtNodeSet roots = FindRootShaders();
        for (AtNode* root : roots)
        {
            if (!WriteRootMaterial(root, materials))
                status = 1;
        }
    }
    catch (const std::exception& e)
    {
        AiMsgError("[EXPORT] Cannot write the material library %s: %s", options.outputPath.c_str(), e.what());
        status = 1;
    }
    return status;
}
