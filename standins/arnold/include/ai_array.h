// Arrays of parameter values, possibly with motion keys.
#pragma once

#include "ai_api.h"
#include "ai_color.h"
#include "ai_matrix.h"
#include "ai_types.h"
#include "ai_vector.h"

/// An array of nelements values per motion key, nkeys keys, elements of
/// `type`; data holds key 0's elements, then key 1's, and so on.
struct AtArray
{
   void* data;
   AtUInt32 nelements;
   AtByte nkeys;
   AtByte type;
};

/// Creates an array and fills it from the variable arguments, one per
/// element (all keys): BYTE, INT, UINT, BOOLEAN and ENUM as int, FLOAT as
/// double, RGB, RGBA, VECTOR, POINT and POINT2 as structs by value, STRING as
/// const char*, POINTER and NODE as void*, ARRAY as AtArray*, MATRIX as
/// AtMatrix* (a pointer to the matrix). `type` is an int so that va_start is
/// well defined; callers pass the same AI_TYPE_* constants.
AI_API AtArray* AiArray(AtUInt32 nelements, AtByte nkeys, int type, ...);
/// Creates a zero-filled array.
AI_API AtArray* AiArrayAllocate(AtUInt32 nelements, AtByte nkeys, AtByte type);
AI_API void AiArrayDestroy(AtArray* array);
/// Creates an array holding a copy of nelements * nkeys elements of data.
AI_API AtArray* AiArrayConvert(AtUInt32 nelements, AtByte nkeys, AtByte type, const void* data);
/// Resizes an array in place (keeping what fits); null array: allocates.
AI_API AtArray* AiArrayModify(AtArray* array, AtUInt32 nelements, AtByte nkeys, AtByte type);
/// Deep copy: strings and nested arrays are copied too.
AI_API AtArray* AiArrayCopy(const AtArray* array);
/// Copies one key's worth of elements into key `key`.
AI_API bool AiArraySetKey(AtArray* array, AtByte key, const void* data);

AI_API AtPoint AiArrayInterpolatePnt(const AtArray* array, float time, AtUInt32 idx);
AI_API AtVector AiArrayInterpolateVec(const AtArray* array, float time, AtUInt32 idx);
AI_API AtRGB AiArrayInterpolateRGB(const AtArray* array, float time, AtUInt32 idx);
AI_API AtRGBA AiArrayInterpolateRGBA(const AtArray* array, float time, AtUInt32 idx);
AI_API float AiArrayInterpolateFlt(const AtArray* array, float time, AtUInt32 idx);
AI_API void AiArrayInterpolateMtx(const AtArray* array, float time, AtUInt32 idx, AtMatrix result);

// Element access. Indices run over all keys (key * nelements + i). An index
// out of range or a wrong element type logs an error naming the caller's
// file and line; getters then return zero or null and setters false.
AI_API bool AiArraySetBoolFunc(AtArray* a, AtUInt32 i, bool val, const char* file, int line);
AI_API bool AiArraySetByteFunc(AtArray* a, AtUInt32 i, AtByte val, const char* file, int line);
AI_API bool AiArraySetIntFunc(AtArray* a, AtUInt32 i, int val, const char* file, int line);
AI_API bool AiArraySetUIntFunc(AtArray* a, AtUInt32 i, AtUInt32 val, const char* file, int line);
AI_API bool AiArraySetFltFunc(AtArray* a, AtUInt32 i, float val, const char* file, int line);
AI_API bool AiArraySetRGBFunc(AtArray* a, AtUInt32 i, AtRGB val, const char* file, int line);
AI_API bool AiArraySetRGBAFunc(AtArray* a, AtUInt32 i, AtRGBA val, const char* file, int line);
AI_API bool AiArraySetPntFunc(AtArray* a, AtUInt32 i, AtPoint val, const char* file, int line);
AI_API bool AiArraySetPnt2Func(AtArray* a, AtUInt32 i, AtPoint2 val, const char* file, int line);
AI_API bool AiArraySetVecFunc(AtArray* a, AtUInt32 i, AtVector val, const char* file, int line);
AI_API bool AiArraySetMtxFunc(AtArray* a, AtUInt32 i, AtMatrix val, const char* file, int line);
/// Stores a copy of the string; the array owns it.
AI_API bool AiArraySetStrFunc(AtArray* a, AtUInt32 i, const char* val, const char* file, int line);
AI_API bool AiArraySetPtrFunc(AtArray* a, AtUInt32 i, void* val, const char* file, int line);
/// The array takes ownership of `val`.
AI_API bool AiArraySetArrayFunc(AtArray* a, AtUInt32 i, AtArray* val, const char* file, int line);

AI_API bool AiArrayGetBoolFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API AtByte AiArrayGetByteFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API int AiArrayGetIntFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API AtUInt32 AiArrayGetUIntFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API float AiArrayGetFltFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API AtRGB AiArrayGetRGBFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API AtRGBA AiArrayGetRGBAFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API AtPoint AiArrayGetPntFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API AtPoint2 AiArrayGetPnt2Func(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API AtVector AiArrayGetVecFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API void AiArrayGetMtxFunc(const AtArray* a, AtUInt32 i, AtMatrix out, const char* file, int line);
AI_API const char* AiArrayGetStrFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API void* AiArrayGetPtrFunc(const AtArray* a, AtUInt32 i, const char* file, int line);
AI_API AtArray* AiArrayGetArrayFunc(const AtArray* a, AtUInt32 i, const char* file, int line);

#ifndef __AI_FILE__
#define __AI_FILE__ __FILE__
#endif
#ifndef __AI_LINE__
#define __AI_LINE__ __LINE__
#endif

#define AiArraySetBool(a, i, val) AiArraySetBoolFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetByte(a, i, val) AiArraySetByteFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetInt(a, i, val) AiArraySetIntFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetUInt(a, i, val) AiArraySetUIntFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetFlt(a, i, val) AiArraySetFltFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetRGB(a, i, val) AiArraySetRGBFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetRGBA(a, i, val) AiArraySetRGBAFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetPnt(a, i, val) AiArraySetPntFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetPnt2(a, i, val) AiArraySetPnt2Func(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetVec(a, i, val) AiArraySetVecFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetMtx(a, i, val) AiArraySetMtxFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetStr(a, i, val) AiArraySetStrFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetPtr(a, i, val) AiArraySetPtrFunc(a, i, val, __AI_FILE__, __AI_LINE__)
#define AiArraySetArray(a, i, val) AiArraySetArrayFunc(a, i, val, __AI_FILE__, __AI_LINE__)

#define AiArrayGetBool(a, i) AiArrayGetBoolFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetByte(a, i) AiArrayGetByteFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetInt(a, i) AiArrayGetIntFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetUInt(a, i) AiArrayGetUIntFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetFlt(a, i) AiArrayGetFltFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetRGB(a, i) AiArrayGetRGBFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetRGBA(a, i) AiArrayGetRGBAFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetPnt(a, i) AiArrayGetPntFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetPnt2(a, i) AiArrayGetPnt2Func(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetVec(a, i) AiArrayGetVecFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetMtx(a, i, out) AiArrayGetMtxFunc(a, i, out, __AI_FILE__, __AI_LINE__)
#define AiArrayGetStr(a, i) AiArrayGetStrFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetPtr(a, i) AiArrayGetPtrFunc(a, i, __AI_FILE__, __AI_LINE__)
#define AiArrayGetArray(a, i) AiArrayGetArrayFunc(a, i, __AI_FILE__, __AI_LINE__)
