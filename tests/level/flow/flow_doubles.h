/*
 * Supplies presenters, services and shop states for tests of the level flow, and turns the calls
 * of interest into plain lines of text. Doubles built with the same journal append to it through
 * Recorder, so one list shows the order of calls across all of them. What steers the flow, such as
 * lives, coins, playable levels or the network state, sits in public fields that a test sets
 * directly. Clicks are events that the test raises itself. Calls with an empty body leave no line,
 * so a journal comparison says nothing about them.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_analytics_service.h"
#include "analytics/api/i_game_data_counter.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "app/api/game_camera.h"
#include "app/api/i_app_settings_service.h"
#include "app/api/i_transition_screen_service.h"
#include "device/api/i_notification_tip.h"
#include "engine/async/completion_source.h"
#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"
#include "flow/api/app_state.h"
#include "foundation/network/network_state_provider.h"
#include "level/api/gameplay_screen_presenters.h"
#include "level/api/i_chapter_service.h"
#include "level/api/i_game_start_end_analytics_service.h"
#include "level/api/i_level.h"
#include "level/api/i_level_loader.h"
#include "level/api/i_level_scope_installer.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_glimo_rewards_service.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_infinite_lives_service.h"
#include "meta/api/i_user_lives_service.h"
#include "shop/api/i_shop_presenters.h"
#include "shop/api/i_shop_state_factory.h"

// Recording doubles of the level flow's collaborators: every call lands, in
// order, in one shared journal.
namespace level::gameplay::testing {

using Journal = std::vector<std::string>;

// Holds the journal by shared pointer, so the lines outlive any single double. The pointer must
// not be null, as Note writes through it unchecked.
class Recorder {
 public:
  explicit Recorder(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

 protected:
  // Const, so that const overrides can write too; the journal changes, not the recorder.
  void Note(std::string line) const { journal_->push_back(std::move(line)); }

 private:
  std::shared_ptr<Journal> journal_;
};

// Enter and Exit are noted with the presenter's name.
template <class Interface>
class PresenterDouble : public Interface, protected Recorder {
 public:
  PresenterDouble(std::string name, std::shared_ptr<Journal> journal)
      : Recorder(std::move(journal)), name_(std::move(name)) {}
  // The returned task is already complete, so the flow is never held up by a presenter. With the
  // name "win" the line is "win.Enter".
  engine::Task<> Enter() override {
    Note(name_ + ".Enter");
    ++entered;
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> Exit() override {
    Note(name_ + ".Exit");
    ++exited;
    return engine::Task<>::CompletedTask();
  }
  // Together these tell whether the screen is open: entered 2 and exited 1 means that it was
  // opened again and not yet closed.
  int entered = 0;
  int exited = 0;

 protected:
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// For interfaces that ask for nothing beyond Enter and Exit. Each Tag makes a type of its own.
template <class Tag>
using PassivePresenter = PresenterDouble<IPassiveGameplayScreenPresenter<Tag>>;

class MainPresenter final : public PresenterDouble<IMainGameplayScreenPresenter> {
 public:
  using PresenterDouble::PresenterDouble;
  // Hands out the same event object that the test holds, so raising clickWin reaches the handlers
  // that the flow attached through this method. The other presenters' click events work the same
  // way.
  engine::Event<>& ClickWin() override { return clickWin; }
  engine::Event<>& ClickLose() override { return clickLose; }
  engine::Event<> clickWin, clickLose;
};

class WinPresenter final : public PresenterDouble<IWinGameplayScreenPresenter> {
 public:
  using PresenterDouble::PresenterDouble;
  // The lines of this class use a fixed "win." whatever name was passed in, while Enter and Exit
  // use the name. Name the presenter "win" to have them agree.
  void PlayBoardCleanUpAnim() override { Note("win.PlayBoardCleanUpAnim"); }
  void SetCoinsRewards(int coins, int adCoins) override {
    Note(fmt::format("win.SetCoinsRewards {} {}", coins, adCoins));
  }
  void HandleAdWatched() override { Note("win.HandleAdWatched"); }
  engine::Event<>& CollectClicked() override { return collect; }
  engine::Event<>& WatchAdClicked() override { return watchAd; }
  engine::Event<> collect, watchAd;
};

class LosePresenter final : public PresenterDouble<ILoseGameplayScreenPresenter> {
 public:
  using PresenterDouble::PresenterDouble;
  engine::Event<>& CloseClicked() override { return close; }
  engine::Event<>& TryAgainClicked() override { return tryAgain; }
  engine::Event<> close, tryAgain;
};

class SettingsPresenter final : public PresenterDouble<ISettingsGameplayScreenPresenter> {
 public:
  using PresenterDouble::PresenterDouble;
  // Kept for the test to read from shown; nothing goes into the journal.
  void SetAppSettingsData(const app::AppSettingsData& data) override { shown = data; }
  engine::Event<>& CloseClicked() override { return close; }
  engine::Event<>& ReturnToMenuClicked() override { return returnToMenu; }
  engine::Event<>& RestartLevelClicked() override { return restart; }
  engine::Event<const app::AppSettingsData&>& AppSettingsChanged() override { return changed; }
  app::AppSettingsData shown;
  engine::Event<> close, returnToMenu, restart;
  engine::Event<const app::AppSettingsData&> changed;
};

class ConfirmExitPresenter final : public PresenterDouble<ISettingsConfirmExitGameplayScreenPresenter> {
 public:
  using PresenterDouble::PresenterDouble;
  engine::Event<>& CloseClicked() override { return close; }
  // The settings screen has an event of this name too, called returnToMenu there. Here it is the
  // answer to the question, hence confirm, and the restart dialog below follows the same pattern.
  engine::Event<>& ReturnToMenuClicked() override { return confirm; }
  engine::Event<> close, confirm;
};

class ConfirmRestartPresenter final : public PresenterDouble<ISettingsConfirmRestartGameplayScreenPresenter> {
 public:
  using PresenterDouble::PresenterDouble;
  engine::Event<>& CloseClicked() override { return close; }
  engine::Event<>& RestartClicked() override { return confirm; }
  engine::Event<> close, confirm;
};

// Keeps free and locked lives apart and reports their sum, so locking a life does not change
// CurrentLives. From 5 free lives, LockLife leaves 4 free and 1 locked, still 5 in all.
// UnlockLives then goes back to 5 free, while RemoveLockedLives drops the locked one and leaves 4.
class Lives final : public meta::IUserLivesService, Recorder {
 public:
  using Recorder::Recorder;
  [[nodiscard]] int CurrentLives() const override { return available + locked; }
  [[nodiscard]] int LockedLives() const override { return locked; }
  // Touches only the free lives: with one life locked, SetLives(3) makes CurrentLives 4.
  void SetLives(int amount) override { available = amount; }
  void AddLives(int amount) override { available += amount; }
  void LockLife() override {
    // Noted before the check below, so the line proves the call and not that a life was locked.
    Note("LockLife");
    // At most one life is locked at a time, and none while lives are infinite or none is free. A
    // second call therefore costs nothing.
    if (locked > 0 || infinite || available == 0) return;
    --available;
    ++locked;
  }
  void UnlockLives() override {
    Note("UnlockLives");
    // The exchange zeroes locked while its old value is added, so a repeated call adds 0.
    available += std::exchange(locked, 0);
  }
  void RemoveLockedLives() override {
    Note("RemoveLockedLives");
    locked = 0;
  }
  void Initialize() override {}
  int available = 5;
  int locked = 0;
  // Not linked to InfiniteLives::active; a test of infinite lives that involves both doubles has
  // to set both.
  bool infinite = false;
};

class InfiniteLives final : public meta::IUserInfiniteLivesService {
 public:
  [[nodiscard]] bool InfiniteLivesActive() const override { return active; }
  // A fixed 60 while active; it does not count down.
  [[nodiscard]] int InfiniteLivesRemainingTime() const override { return active ? 60 : 0; }
  void DebugForceInfiniteLivesStartTime(int /*secondsOffset*/) override {}
  bool active = false;
};

