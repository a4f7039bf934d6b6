#pragma once

#include <array>

#include "engine/runtime/math.h"
#include "engine/runtime/quaternion.h"

namespace engine {

// A 4x4 matrix acting on column vectors (p' = M * p); element (row, col).
class Matrix4x4 {
 public:
  constexpr Matrix4x4() = default;  // all zero

  static Matrix4x4 Identity();
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(Vector3 scale);
  // Translation * rotation * scale.
  static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);

  float& operator()(int row, int col) { return m_[col * 4 + row]; }
  float operator()(int row, int col) const { return m_[col * 4 + row]; }
  [[nodiscard]] Vector4 GetColumn(int col) const;
  [[nodiscard]] Vector4 GetRow(int row) const;
  [[nodiscard]] Vector3 GetPosition() const { return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)}; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  bool operator==(const Matrix4x4&) const = default;

  // General inverse; a singular matrix gives the zero matrix.
  [[nodiscard]] Matrix4x4 inverse() const;
  [[nodiscard]] Matrix4x4 transpose() const;
  [[nodiscard]] float determinant() const;

  // Point with projective divide; point as affine (w ignored); direction.
  [[nodiscard]] Vector3 MultiplyPoint(Vector3 p) const;
  [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 p) const;
  [[nodiscard]] Vector3 MultiplyVector(Vector3 v) const;

 private:
  std::array<float, 16> m_{};  // column-major
};

}  // namespace engine
