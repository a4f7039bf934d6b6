#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A seedable random source. Integer ranges exclude the maximum, float
// ranges include it.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = NextSeed()) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // Uniform in [min, max); returns min when max <= min.
  int Range(int min, int max_exclusive);
  // Uniform in [min, max].
  float Range(float min, float max_inclusive);
  // Uniform in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  std::mt19937& generator() { return engine_; }

  // A seed for an unseeded source: the device's entropy once, then a new
  // value per source (every particle system has a source, and reading the
  // device costs a system call).
  static std::uint32_t NextSeed();

 private:
  std::mt19937 engine_;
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