// Win coins 10 + the level number; the bonus 5 more.
class Coins final : public meta::IUserCoinsService {
 public:
  [[nodiscard]] int CurrentCoins() const override { return coins; }
  void SetCoins(int amount) override { coins = amount; }
  void AddCoins(int amount) override { coins += amount; }
  void RemoveCoins(int amount) override { coins -= amount; }
  // Depends on the level, so that a wrong level number shows up in the amount: level 3 pays 13,
  // level 4 pays 14.
  [[nodiscard]] int GetCoinsForLevelWin(int levelNumber) const override { return 10 + levelNumber; }
  [[nodiscard]] int GetCoinsForRewardedAd(int) const override { return 5; }
  // Starting from 100, winning level 3 with the ad bonus ends at 100 + 13 + 5 = 118.
  int coins = 100;
};

// Shares the Coins double with the test, so a granted reward shows up in the balance as well as in
// the journal.
class Rewards final : public meta::IGlimoRewardsService, Recorder {
 public:
  Rewards(std::shared_ptr<Journal> journal, std::shared_ptr<Coins> coins)
      : Recorder(std::move(journal)), coins_(std::move(coins)) {}
  void GrantReward(const std::string& type, int quantity) override {
    Note(fmt::format("GrantReward {} {}", type, quantity));
    // Just the type "coins" has an effect: GrantReward("coins", 13) takes the balance from 100 to
    // 113. Other types are noted and change nothing.
    if (type == "coins") coins_->AddCoins(quantity);
  }

