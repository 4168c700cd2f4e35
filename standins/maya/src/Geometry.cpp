// Points, vectors, matrices, boxes and colours.
#include <maya/MBoundingBox.h>
#include <maya/MColor.h>
#include <maya/MFloatMatrix.h>
#include <maya/MFloatPoint.h>
#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <algorithm>
#include <cmath>
#include <iostream>

const MVector MVector::zero(0.0, 0.0, 0.0);
const MVector MVector::one(1.0, 1.0, 1.0);
const MVector MVector::xAxis(1.0, 0.0, 0.0);
const MVector MVector::yAxis(0.0, 1.0, 0.0);
const MVector MVector::zAxis(0.0, 0.0, 1.0);
const MVector MVector::xNegAxis(-1.0, 0.0, 0.0);
const MVector MVector::yNegAxis(0.0, -1.0, 0.0);
const MVector MVector::zNegAxis(0.0, 0.0, -1.0);
const MFloatVector MFloatVector::zero(0.0f, 0.0f, 0.0f);
const MFloatVector MFloatVector::one(1.0f, 1.0f, 1.0f);
const MFloatVector MFloatVector::xAxis(1.0f, 0.0f, 0.0f);
const MFloatVector MFloatVector::yAxis(0.0f, 1.0f, 0.0f);
const MFloatVector MFloatVector::zAxis(0.0f, 0.0f, 1.0f);
const MPoint MPoint::origin(0.0, 0.0, 0.0, 1.0);
const MFloatPoint MFloatPoint::origin(0.0f, 0.0f, 0.0f, 1.0f);

MVector::MVector(const MPoint& p) : x(p.x), y(p.y), z(p.z) {}
MVector::MVector(const MFloatVector& o) : x(o.x), y(o.y), z(o.z) {}
MFloatVector::MFloatVector(const MVector& o) : x(float(o.x)), y(float(o.y)), z(float(o.z)) {}
MFloatVector::MFloatVector(const MFloatPoint& p) : x(p.x), y(p.y), z(p.z) {}
MPoint::MPoint(const MFloatPoint& o) : x(o.x), y(o.y), z(o.z), w(o.w) {}
MFloatPoint::MFloatPoint(const MPoint& o) : x(float(o.x)), y(float(o.y)), z(float(o.z)), w(float(o.w)) {}
MStatus MFloatPoint::setCast(const MPoint& o) { *this = MFloatPoint(o); return MStatus::kSuccess; }

MVector MVector::operator*(const MMatrix& m) const
{
    return MVector(x * m.matrix[0][0] + y * m.matrix[1][0] + z * m.matrix[2][0],
                   x * m.matrix[0][1] + y * m.matrix[1][1] + z * m.matrix[2][1],
                   x * m.matrix[0][2] + y * m.matrix[1][2] + z * m.matrix[2][2]);
}
MVector& MVector::operator*=(const MMatrix& m) { return *this = *this * m; }

MFloatVector MFloatVector::operator*(const MFloatMatrix& m) const
{
    return MFloatVector(x * m.matrix[0][0] + y * m.matrix[1][0] + z * m.matrix[2][0],
                        x * m.matrix[0][1] + y * m.matrix[1][1] + z * m.matrix[2][1],
                        x * m.matrix[0][2] + y * m.matrix[1][2] + z * m.matrix[2][2]);
}

MPoint MPoint::operator*(const MMatrix& m) const
{
    MPoint r;
    for (int c = 0; c < 4; ++c)
        r[c] = x * m.matrix[0][c] + y * m.matrix[1][c] + z * m.matrix[2][c] + w * m.matrix[3][c];
    return r;
}
MPoint& MPoint::operator*=(const MMatrix& m) { return *this = *this * m; }

MFloatPoint MFloatPoint::operator*(const MFloatMatrix& m) const
{
    MFloatPoint r;
    for (int c = 0; c < 4; ++c)
        r[c] = x * m.matrix[0][c] + y * m.matrix[1][c] + z * m.matrix[2][c] + w * m.matrix[3][c];
    return r;
}

MPoint& MPoint::cartesianize()
{
    if (w != 0.0 && w != 1.0) {
        x /= w;
        y /= w;
        z /= w;
        w = 1.0;
    }
    return *this;
}
MPoint& MPoint::rationalize()
{
    if (w != 0.0) {
        x /= w;
        y /= w;
        z /= w;
    }
    return *this;
}
MPoint& MPoint::homogenize()
{
    x *= w;
    y *= w;
    z *= w;
    return *this;
}

