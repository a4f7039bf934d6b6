/*
 * Stands in for the services, presenters and logs that app states call, so that tests can run
 * those states on their own. Most of the doubles append a line of text to a journal held by shared
 * pointer, and a test that hands the same journal to several of them can compare the order of
 * calls across all of them with one list. Public fields such as a balance or a flag let a test set
 * beforehand what a double reports. Setters meant for preparing a test change such a field
 * silently, while calls under test leave a line and, for lives and coins, then raise the change
 * event.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_analytics_service.h"
#include "analytics/api/i_gameplay_stats_tracker.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "app/api/i_scene_loader.h"
#include "app/api/i_transition_screen_service.h"
#include "device/api/i_notification_tip.h"
#include "engine/async/completion_source.h"
#include "flow/api/app_state_trigger.h"
#include "foundation/i_log.h"
#include "meta/api/i_bottom_bar_menu_presenter.h"
#include "meta/api/i_lives_inventory_screen_presenter.h"
#include "meta/api/i_menu_screen_presenter.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_infinite_lives_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/api/i_user_progression.h"
#include "support/fixed_user_progression.h"

// Recording doubles: every call lands, in order, in one shared journal.
namespace app::testing {

using Journal = std::vector<std::string>;

// Holds the journal for the doubles, which inherit it privately and take over its constructor, so
// each is built directly from a journal pointer. Private inheritance keeps Note out of reach of
// the tests, which see the double only through its interface and its public fields.
class Recorder {
 public:
  // The pointer must not be null, as Note dereferences it without a check.
  explicit Recorder(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

 protected:
  // Const because it changes the journal pointed to and not the recorder itself, so const methods
  // of a double could record as well.
  void Note(std::string line) const { journal_->push_back(std::move(line)); }

 private:
  // Shared ownership keeps the journal alive as long as any double or firing callback still writes
  // to it. A test that wants a fresh start has to empty the vector, not replace its own pointer,
  // or the doubles would go on writing to the old one.
  std::shared_ptr<Journal> journal_;
};

// Notes "fired <id>" for each trigger fired ("fired shop" for the shop's empty id).
inline std::vector<engine::Subscription> RecordFiring(const std::shared_ptr<Journal>& journal,
                                                      std::initializer_list<flow::AppStateTrigger*> triggers) {
  // The subscriptions go back to the caller, who keeps them next to the triggers they belong to.
  std::vector<engine::Subscription> subscriptions;
  for (flow::AppStateTrigger* trigger : triggers)
    subscriptions.push_back(trigger->Fired.Subscribe([journal, trigger] {
      journal->push_back("fired " + (trigger->DisplayName().empty() ? "shop" : trigger->DisplayName()));
    }));
  return subscriptions;
}

class RecordingAnalytics final : public analytics::IAnalyticsService, Recorder {
 public:
  using Recorder::Recorder;
  // The source type is dropped, so a test cannot tell from the journal where the screen was opened
  // from.
  void SendScreenShown(analytics::ScreenType screen, analytics::ScreenSourceType) override {
    Note("ScreenShown " + analytics::ToString(screen));
  }
  void ScreenInteraction(analytics::ScreenType screen, analytics::ScreenInteractionType interaction) override {
    // The interaction appears as the number behind its enumerator, so renumbering that enum
    // changes the lines that tests expect.
    Note(fmt::format("ScreenInteraction {} {}", analytics::ToString(screen), static_cast<int>(interaction)));
  }
  void PowerUpTransaction(analytics::ScreenType, const std::string&, int, int, const std::string&,
                          const std::optional<analytics::PurchaseData>&) override {
    // Only the fact of the call is kept; the arguments leave no trace.
    Note("PowerUpTransaction");
  }
  void CoinsTransactionOneItem(analytics::ScreenType screen, int amount, int after, const std::string& item, int count,
                               const std::string& source,
                               const std::optional<analytics::PurchaseData>& purchase) override {
    // Order of the text: screen, amount, balance after, item, count, source. An amount of -900
    // that leaves 100, for one "life" from "shop", ends in "-900 100 life x1 shop", and "
    // purchase" follows when purchase data is present, whatever that data holds.
    Note(fmt::format("CoinsTransaction {} {} {} {} x{} {}{}", analytics::ToString(screen), amount, after, item, count,
                     source, purchase ? " purchase" : ""));
  }
  void StoreOpen(analytics::ScreenType screen) override { Note("StoreOpen " + analytics::ToString(screen)); }
  void CoinsTransaction(analytics::ScreenType, int, int, const std::string&,
                        const std::optional<analytics::PurchaseData>&,
                        const std::optional<std::map<std::string, int>>&) override {
    // A bare "CoinsTransaction" comes from here; the single-item call starts with the same word
    // but goes on with its values.
    Note("CoinsTransaction");
  }
  void LivesTransaction(analytics::ScreenType screen, int amount, int after, const std::string& source,
                        const std::optional<analytics::PurchaseData>& purchase) override {
    // As with coins, purchase data shows only as a trailing " purchase".
    Note(fmt::format("LivesTransaction {} {} {} {}{}", analytics::ToString(screen), amount, after, source,
                     purchase ? " purchase" : ""));
  }
  void TryAppStart() override { Note("TryAppStart"); }
};

class RecordingStats final : public analytics::IGameplayStatsTracker, Recorder {
 public:
  using Recorder::Recorder;
  // Moves and goal progress stay out of the journal, so expected lists need not mention them.
  void IncreaseNumberOfMoves() override {}
  void IncreaseGoalProgress(const std::string&) override {}
  void SetWhereWasRoundLaunchedFrom(analytics::ScreenType screen) override {
    Note("LaunchedFrom " + analytics::ToString(screen));
  }
};

class FakeLives final : public meta::IUserLivesService, Recorder {
 public:
  using Recorder::Recorder;
  int lives = 0;
  [[nodiscard]] int CurrentLives() const override { return lives; }
  [[nodiscard]] int LockedLives() const override { return 0; }
  // Prepares the amount for a test: no journal line and no change event.
  void SetLives(int newAmount) override { lives = newAmount; }
  // The amount is updated before the event is raised, so a listener that asks for CurrentLives
  // gets the new value. With 3 lives, AddLives(2) notes "AddLives 2", stores 5 and then raises
  // LivesAmountChanged.
  void AddLives(int amount) override {
    Note(fmt::format("AddLives {}", amount));
    lives += amount;
    LivesAmountChanged.Raise();
  }
  void LockLife() override {}
  void UnlockLives() override {}
  void RemoveLockedLives() override {}
  void Initialize() override {}
};

// Takes no journal, as its answers depend only on the flag that the test sets.
class FakeInfiniteLives final : public meta::IUserInfiniteLivesService {
 public:
  bool active = false;
  [[nodiscard]] bool InfiniteLivesActive() const override { return active; }
  // The 60 is constant while active and does not count down as frames pass.
  [[nodiscard]] int InfiniteLivesRemainingTime() const override { return active ? 60 : 0; }
  void DebugForceInfiniteLivesStartTime(int /*secondsOffset*/) override {}
};

