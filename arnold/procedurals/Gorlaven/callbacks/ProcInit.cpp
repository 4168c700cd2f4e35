#include "callbacks/ProcCallbacks.h"

#include "walk/ArchiveRoads.h"
#include "caches/FileCache.h"
#include "caches/MakeCacheKey.h"
#include "walk/OpenArchive.h"
#include "overrides/PrepareProcArgs.h"
#include "callbacks/ProcArgs.h"
#include "callbacks/ProceduralPluginData.h"
#include "overrides/ReadOverrides.h"

#include <exception>

namespace
{

// Expands an instancer archive when the node names a readable one.
bool TookInstancerRoad(const AtNode* node, ProcArgs* args)
{
    std::string name;
    if (!GetUserString(node, "instancerArchive", &name) || name.empty())
        return false;
    Alembic::Abc::IArchive archive = OpenArchive(name);
    if (!archive.valid())
    {
        AiMsgWarning("Cannot read file %s", name.c_str());
        return false;
    }
    AiMsgInfo("Using Instancer archive %s", name.c_str());
    WalkInstancerArchive(archive, *args);
    return true;
}

int InitNode(AtNode* node, void** user_ptr)
{
    ProcArgs* args = new ProcArgs(AiNodeGetStr(node, "data"));
    // Stored at once, so that Cleanup frees it whatever Init returns.
    *user_ptr = args;

    ProceduralPluginData* pluginData =
        static_cast<ProceduralPluginData*>(AiProceduralGetPluginData(node));
    if (!pluginData)
    {
        AiMsgError("[ABC] %s: the procedural library was not initialised", AiNodeGetName(node));
        return 0;
    }
    PrepareProcArgs(node, pluginData, args);

    if (TookInstancerRoad(node, args))
        return 1;

    const CachedNodeList cached = pluginData->fileCache->GetNodes(MakeCacheKey(*args));
    if (!cached.empty())
    {
        ReinstanceCachedNodes(cached, *args);
        return 1;
    }

    Alembic::Abc::IArchive archive = OpenArchive(args->filename, 8);
    if (!archive.valid())
    {
        AiMsgError("Cannot read file %s", args->filename.c_str());
        return 0;
    }
    WalkArchive(archive, *args);
    args->walkedArchive = true;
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
