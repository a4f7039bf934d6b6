/*
 * Opens the debug screen on a simulated run and checks what it shows against the manager, the fake
 * and dummy providers and the stored preferences. Preferences written before the screen opens are
 * the state it restores; changes made through its widgets are read back from the preferences or
 * the manager. Unit and load buttons follow their units on a timer of 0.8 seconds, so tests step
 * past a refresh before reading them, while switches and the banner caption answer at once. The
 * last cases check the shortening of ad unit ids as a plain function, without a scene.
 */
#include "ads/debug/debug_screen.h"

#include <gtest/gtest.h>

#include "ads/debug/ad_unit_status_text.h"
#include "ads/debug/debug_fixture.h"
#include "ads/providers/dummy_ad_provider.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/clipboard.h"

namespace ads {
namespace {

using testing::DebugScreenFixture;

class DebugScreenTest : public ::testing::Test, protected DebugScreenFixture {
 protected:
  // The cast to a reference throws std::bad_cast when the primary provider is of another type, so
  // a wrong set-up fails the test at once.
  DummyAdProvider& Dummy() const { return dynamic_cast<DummyAdProvider&>(*manager.PrimaryProvider()); }
  static std::string Title(const engine::ObjectRef<DebugScreenAdUnitButton>& button) { return button->title->text(); }
  static bool Shown(const engine::ObjectRef<DebugScreenAdUnitButton>& button) {
    return button->gameObject().activeSelf();
  }
};

TEST_F(DebugScreenTest, OutsideDebugModeNothingOpens) {
  appInfo->debugMode = false;
  DebugScreen::Show(manager);
  Step(kFrame);
  // The log line tells this refusal from a missing template, which also leaves no screen.
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Failed to show debug screen. Not an internal test user."));
  EXPECT_EQ(OpenScreen(), nullptr);
}

TEST_F(DebugScreenTest, AMissingTemplateLogsAndOpensNothing) {
  engine::PrefabRegistry::Unregister(DebugScreen::kTemplate);
  DebugScreen::Show(manager);
  // The expected text stops after the template name, so the rest of the message is free to change.
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Failed to show debug screen. The template \"CalmorrenAdsDebugScreen\""));
  EXPECT_EQ(OpenScreen(), nullptr);
}

TEST_F(DebugScreenTest, TheFixedLabelsNameVersionsPlatformMediationAndAdvertisingId) {
  Start();
  DebugScreen& screen = Open();
  EXPECT_EQ(screen.packageVersionText->text(), "Version: 5.6.2 Kestrum 19.4.0");
  EXPECT_EQ(screen.currentPlatformText->text(), "Platform: Android");
  EXPECT_EQ(screen.primaryMediationText->text(), "Primary mediation: dummy");
  EXPECT_EQ(screen.toggleBannerAdsText->text(), "Show Banner");
  EXPECT_EQ(screen.idfa->text(), "IDFA: ad-id");
  EXPECT_EQ(screen.idfaStatus->text(), "IDFA Status: NotDetermined");
}

TEST_F(DebugScreenTest, BeforeStartUpOnlyTheFirstUnitButtonStandsAndReadsNoAdCached) {
  // The manager is not started here, so there are no units to list. The first button of each kind
  // stays as a placeholder and the next one is hidden.
  DebugScreen& screen = Open();
  ASSERT_GE(screen.interstitialAdButtons.size(), 2u);
  for (const auto* buttons : {&screen.interstitialAdButtons, &screen.rewardedAdUnitButtons}) {
    EXPECT_EQ(Title(buttons->front()), "No ad cached");
    EXPECT_TRUE(Shown(buttons->front()));
    EXPECT_FALSE(Shown((*buttons)[1]));
  }
}

TEST_F(DebugScreenTest, TheUnitButtonsFollowTheRankingEveryPointEightSeconds) {
  Start();
  DebugScreen& screen = Open();
  EXPECT_EQ(Title(screen.interstitialAdButtons[0]), "Ad is loading..");
  // The load lands between two refreshes. After 0.6 seconds the button still has its old text;
  // another 0.3 brings the total to 0.9, past the refresh at 0.8, and the new unit appears.
  Dummy().DebugLoad(AdFormat::Interstitial, AdInfo{"i1", std::nullopt, "Pangle", "c1", 0.002});
  Step(0.6);
  EXPECT_EQ(Title(screen.interstitialAdButtons[0]), "Ad is loading..") << "not before the next refresh";
  Step(0.3);
  EXPECT_EQ(Title(screen.interstitialAdButtons[0]), "Mediation: dummy\nAdUnit: i1\nNetwork: Pangle");
}