std::ostream& operator<<(std::ostream& out, const MVector& v) { return out << "[" << v.x << ", " << v.y << ", " << v.z << "]"; }
std::ostream& operator<<(std::ostream& out, const MFloatVector& v) { return out << "[" << v.x << ", " << v.y << ", " << v.z << "]"; }
std::ostream& operator<<(std::ostream& out, const MPoint& p) { return out << "[" << p.x << ", " << p.y << ", " << p.z << ", " << p.w << "]"; }
std::ostream& operator<<(std::ostream& out, const MFloatPoint& p) { return out << "[" << p.x << ", " << p.y << ", " << p.z << ", " << p.w << "]"; }
std::ostream& operator<<(std::ostream& out, const MColor& c) { return out << "[" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << "]"; }

// ---- 4x4 matrices, shared between the two precisions --------------------------
namespace {

template <typename T>
void identity(T m[4][4])
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = r == c ? T(1) : T(0);
}

template <typename T>
void product(const T a[4][4], const T b[4][4], T out[4][4])
{
    T tmp[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            T sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[r][k] * b[k][c];
            tmp[r][c] = sum;
        }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r][c] = tmp[r][c];
}

// Gauss-Jordan with partial pivoting; false when singular.
template <typename T>
bool invert(const T in[4][4], T out[4][4])
{
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = in[r][c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        if (std::fabs(a[pivot][col]) < 1e-300)
            return false;
        for (int c = 0; c < 8; ++c)
            std::swap(a[col][c], a[pivot][c]);
        double d = a[col][col];
        for (int c = 0; c < 8; ++c)
            a[col][c] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == col)
                continue;
            double f = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r][c] = T(a[r][c + 4]);
    return true;
}

template <typename T>
double det3(const T m[4][4], int r0, int r1, int r2, int c0, int c1, int c2)
{
    return m[r0][c0] * (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) -
           m[r0][c1] * (m[r1][c0] * m[r2][c2] - m[r1][c2] * m[r2][c0]) +
           m[r0][c2] * (m[r1][c0] * m[r2][c1] - m[r1][c1] * m[r2][c0]);
}

template <typename T>
double det4(const T m[4][4])
{
    return m[0][0] * det3(m, 1, 2, 3, 1, 2, 3) - m[0][1] * det3(m, 1, 2, 3, 0, 2, 3) +
           m[0][2] * det3(m, 1, 2, 3, 0, 1, 3) - m[0][3] * det3(m, 1, 2, 3, 0, 1, 2);
}

}  // namespace

const MMatrix MMatrix::identity;

MMatrix::MMatrix() { ::identity(matrix); }
MMatrix::MMatrix(const MMatrix& other) = default;
MMatrix::MMatrix(const double m[4][4]) { std::copy(&m[0][0], &m[0][0] + 16, &matrix[0][0]); }
MMatrix::MMatrix(const float m[4][4]) { for (int i = 0; i < 16; ++i) (&matrix[0][0])[i] = (&m[0][0])[i]; }
MMatrix::~MMatrix() = default;
MMatrix& MMatrix::operator=(const MMatrix& other) = default;
MStatus MMatrix::get(double dest[4][4]) const { std::copy(&matrix[0][0], &matrix[0][0] + 16, &dest[0][0]); return MStatus::kSuccess; }
MStatus MMatrix::get(float dest[4][4]) const { for (int i = 0; i < 16; ++i) (&dest[0][0])[i] = float((&matrix[0][0])[i]); return MStatus::kSuccess; }
MMatrix MMatrix::transpose() const
{
    MMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.matrix[i][j] = matrix[j][i];
    return r;
}
MMatrix& MMatrix::setToIdentity() { ::identity(matrix); return *this; }
MMatrix& MMatrix::setToProduct(const MMatrix& left, const MMatrix& right) { product(left.matrix, right.matrix, matrix); return *this; }
MMatrix MMatrix::inverse() const
{
    MMatrix r;
    if (!invert(matrix, r.matrix))
        return MMatrix();
    return r;
}
MMatrix MMatrix::adjoint() const { return inverse() * det4x4(); }
MMatrix MMatrix::homogenize() const
{
    MMatrix r(*this);
    double w = matrix[3][3];
    if (w != 0.0)
        for (int i = 0; i < 16; ++i)
            (&r.matrix[0][0])[i] /= w;
    return r;
}
double MMatrix::det4x4() const { return det4(matrix); }
double MMatrix::det3x3() const { return det3(matrix, 0, 1, 2, 0, 1, 2); }
bool MMatrix::isEquivalent(const MMatrix& other, double tolerance) const
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs((&matrix[0][0])[i] - (&other.matrix[0][0])[i]) > tolerance)
            return false;
    return true;
}
bool MMatrix::isSingular() const { return std::fabs(det4x4()) < 1e-12; }
MMatrix MMatrix::operator+(const MMatrix& right) const { MMatrix r(*this); r += right; return r; }
MMatrix& MMatrix::operator+=(const MMatrix& right) { for (int i = 0; i < 16; ++i) (&matrix[0][0])[i] += (&right.matrix[0][0])[i]; return *this; }
MMatrix MMatrix::operator-(const MMatrix& right) const { MMatrix r(*this); r -= right; return r; }
MMatrix& MMatrix::operator-=(const MMatrix& right) { for (int i = 0; i < 16; ++i) (&matrix[0][0])[i] -= (&right.matrix[0][0])[i]; return *this; }
MMatrix MMatrix::operator*(const MMatrix& right) const { MMatrix r; product(matrix, right.matrix, r.matrix); return r; }
MMatrix& MMatrix::operator*=(const MMatrix& right) { product(matrix, right.matrix, matrix); return *this; }
MMatrix MMatrix::operator*(double scalar) const { MMatrix r(*this); r *= scalar; return r; }
MMatrix& MMatrix::operator*=(double scalar) { for (int i = 0; i < 16; ++i) (&matrix[0][0])[i] *= scalar; return *this; }
bool MMatrix::operator==(const MMatrix& other) const { return std::equal(&matrix[0][0], &matrix[0][0] + 16, &other.matrix[0][0]); }
bool MMatrix::operator!=(const MMatrix& other) const { return !(*this == other); }
MMatrix operator*(double scalar, const MMatrix& right) { return right * scalar; }
std::ostream& operator<<(std::ostream& out, const MMatrix& m)
{
    out << "[";
    for (int r = 0; r < 4; ++r) {
        out << "[";
        for (int c = 0; c < 4; ++c)
            out << m.matrix[r][c] << (c < 3 ? ", " : "");
        out << "]";
    }
    return out << "]";
}

