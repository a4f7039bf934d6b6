#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace engine {

// A seedable random source. Integer ranges exclude the maximum, float
// ranges include it. The generator is seeded at its first draw: every
// particle system has a source, most never draw, and seeding one costs
// thousands of instructions (and its state kilobytes).
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = NextSeed()) : seed_(seed) {}
  RandomSource(const RandomSource& other);
  RandomSource& operator=(const RandomSource& other);
  RandomSource(RandomSource&&) noexcept = default;
  RandomSource& operator=(RandomSource&&) noexcept = default;
  ~RandomSource() = default;

  void Seed(std::uint32_t seed) {
    seed_ = seed;
    engine_.reset();
  }
  // Uniform in [min, max); returns min when max <= min.
  int Range(int min, int max_exclusive);
  // Uniform in [min, max].
  float Range(float min, float max_inclusive);
  // Uniform in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  std::mt19937& generator();

  // A seed for an unseeded source: the device's entropy once, then a new
  // value per source (every particle system has a source, and reading the
  // device costs a system call).
  static std::uint32_t NextSeed();

 private:
  std::uint32_t seed_;
  std::unique_ptr<std::mt19937> engine_;  // none until the first draw
};

// The engine's shared random source.
class Random {
 public:
  static RandomSource& Shared();
  static void InitState(std::uint32_t seed) { Shared().Seed(seed); }
  static int Range(int min, int max_exclusive) { return Shared().Range(min, max_exclusive); }
  static float Range(float min, float max_inclusive) { return Shared().Range(min, max_inclusive); }
  static float Value() { return Shared().Value(); }
};

}  // namespace engine
