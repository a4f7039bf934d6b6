/*
 * Checks how the ad button's presenters turn two inputs, a cached ad and the network, into one
 * state, and when they pass it to the view. `Enter` computes the state once; from `Initialize`
 * until `Dispose` each raised frame computes it again. The tests change the fakes and raise frames
 * by hand, so a state can only move where they let it.
 */
#include "meta/lobby/ads_button.h"

#include <gtest/gtest.h>

#include "lobby_fixture.h"
#include "meta/widgets/lobby_parts.h"
#include "support/fixed_network.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace meta::testing {
namespace {

class FakeAds final : public ads::IAdManager {
 public:
  // Never shows anything: the result is an already finished task holding false.
  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement&) override {
    return {false, engine::Task<bool>::FromResult(false)};
  }
  [[nodiscard]] bool HasCachedRewardedVideo() const override { return rewarded; }
  [[nodiscard]] bool HasCachedInterstitial() const override { return interstitial; }
  bool rewarded = false, interstitial = false;
};

class AdsButtonTest : public LobbyTest {
 protected:
  AdsButtonTest() {
    network_->connected = true;
    root_ = widgets::parts::ScreenRoot("Screen", nullptr);
    view_ = &BuildAdsButton(root_->transform(), "Watch", {400, 140});
    // Outside a screen the button wakes itself.
    view_->gameObject().AddComponent<CalMorren::Sembrolith::UI::Components::VisualObjectUpdater>();
    // One frame for the updater just added to wake the button before a presenter enters it.
    loop.StepFrame(1.0 / 60);
  }
  std::shared_ptr<FakeAds> ads_ = std::make_shared<FakeAds>();
  std::shared_ptr<test_support::FixedNetwork> network_ = std::make_shared<test_support::FixedNetwork>();
  std::shared_ptr<ManualEvents> frames_ = std::make_shared<ManualEvents>();
  engine::GameObject* root_ = nullptr;
  ButtonWithAdsSembrolithAnimator* view_ = nullptr;
};

// A cached ad wins even when offline; only without one does the network choose between loading and
// offline.
TEST_F(AdsButtonTest, StateFollowsTheCachedAdAndTheNetwork) {
  struct Case {
    bool loaded, online;
    AdState state;
  };
  for (const Case c : {Case{true, false, AdState::Available}, Case{true, true, AdState::Available},
                       Case{false, true, AdState::Loading}, Case{false, false, AdState::Offline}}) {
    ads_->rewarded = c.loaded;
    // The two caches are opposites, so a presenter that asks for the wrong kind of ad ends in a
    // different state and fails.
    ads_->interstitial = !c.loaded;
    network_->connected = c.online;
    RewardedAdsButtonPresenter rewarded(ads_, network_, frames_);
    rewarded.Enter(view_);
    EXPECT_EQ(view_->State(), c.state) << c.loaded << c.online;
    EXPECT_TRUE(view_->button->IsInteractive()) << "a tap always reaches the owning screen";
    InterstitialAdsButtonPresenter interstitial(ads_, network_, frames_);
    // There is no view here; the presenter still has to work out its state.
    interstitial.Enter(nullptr);
    EXPECT_EQ(interstitial.CachedState(),
              c.loaded ? (c.online ? AdState::Loading : AdState::Offline) : AdState::Available);
  }
}

TEST_F(AdsButtonTest, FollowingTheFramesTellsTheViewOncePerChange) {
  RewardedAdsButtonPresenter presenter(ads_, network_, frames_);
  presenter.Enter(view_);
  int told = 0;
  const auto counted = view_->adIsReady.Start().Subscribe([&] { ++told; });
  // The network is on and no ad is cached, so entry gave `Loading`, and this frame must leave it
  // there.
  frames_->frame.Raise();
  EXPECT_EQ(presenter.CachedState(), AdState::Loading) << "not following before Initialize";
  presenter.Initialize();
  ads_->rewarded = true;
  // Two frames after a single change: the first tells the view, the second finds the same state
  // and stays silent.
  frames_->frame.Raise();
  frames_->frame.Raise();
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(view_->State(), AdState::Available);
  EXPECT_EQ(told, 1);
  presenter.Dispose();
  ads_->rewarded = false;
  frames_->frame.Raise();
  EXPECT_EQ(view_->State(), AdState::Available) << "no following after Dispose";
}

TEST_F(AdsButtonTest, TapsRaiseTheEventInEveryState) {
  RewardedAdsButtonPresenter presenter(ads_, network_, frames_);
  int taps = 0;
  const auto tapped = view_->AdsButtonClicked.Subscribe([&] { ++taps; });
  // With no ad cached the passes are `Loading` and then `Offline`. Two taps must give exactly two
  // events, so entering the same view again must not double them.
  for (bool online : {true, false}) {
    network_->connected = online;
    presenter.Enter(view_);
    Tap(*view_->button);
  }
  EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace meta::testing
