/*
 * Draws uniform numbers from a generator that is built from seed_ when first needed, so a copy
 * must allow for a source that has none yet. An empty range returns min before reaching the
 * generator, which leaves the sequence where it was.
 */
#include "engine/runtime/random.h"

namespace engine {

RandomSource::RandomSource(const RandomSource& other)
    : seed_(other.seed_), engine_(other.engine_ ? std::make_unique<std::mt19937>(*other.engine_) : nullptr) {}

RandomSource& RandomSource::operator=(const RandomSource& other) {
  // Copies first, then moves the copy in; both sources then continue with the same sequence.
  if (this != &other) *this = RandomSource(other);
  return *this;
}

std::mt19937& RandomSource::generator() {
  if (!engine_) engine_ = std::make_unique<std::mt19937>(seed_);
  return *engine_;
}

int RandomSource::Range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  // Cannot overflow, since max_exclusive is greater than min here.
  return std::uniform_int_distribution<int>(min, max_exclusive - 1)(generator());
}

float RandomSource::Range(float min, float max_inclusive) {
  if (max_inclusive <= min) return min;
  // uniform_real_distribution excludes its maximum; widen by one ulp.
  const float upper = std::nextafter(max_inclusive, max_inclusive + 1.0f);
  const float value = std::uniform_real_distribution<float>(min, upper)(generator());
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