TEST_F(DebugScreenTest, ALoadedUnitsButtonShowsItAtTheChosenPlacementAndTimesTheShow) {
  // Both preferences are set before Start, so the fake unit can be chosen and the dropdown opens
  // on the stored placement.
  engine::PlayerPrefs::SetInt(FakeAdProvider::kEnabledPrefsKey, 1);
  engine::PlayerPrefs::SetString(DebugScreenAdPlacementsDropdown::kInterstitialPrefsKey, "game_end_lose");
  Start();
  DebugScreen& screen = Open();
  // A second is long enough to cross the 0.8 refresh, after which the first button stands for the
  // loaded fake unit.
  Step(1);
  const auto& first = screen.interstitialAdButtons[0];
  ASSERT_EQ(Title(first), "Mediation: fake\nAdUnit: fake_interstitial_adunit\nNetwork: fake");
  first->button->onClick().Raise();
  Step(kFrame);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->placementInfoText->text(), "Placement: game_end_lose");
  const double before = std::stod(screen.timeCounterBeforeShowText->text());
  EXPECT_NEAR(before, 1.1, 0.05);
  // The second counter keeps its dash until the ad is closed, so a dash means that no show has
  // finished yet.
  EXPECT_EQ(screen.timeCounterAfterShowText->text(), "-") << "the show is still on";
  Step(0.5);
  Screen()->Close();
  Step(kFrame);
  // This has to be an ASSERT: std::stod throws on a lone dash, so the test must stop before the
  // conversion.
  ASSERT_NE(screen.timeCounterAfterShowText->text(), "-");
  // Both counters run from the same starting point. The ad stays up for half a second plus some
  // frames, so a first reading of 1.1 should be followed by one near 1.7, not by one near 0.6.
  EXPECT_NEAR(std::stod(screen.timeCounterAfterShowText->text()), before + 0.6, 0.15);
}

TEST_F(DebugScreenTest, RestoringTheSwitchesRaisesNoneOfTheirHandlers) {
  // Three switches are stored as on. Auto-load has no stored value here and is still expected on,
  // which is its default; the logs switch is expected off.
  engine::PlayerPrefs::SetInt(DebugScreen::kRulesBypassPrefsKey, 1);
  engine::PlayerPrefs::SetInt(FakeAdProvider::kEnabledPrefsKey, 1);
  engine::PlayerPrefs::SetInt(MetaAdProvider::kIsInTestModePrefsKey, 1);
  Start();
  // Unloaded while auto-load is on: a raised auto-load handler would load it.
  Fake().Unit(AdFormat::Interstitial)->SetIsLoaded(false);
  DebugScreen& screen = Open();
  EXPECT_TRUE(screen.freqRulesToggle->isOn());
  EXPECT_TRUE(screen.fakeAdsEnabledToggle->isOn());
  EXPECT_TRUE(screen.fakeAdsAutoLoadToggle->isOn());
  EXPECT_TRUE(screen.metaTestModeToggle->isOn());
  EXPECT_FALSE(screen.mediationLogsToggle->isOn());
  EXPECT_FALSE(Fake().Unit(AdFormat::Interstitial)->IsLoaded());
}

TEST_F(DebugScreenTest, EachSwitchWritesWhatItStandsFor) {
  Start();
  DebugScreen& screen = Open();
  // Unlike the restoring at opening, a change through set_isOn does raise the handler, and its
  // effect is visible without a step.
  screen.freqRulesToggle->set_isOn(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DebugScreen::kRulesBypassPrefsKey, 0), 1);
  screen.mediationLogsToggle->set_isOn(true);
  EXPECT_TRUE(manager.DebugLogsEnabled());
  screen.fakeAdsEnabledToggle->set_isOn(true);
  EXPECT_TRUE(Fake().IsEnabled());
  screen.metaTestModeToggle->set_isOn(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(MetaAdProvider::kIsInTestModePrefsKey, 0), 1);
  screen.fakeAdsAutoLoadToggle->set_isOn(false);
  EXPECT_FALSE(Fake().AutoLoad());
  screen.freqRulesToggle->set_isOn(false);
  // The fallback is the opposite of the expected value, here 1 against 0, so a key that was never
  // written fails the check as well.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(DebugScreen::kRulesBypassPrefsKey, 1), 0);
}

