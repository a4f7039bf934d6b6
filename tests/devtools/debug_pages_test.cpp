/*
 * Works the cheat pages by their rows: a test finds a row by its text, then types, clicks or
 * slides by the row's id and checks the service behind the page. The first tests build a page
 * directly and need no frames. The later ones go through CommonDebugCommands and DebugService,
 * where the rows appear on the root page once the loop has run and the menu exists. There the
 * sheet's page count shows which page is open.
 */
#include "devtools/debug_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "devtools/common_debug_commands.h"
#include "devtools_fixture.h"
#include "engine/runtime/log.h"
#include "meta/api/user_constants.h"
#include "support/counted_chapter_service.h"
#include "support/fixed_user_progression.h"

namespace devtools::testing {
namespace {

using Calmorren::HapticFeedback::HapticType;
using platform::debugsheet::DebugPageBase;

class Coins final : public meta::IUserCoinsService {
 public:
  int CurrentCoins() const override { return coins; }
  // Clamps at zero, so "-5" ends at 0 even if the page hands the number on unchanged. AddCoins and
  // RemoveCoins do not clamp.
  void SetCoins(int amount) override { coins = std::max(0, amount); }
  void AddCoins(int amount) override { coins += amount; }
  void RemoveCoins(int amount) override { coins -= amount; }
  int GetCoinsForLevelWin(int) const override { return 1; }
  int GetCoinsForRewardedAd(int) const override { return 1; }
  // The starting balance is also the expected value of the cases whose text is ignored.
  int coins = 40;
};

class MemoryStorage final : public Calmorren::Inventory::IStorage {
 public:
  void Save(std::string_view, const Calmorren::Inventory::InventoryData&) override {}
  // Null stands for nothing stored, so an inventory on this storage starts empty; saves are
  // dropped.
  std::unique_ptr<Calmorren::Inventory::InventoryData> Load(std::string_view) override { return nullptr; }
  void DestroyInventory(std::string_view) override {}
};

// Types into the page's row of that text.
void Type(DebugPageBase& page, std::string_view row, std::string text) {
  const platform::debugsheet::DebugItem* item = page.Find(row);
  // A failed ASSERT returns from this helper only, and the calling test carries on. It also
  // requires the helper to return void.
  ASSERT_NE(item, nullptr) << row;
  page.Type(item->id, std::move(text));
}

void Click(DebugPageBase& page, std::string_view row) {
  const platform::debugsheet::DebugItem* item = page.Find(row);
  ASSERT_NE(item, nullptr) << row;
  page.Click(item->id);
}

struct TextCase {
  const char* name;
  const char* text;
  int expected;
};

class CoinsField : public ::testing::TestWithParam<TextCase> {};

TEST_P(CoinsField, SetsTheCoinsNeverBelowZeroAndIgnoresTextThatIsNotANumber) {
  auto coins = std::make_shared<Coins>();
  CoinsDebugMenu page(coins);
  // Nothing waits for the task and no frame runs, so the rows must already exist when Initialize
  // returns.
  page.Initialize().Forget();
  Type(page, "Coins: ", GetParam().text);
  EXPECT_EQ(coins->coins, GetParam().expected);
}

// Text has to be a number as a whole: "12x" is not read as 12 but leaves the balance at 40, as
// empty text does.
INSTANTIATE_TEST_SUITE_P(Cheats, CoinsField,
                         ::testing::Values(TextCase{"Negative", "-5", 0}, TextCase{"Number", "120", 120},
                                           TextCase{"NotANumber", "ten", 40}, TextCase{"Trailing", "12x", 40},
                                           TextCase{"Empty", "", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// DevtoolsTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LevelFieldTest : public DevtoolsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LevelFieldTest, MakesTheTypedLevelCurrentNeverBeforeTheFirst) {
  auto progression = std::make_shared<test_support::FixedUserProgression>();
  // Level 9 lies apart from the typed numbers, so finding it again shows that "x" changed nothing.
  progression->SetCurrentLevel(9);
  auto catalogue = std::make_shared<test_support::CountedChapterService>(40);
  LevelDebugMenu page(progression, catalogue, MakeService());
  page.Initialize().Forget();
  Type(page, "LevelNumber Progression: ", GetParam().text);
  EXPECT_EQ(progression->CurrentLevelNumber(), GetParam().expected);
  // The stored level counts from zero: typing "12" stores 11, while "0" and "-3" both end at level
  // 1, stored as 0.
  EXPECT_EQ(progression->realLevel, GetParam().expected - 1);
}

INSTANTIATE_TEST_SUITE_P(Cheats, LevelFieldTest,
                         ::testing::Values(TextCase{"One", "1", 1}, TextCase{"Zero", "0", 1},
                                           TextCase{"Negative", "-3", 1}, TextCase{"Twelve", "12", 12},
                                           TextCase{"NotANumber", "x", 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PowerUpsPage, ATargetBelowZeroIsRefusedByTheInventoryAndAddFiveAddsFive) {
  auto inventory = std::make_shared<Calmorren::Inventory::Inventory>("power_ups", std::make_shared<MemoryStorage>());
  const std::string shuffle = meta::UserConstants::PowerUps::ItemId(meta::PowerUpType::Shuffle);
  inventory->Add(shuffle, 2);
  PowerUpsDebugMenu page(inventory);
  page.Initialize().Forget();
  // The capture starts after the page is set up, so the single error counted below belongs to the
  // refused value.
  engine::LogCapture log;
  Type(page, "Shuffle: ", "-1");
  EXPECT_EQ(inventory->GetItemCount(shuffle), 2);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
  // The refused "-1" left 2 in stock, so five more make 7.
  Click(page, "Add 5 Shuffle");
  EXPECT_EQ(inventory->GetItemCount(shuffle), 7);
  // A typed number is the new total, not an amount to add: 7 becomes 3.
  Type(page, "Shuffle: ", "3");
  EXPECT_EQ(inventory->GetItemCount(shuffle), 3);
}

struct TimerCase {
  int seconds;
  const char* text;
};

class LivesTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(LivesTimer, ReadsMinutesAndSecondsWithoutHours) {
  EXPECT_EQ(InfiniteLivesTimerText(GetParam().seconds), GetParam().text);
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is dropped, which leaves "02:05". A
// negative time reads as zero.
INSTANTIATE_TEST_SUITE_P(Cheats, LivesTimer,
                         ::testing::Values(TimerCase{3725, "02:05"}, TimerCase{0, "00:00"}, TimerCase{-30, "00:00"},
                                           TimerCase{59, "00:59"}, TimerCase{600, "10:00"}));

TEST(HapticsPage, TheTriggerButtonsPlayTheStandardTypesInTheListedOrder) {
  auto haptics = std::make_shared<StandardHaptics>();
  HapticDebugMenu page(haptics);
  page.Initialize().Forget();
  // The buttons are clicked in page order, so the expected list fixes the order of the rows as
  // well as the type each one plays.
  for (const auto& item : page.Items())
    if (item.text.starts_with("Trigger ")) page.Click(item.id);
  EXPECT_EQ(haptics->standard, (std::vector<HapticType>{HapticType::Failure, HapticType::Success, HapticType::Selection,
                                                        HapticType::Warning, HapticType::ImpactLight,
                                                        HapticType::ImpactMedium, HapticType::ImpactHeavy}));
}

TEST(HapticsPage, TheSlidersSetTheTwoStepsOfTheCustomShape) {
  auto haptics = std::make_shared<StandardHaptics>();
  HapticDebugMenu page(haptics);
  page.Initialize().Forget();
  // The duration is kept in whole units and cut, not rounded: 250.7 gives 250, where rounding
  // would give 251.
  page.Slide(page.Find("First Buzz Duration")->id, 250.7f);
  page.Slide(page.Find("Second Ramp End Intensity")->id, 0.5f);
  Click(page, "Play custom shape haptic");
  ASSERT_EQ(haptics->shapes.size(), 2u);
  EXPECT_EQ(haptics->shapes[0].BuzzDuration, 250);
  EXPECT_FLOAT_EQ(haptics->shapes[1].RampEndIntensity, 0.5f);
}

class ResetUser : public DevtoolsTest {
 protected:
  // folder_ is declared further down but is still initialised before this body runs. The temporary
  // stream closes at the end of its statement, so the file is on disk before a test starts.
  ResetUser() {
    std::filesystem::create_directories(folder_ / "App");
    std::ofstream(folder_ / "App" / "save.json") << "{}";
    prefs_->bools["kept"] = true;
  }
  // remove_all accepts a folder that is already gone, as it is after a completed reset.
  ~ResetUser() override { std::filesystem::remove_all(folder_); }

  // One folder per test: the runner starts the tests of this file side by side.
  const std::filesystem::path folder_ =
      std::filesystem::path(::testing::TempDir()) /
      ("devtools_reset_user_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  int quits_ = 0;
};

TEST_F(ResetUser, ClearsThePreferencesDeletesTheFolderAndQuits) {
  ResetUserAndQuit(*prefs_, folder_, [this] { ++quits_; });
  EXPECT_TRUE(prefs_->bools.empty());
  // The cleared preferences are saved immediately, not left for a later save that the quit could
  // prevent.
  EXPECT_EQ(prefs_->lastMode, foundation::PlayerPrefsDiskSavingMode::Immediate);
  EXPECT_FALSE(std::filesystem::exists(folder_));
  EXPECT_EQ(quits_, 1);
}

TEST_F(ResetUser, TheRootPageButtonAsksFirstAndCancelKeepsEverything) {
  Staging();
  DebugService& service = MakeService();
  CheatServices services;
  services.appInfo = appInfo_;
  services.playerPrefs = prefs_;
  services.dataFolder = folder_;
  // Counts the request instead of ending the process, so the test can look at what is left
  // afterwards.
  services.quit = [this] { ++quits_; };
  CommonDebugCommands commands(service, services);
  commands.Initialize();
  Frames(2);
  DebugPageBase& root = *service.RootPage();
  Click(root, "Reset user and quit");
  EXPECT_TRUE(std::filesystem::exists(folder_));
  EXPECT_EQ(quits_, 0);
  // The first click only adds the confirmation page. This must hold before going on, because the
  // next click is made on the current page.
  ASSERT_EQ(sheet_->PageCount(), 2);
  Click(*sheet_->CurrentPage(), "Cancel");
  EXPECT_EQ(sheet_->PageCount(), 1);
  EXPECT_TRUE(std::filesystem::exists(folder_));

  Click(root, "Reset user and quit");
  Click(*sheet_->CurrentPage(), "Reset and quit");
  EXPECT_FALSE(std::filesystem::exists(folder_));
  // One deletion after two passes through the dialog shows that the cancelled one did not touch
  // the preferences.
  EXPECT_EQ(prefs_->deleteAlls, 1);
  EXPECT_EQ(quits_, 1);
  commands.Dispose();
}

TEST_F(DevtoolsTest, TheCommandsOfASetMadeBeforeTheMenuAreAddedOnceAndDisposeRemovesOnlyThem) {
  Staging();
  DebugService& service = MakeService();
  CheatServices services;
  services.appInfo = appInfo_;
  services.coins = std::make_shared<Coins>();
  CommonDebugCommands commands(service, services);
  commands.Initialize();
  Frames(2);
  platform::debugsheet::DefaultDebugPage& root = *service.RootPage();
  const int other = root.AddLabel("Another set's item");
  // Each element appears once, plus the foreign label. A set added both before and after the menu
  // was built would make the count larger.
  EXPECT_EQ(root.Items().size(), commands.Elements().size() + 1);
  EXPECT_EQ(root.Items().front().text, "IDFV");
  Click(root, "Coins");
  EXPECT_EQ(sheet_->CurrentPage()->Title(), "Coins debug");
  // Disposing while the Coins page is open must also bring the sheet back to its root page, not
  // just remove the rows.
  commands.Dispose();
  EXPECT_EQ(sheet_->PageCount(), 1);
  ASSERT_EQ(root.Items().size(), 1u);
  EXPECT_EQ(root.Items().front().id, other);
}

// Counts the debug screens asked for.
class DebugScreenCounter final : public ads::IAdManager {
 public:
  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement&) override {
    return {false, engine::Task<bool>::FromResult(false)};
  }
  void ShowDebugScreen() override { ++debugScreens; }
  int debugScreens = 0;
};

TEST_F(DevtoolsTest, TheAdsButtonOpensTheAdsDebugScreenAndClosesTheSheet) {
  Staging();
  DebugService& service = MakeService();
  CheatServices services;
  services.appInfo = appInfo_;
  const auto ads = std::make_shared<DebugScreenCounter>();
  services.adManager = ads;
  CommonDebugCommands commands(service, services);
  commands.Initialize();
  Frames(2);
  service.OpenDebugMenu();
  Frames(30);
  // Progress runs from 0, closed, to 1, fully open. The drawer must be open here for the closing
  // below to mean anything.
  ASSERT_FLOAT_EQ(sheet_->Progress(), 1);
  Click(*service.RootPage(), "Show ads debug menu");
  // The click starts the closing, and the drawer needs frames to slide out.
  Frames(30);
  EXPECT_EQ(ads->debugScreens, 1);
  EXPECT_FLOAT_EQ(sheet_->Progress(), 0);
  commands.Dispose();
}

TEST_F(DevtoolsTest, OutsideStagingAndDebugModeNoCheatIsReachable) {
  DebugService& service = MakeService();
  CheatServices services;
  services.appInfo = appInfo_;
  CommonDebugCommands commands(service, services);
  commands.Initialize();
  // A configuration is fetched and applied, so the menu is absent because of the environment and
  // the debug switch, not for want of a configuration.
  remoteConfig_->HandleFetchedConfig("{}");
  remoteConfig_->ApplyFetchedConfig();
  Frames(5);
  EXPECT_EQ(service.RootPage(), nullptr);
  EXPECT_TRUE(commands.Elements().empty());
  EXPECT_FALSE(sheet_->canvas->enabled());
}

}  // namespace
}  // namespace devtools::testing
