/*
 * Exercises the fake ad provider, mostly through the manager that selects its units, together with
 * the test screen it opens. The preferences are set first, then Start loads the units if auto-load
 * is on; a show empties its unit, and the screen's close button ends the show's task and lets
 * auto-load refill the unit. Expiry takes a separate path: a mark is set on the provider and the
 * manager's next check acts on it. Results are read from the tasks, the units, the log and the
 * counted analytics events.
 */
#include "ads/fake/fake_ad_provider.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/api/placements.h"
#include "ads/fake_ads_fixture.h"
#include "ads/providers/i_ad_unit.h"
#include "engine/runtime/transform.h"
#include "engine/ui/button.h"

namespace ads {
namespace {

using testing::FakeAdsFixture;

class FakeAdProviderTest : public ::testing::Test, protected FakeAdsFixture {
 protected:
  [[nodiscard]] bool Loaded(AdFormat format) const { return Fake().Unit(format)->IsLoaded(); }
  // std::ranges::count gives a signed number; the cast lets it be compared with literals such as
  // 1u without a sign warning.
  [[nodiscard]] std::size_t Count(const std::string& name) const {
    const auto names = analytics->Names();
    return static_cast<std::size_t>(std::ranges::count(names, name));
  }
  // Taps the button of the test screen's child `name`.
  static void Tap(const char* name) {
    // The first button with that name is used. FAIL ends only this helper, so the calling test
    // goes on after a missing button, marked as failed.
    for (auto* button : engine::GameObject::FindObjectsByType<engine::Button>())
      if (button->gameObject().name() == name) return button->onClick().Raise();
    FAIL() << "no button " << name;
  }
  // Switched on with nothing loaded: the test loads what it needs.
  void StartSwitchedOn(bool autoLoad) {
    engine::PlayerPrefs::SetInt(FakeAdProvider::kEnabledPrefsKey, 1);
    // Auto-load is on when nothing is stored, so "off" has to be written as an explicit 0.
    engine::PlayerPrefs::SetInt(FakeAdProvider::kAutoLoadPrefsKey, autoLoad ? 1 : 0);
    Start();
  }
};

TEST_F(FakeAdProviderTest, AutoLoadLoadsBothUnitsWithTheFakeAdAtStart) {
  // Nothing is stored here, so auto-load is on and fake ads are off. Both units load all the same:
  // loading does not depend on the enabled switch.
  Start();
  ASSERT_NE(manager.FakeAdProvider(), nullptr);
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    const auto unit = Fake().Unit(format);
    EXPECT_TRUE(unit->IsLoaded());
    EXPECT_EQ(unit->Mediation(), "fake");
    EXPECT_EQ(unit->AdInfo().NetworkName, "fake");
    EXPECT_EQ(unit->AdInfo().CreativeId,
              format == AdFormat::Interstitial ? "fake_interstitial_creative" : "fake_rewarded_creative");
  }
  EXPECT_EQ(Fake().Unit(AdFormat::Interstitial)->AdUnitId(), "fake_interstitial_adunit");
  EXPECT_EQ(Fake().Unit(AdFormat::Rewarded)->AdUnitId(), "fake_rewarded_adunit");
}

TEST_F(FakeAdProviderTest, SwitchingAutoLoadOnLoadsBothAndASecondLoadOnlySaysSo) {
  StartSwitchedOn(false);
  EXPECT_FALSE(Loaded(AdFormat::Interstitial));
  EXPECT_FALSE(Loaded(AdFormat::Rewarded));
  // Switching auto-load on loads both units within the call and stores the choice, so no step is
  // needed before the checks.
  Fake().SetAutoLoad(true);
  EXPECT_TRUE(Loaded(AdFormat::Interstitial));
  EXPECT_TRUE(Loaded(AdFormat::Rewarded));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(FakeAdProvider::kAutoLoadPrefsKey, 0), 1);
  // The units are loaded by now, so these calls change nothing and only leave a line in the log.
  Fake().LoadInterstitial();
  Fake().LoadRewardedVideo();
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Fake] Interstitial adunit is already loaded"));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Fake] Rewarded video adunit is already loaded"));
}

