// libFuzzer target: any bytes, written as an archive and expanded by the
// plug-in through the renderer, once at a still frame and once between two
// frames under an open shutter (the roads of motion keys and of sample
// interpolation). Whatever the bytes, the expansion must end: a crash, a
// hang or a leak is what the fuzzer reports.
#include <ai.h>
#include <ai_standin_testing.h>
#include <FuzzInput.h>

#include <cstdint>
#include <string>

namespace
{

const std::string kPlugin = std::string(PIPELINE_PLUGIN_DIR) + "/Pelloran.so";

void Expand(const std::string& archive, bool shutterOpen)
{
    AiBegin();
    AiMsgSetConsoleFlags(AI_LOG_NONE);
    std::string data = "-filename " + archive + " -nameprefix fuzz_";
    if (shutterOpen)
    {
        AtNode* camera = AiNode("persp_camera");
        AiNodeSetStr(camera, "name", "camera");
        AiNodeSetFlt(camera, "shutter_start", -0.25f);
        AiNodeSetFlt(camera, "shutter_end", 0.25f);
        AiNodeSetPtr(AiUniverseGetOptions(), "camera", camera);
        data += " -frame 1.5 -fps 24 -subdivtype catclark";
    }
    else
    {
        data += " -frame 1";
    }
    AtNode* holder = AiNode("procedural");
    AiNodeSetStr(holder, "name", "holder");
    AiNodeSetStr(holder, "dso", kPlugin.c_str());
    AiNodeSetStr(holder, "data", data.c_str());
    AiNodeSetBool(holder, "load_at_init", true);
    AiStandinExpandProcedurals(1);
    AiEnd();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzinput::KeepPluginLoaded(kPlugin, "PelloranExpandFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzinput::RunOnInputFile("pelloran-expand-fuzz", data, size, [](const std::string& path) {
        Expand(path, false);
        Expand(path, true);
    });
}
