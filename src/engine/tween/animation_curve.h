#pragma once

#include <vector>

namespace engine {

// One key of an AnimationCurve: the value at `time` and the slopes of the
// curve as it arrives (`inTangent`) and as it leaves (`outTangent`). An
// infinite tangent makes the segment a step.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  constexpr bool operator==(const Keyframe&) const = default;
};

// A float curve through keys, cubic Hermite between neighbours. Past the
// first or last key the curve holds that key's value; an empty curve is 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept sorted by time; keys with equal times keep their order.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // A smooth S from (t0, v0) to (t1, v1) with flat tangents at both keys.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  [[nodiscard]] float Evaluate(float time) const;

  // Inserts a key in time order; returns its index.
  int AddKey(Keyframe key);
  [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
  [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
