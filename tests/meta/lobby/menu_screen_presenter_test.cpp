/*
 * Drives the lobby presenter directly, with no app state above it, and checks what its screen
 * shows and which of its events a tap raises. A test sets coins, lives or sequences first, then
 * calls Build and EnterLobby, because the screen is filled on entry. HeldSequence objects stay in
 * play until the test completes their finish source, which lets a test look at the lobby between
 * two sequences. A frame is stepped after each completion so the run can move on.
 */
#include "meta/lobby/menu_screen_presenter.h"

#include <gtest/gtest.h>

#include "engine/runtime/object_ref.h"
#include "lobby_fixture.h"

namespace meta::testing {
namespace {

using device::GlimoHapticType;

TEST_F(LobbyTest, FreshLobbyShowsLevelOneBalanceAndFullLives) {
  coins.coins = 120;
  Build();
  EnterLobby();
  EXPECT_EQ(Screen().levelLabel->text(), "Level 1");
  EXPECT_EQ(Screen().CoinsWidget()->LabelText(), "120");
  EXPECT_EQ(Screen().LivesWidget()->CounterText(), "5");
  EXPECT_EQ(Screen().LivesWidget()->livesLabel->text(), "Full");
  EXPECT_NE(Screen().userProfileImage->sprite(), nullptr);
  EXPECT_EQ(audio.Count("LobbyMusic"), 1);
}

TEST_F(LobbyTest, WithNothingToShowEveryButtonAnswersAtOnce) {
  Build();
  EnterLobby();
  // With no sequences passed to Build the buttons are wired by the time the entry ends. The events
  // are recorded in one list, so their order is checked along with their number.
  std::vector<std::string> events;
  std::vector<engine::Subscription> subs;
  subs.push_back(lobby->ClickedStart.Subscribe([&] { events.push_back("start"); }));
  subs.push_back(lobby->ClickedSettings.Subscribe([&] { events.push_back("settings"); }));
  subs.push_back(lobby->ClickedUserProfile.Subscribe([&] { events.push_back("profile"); }));
  subs.push_back(lobby->ClickedShop.Subscribe([&] { events.push_back("shop"); }));
  Tap(*Screen().startButton);
  Tap(*Screen().settingsButton);
  Tap(*Screen().userProfileButton);
  Tap(*Screen().CoinsWidget()->purchaseCoinsButton);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "settings", "profile", "shop"}));
  // Start, settings and profile give feedback; the shop entry does not.
  EXPECT_EQ(haptics.Count(GlimoHapticType::ButtonTap), 3);
  EXPECT_EQ(audio.Count("ForwardButtonPressed"), 3);
  // No sequence ran, so the bar must be open for input already.
  EXPECT_TRUE(Bar().canvasGroup->interactable());
}

TEST_F(LobbyTest, SequencesRunInPriorityOrderWithTheBarLockedAndOnlyStartWired) {
  std::vector<std::string> log;
  // The arguments are the priority, whether the sequence can be skipped, the shared log and the
  // name used in it. The lower number plays first, and two sequences share priority 2 to pin down
  // how ties are settled.
  auto progress = std::make_shared<HeldSequence>(2, false, log, "progress");
  auto coinsWon = std::make_shared<HeldSequence>(1, true, log, "coins");
  auto tied = std::make_shared<HeldSequence>(2, true, log, "tied");
  Build({progress, coinsWon, tied});
  EnterLobby();
  // The three setups come before the first play, so a later sequence can prepare its part of the
  // screen before an earlier one starts. Progress precedes tied although both have priority 2:
  // equal priorities keep the order given to Build.
  EXPECT_EQ(log, (std::vector<std::string>{"setup coins", "setup progress", "setup tied", "play coins"}));
  EXPECT_FALSE(Bar().canvasGroup->interactable());
  EXPECT_FALSE(Bar().canvasGroup->blocksRaycasts());
  EXPECT_TRUE(lobby->SequencesPlaying()) << "nothing else may open over them";

  int starts = 0, settings = 0;
  const auto s1 = lobby->ClickedStart.Subscribe([&] { ++starts; });
  const auto s2 = lobby->ClickedSettings.Subscribe([&] { ++settings; });
  Tap(*Screen().settingsButton);
  Tap(*Screen().startButton);
  EXPECT_EQ(settings, 0) << "not wired before the sequences end";
  // The sequence playing now, coins, is skippable; progress, still waiting its turn, is not, and
  // that is enough to hold the button.
  EXPECT_EQ(starts, 0) << "a sequence that cannot be skipped holds the start button";
  EXPECT_EQ(haptics.Count(GlimoHapticType::ButtonTap), 0);

  // Completing the source does not resume the run by itself here: the frame stepped next gives it
  // the chance to start the following sequence.
  coinsWon->finish.TrySetResult();
  loop.StepFrame(1.0 / 60);
  progress->finish.TrySetResult();
  loop.StepFrame(1.0 / 60);
  EXPECT_TRUE(lobby->SequencesPlaying()) << "until the last one ends";
  tied->finish.TrySetResult();
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(log.back(), "done tied");
  EXPECT_TRUE(Bar().canvasGroup->interactable());
  EXPECT_FALSE(lobby->SequencesPlaying());
  // From here the three sequences are skippable, so none of them can hold the start button in the
  // taps below.
  progress->skippable_ = true;
  Tap(*Screen().settingsButton);
  Tap(*Screen().startButton);
  // One, not two: the tap made during the sequences was dropped, not kept for later.
  EXPECT_EQ(settings, 1);
  EXPECT_EQ(starts, 1);
}

