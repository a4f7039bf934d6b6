#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/animation_curve.h"

namespace engine {

// A curve that drives one named float property.
struct FloatCurveBinding {
  std::string property;
  AnimationCurve curve;
};

// A named piece of animation: `length` seconds of float curves, one per
// property. A looping clip repeats; one that does not holds its end.
class AnimationClip {
 public:
  // Throws std::invalid_argument for a negative length.
  explicit AnimationClip(std::string name, float length, bool loop = false);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] float length() const { return length_; }
  [[nodiscard]] bool isLooping() const { return loop_; }
  // Made for the old clip-animation component; animation graphs refuse
  // such clips in some toolkits.
  [[nodiscard]] bool isLegacy() const { return legacy_; }
  void set_legacy(bool legacy) { legacy_ = legacy; }

  // Sets the curve of `property`, replacing the one it had.
  void SetCurve(std::string property, AnimationCurve curve);
  [[nodiscard]] const std::vector<FloatCurveBinding>& curves() const { return curves_; }

  // The clip's own time at `seconds` of play: wrapped into the clip when
  // looping, else held within 0..length.
  [[nodiscard]] float LocalTime(float seconds) const;
  // Every curve's value at `seconds` of play, in the order they were set.
  void Sample(float seconds, const std::function<void(const std::string&, float)>& write) const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  bool legacy_ = false;
  std::vector<FloatCurveBinding> curves_;
};

}  // namespace engine
