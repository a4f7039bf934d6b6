/*
 * Collects the fixed texts and numbers for analytics, and builds the economy source names that
 * depend on an amount or a power-up.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "meta/api/power_up_type.h"

namespace analytics {

struct AnalyticsConstants {
  static constexpr const char* GameplayRoundStatsDataPath = "App/GameplayStats.json";
  static constexpr const char* GameDataCounterDataPath = "App/GameDataCounter.json";
  // Results are capitalised and the reasons below are lower case. Abandon and abandoned are also
  // different words, so one cannot replace the other.
  static constexpr const char* GameEndResultWin = "Win";
  static constexpr const char* GameEndResultLose = "Lose";
  static constexpr const char* GameEndResultAbandon = "Abandon";
  static constexpr const char* GameEndReasonCompleted = "completed";
  static constexpr const char* GameEndReasonAbandoned = "abandoned";
  static constexpr int TutorialLevelIdForAnalytics = -1;
  static constexpr const char* ReviveAnalyticsId = "Revive";
  static constexpr const char* LiveAnalyticsId = "Live";
  static constexpr const char* CurrencyArgumentType = "currency_type";
  static constexpr const char* CurrencyTypeCoins = "coins";
  // The text is singular although the constant's name is plural.
  static constexpr const char* CurrencyTypeBeltSlots = "belt_slot";
  static constexpr const char* CurrencyTypeLives = "lives";
  static constexpr const char* CurrencyTypeRevive = "revive";
  static constexpr const char* SourceGameplay = "gameplay";
  static constexpr const char* SourceMain = "main";
  static constexpr const char* EconomySourceFree = "free";
  // Same text as CurrencyTypeCoins, so the value alone does not tell a source from a currency.
  static constexpr const char* EconomySourceCoins = "coins";
  static constexpr const char* EconomySourceAdImpression = "ad_impression";
  static constexpr const char* EconomySourceInApp = "in_app";
  static constexpr const char* EconomySourceLevelCommon = "level_common";
  static constexpr const char* EconomySourceCoinsExtra = "coins_extra";
  static constexpr const char* EconomySourceLifeRefill = "life_refill";
  static constexpr const char* EconomySourceHintExtraBottle = "hint_extra_bottle";
  static constexpr const char* EconomySourceHintUndo = "hint_undo";
  static constexpr const char* EconomySourceHintShuffle = "hint_shuffle";
  static constexpr const char* CategoryGamePlayCore = "GamePlayCore";
  static constexpr const char* CategoryUi = "Ui";
  static constexpr const char* CategoryGamePlayOther = "GamePlayOther";
  static constexpr const char* CategoryIAP = "IAP";
  static constexpr const char* CategoryAds = "Ads";
  static constexpr const char* CategorySessionState = "SessionState";

  // The amount is appended as plain digits without a range check: 500 gives "iap_coins_500", and
  // -5 gives "iap_coins_-5".
  static std::string EconomySourceIapCoinsN(int amount) { return "iap_coins_" + std::to_string(amount); }
  // The longer prefix keeps a bundle apart from a plain purchase of the same amount: 500 gives
  // "iap_bundle_coins_500".
  static std::string EconomySourceIapBundleCoinsN(int amount) { return "iap_bundle_coins_" + std::to_string(amount); }

  // The economy source of a coin spend on that power-up.
  static std::string GetEconomySourceForPowerUp(meta::PowerUpType type) {
    switch (type) {
      case meta::PowerUpType::Undo: return EconomySourceHintUndo;
      case meta::PowerUpType::Shuffle: return EconomySourceHintShuffle;
      case meta::PowerUpType::ExtraFlasks: return EconomySourceHintExtraBottle;
    }
    // Reached when no case matches, since the switch has no default. A new power-up type needs its
    // own case, or a spend on it throws here.
    throw std::out_of_range("powerUpType");
  }
};

}  // namespace analytics
