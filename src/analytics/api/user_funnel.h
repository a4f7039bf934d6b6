/*
 * Names the first-time milestones and converts them to text by using the enum value as an index
 * into a name table.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace analytics {

// First-time milestones, each reported once per installation; stored by
// their integer values.
enum class UserFunnel : std::int32_t {
  first_app_open = 0,
  first_level_load = 1,
  first_tap = 2,
  first_match = 3,
  first_multimatch = 4,
  first_revive = 5,
  first_destroyblock = 6,
  first_destroyrow = 7,
  first_shuffle = 8,
  first_wildcardblock = 9,
  first_obstacleovercome = 10,
  first_objectiveachieved = 11
};

inline std::string ToString(UserFunnel value) {
  // Each name must stand at the position of its enumerator's value, so a new milestone needs an
  // entry here too.
  static constexpr std::array<const char*, 12> kNames{
      "first_app_open",         "first_level_load",       "first_tap",        "first_match",   "first_multimatch",
      "first_revive",           "first_destroyblock",     "first_destroyrow", "first_shuffle", "first_wildcardblock",
      "first_obstacleovercome", "first_objectiveachieved"};
  // A negative value becomes a huge index and, like 12, is returned as its number.
  const auto index = static_cast<std::size_t>(value);
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(value));
}

}  // namespace analytics
