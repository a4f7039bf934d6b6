#include "engine/runtime/random.h"

namespace engine {

int RandomSource::Range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, max_exclusive - 1)(engine_);
}

float RandomSource::Range(float min, float max_inclusive) {
  if (max_inclusive <= min) return min;
  // uniform_real_distribution excludes its maximum; widen by one ulp.
  const float upper = std::nextafter(max_inclusive, max_inclusive + 1.0f);
  const float value = std::uniform_real_distribution<float>(min, upper)(engine_);
  return value > max_inclusive ? max_inclusive : value;
}

std::uint32_t RandomSource::NextSeed() {
  static const std::uint32_t base = std::random_device{}();
  static std::uint32_t count = 0;
  return base + 0x9E3779B9u * ++count;  // the golden-ratio step visits every value once
}

RandomSource& Random::Shared() {
  static RandomSource source;
  return source;
}

}  // namespace engine
