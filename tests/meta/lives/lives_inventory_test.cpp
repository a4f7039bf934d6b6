/*
 * Tests the lives screen at two levels. `LivesInventoryTest` drives the presenter alone: entering
 * fills the labels from the lives and the configuration, ticks move the countdown, and taps come
 * out as events with sound and haptics. `LivesRefillTest` adds the state that acts on those
 * events, so a tap there spends coins or shows a video, credits lives, fires the back trigger and
 * closes the screen. Time passes only when a test advances the clock or steps frames.
 */
#include "meta/lives/lives_inventory_screen_presenter.h"

#include <gtest/gtest.h>

#include "app/states/lives_inventory_state.h"
#include "meta/lobby/lobby_fixture.h"

namespace meta::testing {
namespace {

using device::GlimoHapticType;

constexpr int kPrice = 900;

class NoMetaData final : public analytics::IMetaDataAnalytics {
 public:
  [[nodiscard]] const std::string& ScreenName() const override { return name; }
  // Takes the name by value and moves it in; `ScreenName` then hands out a reference to this
  // member, good as long as the object lives.
  void SetScreenName(std::string screenName) override { name = std::move(screenName); }
  std::string name;
};

class SilentTips final : public device::INotificationTip {
 public:
  // Shows nothing and just counts the calls.
  void ShowAdFailure(bool /*wasShown*/, float /*duration*/) override { ++failures; }
  int failures = 0;
};

// The lives screen over the lobby, on the real lives services: 90 seconds
// between lives, a refill for 900 coins, one life for a video.
class LivesInventoryTest : public LobbyTest {
 protected:
  LivesInventoryTest() {
    RegisterLivesInventoryScreenPrefab();
    (void)config->Save(app::LivesConfig{5, 0, kPrice, 90, true, 1});
    Build();
  }
  // Enters the screen and lets it open.
  void EnterScreen() {
    // Half a second of frames follows the awaited entry, so the texts are read and the buttons
    // tapped on an opened screen.
    Await(presenter.Enter());
    loop.StepFrames(30, 1.0 / 60);
  }
  // Valid only between an entry and the next exit: the presenter's screen is null after `Exit`,
  // and this dereferences it unchecked.
  [[nodiscard]] LivesInventoryScreen& View() const { return *presenter.Screen(); }
  [[nodiscard]] std::string Timer() const { return View().nextLifeTimerLabel->text(); }
  [[nodiscard]] std::string Count() const { return View().currentCountLivesLabel->text(); }
  // The four events as they are raised.
  void Watch() {
    watched.push_back(presenter.CloseClicked.Subscribe([this] { raised.push_back("Close"); }));
    watched.push_back(presenter.CoinButtonClicked.Subscribe([this] { raised.push_back("Coins"); }));
    watched.push_back(presenter.AdButtonClicked.Subscribe([this] { raised.push_back("Ad"); }));
    watched.push_back(presenter.CoinsWidgetClicked.Subscribe([this] { raised.push_back("CoinsWidget"); }));
  }

  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<flow::AssetSource<LivesInventoryScreen>> screens =
      std::make_shared<flow::AssetSource<LivesInventoryScreen>>(
          flow::AssetSource<LivesInventoryScreen>::FromKey(std::string(kLivesInventoryScreenPrefab)));
  // Has to stay below `ads` and `screens`: members are initialised in the order of declaration,
  // and this one is built from both.
  LivesInventoryScreenPresenter presenter{
      {screens, config, safeArea, *session->lives, *session->restorer, audio, haptics, camera},
      std::make_unique<widgets::CoinsWidgetPresenter>(coins, audio, haptics),
      std::make_unique<widgets::LivesWidgetPresenter>(*session->lives, *infinite, *session->restorer),
      std::make_shared<RewardedAdsButtonPresenter>(ads, std::make_shared<FixedNetwork>(), session->events)};
  std::vector<std::string> raised;
};

struct EntryCase {
  const char* name;
  int lives;
  bool rewardedOffered;
  int livesForAVideo;
  std::string title;
  bool adPanelShown;
  // Compared only when the panel is shown, so the case without it leaves this empty.
  std::string adLabel;
};

class EntryCases : public LivesInventoryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryCases, FillsTheScreenFromTheLivesAndTheConfiguration) {
  const EntryCase& c = GetParam();
  (void)config->Save(app::LivesConfig{5, 0, kPrice, 90, c.rewardedOffered, c.livesForAVideo});
  SetAvailable(c.lives);
  EnterScreen();
  EXPECT_EQ(View().titleLabel->text(), c.title);
  EXPECT_EQ(View().adPurchasePanel->activeSelf(), c.adPanelShown);
  if (c.adPanelShown) EXPECT_EQ(View().amountGiveByAdLabel->text(), c.adLabel);
  EXPECT_EQ(Count(), std::to_string(c.lives));
  EXPECT_EQ(View().coinCostLabel->text(), "900");
}

// No lives selects the fixed title, and any other count goes into one sentence without a singular
// form, hence "1 lives". The ad panel follows the configuration's offer, and its label is a plus
// sign with the configured number.
INSTANTIATE_TEST_SUITE_P(
    Lives, EntryCases,
    ::testing::Values(EntryCase{"NoLives", 0, false, 1, "No more lives!", false, ""},
                      EntryCase{"Three", 3, true, 1, "You have 3 lives, earn more below", true, "+1"},
                      EntryCase{"OneHasNoSingular", 1, true, 2, "You have 1 lives, earn more below", true, "+2"}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

struct CountdownCase {
  int seconds;
  std::string text;
};

class CountdownText : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownText, ReadsMinutesAndSecondsAndHoursFromAnHourUp) {
  EXPECT_EQ(LivesInventoryScreen::FormatSeconds(GetParam().seconds), GetParam().text);
}

// Below an hour both parts have two digits. From 3600 up an unpadded hour goes in front: 3725 is 1
// hour, 2 minutes and 5 seconds, so "1:02:05".
INSTANTIATE_TEST_SUITE_P(Durations, CountdownText,
                         ::testing::Values(CountdownCase{90, "01:30"}, CountdownCase{0, "00:00"},
                                           CountdownCase{3599, "59:59"}, CountdownCase{3600, "1:00:00"},
                                           // An hour and more is never shown as minutes alone.
                                           CountdownCase{3725, "1:02:05"}, CountdownCase{7200, "2:00:00"}));

TEST_F(LivesInventoryTest, WithNoLivesTheCountdownRunsAndARegeneratedLifeShowsAtOnce) {
  SetAvailable(0);
  EnterScreen();
  EXPECT_EQ(View().titleLabel->text(), "No more lives!");
  EXPECT_EQ(Timer(), "01:30");
  // Moving the clock alone leaves the label as it was; the tick makes it read 90 - 30 = 60
  // seconds. Another 60 complete the period, so the count rises to 1 and the countdown begins
  // again at 90.
  Advance(30);
  Tick();
  EXPECT_EQ(Timer(), "01:00");
  Advance(60);
  Tick();
  EXPECT_EQ(Count(), "1") << "the regenerated life";
  EXPECT_EQ(View().titleLabel->text(), "No more lives!") << "the title stays as it opened";
  EXPECT_EQ(Timer(), "01:30") << "the next one";
}

TEST_F(LivesInventoryTest, EachTapRaisesItsEventWithItsFeedback) {
  ads->cached = true;
  EnterScreen();
  Watch();
  Tap(*View().closeButton);
  Tap(*View().coinsButton);
  Tap(*View().AdsButton()->button);
  // Raised directly instead of tapped; the background leads to the same close event and the same
  // sound as the close button.
  View().backgroundButton->onClick().Raise();
  Tap(*View().CoinsWidget()->purchaseCoinsButton);
  EXPECT_EQ(raised, (std::vector<std::string>{"Close", "Coins", "Ad", "Close", "CoinsWidget"}));
  EXPECT_EQ(audio.played, (std::vector<std::string>{"BackButtonPressed", "ForwardButtonPressed", "ForwardButtonPressed",
                                                    "BackButtonPressed"}))
      << "the coin widget's tap is silent";
  // Four of the five taps vibrate; as with the sounds, the coin widget adds none here.
  EXPECT_EQ(std::ranges::count(haptics.triggered, GlimoHapticType::ButtonTap), 4);
}

TEST_F(LivesInventoryTest, EnteringAgainAfterAnExitLeavesOneOfEachSubscription) {
  SetAvailable(2);
  EnterScreen();
  // The exit must drop what the first entry subscribed. If it didn't, the single tap after the
  // second entry would raise "Close" twice.
  Await(presenter.Exit());
  EXPECT_EQ(presenter.Screen(), nullptr);
  EnterScreen();
  Watch();
  Tap(*View().closeButton);
  EXPECT_EQ(raised, std::vector<std::string>{"Close"});
  SetAvailable(3);
  // The count follows the change itself; no tick is needed.
  EXPECT_EQ(Count(), "3");
  Await(presenter.Exit());
  // The lives change while no screen exists, so a subscription left over from the entry would
  // reach for a view that is gone.
  SetAvailable(4);
  EXPECT_EQ(presenter.Screen(), nullptr) << "a closed screen is left alone";
}

// The screen with the state that handles its taps, over the lobby.
class LivesRefillTest : public LivesInventoryTest {
 protected:
  // The bar and the lobby are entered first because the refill plays over them and the lobby's own
  // counter is checked.
  LivesRefillTest() {
    Await(bar->Enter());
    Await(lobby->Enter());
    loop.StepFrames(30, 1.0 / 60);
    watched.push_back(back.Fired.Subscribe([this] { ++backs; }));
  }
  // Entering the state also opens the lives screen, so tests using this don't call `EnterScreen`.
  void EnterState() {
    Await(state.Enter());
    loop.StepFrames(10, 1.0 / 60);
  }

  app::BackTrigger back;
  NoMetaData metaData;
  SilentTips tips;
  // Comes after the trigger, the meta data and the tips it is built from, again because of the
  // order of initialisation.
  app::LivesInventoryState state{presenter, back,   coins,   *session->lives, *ads, *config,
                                 shop,      *lobby, reports, metaData,        tips};
  int backs = 0;
};

TEST_F(LivesRefillTest, ACoinRefillFillsTheLivesFliesThemInAndCloses) {
  SetAvailable(0);
  coins.coins = 1000;
  EnterState();
  Tap(*View().coinsButton);
  // The stock and the coins change at once, 1000 - 900 = 100, while the lobby's counter still
  // reads 0. It reaches 5 only after the flight, for which three seconds of frames are stepped.
  EXPECT_EQ(session->lives->CurrentLives(), 5);
  EXPECT_EQ(coins.coins, 100);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(Screen().LivesWidget()->CounterText(), "0") << "the lobby shows the lives arriving";
  loop.StepFrames(180, 1.0 / 60);
  EXPECT_EQ(Screen().LivesWidget()->CounterText(), "5");
  EXPECT_EQ(presenter.Screen(), nullptr) << "the screen closed";
}

TEST_F(LivesRefillTest, AWatchedVideoGivesItsLivesAndCloses) {
  SetAvailable(0);
  // An ad is ready and its reward will be earned; both are set before the tap. The life granted is
  // the configured one per video.
  ads->cached = true;
  ads->rewarded = true;
  EnterState();
  Tap(*View().AdsButton()->button);
  loop.StepFrames(60, 1.0 / 60);
  EXPECT_EQ(ads->shown, 1);
  EXPECT_EQ(session->lives->CurrentLives(), 1);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(presenter.Screen(), nullptr);
}

}  // namespace
}  // namespace meta::testing
