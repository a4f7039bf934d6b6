/*
 * Holds one integer seed, which reads -1 until SetSeed stores another value.
 */
#pragma once

#include "level/api/i_seed_service.h"

namespace level {

class SeedService final : public ISeedService {
 public:
  [[nodiscard]] int Seed() const override { return seed_; }
  void SetSeed(int seed) override { seed_ = seed; }

 private:
  int seed_ = -1;
};

}  // namespace level
