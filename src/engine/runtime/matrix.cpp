/*
 * Builds, combines, inverts and applies 4x4 matrices for column vectors, so in a product the
 * right-hand matrix acts first. The builders keep translation in the last column and 0, 0, 0, 1 in
 * the bottom row. Inversion rests on a chain of minors, cofactors and the determinant. Methods
 * return new values and leave their operands unchanged.
 */
#include "engine/runtime/matrix.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 m;
  for (int i = 0; i < 4; ++i) m(i, i) = 1;
  return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
  Matrix4x4 m = Identity();
  m(0, 3) = offset.x;
  m(1, 3) = offset.y;
  m(2, 3) = offset.z;
  return m;
}

// Expects a unit quaternion; another length would not give a pure rotation. A quarter turn about z
// has z = w = 0.7071, so m(0, 0) is about 0 and m(1, 0) about 1: the x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  Matrix4x4 m = Identity();
  m(0, 0) = 1 - 2 * (q.y * q.y + q.z * q.z);
  m(0, 1) = 2 * (q.x * q.y - q.w * q.z);
  m(0, 2) = 2 * (q.x * q.z + q.w * q.y);
  m(1, 0) = 2 * (q.x * q.y + q.w * q.z);
  m(1, 1) = 1 - 2 * (q.x * q.x + q.z * q.z);
  m(1, 2) = 2 * (q.y * q.z - q.w * q.x);
  m(2, 0) = 2 * (q.x * q.z - q.w * q.y);
  m(2, 1) = 2 * (q.y * q.z + q.w * q.x);
  m(2, 2) = 1 - 2 * (q.x * q.x + q.y * q.y);
  return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
  Matrix4x4 m = Identity();
  m(0, 0) = scale.x;
  m(1, 1) = scale.y;
  m(2, 2) = scale.z;
  return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
  Matrix4x4 m = Rotate(rotation);
  // Scaling the columns equals Rotate(rotation) * Scale(scale) without the full product. With no
  // rotation, scale 2 and position 5, x = 1 goes to 7.
  for (int row = 0; row < 3; ++row) {
    m(row, 0) *= scale.x;
    m(row, 1) *= scale.y;
    m(row, 2) *= scale.z;
  }
  m(0, 3) = position.x;
  m(1, 3) = position.y;
  m(2, 3) = position.z;
  return m;
}

Vector4 Matrix4x4::GetColumn(int col) const {
  return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
}

Vector4 Matrix4x4::GetRow(int row) const {
  return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, col);
      r(row, col) = sum;
    }
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  return r;
}

namespace {
// Determinant of the 3x3 minor left after removing `skip_row` and `skip_col`.
float Minor(const Matrix4x4& m, int skip_row, int skip_col) {
  // A skip_row of 1 leaves rows 0, 2 and 3. Both skips must lie in 0 to 3, or a fourth index would
  // be written past the arrays.
  int rows[3], cols[3];
  for (int i = 0, r = 0, c = 0; i < 4; ++i) {
    if (i != skip_row) rows[r++] = i;
    if (i != skip_col) cols[c++] = i;
  }
  auto at = [&](int r, int c) { return m(rows[r], cols[c]); };
  return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}
float Cofactor(const Matrix4x4& m, int row, int col) {
  return ((row + col) % 2 == 0 ? 1.0f : -1.0f) * Minor(m, row, col);
}
}  // namespace

float Matrix4x4::determinant() const {
  float det = 0;
  for (int col = 0; col < 4; ++col) det += (*this)(0, col) * Cofactor(*this, 0, col);
  return det;
}

Matrix4x4 Matrix4x4::inverse() const {
  const float det = determinant();
  if (det == 0 || !std::isfinite(det)) return {};
  Matrix4x4 r;
  // Writing to (col, row) transposes the cofactors, as the adjugate formula needs.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(col, row) = Cofactor(*this, row, col) / det;
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector3 affine = MultiplyPoint3x4(p);
  const float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
  // An affine matrix has w = 1, so the divide changes nothing. For w = 0 the undivided point is
  // returned.
  return w == 0 ? affine : affine / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const { return MultiplyVector(p) + GetPosition(); }

// Leaves out the last column, so translation does not move a direction.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const auto& m = *this;
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

}  // namespace engine
