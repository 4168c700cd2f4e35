#include "ProceduralPluginData.h"

#include "FileCache.h"
#include "NodeCache.h"
#include "ProcCallbacks.h"

bool ProcPluginInit(void** plugin_data)
{
    ProceduralPluginData* data = new ProceduralPluginData;
    AiCritSecInitRecursive(&data->lock);
    data->fileCache = new FileCache(data->lock);
    data->nodeCache = new NodeCache(data->lock);
    *plugin_data = data;
    return true;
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