 private:
  std::shared_ptr<Coins> coins_;
};

class FakeLevel final : public ILevel {
 public:
  explicit FakeLevel(int number) : number_(number) {}
  // Built from the number, so the journal tells levels apart: level 3 is "level-3".
  [[nodiscard]] std::string Guid() const override { return "level-" + std::to_string(number_); }
  // Returned by reference to a member, so a test that reaches the level through Loader::loaded
  // works on the same conditions as the flow. The reference is good only while the level lives.
  EndConditions& LoseLevelEndConditions() override { return lose_; }
  EndConditions& WinLevelEndConditions() override { return win_; }
  [[nodiscard]] analytics::GameType GameType() const override { return {}; }
  [[nodiscard]] analytics::GameSubType GameSubType() const override { return {}; }

 private:
  int number_;
  EndConditions lose_, win_;
};

// The catalogue and its loader: a playable record for every number in
// `available`, one that is refused for every number in `refused`.
class Loader final : public ILevelLoader, public IChapterService, Recorder {
 public:
  using Recorder::Recorder;
  std::shared_ptr<ILevel> LoadLevel(int number) override {
    // Noted before the lookup, so failed loads appear in the journal as well.
    Note(fmt::format("LoadLevel {}", number));
    // A number in refused also ends here, unless it is in available too. HasConfigForLevel answers
    // true for it, which lets a test reach the case of a listed level that cannot be loaded.
    if (!available.contains(number)) return nullptr;
    auto level = std::make_shared<FakeLevel>(number);
    // Keeps the latest level loaded. A load that returns null leaves the earlier one in place.
    loaded = level;
    return level;
  }
  void Initialize() override {}
  [[nodiscard]] int TotalLevelCount() const override {
    // The sets are sorted, so rbegin is the highest number, and an empty set counts as 0. The
    // result is that highest number and not how many there are: available {1, 2} with refused {5}
    // gives 5.
    return std::max(available.empty() ? 0 : *available.rbegin(), refused.empty() ? 0 : *refused.rbegin());
  }
  std::optional<Game::Configs::LevelConfig> GetLevelConfigForLevel(int) override { return std::nullopt; }
  // False whatever the sets contain; what is playable is told by HasConfigForLevel and LoadLevel.
  [[nodiscard]] bool HasConfigForNextLevel() const override { return false; }
  [[nodiscard]] bool HasConfigForLevel(int number) const override {
    return available.contains(number) || refused.contains(number);
  }
  std::set<int> available;
  std::set<int> refused;
  std::shared_ptr<FakeLevel> loaded;
};

