// Node types ("node entries"), their parameter lists and node methods.
#pragma once

#include "ai_api.h"
#include "ai_params.h"
#include "ai_types.h"

struct AtShaderGlobals;

/// Node entry types; masks are OR-combinations.
#define AI_NODE_UNDEFINED 0x0000
#define AI_NODE_OPTIONS 0x0001
#define AI_NODE_CAMERA 0x0002
#define AI_NODE_LIGHT 0x0004
#define AI_NODE_SHAPE 0x0008
#define AI_NODE_SHADER 0x0010
#define AI_NODE_OVERRIDE 0x0020
#define AI_NODE_DRIVER 0x0040
#define AI_NODE_FILTER 0x0080
#define AI_NODE_ALL 0xFFFF

/// The four methods every node type has.
struct AtCommonMethods
{
   void (*Parameters)(AtList* params, AtMetaDataStore* mds);
   void (*Initialize)(AtNode* node, AtParamValue* params);
   void (*Update)(AtNode* node, AtParamValue* params);
   void (*Finish)(AtNode* node);
};

/// Common methods and the methods of the node's kind (AtShaderNodeMethods
/// for shaders).
struct AtNodeMethods
{
   const AtCommonMethods* cmethods;
   const void* dmethods;
};

struct AtParamIterator;
struct AtNodeEntryIterator;
struct AtMetaDataIterator;

AI_API const AtNodeEntry* AiNodeEntryLookUp(const char* name);
AI_API const char* AiNodeEntryGetName(const AtNodeEntry* nentry);
AI_API int AiNodeEntryGetType(const AtNodeEntry* nentry);
/// "options", "camera", "light", "shape", "shader", "override", "driver",
/// "filter".
AI_API const char* AiNodeEntryGetTypeName(const AtNodeEntry* nentry);
AI_API int AiNodeEntryGetOutputType(const AtNodeEntry* nentry);
AI_API const char* AiNodeEntryGetFilename(const AtNodeEntry* nentry);
AI_API const char* AiNodeEntryGetVersion(const AtNodeEntry* nentry);
/// Number of live nodes of the type.
AI_API int AiNodeEntryGetCount(const AtNodeEntry* nentry);
/// Number of parameters, "name" included (it is parameter 0).
AI_API int AiNodeEntryGetNumParams(const AtNodeEntry* nentry);
AI_API const AtParamEntry* AiNodeEntryGetParameter(const AtNodeEntry* nentry, int i);
/// Declared parameters only (never user parameters); null when absent.
AI_API const AtParamEntry* AiNodeEntryLookUpParameter(const AtNodeEntry* nentry, const char* param);
/// Parameters in declaration order, "name" first.
AI_API AtParamIterator* AiNodeEntryGetParamIterator(const AtNodeEntry* nentry);
AI_API AtMetaDataIterator* AiNodeEntryGetMetaDataIterator(const AtNodeEntry* nentry, const char* param = NULL);
/// Registers a node type from code. The methods' Parameters declares its
/// parameters; an existing name is replaced with a warning.
AI_API void AiNodeEntryInstall(int type, AtByte output_type, const char* name, const char* filename,
                               const AtNodeMethods* methods, const char* version);
AI_API void AiNodeEntryUninstall(const char* name);

AI_API void AiParamIteratorDestroy(AtParamIterator* iter);
AI_API const AtParamEntry* AiParamIteratorGetNext(AtParamIterator* iter);
AI_API bool AiParamIteratorFinished(const AtParamIterator* iter);

AI_API void AiNodeEntryIteratorDestroy(AtNodeEntryIterator* iter);
AI_API AtNodeEntry* AiNodeEntryIteratorGetNext(AtNodeEntryIterator* iter);
AI_API bool AiNodeEntryIteratorFinished(const AtNodeEntryIterator* iter);
