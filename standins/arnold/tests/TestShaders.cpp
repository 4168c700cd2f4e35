// Shader node types for the stand-in's tests: "test_mix" (RGB output:
// a * (1 - weight) + b * weight) and "test_value" (FLOAT output: value).
#include <ai.h>

#include <cstring>

namespace
{

// The position of a name is the enum value that shader_evaluate switches on. The null entry marks
// the end of the list.
const char* kModes[] = { "blend", "add", "first", nullptr };

} // namespace

// test_mix
namespace mix
{

// Each node type has its own namespace because the SDK macros define functions with the same fixed
// names for every shader.
AI_SHADER_NODE_EXPORT_METHODS(TestMixMethods);

// These are parameter indices, so their order must match the order of declaration in
// node_parameters.
enum { p_a, p_b, p_weight, p_label, p_mode };

node_parameters
{
   AiParameterRGB("a", 1, 0, 0);
   AiParameterRGB("b", 0, 0, 1);
   AiParameterFlt("weight", 0.5f);
   AiParameterStr("label", "mix");
   AiParameterEnum("mode", 0, kModes);
   AiMetaDataSetInt(mds, nullptr, "maya.id", 4242);
   AiMetaDataSetFlt(mds, "weight", "min", 0.0f);
   AiMetaDataSetFlt(mds, "weight", "max", 1.0f);
   AiMetaDataSetBool(mds, "label", "linkable", false);
}

// The allocated int is owned by the node's local data and is released in node_finish.
node_initialize
{
   AiMsgInfo("[testshader] initialize %s", AiNodeGetName(node));
   AiNodeSetLocalData(node, new int(7));
}

node_update
{
   AiMsgInfo("[testshader] update %s", AiNodeGetName(node));
}

node_finish
{
   AiMsgInfo("[testshader] finish %s", AiNodeGetName(node));
   delete static_cast<int*>(AiNodeGetLocalData(node));
}

// With the defaults, red and blue at weight 0.5 in blend mode give (0.5, 0, 0.5). The add and
// first modes ignore the weight.
shader_evaluate
{
   AtRGB a = AiShaderEvalParamRGB(p_a);
   AtRGB b = AiShaderEvalParamRGB(p_b);
   float w = AiShaderEvalParamFlt(p_weight);
   switch (AiShaderEvalParamEnum(p_mode))
   {
   case 1: sg->out.RGB = a + b; break;
   case 2: sg->out.RGB = a; break;
   default: sg->out.RGB = a * (1 - w) + b * w; break;
   }
}

} // namespace mix

namespace value
{

AI_SHADER_NODE_EXPORT_METHODS(TestValueMethods);

node_parameters
{
   AiParameterFlt("value", 0.25f);
}

node_initialize {}
node_update {}
node_finish {}

// Index 0 is "value", the single parameter declared above.
shader_evaluate
{
   sg->out.FLT = AiShaderEvalParamFlt(0);
}

} // namespace value

// The host calls this with i counting up from 0 until it returns false, so the cases must stay
// contiguous. Node type and version are the same for both shaders and are set after the switch.
node_loader
{
   switch (i)
   {
   case 0:
      node->methods = mix::TestMixMethods;
      node->output_type = AI_TYPE_RGB;
      node->name = "test_mix";
      break;
   case 1:
      node->methods = value::TestValueMethods;
      node->output_type = AI_TYPE_FLOAT;
      node->name = "test_value";
      break;
   default: return false;
   }
   node->node_type = AI_NODE_SHADER;
   std::strcpy(node->version, AI_VERSION);
   return true;
}
