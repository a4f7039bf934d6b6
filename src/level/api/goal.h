#pragma once

#include <string>
#include <utility>

namespace level {

// What the player must achieve in a level, for the statistics.
class Goal {
 public:
  Goal(std::string typeName, int target) : typeName_(std::move(typeName)), target_(target) {}

  [[nodiscard]] const std::string& TypeName() const { return typeName_; }
  [[nodiscard]] int Target() const { return target_; }
  [[nodiscard]] int Progress() const { return progress_; }
  void IncreaseProgressValue() { ++progress_; }

 private:
  std::string typeName_;
  int target_;
  int progress_ = 0;
};

}  // namespace level
