// Colours: AtRGB, AtRGBA and helpers.
#pragma once

#include "ai_types.h"

/// An RGB colour. No constructor: it lives in the AtParamValue union.
struct AtRGB
{
   // The order matters: operator[] counts from r, and the brace initialisers below fill r, g, b by
   // position.
   float r, g, b;

   AtRGB& operator+=(const AtRGB& o) { r += o.r; g += o.g; b += o.b; return *this; }
   AtRGB& operator-=(const AtRGB& o) { r -= o.r; g -= o.g; b -= o.b; return *this; }
   AtRGB& operator*=(const AtRGB& o) { r *= o.r; g *= o.g; b *= o.b; return *this; }
   AtRGB& operator*=(float f) { r *= f; g *= f; b *= f; return *this; }
   AtRGB& operator/=(float f) { r /= f; g /= f; b /= f; return *this; }
   // Index 0 is r, 1 is g and 2 is b; i is not checked, so the caller must keep it below 3.
   float& operator[](unsigned int i) { return (&r)[i]; }
   float operator[](unsigned int i) const { return (&r)[i]; }
};

typedef AtRGB AtColor;

/// An RGB colour with alpha.
struct AtRGBA
{
   // r, g and b must stay first and in this order, because rgb() views the start of this struct as
   // an AtRGB.
   float r, g, b, a;

   // Returns a reference into this object, not a copy: rgb() *= 0.5f halves the colour here and
   // leaves a unchanged.
   AtRGB& rgb() { return *reinterpret_cast<AtRGB*>(this); }
   const AtRGB& rgb() const { return *reinterpret_cast<const AtRGB*>(this); }
   float& operator[](unsigned int i) { return (&r)[i]; }
   float operator[](unsigned int i) const { return (&r)[i]; }
};

inline AtRGB operator+(const AtRGB& a, const AtRGB& b) { AtRGB c = { a.r + b.r, a.g + b.g, a.b + b.b }; return c; }
inline AtRGB operator-(const AtRGB& a, const AtRGB& b) { AtRGB c = { a.r - b.r, a.g - b.g, a.b - b.b }; return c; }
inline AtRGB operator*(const AtRGB& a, const AtRGB& b) { AtRGB c = { a.r * b.r, a.g * b.g, a.b * b.b }; return c; }
inline AtRGB operator*(const AtRGB& a, float f) { AtRGB c = { a.r * f, a.g * f, a.b * f }; return c; }
inline AtRGB operator*(float f, const AtRGB& a) { return a * f; }
inline AtRGB operator/(const AtRGB& a, float f) { AtRGB c = { a.r / f, a.g / f, a.b / f }; return c; }
// Exact comparison with no tolerance, so values that differ only by rounding are unequal, and a
// colour holding a NaN is not equal even to itself.
inline bool operator==(const AtRGB& a, const AtRGB& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(const AtRGB& a, const AtRGB& b) { return !(a == b); }
inline bool operator==(const AtRGBA& a, const AtRGBA& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
inline bool operator!=(const AtRGBA& a, const AtRGBA& b) { return !(a == b); }

inline AtRGB AiColor(float f) { AtRGB c = { f, f, f }; return c; }
inline AtRGB AiColor(float r, float g, float b) { AtRGB c = { r, g, b }; return c; }
inline AtRGB AiColorCreate(float r, float g, float b) { return AiColor(r, g, b); }
inline AtRGBA AiRGBACreate(float r, float g, float b, float a) { AtRGBA c = { r, g, b, a }; return c; }
inline AtRGB AiRGBAtoRGB(const AtRGBA& c) { return AiColor(c.r, c.g, c.b); }
inline AtRGBA AiRGBtoRGBA(const AtRGB& c) { return AiRGBACreate(c.r, c.g, c.b, 1.0f); }
// t is not clamped: from 2 to 4, t = 0.25 gives 2.5, while t = 2 extrapolates to 6.
inline AtRGB AiColorLerp(float t, const AtRGB& a, const AtRGB& b) { return a + (b - a) * t; }
// Plain mean with equal weights, not a perceptual luminance: (0.2, 0.4, 0.9) gives 0.5.
inline float AiColorToGrey(const AtRGB& c) { return (c.r + c.g + c.b) / 3.0f; }
inline AtRGB AiColorClamp(const AtRGB& c, float lo, float hi)
{
   AtRGB o = c;
   // Each channel is limited on its own, so hue can shift: (2, 0.5, -1) in 0..1 becomes (1, 0.5,
   // 0). A NaN fails both tests and passes through.
   for (unsigned int i = 0; i < 3; ++i)
      o[i] = o[i] < lo ? lo : (o[i] > hi ? hi : o[i]);
   return o;
}

// static gives every source file that includes this header its own copy, which avoids duplicate
// definitions at link time.
static const AtRGB AI_RGB_BLACK = { 0.0f, 0.0f, 0.0f };
static const AtRGB AI_RGB_WHITE = { 1.0f, 1.0f, 1.0f };
static const AtRGB AI_RGB_RED = { 1.0f, 0.0f, 0.0f };
static const AtRGB AI_RGB_GREEN = { 0.0f, 1.0f, 0.0f };
static const AtRGB AI_RGB_BLUE = { 0.0f, 0.0f, 1.0f };
// Opaque black, unlike AI_RGBA_ZERO, whose alpha is also 0; the two compare unequal.
static const AtRGBA AI_RGBA_BLACK = { 0.0f, 0.0f, 0.0f, 1.0f };
static const AtRGBA AI_RGBA_ZERO = { 0.0f, 0.0f, 0.0f, 0.0f };