TEST_F(FakeAdProviderTest, WithoutAutoLoadARequestStaysUnanswered) {
  StartSwitchedOn(false);
  const auto unit = Fake().Unit(AdFormat::Interstitial);
  Fake().RequestInterstitial(unit->AdUnitId(), 0, unit->Settings());
  // A whole second goes by to show that no late answer comes either. A direct load afterwards
  // still works with auto-load off.
  Step(1);
  EXPECT_FALSE(unit->IsLoaded());
  Fake().LoadInterstitial();
  EXPECT_TRUE(unit->IsLoaded());
}

TEST_F(FakeAdProviderTest, AnInterstitialShowsItsScreenAtTheAnnouncedPlacementAndReloadsAfterClose) {
  StartSwitchedOn(true);
  const AdShowResult result = manager.ShowInterstitial(Placements::InterstitialGameEndWin);
  ASSERT_TRUE(result.WasShown);
  Step(kFrame);
  FakeAdScreen* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->adTypeInfoText->text(), "Fake Interstitial");
  EXPECT_EQ(screen->placementInfoText->text(), "Placement: game_end_win");
  // An interstitial carries no reward, so there is nothing to decline and the second close button
  // is hidden.
  EXPECT_FALSE(screen->closeWithNoRewardButton->activeSelf());
  EXPECT_FALSE(Loaded(AdFormat::Interstitial)) << "shown";
  Tap("ClickArea");
  EXPECT_EQ(Count("Ad_Click_Interstitial"), 1u);
  EXPECT_FALSE(result.Task.IsCompleted()) << "a click leaves the screen";
  Tap("Close");
  // No frame has run since the first tap, so the button still exists. A second close must not end
  // the show again.
  Tap("Close");
  ASSERT_TRUE(result.Task.IsCompleted());
  EXPECT_TRUE(result.Task.Result());
  EXPECT_FALSE(manager.IsShowingAd());
  // The reload happens within the close, unlike the reload after an expiry, which comes a second
  // later.
  EXPECT_TRUE(Loaded(AdFormat::Interstitial)) << "auto-load reloads it";
  Step(kFrame);
  EXPECT_EQ(Screen(), nullptr);
}

struct RewardedCloseCase {
  const char* name;
  const char* button;
  bool rewarded;
};

// Both cases run the same show and differ only in the button tapped: "Close" grants the reward and
// "Close without reward" ends the task with false.
class FakeRewardedCloseTest : public FakeAdProviderTest, public ::testing::WithParamInterface<RewardedCloseCase> {};

TEST_P(FakeRewardedCloseTest, TheCloseButtonTellsTheReward) {
  StartSwitchedOn(true);
  const AdShowResult result = manager.ShowRewardedVideo(Placements::RewardedLives);
  ASSERT_TRUE(result.WasShown);
  Step(kFrame);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->adTypeInfoText->text(), "Fake RewardedVideo");
  EXPECT_EQ(Screen()->placementInfoText->text(), "Placement: rewarded_lives");
  EXPECT_TRUE(Screen()->closeWithNoRewardButton->activeSelf());
  Tap(GetParam().button);
  // No step comes between the tap and this check, so the close must end the task within the call.
  ASSERT_TRUE(result.Task.IsCompleted());
  EXPECT_EQ(result.Task.Result(), GetParam().rewarded);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FakeRewardedCloseTest,
                         ::testing::Values(RewardedCloseCase{"Close", "Close", true},
                                           RewardedCloseCase{"CloseWithoutReward", "Close without reward", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeAdProviderTest, ThePlacementReadsNoDataBeforeAnyShowWasAnnounced) {
  StartSwitchedOn(true);
  // Calling the provider directly skips the manager, which is what announces the placement. The
  // screen then has none to name and says so.
  Fake().ShowInterstitial("fake_interstitial_adunit", [] {});
  Step(kFrame);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->placementInfoText->text(), "Placement: No Data");
}

struct UnopenedScreenCase {
  const char* name;
  AdFormat format;
  const char* failedEvent;
  const char* impressionEvent;
  // What the show's task ends with: an interstitial that started ends
  // true, a rewarded video without its reward false.
  bool result;
};

class FakeUnopenedScreenTest : public FakeAdProviderTest, public ::testing::WithParamInterface<UnopenedScreenCase> {};

