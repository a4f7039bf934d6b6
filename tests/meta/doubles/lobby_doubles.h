#pragma once

#include <string>
#include <vector>

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_analytics_service.h"
#include "app/api/game_camera.h"
#include "app/api/i_transition_screen_service.h"
#include "app/api/ui_safe_area_service.h"
#include "meta/api/i_user_coins_service.h"
#include "support/fixed_network.h"
#include "support/quiet_analytics_service.h"

namespace meta::testing {

// Has no camera to give, so code under test has to manage with null.
class NoCamera final : public app::GameCamera {
 public:
  [[nodiscard]] engine::Camera* Camera() const override { return nullptr; }
};

// The transition screen: finished unless a test holds it.
class FinishedTransition final : public app::ITransitionScreenService {
 public:
  engine::Task<> OpenTransitionScreen() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> OpenSplashToMenuTransitionScreen() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> CloseTransitionScreen() override { return engine::Task<>::CompletedTask(); }
  // Reads the flag alone: opening or closing the screen does not change it, so a test that holds
  // the transition has to set it back itself.
  [[nodiscard]] bool IsTransitionFinished() const override { return finished; }
  bool finished = true;
};

// Rewarded videos that end as the test says (not rewarded by default).
class ScriptedAds final : public ads::IAdManager {
 public:
  // Counts the attempt whether or not it is rewarded, and gives the same answer at once and
  // through the task.
  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement&) override {
    ++shown;
    return {rewarded, engine::Task<bool>::FromResult(rewarded)};
  }
  // Independent of rewarded, and not consulted when a video is shown.
  [[nodiscard]] bool HasCachedRewardedVideo() const override { return cached; }
  bool rewarded = false;
  bool cached = false;
  int shown = 0;
};

using test_support::FixedNetwork;

class NoNotch final : public app::UiSafeAreaService {
 public:
  [[nodiscard]] float GetOffset() const override { return 0; }
};

// A balance held in memory.
class HeldCoins final : public IUserCoinsService {
 public:
  [[nodiscard]] int CurrentCoins() const override { return coins; }
  // A balance never goes below 0 here, and the event is raised even when the amount stays the
  // same.
  void SetCoins(int amount) override {
    coins = std::max(0, amount);
    CoinAmountChanged.Raise();
  }
  // Adding and removing both go through SetCoins, so each raises the event once. Removing 30 from
  // 20 leaves 0.
  void AddCoins(int amount) override { SetCoins(coins + amount); }
  void RemoveCoins(int amount) override { SetCoins(coins - amount); }
  [[nodiscard]] int GetCoinsForLevelWin(int) const override { return 10; }
  [[nodiscard]] int GetCoinsForRewardedAd(int) const override { return 20; }
  // Writing to the field directly skips both the lower limit and the event, which suits a starting
  // balance.
  int coins = 0;
};

// Store openings, screen interactions and rewards as "StoreOpen
// MenuScreen", "Interaction MenuScreen 0" and "Reward ...".
class LobbyAnalytics final : public test_support::QuietAnalyticsService {
 public:
  // The interaction is recorded as its enum number, so reordering that enum changes the expected
  // texts.
  void ScreenInteraction(analytics::ScreenType screen, analytics::ScreenInteractionType interaction) override {
    calls.push_back("Interaction " + analytics::ToString(screen) + " " + std::to_string(static_cast<int>(interaction)));
  }
  void StoreOpen(analytics::ScreenType screen) override { calls.push_back("StoreOpen " + analytics::ToString(screen)); }
  // As "Reward LevelChestScreen coins 100 200 free".
  void HandleReward(analytics::ScreenType screen, const std::string& type, int count, int balance,
                    const std::string& source, const std::optional<analytics::PurchaseData>& purchase) override {
    // The parts follow the order of the arguments, and the word purchase is added only when
    // purchase data came along.
    calls.push_back("Reward " + analytics::ToString(screen) + " " + type + " " + std::to_string(count) + " " +
                    std::to_string(balance) + " " + source + (purchase ? " purchase" : ""));
  }

  // Calls of all three kinds in the order they were made, so tests can check the sequence as well.
  std::vector<std::string> calls;
};

}  // namespace meta::testing
