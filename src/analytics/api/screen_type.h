/*
 * Gives analytics numeric codes for screens, screen sources and screen interactions, and turns a
 * screen code into text. The values are written out and have gaps, so a new entry needs its own
 * number. Of the three enums only ScreenType is converted to a name here.
 */
#pragma once

#include <string>

namespace analytics {

// The analytics screen vocabulary, as far as the puzzle uses it.
enum class ScreenType {
  Unknown = 0,
  IntroScreen = 1,
  MenuScreen = 2,
  SettingsMetaScreen = 3,
  SettingsGameScreen = 4,
  WinGameScreen = 5,
  GameScreen = 6,
  LoseRevivableGameScreen = 7,
  LoseGameScreen = 11,
  SettingsConfirmExitGameScreen = 14,
  SettingsConfirmRestartGameScreen = 15,
  LivesInventoryScreen = 18,
  Shop = 20,
  FirstPourTutorialGameScreen = 27
};
enum class ScreenSourceType { gameplay = 0, menu = 1 };
enum class ScreenInteractionType {
  LeaderboardButton = 0,
  LosePlayOnButton = 7,
  LoseRetryButton = 8,
  LoseCloseButton = 9,
  NewGameButton = 11,
  TutorialFirstBottle = 53,
  TutorialSecondBottle = 54
};

inline std::string ToString(ScreenType type) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // screen added without a name.
  switch (type) {
    case ScreenType::Unknown: return "Unknown";
    case ScreenType::IntroScreen: return "IntroScreen";
    case ScreenType::MenuScreen: return "MenuScreen";
    case ScreenType::SettingsMetaScreen: return "SettingsMetaScreen";
    case ScreenType::SettingsGameScreen: return "SettingsGameScreen";
    case ScreenType::LivesInventoryScreen: return "LivesInventoryScreen";
    case ScreenType::Shop: return "Shop";
    case ScreenType::GameScreen: return "GameScreen";
    case ScreenType::WinGameScreen: return "WinGameScreen";
    case ScreenType::LoseRevivableGameScreen: return "LoseRevivableGameScreen";
    case ScreenType::LoseGameScreen: return "LoseGameScreen";
    case ScreenType::SettingsConfirmExitGameScreen: return "SettingsConfirmExitGameScreen";
    case ScreenType::SettingsConfirmRestartGameScreen: return "SettingsConfirmRestartGameScreen";
    case ScreenType::FirstPourTutorialGameScreen: return "FirstPourTutorialGameScreen";
  }
  // Reached by values without an enumerator: a ScreenType cast from 9 comes back as "9".
  return std::to_string(static_cast<int>(type));
}

}  // namespace analytics
