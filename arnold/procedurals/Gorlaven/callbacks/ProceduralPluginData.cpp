#include "callbacks/ProceduralPluginData.h"

#include "caches/FileCache.h"
#include "caches/NodeCache.h"
#include "callbacks/ProcCallbacks.h"

#include <exception>

ProceduralPluginData::ProceduralPluginData() = default;

ProceduralPluginData::~ProceduralPluginData()
{
    fileCache.reset();
    nodeCache.reset();
    if (lock)
        AiCritSecClose(&lock);
}

bool ProcPluginInit(void** plugin_data)
{
    if (!plugin_data)
        return false;
    try
    {
        std::unique_ptr<ProceduralPluginData> data(new ProceduralPluginData);
        AiCritSecInitRecursive(&data->lock);
        data->fileCache.reset(new FileCache(data->lock));
        data->nodeCache.reset(new NodeCache(data->lock));
        *plugin_data = data.release();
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
    delete static_cast<ProceduralPluginData*>(plugin_data);
    return true;
}