TEST_P(FakeUnopenedScreenTest, AScreenThatCannotOpenFailsToDisplayAndEndsTheShow) {
  StartSwitchedOn(true);
  // The template goes only after Start, so the units are loaded and the show begins as usual; just
  // the opening of the screen fails.
  engine::PrefabRegistry::Unregister(FakeAdProvider::kScreenTemplate);
  const AdShowResult result = GetParam().format == AdFormat::Interstitial
                                  ? manager.ShowInterstitial(Placements::InterstitialGameEndWin)
                                  : manager.ShowRewardedVideo(Placements::RewardedLives);
  // The show still counts as started, because the failure comes after the unit was chosen. It is
  // reported through the event and the task instead.
  ASSERT_TRUE(result.WasShown);
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Fake] Failed to show fake ad screen."));
  EXPECT_EQ(Count(GetParam().failedEvent), 1u);
  EXPECT_EQ(Count(GetParam().impressionEvent), 0u) << "nothing was on screen";
  // The failure must end the task without help from a screen, as there is no close button to do
  // it. If it stayed open, the manager would go on showing an ad and refuse the next one.
  ASSERT_TRUE(result.Task.IsCompleted());
  EXPECT_EQ(result.Task.Result(), GetParam().result);
  EXPECT_FALSE(manager.IsShowingAd()) << "the next show is not refused";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FakeUnopenedScreenTest,
    ::testing::Values(UnopenedScreenCase{"Interstitial", AdFormat::Interstitial, "Ad_FailedToDisplay_Interstitial",
                                         "Ad_Impression_Interstitial", true},
                      UnopenedScreenCase{"Rewarded", AdFormat::Rewarded, "Ad_FailedToDisplay_Rewarded",
                                         "Ad_Impression_Rewarded", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeAdProviderTest, AnExpiryAskedWhileLoadedExpiresAtTheNextCheckAndReloadsASecondLater) {
  StartSwitchedOn(true);
  // This only sets a mark. The check on the next line drops the unit, clears the mark and reports
  // the expiry once.
  Fake().SetIsInterstitialExpired(true);
  manager.CheckIfAdsExpired();
  EXPECT_FALSE(Loaded(AdFormat::Interstitial));
  EXPECT_FALSE(Fake().IsInterstitialExpired());
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Fake] Interstitial adunit \"fake_interstitial_adunit\" has expired"));
  EXPECT_EQ(Count("Ad_Expired_Interstitial"), 1u);
  // The reload is due a second after the expiry: at 0.8 the unit is still empty, and at 0.8 + 0.3
  // = 1.1 it is loaded again.
  Step(0.8);
  EXPECT_FALSE(Loaded(AdFormat::Interstitial));
  Step(0.3);
  EXPECT_TRUE(Loaded(AdFormat::Interstitial));
}

TEST_F(FakeAdProviderTest, AnExpiryAskedWhileNotLoadedWaitsForTheNextLoad) {
  StartSwitchedOn(false);
  Fake().SetIsRewardedVideoExpired(true);
  // With nothing loaded, the check has nothing to expire and keeps the mark. The load below gives
  // it a unit, and the following check then drops that unit.
  manager.CheckIfAdsExpired();
  EXPECT_TRUE(Fake().IsRewardedVideoExpired());
  Fake().LoadRewardedVideo();
  manager.CheckIfAdsExpired();
  EXPECT_FALSE(Loaded(AdFormat::Rewarded));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Fake] Rewarded Video adunit \"fake_rewarded_adunit\" has expired"));
  // Goes past the one-second delay after which auto-load would have filled the unit again.
  Step(1.2);
  EXPECT_FALSE(Loaded(AdFormat::Rewarded)) << "auto-load is off";
}

TEST_F(FakeAdProviderTest, FakeAdsAreAllowedOnlyInDebugModeAndOnlyWhenSwitchedOn) {
  Start();
  EXPECT_TRUE(Fake().IsAllowed());
  EXPECT_FALSE(Fake().IsEnabled()) << "off by default";
  Fake().SetIsEnabled(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(FakeAdProvider::kEnabledPrefsKey, 0), 1);
  // Once switched on, the fake unit comes first in the selection, ahead of the other providers'
  // units.
  EXPECT_EQ(manager.SelectAdUnits(AdFormat::Interstitial).front()->AdUnitId(), "fake_interstitial_adunit");
  // Debug mode is looked at on each call, not just at start. The stored switch is still 1 here,
  // yet the fake units leave the selection at once.
  appInfo->debugMode = false;
  EXPECT_FALSE(Fake().IsAllowed());
  const auto units = manager.SelectAdUnits(AdFormat::Interstitial);
  EXPECT_TRUE(std::ranges::none_of(units, [](const auto& unit) { return unit->Mediation() == "fake"; }));
}

}  // namespace
}  // namespace ads
