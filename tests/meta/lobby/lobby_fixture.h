/*
 * Builds the bar and lobby presenters over recording doubles and in-memory data, and gives tests
 * the means to open, tap and observe them. A test calls Build, then EnterLobby, and may then use
 * Screen, Bar and Tap. Watch collects trigger firings into `fired`, while HeldSequence lets a test
 * stop a menu sequence halfway and look at the lobby in that state.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/memory_data_sources.h"
#include "meta/doubles/lobby_doubles.h"
#include "meta/doubles/recording_audio.h"
#include "meta/doubles/recording_haptics.h"
#include "meta/economy/lives_fixture.h"
#include "meta/lobby/lobby_registration.h"
#include "meta/lobby/menu_screen_presenter.h"
#include "meta/services/user_profile_service.h"
#include "support/fixed_user_progression.h"

namespace meta::testing {

// A sequence whose play waits until the test lets it finish.
class HeldSequence final : public IMenuSequence {
 public:
  // The log is kept by reference, so the caller's vector must outlive the sequence. Several
  // sequences can share one log, which then shows how their steps interleave.
  HeldSequence(int priority, bool skippable, std::vector<std::string>& log, std::string name)
      : skippable_(skippable), priority_(priority), log_(log), name_(std::move(name)) {}
  [[nodiscard]] int Priority() const override { return priority_; }
  void Setup(MenuScreenPresenter&) override { log_.push_back("setup " + name_); }
  // Suspends between the "play" and "done" entries until the test completes `finish`, so a log
  // without "done" means the sequence is still running.
  engine::Task<> Play() override {
    log_.push_back("play " + name_);
    co_await finish.GetTask();
    log_.push_back("done " + name_);
  }
  [[nodiscard]] bool CanBeSkip() const override { return skippable_; }
  engine::TaskCompletionSource<> finish;
  // Public so that a test can change the answer of CanBeSkip while the sequence is being held.
  bool skippable_;

 private:
  int priority_;
  std::vector<std::string>& log_;
  std::string name_;
};

// The lobby on the real lives services, with the screens' prefabs and
// taps through the event system on a 1080 x 1920 screen.
class LobbyTest : public LivesTest {
 protected:
  LobbyTest() {
    loop.Service<engine::World>();
    RegisterLobbyPrefabs();
    Run();
  }

  // The presenters, with these sequences.
  void Build(std::vector<std::shared_ptr<IMenuSequence>> sequences = {}) {
    // The bar has to exist before the lobby, whose services are built from `*bar`.
    bar = std::make_unique<BottomBarMenuPresenter>(barScreens, DefaultBottomBarMenuTabConfigs(),
                                                   BottomBarTabToTriggerResolver(shop, menu),
                                                   BottomBarServices{camera, audio, haptics, reports});
    lobby = std::make_unique<MenuScreenPresenter>(
        MenuScreenServices{haptics, profiles, portraits, *bar, audio, progression, menuScreens, camera, safeArea},
        std::make_unique<widgets::CoinsWidgetPresenter>(coins, audio, haptics),
        std::make_unique<widgets::LivesWidgetPresenter>(*session->lives, *infinite, *session->restorer),
        std::move(sequences));
  }
  // Enters the bar and the lobby and lets the screens open.
  void EnterLobby() {
    Await(bar->Enter());
    Await(lobby->Enter());
    // Thirty frames at 1/60 s give the opening half a second of game time.
    loop.StepFrames(30, 1.0 / 60);
  }
  // Steps the loop until the task completes, for at most 120 frames by default. EXPECT is used
  // because ASSERT needs a function that returns void.
  template <class T>
  T Await(const engine::Task<T>& task, int frames = 120) {
    loop.StepUntil([&] { return task.IsCompleted(); }, frames);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  // A tap on the centre of the object's rectangle.
  void Tap(const engine::Component& target) {
    const auto& rect = static_cast<const engine::RectTransform&>(target.transform());
    const engine::Rect area = rect.rect();
    // The rectangle is local to its pivot, so x and y can be negative. A 200 x 80 rectangle
    // starting at (-100, -40) has its centre at (0, 0), and one starting at (0, 0) has it at (100,
    // 40).
    const engine::Vector3 centre = rect.TransformPoint({area.x + area.width / 2, area.y + area.height / 2, 0});
    engine::Input& input = loop.Service<engine::Input>();
    // Press and release go into separate frames, so the press is handled before the release
    // arrives.
    input.QueuePointer(centre.xy(), true);
    loop.StepFrame(1.0 / 60);
    input.QueuePointer(centre.xy(), false);
    loop.StepFrame(1.0 / 60);
  }
  [[nodiscard]] MenuScreen& Screen() const { return *lobby->Screen(); }
  [[nodiscard]] BottomBarMenuScreen& Bar() const { return *bar->Screen(); }
  // The fired triggers' ids in order.
  void Watch(flow::AppStateTrigger& trigger) {
    // A trigger without a display name is recorded as "shop", so watching a second unnamed one
    // would make the two indistinguishable. The callback refers to the trigger, which must outlive
    // the subscription.
    watched.push_back(trigger.Fired.Subscribe(
        [this, &trigger] { fired.push_back(trigger.DisplayName().empty() ? "shop" : trigger.DisplayName()); }));
  }

  HeldCoins coins;
  RecordingAudio audio;
  RecordingHaptics haptics;
  LobbyAnalytics reports;
  test_support::FixedUserProgression progression;
  services::UserProfileService profiles{std::make_shared<Calmorren::Data::InMemoryDataSource<app::UserProfile>>(
      app::UserProfile{"PLAYER_7", "PortraitDefault"})};
  // The one entry uses the same id as the portrait in the profile above, so the default player's
  // portrait can be found.
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<app::PortraitSprites>> portraits =
      std::make_shared<Calmorren::Data::InMemoryDataSource<app::PortraitSprites>>(
          app::PortraitSprites{{{"PortraitDefault", "Portraits/PortraitDefault"}}});
  NoCamera camera;
  NoNotch safeArea;
  app::GlimoShopTrigger shop;
  app::ReturnToMenuConfirmedTrigger menu;
  flow::AssetSource<MenuScreen> menuScreens = flow::AssetSource<MenuScreen>::FromKey(std::string(kMenuScreenPrefab));
  flow::AssetSource<BottomBarMenuScreen> barScreens =
      flow::AssetSource<BottomBarMenuScreen>::FromKey(std::string(kBottomBarMenuScreenPrefab));
  // Declared before `lobby`, so the lobby is destroyed first and the bar it was given is still
  // there.
  std::unique_ptr<BottomBarMenuPresenter> bar;
  std::unique_ptr<MenuScreenPresenter> lobby;
  std::vector<std::string> fired;
  // Declared last and so destroyed first, while the triggers and `fired` that the callbacks use
  // still exist.
  std::vector<engine::Subscription> watched;
};

}  // namespace meta::testing
