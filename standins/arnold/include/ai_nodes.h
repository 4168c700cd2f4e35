// Nodes: creation, lookup, values, user parameters, links, node methods.
#pragma once

#include "ai_api.h"
#include "ai_array.h"
#include "ai_color.h"
#include "ai_matrix.h"
#include "ai_node_entry.h"
#include "ai_params.h"
#include "ai_types.h"
#include "ai_user_params.h"
#include "ai_vector.h"

struct AtUserParamIterator;

/// A new node of the universe with every parameter at its default; null,
/// with a warning, for an unknown type.
AI_API AtNode* AiNode(const char* nentry_name);
AI_API AtNode* AiNodeLookUpByName(const char* name);
AI_API void AiNodeReset(AtNode* node);
AI_API void AiNodeResetParameter(AtNode* node, const char* param);
/// A copy of the node's values, user parameters and links, unnamed.
AI_API AtNode* AiNodeClone(const AtNode* node);
AI_API bool AiNodeDestroy(AtNode* node);
AI_API bool AiNodeIs(const AtNode* node, const char* str);
AI_API const char* AiNodeGetName(const AtNode* node);
AI_API const AtNodeEntry* AiNodeGetNodeEntry(const AtNode* node);
/// The values of the type's parameters, "name" excluded, in declaration
/// order (index 0 is the first parameter after "name").
AI_API AtParamValue* AiNodeGetParams(const AtNode* node);
AI_API void* AiNodeGetLocalData(const AtNode* node);
AI_API void AiNodeSetLocalData(AtNode* node, void* data);
AI_API void AiNodeSetDisabled(AtNode* node, bool disabled);
AI_API bool AiNodeIsDisabled(const AtNode* node);
/// The procedural node that created this node, or null.
AI_API AtNode* AiNodeGetParent(const AtNode* node);
/// Sets parameters from scene-file text ("param value param value ...").
AI_API void AiNodeSetAttributes(AtNode* node, const char* attributes);

/// Declares a user parameter: "<category> <type>" or "<category> ARRAY
/// <type>", category constant, uniform, varying or indexed. Fails, changes
/// nothing and returns false when the name exists already.
AI_API bool AiNodeDeclare(AtNode* node, const char* param, const char* declaration);
AI_API const AtUserParamEntry* AiNodeLookUpUserParameter(const AtNode* node, const char* param);
/// User parameters in declaration order.
AI_API AtUserParamIterator* AiNodeGetUserParamIterator(const AtNode* node);

// Setters. Integer setters are accepted on BYTE, INT, UINT and ENUM;
// AiNodeSetStr on ENUM sets by name; a scalar setter on an ARRAY parameter
// stores a one-element array; AiNodeSetPtr sets NODE parameters.
AI_API void AiNodeSetByte(AtNode* node, const char* param, AtByte val);
AI_API void AiNodeSetInt(AtNode* node, const char* param, int val);
AI_API void AiNodeSetUInt(AtNode* node, const char* param, unsigned int val);
AI_API void AiNodeSetBool(AtNode* node, const char* param, bool val);
AI_API void AiNodeSetFlt(AtNode* node, const char* param, float val);
AI_API void AiNodeSetRGB(AtNode* node, const char* param, float r, float g, float b);
AI_API void AiNodeSetRGBA(AtNode* node, const char* param, float r, float g, float b, float a);
AI_API void AiNodeSetVec(AtNode* node, const char* param, float x, float y, float z);
AI_API void AiNodeSetPnt(AtNode* node, const char* param, float x, float y, float z);
AI_API void AiNodeSetPnt2(AtNode* node, const char* param, float x, float y);
AI_API void AiNodeSetStr(AtNode* node, const char* param, const char* str);
AI_API void AiNodeSetPtr(AtNode* node, const char* param, void* ptr);
/// The node takes ownership of the array (and frees the one it held).
AI_API void AiNodeSetArray(AtNode* node, const char* param, AtArray* array);
AI_API void AiNodeSetMatrix(AtNode* node, const char* param, AtMatrix matrix);

// Getters. On an ARRAY parameter a scalar getter reads element 0.
AI_API AtByte AiNodeGetByte(const AtNode* node, const char* param);
AI_API int AiNodeGetInt(const AtNode* node, const char* param);
AI_API unsigned int AiNodeGetUInt(const AtNode* node, const char* param);
AI_API bool AiNodeGetBool(const AtNode* node, const char* param);
AI_API float AiNodeGetFlt(const AtNode* node, const char* param);
AI_API AtRGB AiNodeGetRGB(const AtNode* node, const char* param);
AI_API AtRGBA AiNodeGetRGBA(const AtNode* node, const char* param);
AI_API AtVector AiNodeGetVec(const AtNode* node, const char* param);
AI_API AtPoint AiNodeGetPnt(const AtNode* node, const char* param);
AI_API AtPoint2 AiNodeGetPnt2(const AtNode* node, const char* param);
/// On an ENUM parameter: the enumerator's name.
AI_API const char* AiNodeGetStr(const AtNode* node, const char* param);
AI_API void* AiNodeGetPtr(const AtNode* node, const char* param);
/// The node's own array (callers may modify it in place).
AI_API AtArray* AiNodeGetArray(const AtNode* node, const char* param);
AI_API void AiNodeGetMatrix(const AtNode* node, const char* param, AtMatrix matrix);

// Links. `input` is "param", "param.c" (c one of r g b a x y z) or
// "param[i]"; `output` is "" for the whole output or one component.
AI_API bool AiNodeLink(AtNode* src, const char* input, AtNode* target);
AI_API bool AiNodeLinkOutput(AtNode* src, const char* output, AtNode* target, const char* input);
AI_API bool AiNodeUnlink(AtNode* node, const char* input);
/// True when the input, or any component or element of it, is linked.
AI_API bool AiNodeIsLinked(const AtNode* node, const char* input);
/// The source linked into exactly this input; *comp = -1 for the whole
/// output, 0-3 for r/g/b/a (x/y/z 0-2).
AI_API AtNode* AiNodeGetLink(const AtNode* node, const char* input, int* comp = NULL);

// Node methods, written by plug-ins with these macros.
#define node_parameters static void Parameters([[maybe_unused]] AtList* params, [[maybe_unused]] AtMetaDataStore* mds)
#define node_initialize static void Initialize([[maybe_unused]] AtNode* node, [[maybe_unused]] AtParamValue* params)
#define node_update static void Update([[maybe_unused]] AtNode* node, [[maybe_unused]] AtParamValue* params)
#define node_finish static void Finish([[maybe_unused]] AtNode* node)

#define AI_INSTANCE_COMMON_METHODS                                                  \
   node_parameters;                                                                 \
   node_initialize;                                                                 \
   node_update;                                                                     \
   node_finish;                                                                     \
   static AtCommonMethods ai_common_mtds = { Parameters, Initialize, Update, Finish };