MFloatMatrix::MFloatMatrix() { ::identity(matrix); }
MFloatMatrix::MFloatMatrix(const MFloatMatrix& other) = default;
MFloatMatrix::MFloatMatrix(const float m[4][4]) { std::copy(&m[0][0], &m[0][0] + 16, &matrix[0][0]); }
MFloatMatrix::MFloatMatrix(const double m[4][4]) { for (int i = 0; i < 16; ++i) (&matrix[0][0])[i] = float((&m[0][0])[i]); }
MFloatMatrix::~MFloatMatrix() = default;
MFloatMatrix& MFloatMatrix::operator=(const MFloatMatrix& other) = default;
MStatus MFloatMatrix::get(float dest[4][4]) const { std::copy(&matrix[0][0], &matrix[0][0] + 16, &dest[0][0]); return MStatus::kSuccess; }
MStatus MFloatMatrix::get(double dest[4][4]) const { for (int i = 0; i < 16; ++i) (&dest[0][0])[i] = (&matrix[0][0])[i]; return MStatus::kSuccess; }
MFloatMatrix MFloatMatrix::transpose() const
{
    MFloatMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.matrix[i][j] = matrix[j][i];
    return r;
}
MFloatMatrix& MFloatMatrix::setToIdentity() { ::identity(matrix); return *this; }
MFloatMatrix& MFloatMatrix::setToProduct(const MFloatMatrix& left, const MFloatMatrix& right) { product(left.matrix, right.matrix, matrix); return *this; }
MFloatMatrix MFloatMatrix::inverse() const
{
    MFloatMatrix r;
    if (!invert(matrix, r.matrix))
        return MFloatMatrix();
    return r;
}
float MFloatMatrix::det4x4() const { return float(det4(matrix)); }
bool MFloatMatrix::isEquivalent(const MFloatMatrix& other, float tolerance) const
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs((&matrix[0][0])[i] - (&other.matrix[0][0])[i]) > tolerance)
            return false;
    return true;
}
MFloatMatrix MFloatMatrix::operator+(const MFloatMatrix& right) const
{
    MFloatMatrix r(*this);
    for (int i = 0; i < 16; ++i) (&r.matrix[0][0])[i] += (&right.matrix[0][0])[i];
    return r;
}
MFloatMatrix MFloatMatrix::operator-(const MFloatMatrix& right) const
{
    MFloatMatrix r(*this);
    for (int i = 0; i < 16; ++i) (&r.matrix[0][0])[i] -= (&right.matrix[0][0])[i];
    return r;
}
MFloatMatrix MFloatMatrix::operator*(const MFloatMatrix& right) const { MFloatMatrix r; product(matrix, right.matrix, r.matrix); return r; }
MFloatMatrix& MFloatMatrix::operator*=(const MFloatMatrix& right) { product(matrix, right.matrix, matrix); return *this; }
MFloatMatrix MFloatMatrix::operator*(float scalar) const
{
    MFloatMatrix r(*this);
    for (int i = 0; i < 16; ++i) (&r.matrix[0][0])[i] *= scalar;
    return r;
}
bool MFloatMatrix::operator==(const MFloatMatrix& other) const { return std::equal(&matrix[0][0], &matrix[0][0] + 16, &other.matrix[0][0]); }
bool MFloatMatrix::operator!=(const MFloatMatrix& other) const { return !(*this == other); }
std::ostream& operator<<(std::ostream& out, const MFloatMatrix& m) { return out << MMatrix(m.matrix); }