class GameStartEnd final : public IGameStartEndAnalyticsService, Recorder {
 public:
  using Recorder::Recorder;
  void HandleGameStart(const ILevel& level) override { Note("GameStart " + level.Guid()); }
  void HandleGameEnd(analytics::ScreenType screen, const std::string& result, int lostLives) override {
    Note(fmt::format("GameEnd {} {} {}", analytics::ToString(screen), result, lostLives));
  }
};

// Writes down screens shown, coin transactions, store closings and level progression. Screen
// interactions, power-ups, single-item coin transactions, lives and store openings pass in
// silence.
class Analytics final : public analytics::IAnalyticsService, Recorder {
 public:
  using Recorder::Recorder;
  void SendScreenShown(analytics::ScreenType screen, analytics::ScreenSourceType) override {
    Note("ScreenShown " + analytics::ToString(screen));
  }
  void ScreenInteraction(analytics::ScreenType, analytics::ScreenInteractionType) override {}
  void PowerUpTransaction(analytics::ScreenType, const std::string&, int, int, const std::string&,
                          const std::optional<analytics::PurchaseData>&) override {}
  // The line keeps the screen, the amount, the balance after it and the source. The purchase data
  // and the map are dropped, so a test cannot check them here.
  void CoinsTransaction(analytics::ScreenType screen, int amount, int after, const std::string& source,
                        const std::optional<analytics::PurchaseData>&,
                        const std::optional<std::map<std::string, int>>&) override {
    Note(fmt::format("CoinsTransaction {} {} {} {}", analytics::ToString(screen), amount, after, source));
  }
  void CoinsTransactionOneItem(analytics::ScreenType, int, int, const std::string&, int, const std::string&,
                               const std::optional<analytics::PurchaseData>&) override {}
  void LivesTransaction(analytics::ScreenType, int, int, const std::string&,
                        const std::optional<analytics::PurchaseData>&) override {}
  void StoreOpen(analytics::ScreenType) override {}
  void StoreClose(analytics::ScreenType screen) override { Note("StoreClose " + analytics::ToString(screen)); }
  void LevelProgression(analytics::ScreenType screen) override {
    Note("LevelProgression " + analytics::ToString(screen));
  }
};

// The counts stay 0 however often they are incremented. Only the reset of the attempts leaves a
// line.
class GameDataCounter final : public analytics::IGameDataCounter, Recorder {
 public:
  using Recorder::Recorder;
  int MatchCount() override { return 0; }
  int LevelWinCount() override { return 0; }
  int LevelLoseCount() override { return 0; }
  int AttemptsOnCurrentLevel() override { return 0; }
  void IncrementMatchCount() override {}
  void IncrementLevelWinCount() override {}
  void IncrementLevelLoseCount() override {}
  void IncrementAttemptsOnCurrentLevel() override {}
  void ResetAttemptsOnCurrentLevel() override { Note("ResetAttemptsOnCurrentLevel"); }
  void Save() override {}
  void Load() override {}
};

class MetaData final : public analytics::IMetaDataAnalytics {
 public:
  // Returns a reference, so the name has to live in a field and changes under the caller at the
  // next SetScreenName.
  [[nodiscard]] const std::string& ScreenName() const override { return name; }
  void SetScreenName(std::string screenName) override { name = std::move(screenName); }
  std::string name;
};

