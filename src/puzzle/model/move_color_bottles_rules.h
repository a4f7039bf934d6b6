#pragma once

namespace puzzle {

class BottleModel;

// The two stateless pour rules; the dead-end question asks them of every
// ordered pair of bottles.
class MoveColorBottlesEnoughSpaceRule {
 public:
  // False for an empty source; otherwise an empty or not full destination.
  static bool IsValid(const BottleModel& from, const BottleModel& to);
};

class MoveColorBottlesEqualsTopColorRule {
 public:
  // An empty destination (with a non-empty source), or equal top colour ids;
  // hidden flags are not looked at.
  static bool IsValid(const BottleModel& from, const BottleModel& to);
};

}  // namespace puzzle
