// AiM4*: 4x4 matrices with row vectors (v' = v * M).
#include <ai_matrix.h>

#include <cmath>
#include <cstring>

// Builds, combines and applies 4x4 float matrices for row vectors, so translation sits in row 3
// and in a product the left matrix acts first. The translation, scaling and rotation builders
// start from the identity and overwrite only the cells they need. Products and the point and
// vector transforms work from a local copy of what they still have to read, so the output may be
// the same object as an input. Determinant and inverse both eliminate in double precision with row
// pivoting and round to float at the end.
AI_API const AtMatrix AI_M4_IDENTITY = { { 1, 0, 0, 0 }, { 0, 1, 0, 0 }, { 0, 0, 1, 0 }, { 0, 0, 0, 1 } };
AI_API const AtMatrix AI_M4_ZERO = { { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } };

AI_API void AiM4Identity(AtMatrix out)
{
   std::memcpy(out, AI_M4_IDENTITY, sizeof(AtMatrix));
}

AI_API void AiM4Translation(AtMatrix out, const AtVector* t)
{
   AiM4Identity(out);
   out[3][0] = t->x;
   out[3][1] = t->y;
   out[3][2] = t->z;
}

AI_API void AiM4Scaling(AtMatrix out, const AtVector* s)
{
   AiM4Identity(out);
   out[0][0] = s->x;
   out[1][1] = s->y;
   out[2][2] = s->z;
}

namespace
{

// Turns axis a towards axis b and leaves the other axes as they are. RotationZ passes 0 and 1, so
// 90 degrees gives out[0][1] = 1 and takes (1,0,0) to (0,1,0), up to rounding. Y passes 2 and 0 in
// that order, as z turns towards x; swapping them would reverse the direction.
void Rotation(AtMatrix out, float degrees, int a, int b)
{
   const double radians = degrees * 3.14159265358979323846 / 180.0;
   const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
   AiM4Identity(out);
   out[a][a] = c;
   out[a][b] = s;
   out[b][a] = -s;
   out[b][b] = c;
}

} // namespace

AI_API void AiM4RotationX(AtMatrix out, float degrees) { Rotation(out, degrees, 1, 2); }
AI_API void AiM4RotationY(AtMatrix out, float degrees) { Rotation(out, degrees, 2, 0); }
AI_API void AiM4RotationZ(AtMatrix out, float degrees) { Rotation(out, degrees, 0, 1); }

// With row vectors v * (a * b) equals (v * a) * b, so a is applied first and b second.
AI_API void AiM4Mult(AtMatrix out, const AtMatrix a, const AtMatrix b)
{
   AtMatrix r;
   for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
      {
         float sum = 0;
         for (int k = 0; k < 4; ++k)
            sum += a[i][k] * b[k][j];
         r[i][j] = sum;
      }
   std::memcpy(out, r, sizeof(AtMatrix));
}

AI_API void AiM4Copy(AtMatrix dest, const AtMatrix src)
{
   // memmove rather than memcpy, because dest and src may be the same matrix.
   std::memmove(dest, src, sizeof(AtMatrix));
}

AI_API void AiM4Transpose(const AtMatrix in, AtMatrix out)
{
   AtMatrix r;
   for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
         r[i][j] = in[j][i];
   std::memcpy(out, r, sizeof(AtMatrix));
}

// Reduces a copy to upper triangular form and multiplies the pivots. Scaling by 2, 3 and 4 gives 1
// * 2 * 3 * 4 = 24.
AI_API float AiM4Determinant(const AtMatrix m)
{
   double a[4][4];
   for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
         a[i][j] = m[i][j];
   double det = 1;
   for (int c = 0; c < 4; ++c)
   {
      int p = c;
      for (int r = c + 1; r < 4; ++r)
         if (std::fabs(a[r][c]) > std::fabs(a[p][c]))
            p = r;
      // The largest entry left in the column is zero, so no pivot exists and the determinant is
      // exactly 0; going on would divide by zero.
      if (a[p][c] == 0)
         return 0;
      if (p != c)
      {
         for (int j = 0; j < 4; ++j)
            std::swap(a[p][j], a[c][j]);
         // Each row swap flips the sign: the 2, 3, 4 scaling with its first two rows exchanged
         // gives -24.
         det = -det;
      }
      det *= a[c][c];
      for (int r = c + 1; r < 4; ++r)
      {
         double f = a[r][c] / a[c][c];
         for (int j = c; j < 4; ++j)
            a[r][j] -= f * a[c][j];
      }
   }
   return static_cast<float>(det);
}

