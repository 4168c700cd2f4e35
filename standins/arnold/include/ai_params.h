// Parameter values, parameter entries and the installers used inside
// node_parameters.
#pragma once

#include "ai_api.h"
#include "ai_array.h"
#include "ai_color.h"
#include "ai_enum.h"
#include "ai_matrix.h"
#include "ai_types.h"
#include "ai_vector.h"

/// One parameter value; the member used depends on the parameter's type
/// (NODE in PTR, ENUM in INT, MATRIX through pMTX).
union AtParamValue
{
   AtByte BYTE;
   int INT;
   unsigned int UINT;
   bool BOOL;
   float FLT;
   AtRGB RGB;
   AtRGBA RGBA;
   AtVector VEC;
   AtPoint PNT;
   AtPoint2 PNT2;
   const char* STR;
   void* PTR;
   AtArray* ARRAY;
   AtMatrix* pMTX;
};

AI_API const char* AiParamGetName(const AtParamEntry* pentry);
AI_API int AiParamGetType(const AtParamEntry* pentry);
/// Default value; for ARRAY parameters ->ARRAY is an array whose `type`
/// is the element type.
AI_API const AtParamValue* AiParamGetDefault(const AtParamEntry* pentry);
AI_API AtEnum AiParamGetEnum(const AtParamEntry* pentry);
/// "BYTE", "INT", "UINT", "BOOL", "FLOAT", "RGB", "RGBA", "VECTOR", "POINT",
/// "POINT2", "STRING", "POINTER", "NODE", "ARRAY", "MATRIX", "ENUM"; null
/// for an unknown code.
AI_API const char* AiParamGetTypeName(AtByte type);
AI_API int AiParamGetTypeSize(AtByte type);

// Parameter installers; valid inside node_parameters only. varoffset is
// ignored (pass -1); parameters are appended in call order.
AI_API void AiNodeParamByte(AtList* params, int varoffset, const char* pname, AtByte pdefault);
AI_API void AiNodeParamInt(AtList* params, int varoffset, const char* pname, int pdefault);
AI_API void AiNodeParamUInt(AtList* params, int varoffset, const char* pname, unsigned int pdefault);
AI_API void AiNodeParamBool(AtList* params, int varoffset, const char* pname, bool pdefault);
AI_API void AiNodeParamFlt(AtList* params, int varoffset, const char* pname, float pdefault);
AI_API void AiNodeParamRGB(AtList* params, int varoffset, const char* pname, float r, float g, float b);
AI_API void AiNodeParamRGBA(AtList* params, int varoffset, const char* pname, float r, float g, float b, float a);
AI_API void AiNodeParamVec(AtList* params, int varoffset, const char* pname, float x, float y, float z);
AI_API void AiNodeParamPnt(AtList* params, int varoffset, const char* pname, float x, float y, float z);
AI_API void AiNodeParamPnt2(AtList* params, int varoffset, const char* pname, float x, float y);
AI_API void AiNodeParamStr(AtList* params, int varoffset, const char* pname, const char* pdefault);
AI_API void AiNodeParamPtr(AtList* params, int varoffset, const char* pname, void* pdefault);
AI_API void AiNodeParamNode(AtList* params, int varoffset, const char* pname, AtNode* pdefault);
/// The entry takes ownership of the default array.
AI_API void AiNodeParamArray(AtList* params, int varoffset, const char* pname, AtArray* pdefault);
AI_API void AiNodeParamMtx(AtList* params, int varoffset, const char* pname, AtMatrix matrix);
AI_API void AiNodeParamEnum(AtList* params, int varoffset, const char* pname, int pdefault, AtEnum enum_type);

#define AiParameterByte(n, c) AiNodeParamByte(params, -1, n, c)
#define AiParameterInt(n, c) AiNodeParamInt(params, -1, n, c)
#define AiParameterUInt(n, c) AiNodeParamUInt(params, -1, n, c)
#define AiParameterBool(n, c) AiNodeParamBool(params, -1, n, c)
#define AiParameterFlt(n, c) AiNodeParamFlt(params, -1, n, c)
#define AiParameterRGB(n, r, g, b) AiNodeParamRGB(params, -1, n, r, g, b)
#define AiParameterRGBA(n, r, g, b, a) AiNodeParamRGBA(params, -1, n, r, g, b, a)
#define AiParameterVec(n, x, y, z) AiNodeParamVec(params, -1, n, x, y, z)
#define AiParameterPnt(n, x, y, z) AiNodeParamPnt(params, -1, n, x, y, z)
#define AiParameterPnt2(n, x, y) AiNodeParamPnt2(params, -1, n, x, y)
#define AiParameterStr(n, c) AiNodeParamStr(params, -1, n, c)
#define AiParameterPtr(n, c) AiNodeParamPtr(params, -1, n, c)
#define AiParameterNode(n, c) AiNodeParamNode(params, -1, n, c)
#define AiParameterArray(n, c) AiNodeParamArray(params, -1, n, c)
#define AiParameterMtx(n, c) AiNodeParamMtx(params, -1, n, c)
#define AiParameterEnum(n, c, e) AiNodeParamEnum(params, -1, n, c, e)

#define AiParameterBYTE AiParameterByte
#define AiParameterINT AiParameterInt
#define AiParameterUINT AiParameterUInt
#define AiParameterBOOL AiParameterBool
#define AiParameterFLT AiParameterFlt
#define AiParameterVEC AiParameterVec
#define AiParameterPNT AiParameterPnt
#define AiParameterPNT2 AiParameterPnt2
#define AiParameterSTR AiParameterStr
#define AiParameterPTR AiParameterPtr
#define AiParameterNODE AiParameterNode
#define AiParameterARRAY AiParameterArray
#define AiParameterMTX AiParameterMtx
#define AiParameterENUM AiParameterEnum