struct DropdownCase {
  const char* name;
  const char* stored;  // null: nothing stored
  const char* selected;
};

class PlacementDropdownTest : public DebugScreenTest, public ::testing::WithParamInterface<DropdownCase> {};

// The options come from the configuration with the always-show entry put in front. A stored
// placement is only honoured while it is among them.
TEST_P(PlacementDropdownTest, AlwaysShowComesFirstAndTheStoredPlacementIsChosenWhileOffered) {
  if (GetParam().stored != nullptr)
    engine::PlayerPrefs::SetString(DebugScreenAdPlacementsDropdown::kInterstitialPrefsKey, GetParam().stored);
  Start();
  DebugScreen& screen = Open();
  const auto& options = screen.interstitialAdPlacements->dropdown->options();
  EXPECT_EQ(options, (std::vector<std::string>{"debug_always_show", "game_end_win", "game_end_lose"}));
  EXPECT_EQ(screen.interstitialAdPlacements->SelectedPlacement(), GetParam().selected);
}

// "Nothing" leaves the key unset and "Empty" stores an empty text; both end at the first entry.
// "game_end_old" is stored but no longer offered, so it falls back to the first entry too instead
// of selecting something that cannot be shown.
INSTANTIATE_TEST_SUITE_P(Stored, PlacementDropdownTest,
                         ::testing::Values(DropdownCase{"Nothing", nullptr, "debug_always_show"},
                                           DropdownCase{"Empty", "", "debug_always_show"},
                                           DropdownCase{"Offered", "game_end_lose", "game_end_lose"},
                                           DropdownCase{"GoneSinceThen", "game_end_old", "debug_always_show"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugScreenTest, APlacementChoiceIsStoredAtOnce) {
  Start();
  DebugScreen& screen = Open();
  // Index 0 is the always-show entry, so index 2 is the second real placement. The preference is
  // read without a step or a Close, so the choice itself must write it.
  screen.rewardedVideoAdPlacements->dropdown->Select(2);
  EXPECT_EQ(engine::PlayerPrefs::GetString(DebugScreenAdPlacementsDropdown::kRewardedVideoPrefsKey),
            "rewarded_game_end_multiplier");
  EXPECT_EQ(screen.rewardedVideoAdPlacements->dropdown->options().front(), "debug_always_show");
}

TEST_F(DebugScreenTest, TheFakeAdButtonsLoadOrExpireWhileFakeAdsAreOn) {
  // With auto-load off, the unit stays empty until the button loads it and does not refill after
  // the expiry. Otherwise the caption could not go back to "Load" at the end.
  engine::PlayerPrefs::SetInt(FakeAdProvider::kAutoLoadPrefsKey, 0);
  Start();
  DebugScreen& screen = Open();
  DebugScreenLoadAdButton& load = *screen.loadFakeAdInterstitialButton;
  EXPECT_EQ(load.label->text(), "Load Fake Ad Interstitial");
  EXPECT_FALSE(load.button->interactable()) << "fake ads are off";
  screen.fakeAdsEnabledToggle->set_isOn(true);
  // Each 0.8 step gives the screen one refresh; caption and interactable state are only read after
  // it.
  Step(0.8);
  EXPECT_TRUE(load.button->interactable());
  load.button->onClick().Raise();
  Step(0.8);
  EXPECT_TRUE(Fake().Unit(AdFormat::Interstitial)->IsLoaded());
  EXPECT_EQ(load.label->text(), "Expire Fake Ad Interstitial");
  load.button->onClick().Raise();
  Step(0.8);
  // The button only marks the ad as expired. The unit is dropped at the manager's next check, and
  // until then the button is locked so that the request is not made twice.
  EXPECT_TRUE(Fake().IsInterstitialExpired());
  EXPECT_FALSE(load.button->interactable()) << "until the expiry check";
  // The check drops the unit and uses up the mark, so the next refresh offers loading again.
  manager.CheckIfAdsExpired();
  Step(0.8);
  EXPECT_EQ(load.label->text(), "Load Fake Ad Interstitial");
  EXPECT_TRUE(load.button->interactable());
  EXPECT_EQ(screen.loadFakeAdRewardedVideoButton->label->text(), "Load Fake Ad Rewarded Video");
}

TEST_F(DebugScreenTest, TheBannerButtonTogglesTheWishAndItsCaption) {
  Start();
  DebugScreen& screen = Open();
  // The caption names what the next press will do, so it reads "Hide" while the banner is wanted.
  // It changes within the call, without waiting for a refresh.
  screen.ToggleBannerAd();
  EXPECT_TRUE(manager.BannerShouldBeShown());
  EXPECT_EQ(screen.toggleBannerAdsText->text(), "Hide Banner");
  screen.ToggleBannerAd();
  EXPECT_FALSE(manager.BannerShouldBeShown());
  EXPECT_EQ(screen.toggleBannerAdsText->text(), "Show Banner");
}

TEST_F(DebugScreenTest, AnAllZeroAdvertisingIdAsksForAuthorisationInsteadOfCopying) {
  // The id equals the constant that the screen treats as not authorised, so the button takes the
  // asking path. The status set below is what the request will report.
  advertisingId->id = DebugScreen::kUnauthorizedIdfa;
  advertisingId->statusAfterAuthorize = Calmorren::AdvertisingId::AuthorizationStatus::Denied;
  Start();
  DebugScreen& screen = Open();
  screen.IdfaButtonPressed();
  // The frame lets the authorisation finish before the status and the message are read.
  Step(kFrame);
  EXPECT_EQ(advertisingId->authorizations, 1);
  EXPECT_EQ(screen.idfaStatus->text(), "IDFA Status: Denied");
  EXPECT_EQ(screen.infoText->text(), "IDFA status updated");
  EXPECT_TRUE(screen.infoText->gameObject().activeSelf());
  EXPECT_NE(loop.Service<engine::Clipboard>().text(), DebugScreen::kUnauthorizedIdfa);
  // The message lasts a second, so 1.1 is just beyond its end.
  Step(1.1);
  EXPECT_FALSE(screen.infoText->gameObject().activeSelf()) << "the message goes after a second";
}

TEST_F(DebugScreenTest, AnAdvertisingIdIsCopiedToTheClipboard) {
  advertisingId->id = "38400000-8cf0-11bd-b23e-10b96e40000d";
  Start();
  DebugScreen& screen = Open();
  screen.IdfaButtonPressed();
  Step(kFrame);
  // An id that can be used is copied straight away, without asking for authorisation first.
  EXPECT_EQ(advertisingId->authorizations, 0);
  EXPECT_EQ(loop.Service<engine::Clipboard>().text(), "38400000-8cf0-11bd-b23e-10b96e40000d");
  EXPECT_EQ(screen.infoText->text(), "Copied to clipboard");
}

TEST_F(DebugScreenTest, CloseTakesTheWholeScreenAndEachShowMakesAnother) {
  Start();
  DebugScreen::Show(manager);
  // Show does not look for an open screen, so two calls leave two screens. Close then removes only
  // the one it is called on, with its whole object.
  DebugScreen::Show(manager);
  Step(kFrame);
  EXPECT_EQ(engine::GameObject::FindObjectsByType<DebugScreen>().size(), 2u);
  OpenScreen()->Close();
  Step(kFrame);
  EXPECT_EQ(engine::GameObject::FindObjectsByType<DebugScreen>().size(), 1u);
}

struct StatusCase {
  const char* name;
  const char* adUnitId;
  const char* shown;
};

class ShortAdUnitIdTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ShortAdUnitIdTest, GoogleIdsAreShortened) { EXPECT_EQ(ShortAdUnitId(GetParam().adUnitId), GetParam().shown); }

// The Google id keeps "ca-", the first four publisher digits 3940 and the last five characters
// 73712. The prefix counts only at the very start: with "x-" in front, the id comes back
// unchanged, like one from another mediation.
INSTANTIATE_TEST_SUITE_P(Ids, ShortAdUnitIdTest,
                         ::testing::Values(StatusCase{"Google", "ca-app-pub-3940256099942544/1033173712",
                                                      "ca-..3940..73712"},
                                           StatusCase{"Max", "a1b2c3d4e5f6", "a1b2c3d4e5f6"},
                                           StatusCase{"PrefixInside", "x-ca-app-pub-3940256099942544/1033173712",
                                                      "x-ca-app-pub-3940256099942544/1033173712"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads
