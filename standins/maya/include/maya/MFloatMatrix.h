#pragma once
// A 4x4 float matrix in Maya's row-vector layout (translation in row 3).

#include <maya/MStatus.h>

#include <iosfwd>

class MMatrix;

class MFloatMatrix
{
public:
    MFloatMatrix();
    MFloatMatrix(const MFloatMatrix& other);
    MFloatMatrix(const float m[4][4]);
    MFloatMatrix(const double m[4][4]);
    ~MFloatMatrix();

    MFloatMatrix& operator=(const MFloatMatrix& other);
    float operator()(unsigned int row, unsigned int col) const { return matrix[row][col]; }
    float& operator()(unsigned int row, unsigned int col) { return matrix[row][col]; }
    const float* operator[](unsigned int row) const { return matrix[row]; }
    float* operator[](unsigned int row) { return matrix[row]; }

    MStatus get(float dest[4][4]) const;
    MStatus get(double dest[4][4]) const;
    MFloatMatrix transpose() const;
    MFloatMatrix& setToIdentity();
    MFloatMatrix& setToProduct(const MFloatMatrix& left, const MFloatMatrix& right);
    MFloatMatrix inverse() const;
    float det4x4() const;
    bool isEquivalent(const MFloatMatrix& other, float tolerance = 1.0e-5f) const;

    MFloatMatrix operator+(const MFloatMatrix& right) const;
    MFloatMatrix operator-(const MFloatMatrix& right) const;
    MFloatMatrix operator*(const MFloatMatrix& right) const;
    MFloatMatrix& operator*=(const MFloatMatrix& right);
    MFloatMatrix operator*(float scalar) const;
    bool operator==(const MFloatMatrix& other) const;
    bool operator!=(const MFloatMatrix& other) const;

    float matrix[4][4];
};

std::ostream& operator<<(std::ostream& out, const MFloatMatrix& m);