TEST_F(LobbyTest, ExitDuringASkippableSequenceStopsTheRun) {
  std::vector<std::string> log;
  auto coinsWon = std::make_shared<HeldSequence>(1, true, log, "coins");
  Build({coinsWon});
  EnterLobby();
  int starts = 0;
  const auto s = lobby->ClickedStart.Subscribe([&] { ++starts; });
  // Tapped while coins is still playing. Start is wired from the beginning of the run, unlike
  // settings.
  Tap(*Screen().startButton);
  EXPECT_EQ(starts, 1) << "a skippable sequence lets the player leave";
  Await(lobby->Exit());
  EXPECT_EQ(lobby->Screen(), nullptr);
  EXPECT_FALSE(lobby->SequencesPlaying()) << "a lobby that left plays nothing";
  // The sequence ends after the lobby has left. The frames below give a run that was not stopped
  // the time to carry on and unlock the bar, which the last check would catch.
  coinsWon->finish.TrySetResult();
  loop.StepFrames(3, 1.0 / 60);
  EXPECT_FALSE(Bar().canvasGroup->interactable()) << "the stopped run does not wire or unlock anything";
}

TEST_F(LobbyTest, EnteringAgainMakesANewScreenWithTheCurrentBalance) {
  coins.coins = 5;
  Build();
  EnterLobby();
  // Turns false once the screen it refers to is destroyed.
  const engine::ObjectRef<MenuScreen> first(lobby->Screen());
  ASSERT_TRUE(first);
  Await(lobby->Exit());
  // Both values change while the lobby has no screen, so the second entry has to read them afresh
  // to show 42 and Level 11.
  coins.coins = 42;
  progression.SetCurrentLevel(11);
  Await(lobby->Enter());
  // A freed screen's address may be reused: its handle tells it is gone.
  EXPECT_FALSE(first) << "the first screen is destroyed, not entered again";
  ASSERT_NE(lobby->Screen(), nullptr);
  EXPECT_EQ(Screen().CoinsWidget()->LabelText(), "42");
  EXPECT_EQ(Screen().levelLabel->text(), "Level 11");
}

TEST_F(LobbyTest, ProfileEditsReloadThePortrait) {
  Build();
  EnterLobby();
  (void)portraits->Save(app::PortraitSprites{{{"PortraitDefault", "A"}, {"Fox", "Portraits/Fox"}}});
  // The screen is already open, so the portrait can change only in answer to the profile edit. Fox
  // was added to the portrait data just above, after the entry.
  profiles.SetCurrentUserProfile({"Mira", "Fox"});
  const auto fox = Screen().userProfileImage->sprite();
  EXPECT_NE(fox, nullptr);
  profiles.SetCurrentUserProfile({"Mira", "Unknown"});
  EXPECT_EQ(Screen().userProfileImage->sprite(), nullptr) << "an id without a sprite clears the portrait";
  // A known id after an unknown one brings the sprite back, so clearing the portrait does not end
  // the updates.
  profiles.SetCurrentUserProfile({"Mira", "Fox"});
  EXPECT_EQ(Screen().userProfileImage->sprite(), fox);
}

TEST_F(LobbyTest, RefillButtonShowsOnlyAfterTheSequencesWithLivesShort) {
  SetAvailable(3);
  std::vector<std::string> log;
  auto held = std::make_shared<HeldSequence>(1, true, log, "held");
  Build({held});
  EnterLobby();
  // Three lives are already short of the full five, so it is the sequence still playing that keeps
  // the button hidden.
  EXPECT_FALSE(Screen().LivesWidget()->refillButtonRoot->activeSelf());
  held->finish.TrySetResult();
  loop.StepFrame(1.0 / 60);
  EXPECT_TRUE(Screen().LivesWidget()->refillButtonRoot->activeSelf());
  int refills = 0;
  const auto s = lobby->LivesRefillButtonClicked.Subscribe([&] { ++refills; });
  Tap(*Screen().LivesWidget()->refillButton);
  EXPECT_EQ(refills, 1);
}

}  // namespace
}  // namespace meta::testing
