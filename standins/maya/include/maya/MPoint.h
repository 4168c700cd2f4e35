#pragma once
// A double-precision homogeneous point (w is 1 unless set otherwise).

#include <maya/MVector.h>

#include <iosfwd>

class MFloatPoint;

class MPoint
{
public:
    MPoint() : x(0.0), y(0.0), z(0.0), w(1.0) {}
    MPoint(double xx, double yy, double zz = 0.0, double ww = 1.0) : x(xx), y(yy), z(zz), w(ww) {}
    MPoint(const double d[4]) : x(d[0]), y(d[1]), z(d[2]), w(d[3]) {}
    MPoint(const float f[4]) : x(f[0]), y(f[1]), z(f[2]), w(f[3]) {}
    MPoint(const MVector& v) : x(v.x), y(v.y), z(v.z), w(1.0) {}
    MPoint(const MFloatPoint& other);

    double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    double operator()(unsigned int i) const { return (*this)[i]; }

    MPoint operator+(const MVector& v) const { return MPoint(x + v.x, y + v.y, z + v.z, w); }
    MPoint operator-(const MVector& v) const { return MPoint(x - v.x, y - v.y, z - v.z, w); }
    MVector operator-(const MPoint& o) const { return MVector(x - o.x, y - o.y, z - o.z); }
    MPoint operator+(const MPoint& o) const { return MPoint(x + o.x, y + o.y, z + o.z, w); }
    MPoint operator*(double s) const { return MPoint(x * s, y * s, z * s, w * s); }
    MPoint operator/(double s) const { return MPoint(x / s, y / s, z / s, w / s); }
    MPoint& operator+=(const MVector& v) { x += v.x; y += v.y; z += v.z; return *this; }
    MPoint& operator-=(const MVector& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    // Row vector times matrix: (x y z w) * M.
    MPoint operator*(const MMatrix& m) const;
    MPoint& operator*=(const MMatrix& m);
    bool operator==(const MPoint& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    bool operator!=(const MPoint& o) const { return !(*this == o); }

    MPoint& cartesianize();
    MPoint& rationalize();
    MPoint& homogenize();
    double distanceTo(const MPoint& o) const { return (*this - o).length(); }
    bool isEquivalent(const MPoint& o, double tolerance = 1.0e-10) const
    {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance &&
               std::fabs(z - o.z) <= tolerance && std::fabs(w - o.w) <= tolerance;
    }
    MStatus get(double d[4]) const { d[0] = x; d[1] = y; d[2] = z; d[3] = w; return MStatus::kSuccess; }
    MStatus get(float f[4]) const
    {
        f[0] = float(x); f[1] = float(y); f[2] = float(z); f[3] = float(w);
        return MStatus::kSuccess;
    }

    static const MPoint origin;

    double x;
    double y;
    double z;
    double w;
};

inline MPoint operator*(double s, const MPoint& p) { return p * s; }
std::ostream& operator<<(std::ostream& out, const MPoint& p);
