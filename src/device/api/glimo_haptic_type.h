/*
 * Fixes an integer for each haptic pattern and turns a pattern back into its name as text. The
 * lookup is constexpr and hands out views of string literals, so it allocates nothing and the
 * result stays valid for the whole run. A new enumerator needs its own case in the switch, or its
 * name comes out as "Unknown".
 */
#pragma once

#include <string_view>

namespace device {

// The haptic patterns of the game, by their fixed values.
enum class GlimoHapticType : int {
  // Values are written out, so adding a name between two others does not renumber the rest; 0 to
  // 22 are taken without gaps.
  ButtonTap = 0,
  LobbyRewardCollected = 1,
  DragNewColumn = 2,
  GlimoLanding = 3,
  GlimoMergeSoft = 4,
  GlimoMergeMedium = 5,
  CrateBreak = 6,
  RopeBreak = 7,
  ExpanderCollected = 8,
  GeneratorGenerates = 9,
  BoosterFlyout = 10,
  BoosterHit = 11,
  PickaxeHit = 12,
  ShuffleStart = 13,
  WildcardJar = 14,
  WildcardHitBlock = 15,
  ChestStartsShaking = 16,
  ChestBurstOpen = 17,
  BottleTap = 18,
  BottleComplete = 19,
  OrderComplete = 20,
  MechanicClean = 21,
  BottleCover = 22,
};

// The enumerator's name ("BottleTap"); "Unknown" for any other value.
constexpr std::string_view ToString(GlimoHapticType type) {
  // With no default label, compilers that check enum switches can warn about an enumerator without
  // a case.
  switch (type) {
    case GlimoHapticType::ButtonTap: return "ButtonTap";
    case GlimoHapticType::LobbyRewardCollected: return "LobbyRewardCollected";
    case GlimoHapticType::DragNewColumn: return "DragNewColumn";
    case GlimoHapticType::GlimoLanding: return "GlimoLanding";
    case GlimoHapticType::GlimoMergeSoft: return "GlimoMergeSoft";
    case GlimoHapticType::GlimoMergeMedium: return "GlimoMergeMedium";
    case GlimoHapticType::CrateBreak: return "CrateBreak";
    case GlimoHapticType::RopeBreak: return "RopeBreak";
    case GlimoHapticType::ExpanderCollected: return "ExpanderCollected";
    case GlimoHapticType::GeneratorGenerates: return "GeneratorGenerates";
    case GlimoHapticType::BoosterFlyout: return "BoosterFlyout";
    case GlimoHapticType::BoosterHit: return "BoosterHit";
    case GlimoHapticType::PickaxeHit: return "PickaxeHit";
    case GlimoHapticType::ShuffleStart: return "ShuffleStart";
    case GlimoHapticType::WildcardJar: return "WildcardJar";
    case GlimoHapticType::WildcardHitBlock: return "WildcardHitBlock";
    case GlimoHapticType::ChestStartsShaking: return "ChestStartsShaking";
    case GlimoHapticType::ChestBurstOpen: return "ChestBurstOpen";
    case GlimoHapticType::BottleTap: return "BottleTap";
    case GlimoHapticType::BottleComplete: return "BottleComplete";
    case GlimoHapticType::OrderComplete: return "OrderComplete";
    case GlimoHapticType::MechanicClean: return "MechanicClean";
    case GlimoHapticType::BottleCover: return "BottleCover";
  }
  // An enum based on int can hold a number that has no name: 23 cast to it matches no case and
  // ends here.
  return "Unknown";
}

}  // namespace device
