#pragma once

namespace level {

// The seed chosen for generated levels; -1 while none is set.
class ISeedService {
 public:
  virtual ~ISeedService() = default;
  [[nodiscard]] virtual int Seed() const = 0;
  virtual void SetSeed(int seed) = 0;
};

}  // namespace level