// Every rewarded video waits for the test to finish it.
class AdManager final : public ads::IAdManager, Recorder {
 public:
  using Recorder::Recorder;
  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement& placement) override {
    Note("ShowRewardedVideo " + placement.Name);
    // A new source for each video. Showing a second one before Finish replaces the first, whose
    // task Finish can then no longer complete.
    pending = std::make_shared<engine::TaskCompletionSource<bool>>();
    // The flag and the task are independent: with shown set to false the task still stays open
    // until Finish is called.
    return {shown, pending->GetTask()};
  }
  // Needs a video shown beforehand, because pending is dereferenced. It is cleared before the
  // result is set, so if the code that resumes shows another video, the new source is not wiped
  // out. The pointer returned by the exchange keeps the old source alive until the call is over.
  void Finish(bool rewarded) { std::exchange(pending, nullptr)->TrySetResult(rewarded); }
  bool shown = true;
  std::shared_ptr<engine::TaskCompletionSource<bool>> pending;
};

class NotificationTip final : public device::INotificationTip, Recorder {
 public:
  using Recorder::Recorder;
  void ShowAdFailure(bool wasShown, float duration) override {
    // A bool is written as a word, so ShowAdFailure(false, 2.5f) gives "ShowAdFailure false 2.5".
    Note(fmt::format("ShowAdFailure {} {}", wasShown, duration));
  }
};

// Transitions take no time here: each task is complete on return and IsTransitionFinished is
// always true. Just OpenTransitionScreen leaves a line.
class Transition final : public app::ITransitionScreenService, Recorder {
 public:
  using Recorder::Recorder;
  engine::Task<> OpenTransitionScreen() override {
    Note("OpenTransitionScreen");
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> OpenSplashToMenuTransitionScreen() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> CloseTransitionScreen() override { return engine::Task<>::CompletedTask(); }
  [[nodiscard]] bool IsTransitionFinished() const override { return true; }
};

class Audio final : public meta::AudioService, Recorder {
 public:
  using Recorder::Recorder;
  void PlayBottleSelect() override {}
  void PlayBottleDeselect() override {}
  void PlayBottlePour() override {}
  void PlayBottleBigCompleted() override {}
  void PlayBottleRegularCompleted() override {}
  void PlayOrderPlace() override {}
  void PlayBottleFlyToOrder() override {}
  void PlayOrderComplete() override {}
  void PlayBottleUnlockBushes() override {}
  void PlayBottleUnlockCurtain() override {}
  void PlayBottleAd() override {}
  void PlayPowerUpPerformShuffle() override {}
  void PlayForwardButtonPressed() override {}
  void PlayBackButtonPressed() override {}
  // The one sound call that is noted; the effects above are silent, so they do not clutter the
  // journal.
  void PlayInGameMusic() override { Note("PlayInGameMusic"); }
};

class AppSettingsService final : public app::IAppSettingsService, Recorder {
 public:
  using Recorder::Recorder;
  void ApplyAppSettings(const app::AppSettingsData& data) override {
    Note(fmt::format("ApplyAppSettings {} {} {}", data.soundEnabled, data.musicEnabled, data.hapticsEnabled));
  }
};

class NoCamera final : public app::GameCamera {
 public:
  [[nodiscard]] engine::Camera* Camera() const override { return nullptr; }
};

// Notes the name of every level scope it builds.
class LevelScopeInstaller final : public ILevelScopeInstaller {
 public:
  explicit LevelScopeInstaller(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  // The probe is resolved inside the scope being built, so its constructor receives that scope.
  // The journal has to be registered first-hand here because the probe asks the container for it.
  void Install(engine::di::ContainerBuilder& builder) override {
    builder.RegisterInstance(journal_);
    builder.RegisterEntryPoint<NameProbe, engine::di::LifetimeScope, Journal>();
  }

 private:
  class NameProbe final : public engine::di::IInitializable {
   public:
    // The line is made up at once and the scope pointer is not kept, so the probe does not keep
    // alive the scope it belongs to. A scope named "Level" gives "built Level", written when
    // Initialize runs.
    NameProbe(const std::shared_ptr<engine::di::LifetimeScope>& scope, std::shared_ptr<Journal> journal)
        : line_("built " + scope->name()), journal_(std::move(journal)) {}
    void Initialize() override { journal_->push_back(line_); }

   private:
    std::string line_;
    std::shared_ptr<Journal> journal_;
  };
  std::shared_ptr<Journal> journal_;
};

class Network final : public Calmorren::Network::INetworkStateProvider {
 public:
  // Both this and CheckInternetConnection answer from connected. Setting the field does not raise
  // the reachability event; a test that needs it must raise it through
  // InternetReachabilityChanged.
  [[nodiscard]] bool IsConnected() const override { return connected; }
  engine::Event<engine::NetworkReachability>& InternetReachabilityChanged() override { return changed_; }
  engine::Task<bool> CheckInternetConnection() override { return engine::Task<bool>::FromResult(connected); }
  void Initialize() override {}
  void Dispose() override {}
  bool connected = true;

