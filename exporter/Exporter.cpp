#include "Exporter.h"

#include "InputCheck.h"
#include "LogFile.h"
#include "MaterialWriter.h"
#include "OutputPath.h"
#include "RootShaders.h"
#include "SceneNodeTypes.h"

#include <ReadTextFile.h>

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

// Scene descriptions hold whole meshes: far larger than the documents that
// other readers take, still bounded.
const std::uint64_t kSceneSizeLimit = 1ull << 30;

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The one line that ends a run that wrote its archive.
void LogSummary(int written, const std::string& outputPath, const std::vector<std::string>& unknownTypes)
{
    if (unknownTypes.empty())
    {
        AiMsgInfo("[EXPORT] %d material%s written to %s", written, written == 1 ? "" : "s", outputPath.c_str());
        return;
    }
    AiMsgWarning("[EXPORT] %d material%s written to %s; nodes of unknown types skipped: %s (pass the folders of "
                 "their plug-ins with \"libraries\", -l)",
                 written, written == 1 ? "" : "s", outputPath.c_str(), JoinNames(unknownTypes).c_str());
}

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
    std::string logProblem;
    if (!options.logPath.empty() && !CanWriteLogFile(options.logPath, logProblem))
    {
        out << options.logPath << " " << "cannot be written as the log file: " << logProblem << std::endl;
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

    // A folder, a FIFO or a device passes the input check but holds no scene;
    // it fails here like any scene that does not load, before anything is
    // written, and without waiting on a FIFO.
    std::string sceneText, sceneProblem;
    if (!ReadTextFile(options.assPath, sceneText, &sceneProblem, kSceneSizeLimit))
    {
        AiMsgError("[EXPORT] Cannot load the scene %s (%s); no material library written", options.assPath.c_str(),
                   sceneProblem.c_str());
        return 1;
    }
    const std::vector<std::string> unknownTypes = UnknownNodeTypes(SceneNodeTypes(sceneText));
    sceneText.clear();
    if (AiASSLoad(options.assPath.c_str(), kSceneNodeMask) != 0)
    {
        AiMsgError("[EXPORT] Cannot load the scene %s; no material library written", options.assPath.c_str());
        return 1;
    }

    int status = 0;
    int written = 0;
    try
    {
        {
            Abc::OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), options.outputPath);
            Abc::OObject materials(archive.getTop(), "materials");
            const AtNodeSet roots = FindRootShaders();
            for (AtNode* root : roots)
            {
                if (WriteRootMaterial(root, materials))
                    ++written;
                else
                    status = 1;
            }
        }
        LogSummary(written, options.outputPath, unknownTypes);
    }
    catch (const std::exception& e)
    {
        AiMsgError("[EXPORT] Cannot write the material library %s: %s", options.outputPath.c_str(), e.what());
        status = 1;
    }
    return status;
}