// Enter and Exit of a presenter take `frames` frames each.
class FakeMenuPresenter final : public meta::IMenuScreenPresenter, Recorder {
 public:
  using Recorder::Recorder;
  engine::Task<> Enter() override { return Step("Menu.Enter"); }
  engine::Task<> Exit() override { return Step("Menu.Exit"); }
  void SetLives(int livesToDisplay) override { Note(fmt::format("Menu.SetLives {}", livesToDisplay)); }
  engine::Task<> AnimateFlyingLives(int count) override {
    return Step(fmt::format("Menu.AnimateFlyingLives {}", count));
  }
  // Never reports a running sequence, so code that polls this to wait for the menu does not wait
  // here.
  [[nodiscard]] bool SequencesPlaying() const override { return false; }
  int frames = 1;

 private:
  // The line is taken by value because AnimateFlyingLives passes a temporary, which is gone once
  // the call that made the task has ended.
  engine::Task<> Step(std::string line);
};

class FakeBottomBar final : public meta::IBottomBarMenuPresenter, Recorder {
 public:
  using Recorder::Recorder;
  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  void SetTabManually(const std::string& tabId) override { Note("BottomBar.SetTabManually " + tabId); }
  void SetInteractability(bool interactable) override {
    // The first literal is wrapped in a string because two character pointers cannot be joined
    // with +.
    Note(std::string("BottomBar.SetInteractability ") + (interactable ? "true" : "false"));
  }
};

