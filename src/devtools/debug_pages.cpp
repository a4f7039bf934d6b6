/*
 * Builds the rows of the cheat pages and carries typed values into the services. Initialize fills
 * a page with rows showing the values of that moment, and the row callbacks then call back into
 * the page, which is why they capture it. Typed numbers pass through ParseDebugInt, and text it
 * rejects changes nothing. Level progress, coins and lives are clamped at zero before they are
 * stored, while a power-up count is reached by adding or removing the difference.
 */
#include "devtools/debug_pages.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

#include "meta/api/user_constants.h"

namespace devtools {
namespace {

using Calmorren::HapticFeedback::HapticType;
using meta::PowerUpType;

// With no default case, a compiler that checks switches can point out a newly added enumerator; a
// value outside the list reads "Unknown".
std::string PowerUpName(PowerUpType type) {
  switch (type) {
    case PowerUpType::Undo: return "Undo";
    case PowerUpType::Shuffle: return "Shuffle";
    case PowerUpType::ExtraFlasks: return "ExtraFlasks";
  }
  return "Unknown";
}

// The token's first and last four characters; shorter ones are hidden whole.
std::string Masked(const std::optional<std::string>& token) {
  if (!token || token->empty()) return {};
  // At eight characters or fewer the two ends would meet or overlap and show the whole token. A
  // longer one such as "abcdefghijkl" becomes "abcd...ijkl".
  if (token->size() <= 8) return std::string(token->size(), '*');
  return token->substr(0, 4) + "..." + token->substr(token->size() - 4);
}

}  // namespace

std::optional<int> ParseDebugInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so the end check rejects "12a";
  // "-5" passes, while " 5", "+5" and "2147483648" fail with an error.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::string InfiniteLivesTimerText(int seconds) {
  // 3725 seconds leave 125 after the whole hour is dropped, shown as "02:05"; exactly 3600 reads
  // "00:00".
  const int shown = std::max(0, seconds) % 3600;
  return fmt::format("{:02}:{:02}", shown / 60, shown % 60);
}

void ResetUserAndQuit(foundation::IPlayerPrefs& prefs, const std::filesystem::path& dataFolder,
                      const std::function<void()>& quit) {
  prefs.DeleteAll(foundation::PlayerPrefsDiskSavingMode::Immediate);
  std::error_code error;
  // The error_code overload reports a failed deletion instead of throwing, so the quit below is
  // still reached.
  std::filesystem::remove_all(dataFolder, error);
  quit();
}

engine::Task<> SessionDebugMenu::Initialize() {
  const auto& account = appInfo_->AccountInfo();
  AddLabel("Environment:",
           appInfo_->Environment() == Calmorren::AppInfo::Environment::Staging ? "Staging" : "Production");
  // A missing account and an account without a public id both show an empty value.
  AddLabel("AccountInfo.PublicId:", account ? account->PublicId.value_or("") : "");
  AddLabel("Game Server Token:", Masked(appInfo_->GameServerToken()));
  return engine::Task<>::CompletedTask();
}

engine::Task<> LevelDebugMenu::Initialize() {
  AddSwitch("Show Gameplay debug buttons", debugService_.ShouldShowGameplayDebugButtons(),
            [this](bool visible) { debugService_.SetGameplayDebugButtonsVisibility(visible); });
  AddIntInput("LevelNumber Progression: ", std::to_string(progression_->CurrentLevelNumber()),
              [this](const std::string& text) { UpdateLevelProgressionUsingObsoleteLevelLoader(text); });
  return engine::Task<>::CompletedTask();
}

void LevelDebugMenu::UpdateLevelProgressionUsingObsoleteLevelLoader(std::string_view text) {
  const std::optional<int> level = ParseDebugInt(text);
  if (!level) return;
  // Progress counts the levels already won, one less than the level to play: "12" stores 11, and
  // both "1" and "0" store 0.
  const int target = std::max(0, *level - 1);
  progression_->SetLevelProgress(target, chapters_->TotalLevelCount());
  progression_->SetFinishedLevels(target);
}

engine::Task<> CoinsDebugMenu::Initialize() {
  AddIntInput("Coins: ", std::to_string(coins_->CurrentCoins()),
              [this](const std::string& text) { OnCoinCountChanged(text); });
  return engine::Task<>::CompletedTask();
}

void CoinsDebugMenu::OnCoinCountChanged(std::string_view text) {
  if (const std::optional<int> coins = ParseDebugInt(text)) coins_->SetCoins(std::max(0, *coins));
}

engine::Task<> LivesDebugMenu::Initialize() {
  eachSecond_ = events_->EachSecond().Subscribe([this] {
    // The id is still 0 if a tick comes before the label row is added, so the lookup result is
    // checked.
    if (platform::debugsheet::DebugItem* timer = Item(timerItem_)) timer->text = TimerLabel();
    RefreshItem(timerItem_);
  });
  AddIntInput("Lives: ", std::to_string(lives_->CurrentLives()),
              [this](const std::string& text) { OnLivesCountChanged(text); });
  timerItem_ = AddLabel(TimerLabel());
  // The empty callback leaves typing without effect; the button below reads the field when
  // pressed.
  overrideItem_ = AddIntInput("Seconds override: ", "", {});
  AddButton("Apply override", [this] { OnInfiniteLivesAddClicked(); });
  return engine::Task<>::CompletedTask();
}

