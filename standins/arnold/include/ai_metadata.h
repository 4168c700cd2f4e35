// Metadata of node types and of their parameters.
#pragma once

#include "ai_api.h"
#include "ai_color.h"
#include "ai_params.h"
#include "ai_types.h"
#include "ai_vector.h"

struct AtMetaDataIterator;

/// One metadata item; `param` is null for metadata of the node type itself.
struct AtMetaDataEntry
{
   const char* name;
   const char* param;
   AtByte type;
   AtParamValue value;
};

// Setters, valid inside node_parameters; param null = the node type itself.
AI_API void AiMetaDataSetBool(AtMetaDataStore* mds, const char* param, const char* name, bool value);
AI_API void AiMetaDataSetInt(AtMetaDataStore* mds, const char* param, const char* name, int value);
AI_API void AiMetaDataSetFlt(AtMetaDataStore* mds, const char* param, const char* name, float value);
AI_API void AiMetaDataSetPnt(AtMetaDataStore* mds, const char* param, const char* name, AtPoint value);
AI_API void AiMetaDataSetVec(AtMetaDataStore* mds, const char* param, const char* name, AtVector value);
AI_API void AiMetaDataSetPnt2(AtMetaDataStore* mds, const char* param, const char* name, AtPoint2 value);
AI_API void AiMetaDataSetRGB(AtMetaDataStore* mds, const char* param, const char* name, AtColor value);
AI_API void AiMetaDataSetStr(AtMetaDataStore* mds, const char* param, const char* name, const char* value);

// Getters: false when absent or stored with another type (no conversion).
AI_API bool AiMetaDataGetBool(const AtNodeEntry* entry, const char* param, const char* name, bool* value);
AI_API bool AiMetaDataGetInt(const AtNodeEntry* entry, const char* param, const char* name, int* value);
AI_API bool AiMetaDataGetFlt(const AtNodeEntry* entry, const char* param, const char* name, float* value);
AI_API bool AiMetaDataGetPnt(const AtNodeEntry* entry, const char* param, const char* name, AtPoint* value);
AI_API bool AiMetaDataGetVec(const AtNodeEntry* entry, const char* param, const char* name, AtVector* value);
AI_API bool AiMetaDataGetPnt2(const AtNodeEntry* entry, const char* param, const char* name, AtPoint2* value);
AI_API bool AiMetaDataGetRGB(const AtNodeEntry* entry, const char* param, const char* name, AtColor* value);
AI_API bool AiMetaDataGetStr(const AtNodeEntry* entry, const char* param, const char* name, const char** value);

/// Not supported: logs a warning and returns false.
AI_API bool AiMetaDataLoadFile(const char* filename);

AI_API void AiMetaDataIteratorDestroy(AtMetaDataIterator* iter);
AI_API const AtMetaDataEntry* AiMetaDataIteratorGetNext(AtMetaDataIterator* iter);
AI_API bool AiMetaDataIteratorFinished(const AtMetaDataIterator* iter);