class FakeTransitionService final : public ITransitionScreenService, Recorder {
 public:
  using Recorder::Recorder;
  engine::Task<> OpenTransitionScreen() override;
  engine::Task<> OpenSplashToMenuTransitionScreen() override;
  engine::Task<> CloseTransitionScreen() override;
  // Follows the flag alone, so before any opening the transition counts as finished.
  [[nodiscard]] bool IsTransitionFinished() const override { return !open; }
  bool open = false;
};

class FakeSceneLoader final : public ISceneLoader, Recorder {
 public:
  using Recorder::Recorder;
  engine::Task<> LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) override;
};

// Interstitials complete with `outcome` a frame later, or fail then when
// `interstitialFails`.
class FakeAdManager final : public ads::IAdManager, Recorder {
 public:
  using Recorder::Recorder;
  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement& placement) override;
  ads::AdShowResult ShowInterstitial(const ads::InterstitialPlacement& placement) override;
  void ShowBanner() override { Note("ShowBanner"); }
  void HideBanner() override { Note("HideBanner"); }
  bool outcome = true;
  bool wasShown = true;
  bool interstitialFails = false;
};

// The level leads each line, so an expected journal checks the severity along with the text, as in
// "Error no store app".
class RecordingLog final : public foundation::ILog, Recorder {
 public:
  using Recorder::Recorder;
  void Info(std::string_view message) override { Note("Info " + std::string(message)); }
  void Warn(std::string_view message) override { Note("Warn " + std::string(message)); }
  void Error(std::string_view message) override { Note("Error " + std::string(message)); }
};

// Only RemoveCoins notes a line and raises CoinAmountChanged; SetCoins and AddCoins change the
// balance silently.
class FakeCoins final : public meta::IUserCoinsService, Recorder {
 public:
  using Recorder::Recorder;
  int coins = 0;
  [[nodiscard]] int CurrentCoins() const override { return coins; }
  void RemoveCoins(int amount) override {
    Note(fmt::format("RemoveCoins {}", amount));
    // The balance is not clamped: removing 80 from 50 leaves -30. It changes before the event, so
    // listeners read the new value.
    coins -= amount;
    CoinAmountChanged.Raise();
  }
  void SetCoins(int amount) override { coins = amount; }
  void AddCoins(int amount) override { coins += amount; }
  [[nodiscard]] int GetCoinsForLevelWin(int) const override { return 0; }
  [[nodiscard]] int GetCoinsForRewardedAd(int) const override { return 0; }
};

class FakeLivesInventoryPresenter final : public meta::ILivesInventoryScreenPresenter, Recorder {
 public:
  using Recorder::Recorder;
  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
};

class RecordingMetaData final : public analytics::IMetaDataAnalytics, Recorder {
 public:
  using Recorder::Recorder;
  [[nodiscard]] const std::string& ScreenName() const override { return name_; }
  void SetScreenName(std::string screenName) override {
    // Noted before the move below, which leaves screenName without a dependable value.
    Note("ScreenName " + screenName);
    name_ = std::move(screenName);
  }

 private:
  std::string name_;
};

class RecordingTip final : public device::INotificationTip, Recorder {
 public:
  using Recorder::Recorder;
  void ShowAdFailure(bool wasShown, float duration) override {
    // A shown ad with a duration of 2.5 gives "AdFailure shown=true 2.5s".
    Note(fmt::format("AdFailure shown={} {}s", wasShown, duration));
  }
};

}  // namespace app::testing
