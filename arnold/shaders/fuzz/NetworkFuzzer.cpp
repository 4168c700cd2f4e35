// libFuzzer target: any bytes, written as a material library, that two
// Tindral nodes rebuild at a render start and then shade. Whatever the
// bytes, the node keeps its default colour or a network's: a crash, a hang
// or a leak is what the fuzzer reports.
#include <ai.h>
#include <ai_standin_testing.h>
#include <FuzzInput.h>

#include <cstdint>
#include <string>

namespace
{

const std::string kLumbrix = std::string(PIPELINE_PLUGIN_DIR) + "/Lumbrix.so";

void BuildAndShade(const std::string& library)
{
    AiBegin();
    AiMsgSetConsoleFlags(AI_LOG_NONE);
    AiLoadPlugin(kLumbrix.c_str());
    // The material of the shared reference library, and the one that the
    // exporter's tests write.
    const char* const materials[] = {"metalShader", "mat"};
    AtNode* looks[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        looks[i] = AiNode("Tindral");
        if (!looks[i])
            break;
        AiNodeSetStr(looks[i], "name", i ? "look1" : "look0");
        AiNodeSetStr(looks[i], "file", library.c_str());
        AiNodeSetStr(looks[i], "shader", materials[i]);
    }
    AiRender();
    for (AtNode* look : looks)
        if (look)
        {
            AtShaderGlobals* sg = AiShaderGlobals();
            AiShaderEvaluate(look, sg);
            AiShaderGlobalsDestroy(sg);
        }
    AiEnd();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzinput::KeepPluginLoaded(kLumbrix, "TindralNetworkFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzinput::RunOnInputFile("tindral-network-fuzz", data, size, BuildAndShade);
}
