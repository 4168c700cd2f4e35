// 4x4 matrices, row-vector convention: translation lives in row 3.
#pragma once

#include "ai_api.h"
#include "ai_vector.h"

typedef float AtMatrix[4][4];

AI_API void AiM4Identity(AtMatrix out);
AI_API void AiM4Translation(AtMatrix out, const AtVector* t);
AI_API void AiM4Scaling(AtMatrix out, const AtVector* s);
/// Rotations about one axis, angles in degrees.
AI_API void AiM4RotationX(AtMatrix out, float degrees);
AI_API void AiM4RotationY(AtMatrix out, float degrees);
AI_API void AiM4RotationZ(AtMatrix out, float degrees);
/// out = a * b (a applied first to row vectors).
AI_API void AiM4Mult(AtMatrix out, const AtMatrix a, const AtMatrix b);
AI_API void AiM4Copy(AtMatrix dest, const AtMatrix src);
AI_API void AiM4Transpose(const AtMatrix in, AtMatrix out);
AI_API void AiM4Invert(const AtMatrix in, AtMatrix out);
AI_API float AiM4Determinant(const AtMatrix m);
AI_API bool AiM4IsIdentity(const AtMatrix m);
AI_API bool AiM4IsSingular(const AtMatrix m);
/// Linear blend of two matrices, element by element.
AI_API void AiM4Lerp(AtMatrix out, float t, const AtMatrix a, const AtMatrix b);
/// Point transform (with translation, no homogeneous divide).
AI_API void AiM4PointByMatrixMult(AtPoint* out, const AtMatrix m, const AtPoint* in);
AI_API void AiM4HPointByMatrixMult(AtHPoint* out, const AtMatrix m, const AtHPoint* in);
/// Vector transform: rotation and scale only, no translation.
AI_API void AiM4VectorByMatrixMult(AtVector* out, const AtMatrix m, const AtVector* in);
/// Vector transform by the transpose of m.
AI_API void AiM4VectorByMatrixTMult(AtVector* out, const AtMatrix m, const AtVector* in);

AI_API const AtMatrix AI_M4_IDENTITY;
AI_API const AtMatrix AI_M4_ZERO;
