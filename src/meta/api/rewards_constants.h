/*
 * Holds the reward type ids as text, with two tests that recognise power-ups and coins.
 */
#pragma once

#include <string_view>

namespace meta {

// Reward type ids; comparisons are exact and case-sensitive.
struct RewardsConstants {
  static constexpr const char* Coins = "coins";
  static constexpr const char* Lives = "lives";
  static constexpr const char* Chest = "chest";
  static constexpr const char* RemoveAds = "remove_ads";
  static constexpr const char* Shuffle = "shuffle";
  static constexpr const char* Undo = "undo";
  static constexpr const char* ExtraFlask = "extra_flask";

  // With a string_view on the left, == compares characters, where two const char* would compare
  // addresses.
  static bool IsPowerUp(std::string_view type) { return type == ExtraFlask || type == Undo || type == Shuffle; }
  static bool IsCoins(std::string_view type) { return type == Coins; }
};

}  // namespace meta