 private:
  engine::Event<engine::NetworkReachability> changed_;
};

// Uses the fixed name "overlay", and the shop screen below uses "frame", so the journal shows
// which of the two was entered or left first.
class ShopOverlayPresenter final : public shop::IShopOverlayPresenter, Recorder {
 public:
  using Recorder::Recorder;
  engine::Task<> Enter() override {
    Note("overlay.Enter");
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> Exit() override {
    Note("overlay.Exit");
    return engine::Task<>::CompletedTask();
  }
};

class ShopScreenPresenter final : public shop::IShopScreenPresenter, Recorder {
 public:
  using Recorder::Recorder;
  void SetInteractive(bool value) override { Note(fmt::format("frame.SetInteractive {}", value)); }
  engine::Task<> Enter() override {
    Note("frame.Enter");
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> Exit() override {
    Note("frame.Exit");
    return engine::Task<>::CompletedTask();
  }
};

// The shop's own state; counts its live sessions (entered, not exited).
class ShopStates final : public Calmorren::Shop::IShopStateFactory, Recorder {
 public:
  using Recorder::Recorder;
  std::shared_ptr<flow::AppState> Create(std::shared_ptr<flow::AppStateTrigger> onBack) override {
    // Kept in order of creation, so a test can fire the latest trigger through backs.back() to go
    // back from the shop. Create writes no line of its own.
    backs.push_back(onBack);
    return std::make_shared<Session>(*this);
  }
  // Goes up on Enter and down on Exit, while Load and Unload leave it alone. It is 0 after
  // balanced use, and 2 means that one session was entered over another.
  int liveSessions = 0;
  std::vector<std::shared_ptr<flow::AppStateTrigger>> backs;

 private:
  // Reports to the factory that made it, by reference, so the ShopStates object must outlive its
  // sessions. Being nested, it may use the factory's private Recorder base.
  class Session final : public flow::AppState {
   public:
    explicit Session(ShopStates& owner) : owner_(owner) {}
    engine::Task<> Load() override {
      owner_.Note("shop.Load");
      return engine::Task<>::CompletedTask();
    }
    engine::Task<> Enter() override {
      owner_.Note("shop.Enter");
      ++owner_.liveSessions;
      return engine::Task<>::CompletedTask();
    }
    engine::Task<> Exit() override {
      owner_.Note("shop.Exit");
      --owner_.liveSessions;
      return engine::Task<>::CompletedTask();
    }
    engine::Task<> Unload() override {
      owner_.Note("shop.Unload");
      return engine::Task<>::CompletedTask();
    }

   private:
    ShopStates& owner_;
  };
};

}  // namespace level::gameplay::testing