std::string LivesDebugMenu::TimerLabel() const {
  return "Infinite Live timer: " + InfiniteLivesTimerText(infiniteLives_->InfiniteLivesRemainingTime());
}

void LivesDebugMenu::OnLivesCountChanged(std::string_view text) {
  if (const std::optional<int> lives = ParseDebugInt(text)) lives_->SetLives(std::max(0, *lives));
}

void LivesDebugMenu::OnInfiniteLivesAddClicked() {
  const platform::debugsheet::DebugItem* field = Item(overrideItem_);
  if (field == nullptr) return;
  if (const std::optional<int> seconds = ParseDebugInt(field->input)) forceInfiniteLives_(*seconds);
}

engine::Task<> PowerUpsDebugMenu::Initialize() {
  for (const PowerUpType type : {PowerUpType::Undo, PowerUpType::Shuffle, PowerUpType::ExtraFlasks}) {
    const std::string name = PowerUpName(type);
    AddIntInput(name + ": ", std::to_string(inventory_->GetItemCount(meta::UserConstants::PowerUps::ItemId(type))),
                [this, type](const std::string& text) { OnPowerUpAmountChanged(type, text); });
    AddButton("Add 1 " + name, [this, type] { AddPowerUp(type, 1); });
    AddButton("Add 5 " + name, [this, type] { AddPowerUp(type, 5); });
  }
  return engine::Task<>::CompletedTask();
}

void PowerUpsDebugMenu::OnPowerUpAmountChanged(PowerUpType type, std::string_view text) {
  const std::optional<int> target = ParseDebugInt(text);
  if (!target) return;
  const std::string item = meta::UserConstants::PowerUps::ItemId(type);
  // Holding 3, typing 5 adds 2 and typing 1 removes 2; typing 3 touches nothing.
  const int difference = *target - inventory_->GetItemCount(item);
  if (difference > 0) inventory_->Add(item, difference);
  if (difference < 0) inventory_->Remove(item, -difference);
}

void PowerUpsDebugMenu::AddPowerUp(PowerUpType type, int count) {
  inventory_->Add(meta::UserConstants::PowerUps::ItemId(type), count);
  // The input row holds the count written when the page was built, so the page is reloaded to show
  // the new one.
  Reload();
}

engine::Task<> HapticDebugMenu::Initialize() {
  // The configs are read when the button is pressed, so it plays whatever the sliders below have
  // set by then.
  AddButton("Play custom shape haptic", [this] { TriggerCustomShapes(); });
  AddStep("First", firstShapeConfig_);
  AddStep("Second", secondShapeConfig_);
  for (const HapticType type : {HapticType::Failure, HapticType::Success, HapticType::Selection, HapticType::Warning,
                                HapticType::ImpactLight, HapticType::ImpactMedium, HapticType::ImpactHeavy})
    AddButton(fmt::format("Trigger {}", Calmorren::HapticFeedback::ToString(type)),
              [this, type] { haptics_->TriggerStandardType(type); });
  return engine::Task<>::CompletedTask();
}

void HapticDebugMenu::AddStep(const std::string& title, device::HapticShapeConfig& step) {
  constexpr float kMaxMs = 1000;
  // Each setter captures a reference to the config's own field, not to the parameter, so it stays
  // valid after this method returns. The cast drops the fraction: 250.7 becomes 250.
  const auto whole = [](int& field) { return [&field](float value) { field = static_cast<int>(value); }; };
  const auto scale = [](float& field) { return [&field](float value) { field = value; }; };
  AddSlider(title + " Buzz Duration", 0, 0, kMaxMs, whole(step.BuzzDuration));
  AddSlider(title + " Buzz Intensity", 0, 0, 1, scale(step.BuzzIntensity));
  AddSlider(title + " Ramp Duration", 0, 0, kMaxMs, whole(step.RampDuration));
  AddSlider(title + " Ramp Start Intensity", 0, 0, 1, scale(step.RampStartIntensity));
  AddSlider(title + " Ramp End Intensity", 0, 0, 1, scale(step.RampEndIntensity));
  AddSlider(title + " Pause Duration", 0, 0, kMaxMs, whole(step.PauseDuration));
}

void HapticDebugMenu::TriggerCustomShapes() { haptics_->TriggerCustomShapes({firstShapeConfig_, secondShapeConfig_}); }

engine::Task<> ResetUserConfirmation::Initialize() {
  AddLabel("Deletes every saved file and quits.");
  AddButton(
      "Reset and quit", [this] { reset_(); }, {}, true);
  // Only this page is popped, so the sheet goes back to the page that linked here and nothing is
  // deleted.
  AddButton("Cancel", [this] {
    if (Sheet() != nullptr) Sheet()->PopPages(1);
  });
  return engine::Task<>::CompletedTask();
}

}  // namespace devtools
