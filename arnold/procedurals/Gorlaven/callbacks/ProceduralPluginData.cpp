#include "callbacks/ProceduralPluginData.h"

#include "caches/FileCache.h"
#include "caches/NodeCache.h"
#include "callbacks/ProcCallbacks.h"

#include <exception>

bool ProcPluginInit(void** plugin_data)
{
    if (!plugin_data)
        return false;
    try
    {
        ProceduralPluginData* data = new ProceduralPluginData;
        AiCritSecInitRecursive(&data->lock);
        data->fileCache = new FileCache(data->lock);
        data->nodeCache = new NodeCache(data->lock);
        *plugin_data = data;
        return true;
    }
    catch (const std::exception& e)
    {
        AiMsgError("[ABC] Cannot set up the procedural library: %s", e.what());
        *plugin_data = nullptr;
        return false;
    }
}

bool ProcPluginCleanup(void* plugin_data)
{
    ProceduralPluginData* data = static_cast<ProceduralPluginData*>(plugin_data);
    if (!data)
        return true;
    AiCritSecClose(&data->lock);
    delete data->fileCache;
    delete data->nodeCache;
    delete data;
    return true;
}
