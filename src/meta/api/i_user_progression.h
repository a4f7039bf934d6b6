#pragma once

namespace meta {

// The player's progress through the levels.
class IUserProgression {
 public:
  virtual ~IUserProgression() = default;
  // Finished levels plus 1.
  [[nodiscard]] virtual int CurrentLevelNumber() const = 0;
};

}  // namespace meta
