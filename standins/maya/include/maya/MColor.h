#pragma once
// A colour with alpha, single precision.

#include <maya/MStatus.h>

#include <iosfwd>

class MColor
{
public:
    enum MColorType { kRGB, kHSV, kCMY, kCMYK };

    MColor() : r(0.0f), g(0.0f), b(0.0f), a(1.0f) {}
    MColor(float rr, float gg, float bb = 0.0f, float aa = 1.0f) : r(rr), g(gg), b(bb), a(aa) {}
    MColor(const float rgb[3]) : r(rgb[0]), g(rgb[1]), b(rgb[2]), a(1.0f) {}
    MColor(MColorType colorModel, float c1, float c2, float c3, float alpha = 1.0f);

    float operator[](unsigned int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float& operator[](unsigned int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    MColor operator+(const MColor& o) const { return MColor(r + o.r, g + o.g, b + o.b, a + o.a); }
    MColor operator-(const MColor& o) const { return MColor(r - o.r, g - o.g, b - o.b, a - o.a); }
    MColor operator*(float s) const { return MColor(r * s, g * s, b * s, a * s); }
    MColor operator*(const MColor& o) const { return MColor(r * o.r, g * o.g, b * o.b, a * o.a); }
    MColor& operator+=(const MColor& o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
    MColor& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
    bool operator==(const MColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const MColor& o) const { return !(*this == o); }
    bool get(float dest[4]) const { dest[0] = r; dest[1] = g; dest[2] = b; dest[3] = a; return true; }
    bool set(MColorType colorModel, float c1, float c2, float c3, float alpha = 1.0f);

    float r;
    float g;
    float b;
    float a;
};

std::ostream& operator<<(std::ostream& out, const MColor& c);
