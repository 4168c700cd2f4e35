#pragma once
// A single-precision homogeneous point.

#include <maya/MFloatVector.h>

#include <iosfwd>

class MPoint;

class MFloatPoint
{
public:
    MFloatPoint() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}
    MFloatPoint(float xx, float yy, float zz = 0.0f, float ww = 1.0f) : x(xx), y(yy), z(zz), w(ww) {}
    MFloatPoint(const float f[4]) : x(f[0]), y(f[1]), z(f[2]), w(f[3]) {}
    MFloatPoint(const MFloatVector& v) : x(v.x), y(v.y), z(v.z), w(1.0f) {}
    MFloatPoint(const MPoint& other);

    float operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    MFloatPoint operator+(const MFloatVector& v) const { return MFloatPoint(x + v.x, y + v.y, z + v.z, w); }
    MFloatPoint operator-(const MFloatVector& v) const { return MFloatPoint(x - v.x, y - v.y, z - v.z, w); }
    MFloatVector operator-(const MFloatPoint& o) const { return MFloatVector(x - o.x, y - o.y, z - o.z); }
    MFloatPoint operator*(float s) const { return MFloatPoint(x * s, y * s, z * s, w * s); }
    MFloatPoint operator*(const MFloatMatrix& m) const;
    bool operator==(const MFloatPoint& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    bool operator!=(const MFloatPoint& o) const { return !(*this == o); }

    MStatus setCast(const MPoint& other);
    float distanceTo(const MFloatPoint& o) const { return (*this - o).length(); }
    bool isEquivalent(const MFloatPoint& o, float tolerance = 1.0e-5f) const
    {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance &&
               std::fabs(z - o.z) <= tolerance && std::fabs(w - o.w) <= tolerance;
    }
    MStatus get(float f[4]) const { f[0] = x; f[1] = y; f[2] = z; f[3] = w; return MStatus::kSuccess; }

    static const MFloatPoint origin;

    float x;
    float y;
    float z;
    float w;
};

std::ostream& operator<<(std::ostream& out, const MFloatPoint& p);
