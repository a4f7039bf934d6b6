#pragma once

namespace level {

// One way a level can end (won or lost).
class ILevelEndCondition {
 public:
  virtual ~ILevelEndCondition() = default;
  [[nodiscard]] virtual bool IsConditionMet() const = 0;
};

}  // namespace level
