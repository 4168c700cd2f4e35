#include "callbacks/ProcCallbacks.h"

#include "caches/FileCache.h"
#include "caches/MakeCacheKey.h"
#include "caches/NodeCollector.h"
#include "callbacks/DataStringWarnings.h"
#include "callbacks/HolderSummary.h"
#include "callbacks/ProcArgs.h"
#include "callbacks/ProceduralPluginData.h"
#include "overrides/PrepareProcArgs.h"
#include "overrides/ReadOverrides.h"
#include "walk/ArchiveRoads.h"
#include "walk/OpenArchive.h"
#include "writers/NodeParameters.h"

#include <PathUtil.h>

#include <Alembic/Abc/ArchiveInfo.h>

#include <chrono>
#include <cmath>
#include <exception>
#include <sstream>
#include <vector>

namespace
{

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Expands an instancer archive when the node names a readable one.
bool TookInstancerRoad(const AtNode* node, ProcArgs* args, std::string* archiveName)
{
    std::string name;
    if (!GetUserString(node, "instancerArchive", &name) || name.empty())
        return false;
    std::string why;
    Alembic::Abc::IArchive archive = OpenArchive(name, 1, &why);
    if (!archive.valid())
    {
        AiMsgWarning("Cannot read file %s", name.c_str());
        AiMsgWarning("[ABC] %s: the instancer archive \"%s\" (\"instancerArchive\") cannot be read: %s; the holder "
                     "reads \"-filename\" instead",
                     AiNodeGetName(node), name.c_str(), why.c_str());
        return false;
    }
    AiMsgInfo("Using Instancer archive %s", name.c_str());
    WalkInstancerArchive(archive, *args);
    *archiveName = name;
    return true;
}

// Whether every segment of the object path names a child of the one before.
bool ObjectPathExists(Alembic::Abc::IArchive& archive, const std::string& path)
{
    std::vector<std::string> tokens;
    TokenizePath(path, &tokens);
    try
    {
        Alembic::Abc::IObject object = archive.getTop();
        for (const std::string& token : tokens)
        {
            if (!object.getChildHeader(token))
                return false;
            object = Alembic::Abc::IObject(object, token);
        }
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// What the walk is going to meet that the user should hear of: an object path
// that names nothing, and a frame outside the archive's sampled range.
void WarnAboutTheWalk(const char* holder, Alembic::Abc::IArchive& archive, const ProcArgs& args)
{
    if (!ObjectPathExists(archive, args.objectpath))
        AiMsgWarning("[ABC] %s: the object path \"%s\" names nothing in \"%s\"; nothing is emitted", holder,
                     args.objectpath.c_str(), args.filename.c_str());
    double start = 0.0, end = 0.0;
    try
    {
        Alembic::Abc::GetArchiveStartAndEndTime(archive, start, end);
    }
    catch (const std::exception&)
    {
        return;
    }
    // Only an animated archive has a range to fall outside of.
    if (!(start < end) || !std::isfinite(start) || !std::isfinite(end))
        return;
    const double time = args.frame / args.fps;
    const double tolerance = 1e-6 * std::max(1.0, std::fabs(end));
    if (time >= start - tolerance && time <= end + tolerance)
        return;
    std::ostringstream range;
    range << "frame " << args.frame << " (" << time << " s at " << args.fps
          << " fps) is outside the archive's sampled range, frames " << start * args.fps << " to " << end * args.fps
          << " (" << start << " to " << end << " s); the nearest samples are used";
    AiMsgWarning("[ABC] %s: %s", holder, range.str().c_str());
}

int InitNode(AtNode* node, void** user_ptr)
{
    const auto started = std::chrono::steady_clock::now();
    const char* data = AiNodeGetStr(node, "data");
    ProcArgs* args = new ProcArgs(data);
    // Stored at once, so that Cleanup frees it whatever Init returns.
    *user_ptr = args;
    const char* holder = AiNodeGetName(node);
    for (const std::string& warning : DataStringWarnings(data))
        AiMsgWarning("[ABC] %s: %s", holder, warning.c_str());

    ProceduralPluginData* pluginData =
        static_cast<ProceduralPluginData*>(AiProceduralGetPluginData(node));
    if (!pluginData)
    {
        AiMsgError("[ABC] %s: the procedural library was not initialised", holder);
        return 0;
    }
    PrepareProcArgs(node, pluginData, args);

    std::string instancer;
    if (TookInstancerRoad(node, args, &instancer))
    {
        LogHolderSummary(*args, "expanded the instancer archive", instancer, Seconds(started));
        return 1;
    }

    // A holder whose key another holder is walking waits for that walk and
    // re-instances its nodes; otherwise it reserves the key for its own walk.
    const std::string key = MakeCacheKey(*args);
    FileCache::Reservation walk;
    bool waited = false;
    const CachedNodeList cached = pluginData->fileCache->GetNodesOrReserve(key, &walk, &waited);
    if (!cached.empty())
    {
        ReinstanceCachedNodes(cached, *args);
        LogHolderSummary(*args, waited ? "waited for another holder's walk and re-instanced" : "re-instanced",
                         args->filename, Seconds(started));
        return 1;
    }

    if (args->filename.empty())
        AiMsgWarning("[ABC] %s: no \"-filename\" in the data string: there is no archive to read", holder);
    std::string why;
    Alembic::Abc::IArchive archive = OpenArchive(args->filename, 8, &why);
    if (!archive.valid())
    {
        AiMsgError("Cannot read file %s", args->filename.c_str());
        if (!args->filename.empty())
            AiMsgError("[ABC] %s: the archive \"%s\" (\"-filename\") cannot be read: %s", holder,
                       args->filename.c_str(), why.c_str());
        return 0;
    }
    WarnAboutTheWalk(holder, archive, *args);
    WalkArchive(archive, *args);
    args->walkedArchive = true;
    // Stored now rather than at Cleanup, so that the holders waiting for this
    // walk take its nodes at once.
    if (args->nodeCollector && args->nodeCollector->GetNumNodes() > 0)
        pluginData->fileCache->AddNodes(key, args->nodeCollector);
    walk.Release();
    LogHolderSummary(*args, "walked", args->filename, Seconds(started));
    return 1;
}

} // namespace

int ProcInit(AtNode* node, void** user_ptr)
{
    if (!node || !user_ptr)
        return 0;
    try
    {
        return InitNode(node, user_ptr);
    }
    catch (const std::exception& e)
    {
        AiMsgError("[ABC] %s: %s", AiNodeGetName(node), e.what());
    }
    catch (...)
    {
        AiMsgError("[ABC] %s: unexpected failure", AiNodeGetName(node));
    }
    return 0;
}