// Gauss-Jordan elimination on the matrix with the identity appended: once the left half has become
// the identity, the right half holds the inverse. out is written only when the work is done, so it
// may be the same matrix as in.
AI_API void AiM4Invert(const AtMatrix in, AtMatrix out)
{
   double a[4][8];
   for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
      {
         a[i][j] = in[i][j];
         a[i][j + 4] = i == j ? 1 : 0;
      }
   for (int c = 0; c < 4; ++c)
   {
      int p = c;
      for (int r = c + 1; r < 4; ++r)
         if (std::fabs(a[r][c]) > std::fabs(a[p][c]))
            p = r;
      // A matrix without an inverse yields all zeros, with no other signal to the caller.
      if (a[p][c] == 0)
      {
         std::memcpy(out, AI_M4_ZERO, sizeof(AtMatrix));
         return;
      }
      for (int j = 0; j < 8; ++j)
         std::swap(a[p][j], a[c][j]);
      double d = a[c][c];
      for (int j = 0; j < 8; ++j)
         a[c][j] /= d;
      for (int r = 0; r < 4; ++r)
         if (r != c)
         {
            double f = a[r][c];
            for (int j = 0; j < 8; ++j)
               a[r][j] -= f * a[c][j];
         }
   }
   for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
         out[i][j] = static_cast<float>(a[i][j + 4]);
}

// Compares bytes without a tolerance, so a matrix that is off by rounding is not the identity.
AI_API bool AiM4IsIdentity(const AtMatrix m)
{
   return std::memcmp(m, AI_M4_IDENTITY, sizeof(AtMatrix)) == 0;
}

AI_API bool AiM4IsSingular(const AtMatrix m)
{
   // The limit is absolute and depends on scale: a uniform scale of 0.001 has determinant 1e-9 and
   // still counts as regular.
   return std::fabs(AiM4Determinant(m)) < 1e-12f;
}

// Blends cell by cell, with t = 0 giving a and t = 1 giving b. t is not clamped, and a blend of
// two rotations is in general not a rotation.
AI_API void AiM4Lerp(AtMatrix out, float t, const AtMatrix a, const AtMatrix b)
{
   for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
         out[i][j] = a[i][j] * (1 - t) + b[i][j] * t;
}

// Treats the point as having w = 1, so row 3 is added as translation. Column 3 is ignored and
// there is no perspective divide; the AtHPoint variant below computes w.
AI_API void AiM4PointByMatrixMult(AtPoint* out, const AtMatrix m, const AtPoint* in)
{
   AtPoint p = *in;
   out->x = p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0];
   out->y = p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1];
   out->z = p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2];
}

AI_API void AiM4HPointByMatrixMult(AtHPoint* out, const AtMatrix m, const AtHPoint* in)
{
   AtHPoint p = *in;
   out->x = p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + p.w * m[3][0];
   out->y = p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + p.w * m[3][1];
   out->z = p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + p.w * m[3][2];
   out->w = p.x * m[0][3] + p.y * m[1][3] + p.z * m[2][3] + p.w * m[3][3];
}

// Directions have no position, so row 3 is left out and translation has no effect.
AI_API void AiM4VectorByMatrixMult(AtVector* out, const AtMatrix m, const AtVector* in)
{
   AtVector v = *in;
   out->x = v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0];
   out->y = v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1];
   out->z = v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2];
}

// Multiplies by the transpose of the upper 3x3 part. Given an inverse matrix, this is the usual
// way to transform normals.
AI_API void AiM4VectorByMatrixTMult(AtVector* out, const AtMatrix m, const AtVector* in)
{
   AtVector v = *in;
   out->x = v.x * m[0][0] + v.y * m[0][1] + v.z * m[0][2];
   out->y = v.x * m[1][0] + v.y * m[1][1] + v.z * m[1][2];
   out->z = v.x * m[2][0] + v.y * m[2][1] + v.z * m[2][2];
}
