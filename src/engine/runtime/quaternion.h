#pragma once

#include "engine/runtime/math.h"

namespace engine {

// A rotation as a unit quaternion. Euler angles are in degrees and apply
// about z first, then x, then y (so a 2D turn is just the z angle).
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);

  // Euler angles in degrees, each in [0, 360).
  [[nodiscard]] Vector3 eulerAngles() const;
  // The conjugate: rotations are kept as unit quaternions.
  [[nodiscard]] Quaternion Inverse() const { return {-x, -y, -z, w}; }
  [[nodiscard]] Quaternion Normalized() const;

  // Rotation composition: (a * b) applies b first, then a.
  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  constexpr bool operator==(const Quaternion&) const = default;
};

// Smallest angle in degrees between two rotations.
[[nodiscard]] float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace engine
