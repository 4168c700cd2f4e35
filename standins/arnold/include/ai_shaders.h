// Shader nodes: methods and parameter evaluation.
#pragma once

#include "ai_api.h"
#include "ai_color.h"
#include "ai_matrix.h"
#include "ai_nodes.h"
#include "ai_shaderglobals.h"
#include "ai_types.h"

/// The method of shader node types.
struct AtShaderNodeMethods
{
   void (*Evaluate)(AtNode* node, AtShaderGlobals* sg);
};

#define shader_evaluate static void Evaluate([[maybe_unused]] AtNode* node, [[maybe_unused]] AtShaderGlobals* sg)

/// Declares the node methods of a shader and defines the global
/// `AtNodeMethods* tag` that a NodeLoader elsewhere hands out.
#define AI_SHADER_NODE_EXPORT_METHODS(tag)                                      \
   AI_INSTANCE_COMMON_METHODS                                                   \
   shader_evaluate;                                                             \
   static AtShaderNodeMethods ai_shader_mtds = { Evaluate };                    \
   static AtNodeMethods ai_node_mtds = { &ai_common_mtds, &ai_shader_mtds };   \
   AtNodeMethods* tag = &ai_node_mtds;

/// Runs the node's evaluate method (initialising the node first if needed).
AI_API void AiShaderEvaluate(AtNode* node, AtShaderGlobals* sg);

// Evaluation of parameter `pid` (declaration index, "name" not counted):
// the stored value, or, when the parameter or a component of it is linked,
// the linked shader's result, converted when the types are compatible and
// zero otherwise.
AI_API AtByte AiShaderEvalParamFuncByte(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API int AiShaderEvalParamFuncInt(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API unsigned int AiShaderEvalParamFuncUInt(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API bool AiShaderEvalParamFuncBool(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API float AiShaderEvalParamFuncFlt(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API AtRGB AiShaderEvalParamFuncRGB(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API AtRGBA AiShaderEvalParamFuncRGBA(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API AtVector AiShaderEvalParamFuncVec(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API AtPoint AiShaderEvalParamFuncPnt(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API AtPoint2 AiShaderEvalParamFuncPnt2(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API const char* AiShaderEvalParamFuncStr(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API void* AiShaderEvalParamFuncPtr(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API AtArray* AiShaderEvalParamFuncArray(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API AtMatrix* AiShaderEvalParamFuncMtx(AtShaderGlobals* sg, const AtNode* node, int pid);
AI_API int AiShaderEvalParamFuncEnum(AtShaderGlobals* sg, const AtNode* node, int pid);

// Forms used inside shader_evaluate (they use its `sg` and `node`).
#define AiShaderEvalParamByte(pid) AiShaderEvalParamFuncByte(sg, node, pid)
#define AiShaderEvalParamInt(pid) AiShaderEvalParamFuncInt(sg, node, pid)
#define AiShaderEvalParamUInt(pid) AiShaderEvalParamFuncUInt(sg, node, pid)
#define AiShaderEvalParamBool(pid) AiShaderEvalParamFuncBool(sg, node, pid)
#define AiShaderEvalParamFlt(pid) AiShaderEvalParamFuncFlt(sg, node, pid)
#define AiShaderEvalParamRGB(pid) AiShaderEvalParamFuncRGB(sg, node, pid)
#define AiShaderEvalParamRGBA(pid) AiShaderEvalParamFuncRGBA(sg, node, pid)
#define AiShaderEvalParamVec(pid) AiShaderEvalParamFuncVec(sg, node, pid)
#define AiShaderEvalParamPnt(pid) AiShaderEvalParamFuncPnt(sg, node, pid)
#define AiShaderEvalParamPnt2(pid) AiShaderEvalParamFuncPnt2(sg, node, pid)
#define AiShaderEvalParamStr(pid) AiShaderEvalParamFuncStr(sg, node, pid)
#define AiShaderEvalParamPtr(pid) AiShaderEvalParamFuncPtr(sg, node, pid)
#define AiShaderEvalParamArray(pid) AiShaderEvalParamFuncArray(sg, node, pid)
#define AiShaderEvalParamMtx(pid) AiShaderEvalParamFuncMtx(sg, node, pid)
#define AiShaderEvalParamEnum(pid) AiShaderEvalParamFuncEnum(sg, node, pid)
