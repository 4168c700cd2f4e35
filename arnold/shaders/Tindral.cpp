// The Tindral shader node: parameters, the per-node record, and the methods
// that Arnold calls. The node rebuilds a material's shader network at
// initialisation and returns the colour of "shaderIn", which the network's
// surface terminal drives.

#include "BuildNetwork.h"
#include "NodeStrings.h"
#include "TindralNodeData.h"
#include "TindralParameters.h"
#include "UpdateInterface.h"

#include <ai.h>

#include <exception>

AI_SHADER_NODE_EXPORT_METHODS(TindralMethods);

namespace
{

// Runs one archive-reading step so that no exception reaches the renderer:
// an archive that fails while being read is reported once and the network is
// left as it is.
template <typename Step>
void Guarded(AtNode* node, const char* what, Step step)
{
    try
    {
        step();
    }
    catch (const std::exception& e)
    {
        AiMsgError("[Tindral] %s: %s of %s failed: %s", NodeName(node).c_str(), what,
                   StringParameter(node, "file").c_str(), e.what());
    }
    catch (...)
    {
        AiMsgError("[Tindral] %s: %s of %s failed", NodeName(node).c_str(), what,
                   StringParameter(node, "file").c_str());
    }
}

} // namespace

node_parameters
{
    AiParameterStr("file", "");
    AiParameterStr("shader", "");
    AiParameterRGB("shaderIn", 1.0f, 0.0f, 0.0f);
    AiMetaDataSetInt(mds, NULL, "maya.id", 460082);
    AiMetaDataSetBool(mds, NULL, "maya.hide", true);
}

node_initialize
{
    (void)params;
    // A node initialised again frees its first record before building anew.
    delete static_cast<TindralNodeData*>(AiNodeGetLocalData(node));
    TindralNodeData* data = new TindralNodeData;
    AiNodeSetLocalData(node, data);
    Guarded(node, "network build", [&] { BuildNetwork(node, *data); });
}

node_update
{
    (void)params;
    TindralNodeData* data = static_cast<TindralNodeData*>(AiNodeGetLocalData(node));
    if (!data)
        return;
    Guarded(node, "interface update", [&] { UpdateInterface(node, *data); });
}

node_finish
{
    TindralNodeData* data = static_cast<TindralNodeData*>(AiNodeGetLocalData(node));
    if (!data)
        return;
    // The material (and with it the archive) goes first, then the map; the
    // network's nodes stay in the universe.
    data->material = Alembic::AbcMaterial::IMaterial();
    data->nodes.clear();
    delete data;
    AiNodeSetLocalData(node, NULL);
}

shader_evaluate
{
    sg->out.RGB = AiShaderEvalParamRGB(p_shaderIn);
}
