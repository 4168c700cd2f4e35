// A test-only shader plug-in: the node type "tindral_probe" has one parameter
// of every kind that a material library stores, a node array and a float
// array, and returns its "color" when evaluated, so that networks rebuilt by
// Tindral can be inspected and evaluated.

#include <ai.h>

#include <cstring>

AI_SHADER_NODE_EXPORT_METHODS(ProbeMethods);

enum ProbeParameters
{
    p_color = 0
};

node_parameters
{
    AiParameterRGB("color", 0.0f, 0.0f, 0.0f);
    AiParameterByte("byte_value", 7);
    AiParameterInt("int_value", 0);
    AiParameterUInt("uint_value", 0);
    AiParameterBool("bool_value", false);
    AiParameterFlt("float_value", 0.0f);
    AiParameterVec("vector_value", 0.0f, 0.0f, 0.0f);
    AiParameterPnt("point_value", 0.0f, 0.0f, 0.0f);
    AiParameterStr("string_value", "");
    AiParameterArray("inputs", AiArrayAllocate(0, 1, AI_TYPE_NODE));
    AiParameterArray("layers", AiArrayAllocate(0, 1, AI_TYPE_FLOAT));
    (void)mds;
}

node_initialize
{
    (void)node;
    (void)params;
}

node_update
{
    (void)node;
    (void)params;
}

node_finish
{
    (void)node;
}

shader_evaluate
{
    sg->out.RGB = AiShaderEvalParamRGB(p_color);
}

node_loader
{
    std::strcpy(node->version, AI_VERSION);
    if (i != 0)
        return false;
    node->node_type = AI_NODE_SHADER;
    node->output_type = AI_TYPE_RGB;
    node->name = "tindral_probe";
    node->methods = ProbeMethods;
    return true;
}
