#include "engine/runtime/quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Degrees in [0, 360); values a hair below 360 read as 0.
float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d >= 360.0f - 1e-3f ? 0.0f : d;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
  const float hx = degrees.x * kDeg2Rad * 0.5f;
  const float hy = degrees.y * kDeg2Rad * 0.5f;
  const float hz = degrees.z * kDeg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const float length = axis.Length();
  if (length == 0) return Identity();
  const float half = degrees * kDeg2Rad * 0.5f;
  const Vector3 n = axis / length * std::sin(half);
  return {n.x, n.y, n.z, std::cos(half)};
}

Vector3 Quaternion::eulerAngles() const {
  // Rows of the rotation matrix R = Ry * Rx * Rz that the angles need.
  const float r02 = 2 * (x * z + w * y);
  const float r12 = 2 * (y * z - w * x);
  const float r22 = 1 - 2 * (x * x + y * y);
  const float r10 = 2 * (x * y + w * z);
  const float r11 = 1 - 2 * (x * x + z * z);
  // cos(x) from the other terms of its column: atan2 stays exact near +-90.
  const float cx = std::sqrt(r10 * r10 + r11 * r11);
  const float ax = std::atan2(-r12, cx);
  float ay = 0, az = 0;
  if (cx > 1e-3f) {
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  } else {
    // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
    const float r00 = 1 - 2 * (y * y + z * z);
    const float r20 = 2 * (x * z - w * y);
    ay = std::atan2(-r20, r00);
  }
  return {NormalizeDegrees(ax * kRad2Deg), NormalizeDegrees(ay * kRad2Deg), NormalizeDegrees(az * kRad2Deg)};
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(x * x + y * y + z * z + w * w);
  if (length == 0) return Identity();
  return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  const Vector3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // atan2 of the difference keeps small angles exact (acos near 1 does not).
  const Quaternion d = a.Inverse() * b;
  const float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return 2.0f * std::atan2(sine, std::fabs(d.w)) * kRad2Deg;
}

}  // namespace engine
