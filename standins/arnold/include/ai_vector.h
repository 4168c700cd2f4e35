// Points and vectors.
#pragma once

#include "ai_types.h"

/// A 3D vector; AtPoint is the same type.
struct AtVector
{
   // Three consecutive floats in this order: operator[] counts from x, and the brace initialisers
   // below fill the members by position.
   float x, y, z;

   AtVector& operator+=(const AtVector& o) { x += o.x; y += o.y; z += o.z; return *this; }
   AtVector& operator-=(const AtVector& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
   AtVector& operator*=(float f) { x *= f; y *= f; z *= f; return *this; }
   // Index 0 is x, 1 is y and 2 is z; i is not range-checked, so callers must stay within 0 to 2.
   float& operator[](unsigned int i) { return (&x)[i]; }
   float operator[](unsigned int i) const { return (&x)[i]; }
};

// Being an alias and not a separate type, points use every AtVector operator, but a function
// cannot be overloaded on point versus vector.
typedef AtVector AtPoint;

/// A 2D point.
struct AtPoint2
{
   float x, y;
};

/// A homogeneous point.
struct AtHPoint
{
   float x, y, z, w;
};

inline AtVector operator+(const AtVector& a, const AtVector& b) { AtVector c = { a.x + b.x, a.y + b.y, a.z + b.z }; return c; }
inline AtVector operator-(const AtVector& a, const AtVector& b) { AtVector c = { a.x - b.x, a.y - b.y, a.z - b.z }; return c; }
inline AtVector operator*(const AtVector& a, float f) { AtVector c = { a.x * f, a.y * f, a.z * f }; return c; }
inline AtVector operator*(float f, const AtVector& a) { return a * f; }
// Exact comparison without tolerance: 0.0 equals -0.0, and a vector holding a NaN is unequal even
// to itself.
inline bool operator==(const AtVector& a, const AtVector& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool operator!=(const AtVector& a, const AtVector& b) { return !(a == b); }
inline bool operator==(const AtPoint2& a, const AtPoint2& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const AtPoint2& a, const AtPoint2& b) { return !(a == b); }

inline AtVector AiVector(float x, float y, float z) { AtVector v = { x, y, z }; return v; }
inline AtPoint AiPoint(float x, float y, float z) { return AiVector(x, y, z); }
inline AtPoint2 AiPoint2(float x, float y) { AtPoint2 p = { x, y }; return p; }
inline float AiV3Dot(const AtVector& a, const AtVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the sign: X cross Y gives (0*0 - 0*1, 0*0 - 1*0, 1*1 - 0*0) =
// (0, 0, 1), which is Z, while Y cross X gives -Z.
inline AtVector AiV3Cross(const AtVector& a, const AtVector& b)
{
   return AiVector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// The macro expands v three times, so an argument with side effects would repeat them.
#define AiV3Create(v, a, b, c) ((v).x = (a), (v).y = (b), (v).z = (c))
#define AiV2Create(v, a, b) ((v).x = (a), (v).y = (b))

static const AtPoint AI_P3_ZERO = { 0.0f, 0.0f, 0.0f };
static const AtVector AI_V3_ZERO = { 0.0f, 0.0f, 0.0f };
static const AtVector AI_V3_X = { 1.0f, 0.0f, 0.0f };
static const AtVector AI_V3_Y = { 0.0f, 1.0f, 0.0f };
static const AtVector AI_V3_Z = { 0.0f, 0.0f, 1.0f };
static const AtPoint2 AI_P2_ZERO = { 0.0f, 0.0f };
