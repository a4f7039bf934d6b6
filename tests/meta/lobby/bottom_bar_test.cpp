/*
 * Drives the bottom bar with simulated taps and checks what comes out: fired triggers, analytics
 * calls, sounds, haptics and lit toggles. SetUp opens the bar and the lobby first and subscribes
 * to the two triggers last, so `fired` holds what the test itself causes. Tab 0 is the shop, tab 1
 * the menu tab that is lit on entry, and tab 2 is still coming soon.
 */
#include "meta/lobby/bottom_bar_menu_presenter.h"

#include <gtest/gtest.h>

#include "lobby_fixture.h"

namespace meta::testing {
namespace {

class BottomBarTest : public LobbyTest {
 protected:
  void SetUp() override {
    Build();
    EnterLobby();
    Watch(shop);
    Watch(menu);
  }
  [[nodiscard]] ToggleWithComingSoon& Tab(int index) const { return *Bar().tabs.at(static_cast<std::size_t>(index)); }
  // A coming-soon tab is tapped on its own button, because its toggle is not interactive.
  void TapTab(int index) {
    ToggleWithComingSoon& tab = Tab(index);
    if (tab.IsComingSoon())
      Tap(*tab.comingSoonButton);
    else
      Tap(*tab.toggle);
  }
};

TEST_F(BottomBarTest, ShopTabReportsTheStoreAndFiresTheShopTrigger) {
  TapTab(0);
  EXPECT_EQ(fired, (std::vector<std::string>{"shop"}));
  EXPECT_EQ(reports.calls, (std::vector<std::string>{"StoreOpen MenuScreen"}));
  EXPECT_EQ(audio.Count("ForwardButtonPressed"), 1);
  EXPECT_EQ(haptics.Count(device::GlimoHapticType::ButtonTap), 1);
  EXPECT_TRUE(Tab(0).toggle->IsOn());
  EXPECT_FALSE(Tab(1).toggle->IsOn());
}

TEST_F(BottomBarTest, DefaultTabFiresOnceThenTheSelectedTabDoesNothing) {
  // Tab 1 is already lit here, yet the first tap still fires. The second finds it selected, so two
  // taps give one trigger and one sound.
  TapTab(1);
  TapTab(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"return-to-menu-confirmed"}))
      << "the group has no current tab until its first selection";
  EXPECT_EQ(audio.Count("ForwardButtonPressed"), 1);
}

TEST_F(BottomBarTest, ComingSoonTabReportsTheTapAndSelectsNothing) {
  EXPECT_TRUE(Tab(2).IsComingSoon());
  EXPECT_FALSE(Tab(2).toggle->IsInteractive());
  EXPECT_EQ(Tab(2).iconImage->color(), Tab(2).comingSoonIconColor);
  TapTab(2);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(reports.calls, (std::vector<std::string>{"Interaction MenuScreen 0"}));
  EXPECT_FALSE(Tab(2).toggle->IsOn());
  EXPECT_TRUE(Tab(1).toggle->IsOn());
}

TEST_F(BottomBarTest, NonInteractiveBarBlocksEveryTab) {
  bar->SetInteractability(false);
  // Index 2 is the coming-soon tab, so the block has to cover its analytics report too. The later
  // tap on tab 0 shows that the same input gets through once the bar is interactive.
  for (int i = 0; i < 3; ++i) TapTab(i);
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(reports.calls.empty());
  bar->SetInteractability(true);
  TapTab(0);
  EXPECT_EQ(fired, (std::vector<std::string>{"shop"}));
}

TEST_F(BottomBarTest, ManualSelectionAndUnknownIds) {
  bar->SetTabManually("Shop");
  EXPECT_TRUE(Tab(0).toggle->IsOn());
  bar->SetTabManually("Elsewhere");
  EXPECT_TRUE(Tab(0).toggle->IsOn()) << "an unknown id changes nothing";
  EXPECT_TRUE(fired.empty()) << "a manual selection fires no trigger";
  TapTab(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"return-to-menu-confirmed"}));
}

TEST_F(BottomBarTest, ATabWithoutATriggerIsLoggedAndIgnored) {
  engine::LogCapture log;
  bar->OnTabSelected(BottomBarMenuTabs::Leaderboard);
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(log.Contains("Could not get trigger for tab Leaderboard"));
}

TEST_F(BottomBarTest, EnteringAgainKeepsTheScreenAndOneSubscription) {
  // A second subscription would record "shop" twice for one tap, which the size check catches.
  // Tab() cannot be used after Exit, since Bar() dereferences a screen that is then null.
  BottomBarMenuScreen* first = bar->Screen();
  Await(bar->Enter());
  EXPECT_EQ(bar->Screen(), first);
  TapTab(0);
  EXPECT_EQ(fired.size(), 1u);
  Await(bar->Exit());
  EXPECT_EQ(bar->Screen(), nullptr);
}

}  // namespace
}  // namespace meta::testing
