#pragma once

namespace meta {

// The player's progress through the levels.
class IUserProgression {
 public:
  virtual ~IUserProgression() = default;
  // Finished levels plus 1.
  [[nodiscard]] virtual int CurrentLevelNumber() const = 0;
  // The last content level won in order; the next content level follows it.
  [[nodiscard]] virtual int RealLevel() const = 0;
};

}  // namespace meta
