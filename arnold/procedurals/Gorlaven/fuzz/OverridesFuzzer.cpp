// libFuzzer target: any bytes as a holder's override document, and as its
// "attributes", "shadersAssignation" and "layersOverride" texts, over the
// shared reference archive (a mesh with a face set, a deforming mesh, a
// subdivision surface, curves, points and a light) under the render layer
// "beauty". Whatever the document holds, the expansion must end: a crash, a
// hang, a leak or an exception that leaves the plug-in is what the fuzzer
// reports.
#include <ai.h>
#include <ai_standin_testing.h>
#include <FuzzInput.h>

#include <cstdint>
#include <string>

namespace
{

const std::string kPlugin = std::string(PIPELINE_PLUGIN_DIR) + "/Pelloran.so";
const std::string kArchive = std::string(PIPELINE_SHARED_DATA) + "/abc/ref_scene.abc";

void DeclareString(AtNode* node, const char* name, const std::string& value)
{
    if (AiNodeDeclare(node, name, "constant STRING"))
        AiNodeSetStr(node, name, value.c_str());
}

void Expand(const std::string& document, const std::string& text)
{
    AiBegin();
    AiMsgSetConsoleFlags(AI_LOG_NONE);
    DeclareString(AiUniverseGetOptions(), "render_layer", "beauty");
    for (const char* shader : {"metal", "cloth", "chrome"})
    {
        AtNode* node = AiNode("standard");
        AiNodeSetStr(node, "name", shader);
    }
    AtNode* holder = AiNode("procedural");
    AiNodeSetStr(holder, "name", "holder");
    AiNodeSetStr(holder, "dso", kPlugin.c_str());
    AiNodeSetStr(holder, "data", ("-filename " + kArchive + " -frame 1").c_str());
    AiNodeSetBool(holder, "load_at_init", true);
    DeclareString(holder, "jsonFile", document);
    DeclareString(holder, "attributes", text);
    DeclareString(holder, "shadersAssignation", text);
    DeclareString(holder, "layersOverride", text);
    AiStandinExpandProcedurals(1);
    AiEnd();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzinput::KeepPluginLoaded(kPlugin, "PelloranOverridesFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    return fuzzinput::RunOnInputFile("pelloran-overrides-fuzz", data, size,
                                     [&text](const std::string& path) { Expand(path, text); });
}
