#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
  if (!(length >= 0)) throw std::invalid_argument("AnimationClip \"" + name_ + "\": the length must not be negative");
}

void AnimationClip::SetCurve(std::string property, AnimationCurve curve) {
  for (FloatCurveBinding& binding : curves_) {
    if (binding.property == property) {
      binding.curve = std::move(curve);
      return;
    }
  }
  curves_.push_back({std::move(property), std::move(curve)});
}

float AnimationClip::LocalTime(float seconds) const {
  if (length_ <= 0) return 0;
  if (!loop_) return std::clamp(seconds, 0.0f, length_);
  const float wrapped = std::fmod(seconds, length_);
  return wrapped < 0 ? wrapped + length_ : wrapped;
}

void AnimationClip::Sample(float seconds, const std::function<void(const std::string&, float)>& write) const {
  const float t = LocalTime(seconds);
  for (const FloatCurveBinding& binding : curves_) write(binding.property, binding.curve.Evaluate(t));
}

}  // namespace engine
