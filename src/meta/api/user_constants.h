#pragma once

#include <stdexcept>
#include <string>

#include "meta/api/power_up_type.h"

namespace meta {

// Names of the player's inventory items and of the preferences next to them.
struct UserConstants {
  static constexpr const char* PlayerCoins = "PlayerCoins";
  static constexpr const char* LevelProgression = "LevelProgression";
  static constexpr const char* RealLevelProgression = "RealLevelProgression";
  static constexpr const char* ReplayLevelProgression = "ReplayLevelProgression";
  static constexpr int InitialLivesAmount = 5;

  struct Lives {
    static constexpr const char* PlayerAvailableLives = "PlayerAvailableLives";
    static constexpr const char* PlayerLockedLives = "PlayerLockedLives";
    static constexpr const char* PlayerLivesInitialisationApplied = "PlayerLivesInitialisationApplied";
    // Holds the start of the period despite its name.
    static constexpr const char* PlayerInfiniteLivesEndTimeGameClock = "PlayerInfiniteLivesEndTimeGameClock";
    static constexpr const char* PlayerInfiniteLivesOnboardingDuration = "PlayerInfiniteLivesOnboardingDuration";
    static constexpr const char* PlayerInfiniteLivesInitialisationApplied = "PlayerInfiniteLivesInitialisationApplied";
    // Preference keys.
    static constexpr const char* PlayerInfiniteLivesEndTimeSystemDate = "PlayerInfiniteLivesEndTimeSystemDate";
    static constexpr const char* PlayerLiveRestoreStartingTime = "PlayerLiveRestoreStartingTime";
  };

  struct PowerUps {
    // The type's name in lower case: "undo", "shuffle", "extraflasks".
    static std::string TypeName(PowerUpType type) {
      switch (type) {
        case PowerUpType::Undo: return "undo";
        case PowerUpType::Shuffle: return "shuffle";
        case PowerUpType::ExtraFlasks: return "extraflasks";
      }
      throw std::out_of_range("powerUpType");
    }
    // The stock of that power-up.
    static std::string ItemId(PowerUpType type) { return "power_up_" + TypeName(type); }
  };
};

}  // namespace meta
