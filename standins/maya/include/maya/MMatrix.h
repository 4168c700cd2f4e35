#pragma once
// A 4x4 double matrix in Maya's layout: points are row vectors multiplied on
// the left (p * M), the translation sits in row 3 (matrix[3][0..2]).

#include <maya/MStatus.h>

#include <iosfwd>

class MFloatMatrix;

class MMatrix
{
public:
    MMatrix();
    MMatrix(const MMatrix& other);
    MMatrix(const double m[4][4]);
    MMatrix(const float m[4][4]);
    ~MMatrix();

    MMatrix& operator=(const MMatrix& other);
    double operator()(unsigned int row, unsigned int col) const { return matrix[row][col]; }
    double& operator()(unsigned int row, unsigned int col) { return matrix[row][col]; }
    const double* operator[](unsigned int row) const { return matrix[row]; }
    double* operator[](unsigned int row) { return matrix[row]; }

    MStatus get(double dest[4][4]) const;
    MStatus get(float dest[4][4]) const;
    MMatrix transpose() const;
    MMatrix& setToIdentity();
    MMatrix& setToProduct(const MMatrix& left, const MMatrix& right);
    MMatrix inverse() const;
    MMatrix adjoint() const;
    MMatrix homogenize() const;
    double det4x4() const;
    double det3x3() const;
    bool isEquivalent(const MMatrix& other, double tolerance = 1.0e-10) const;
    bool isSingular() const;

    MMatrix operator+(const MMatrix& right) const;
    MMatrix& operator+=(const MMatrix& right);
    MMatrix operator-(const MMatrix& right) const;
    MMatrix& operator-=(const MMatrix& right);
    MMatrix operator*(const MMatrix& right) const;
    MMatrix& operator*=(const MMatrix& right);
    MMatrix operator*(double scalar) const;
    MMatrix& operator*=(double scalar);
    bool operator==(const MMatrix& other) const;
    bool operator!=(const MMatrix& other) const;

    static const MMatrix identity;

    double matrix[4][4];
};

MMatrix operator*(double scalar, const MMatrix& right);
std::ostream& operator<<(std::ostream& out, const MMatrix& m);