// ---- Boxes ------------------------------------------------------------------
MBoundingBox::MBoundingBox() : mMin(0.0, 0.0, 0.0), mMax(0.0, 0.0, 0.0), mEmpty(true) {}
MBoundingBox::MBoundingBox(const MBoundingBox& other) = default;
MBoundingBox::MBoundingBox(const MPoint& a, const MPoint& b)
    : mMin(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)),
      mMax(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)), mEmpty(false) {}
MBoundingBox::~MBoundingBox() = default;
MBoundingBox& MBoundingBox::operator=(const MBoundingBox& other) = default;
void MBoundingBox::clear() { *this = MBoundingBox(); }
void MBoundingBox::transformUsing(const MMatrix& m)
{
    if (mEmpty)
        return;
    MBoundingBox out;
    for (int i = 0; i < 8; ++i) {
        MPoint corner((i & 1) ? mMax.x : mMin.x, (i & 2) ? mMax.y : mMin.y, (i & 4) ? mMax.z : mMin.z);
        MPoint p = corner * m;
        p.cartesianize();
        out.expand(p);
    }
    *this = out;
}
void MBoundingBox::expand(const MPoint& point)
{
    MPoint p(point);
    p.cartesianize();
    if (mEmpty) {
        mMin = MPoint(p.x, p.y, p.z);
        mMax = mMin;
        mEmpty = false;
        return;
    }
    mMin = MPoint(std::min(mMin.x, p.x), std::min(mMin.y, p.y), std::min(mMin.z, p.z));
    mMax = MPoint(std::max(mMax.x, p.x), std::max(mMax.y, p.y), std::max(mMax.z, p.z));
}
void MBoundingBox::expand(const MBoundingBox& box)
{
    if (box.mEmpty)
        return;
    expand(box.mMin);
    expand(box.mMax);
}
bool MBoundingBox::contains(const MPoint& p) const
{
    return !mEmpty && p.x >= mMin.x && p.x <= mMax.x && p.y >= mMin.y && p.y <= mMax.y && p.z >= mMin.z &&
           p.z <= mMax.z;
}
bool MBoundingBox::intersects(const MBoundingBox& b, double t) const
{
    if (mEmpty || b.mEmpty)
        return false;
    return mMin.x <= b.mMax.x + t && b.mMin.x <= mMax.x + t && mMin.y <= b.mMax.y + t && b.mMin.y <= mMax.y + t &&
           mMin.z <= b.mMax.z + t && b.mMin.z <= mMax.z + t;
}
double MBoundingBox::width() const { return mMax.x - mMin.x; }
double MBoundingBox::height() const { return mMax.y - mMin.y; }
double MBoundingBox::depth() const { return mMax.z - mMin.z; }
MPoint MBoundingBox::center() const { return MPoint((mMin.x + mMax.x) / 2, (mMin.y + mMax.y) / 2, (mMin.z + mMax.z) / 2); }
MPoint MBoundingBox::min() const { return mMin; }
MPoint MBoundingBox::max() const { return mMax; }

// ---- Colours ----------------------------------------------------------------
namespace {
void hsvToRgb(float h, float s, float v, float& r, float& g, float& b)
{
    // h in degrees
    if (s <= 0.0f) {
        r = g = b = v;
        return;
    }
    float hh = std::fmod(h, 360.0f) / 60.0f;
    if (hh < 0)
        hh += 6.0f;
    int i = int(hh);
    float f = hh - float(i), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
}
}  // namespace

MColor::MColor(MColorType model, float c1, float c2, float c3, float alpha) : r(0), g(0), b(0), a(alpha)
{
    set(model, c1, c2, c3, alpha);
}
bool MColor::set(MColorType model, float c1, float c2, float c3, float alpha)
{
    a = alpha;
    switch (model) {
    case kRGB: r = c1; g = c2; b = c3; return true;
    case kHSV: hsvToRgb(c1, c2, c3, r, g, b); return true;
    case kCMY: r = 1 - c1; g = 1 - c2; b = 1 - c3; return true;
    case kCMYK: return false;
    }
    return false;
}
