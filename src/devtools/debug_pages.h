/*
 * Declares the pages that the developer menu's root links to, with the helpers they share for
 * reading numbers, formatting the timer and resetting the user. A page holds what it reads or
 * changes and adds its rows in Initialize. Row callbacks capture the page itself, so they may run
 * only while it exists. Handlers that take text get the raw input of a row and ignore it when it
 * is not a whole number.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/api/i_app_info_provider.h"
#include "device/api/haptic_shape_config.h"
#include "device/api/i_haptic_service.h"
#include "devtools/debug_service.h"
#include "foundation/inventory/inventory.h"
#include "foundation/player_prefs_host.h"
#include "foundation/unity_events_service.h"
#include "level/api/i_chapter_service.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_infinite_lives_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/api/i_user_progression.h"
#include "meta/api/power_up_type.h"
#include "platform/debugsheet/debug_page.h"

namespace devtools {

// The whole text as a 32-bit integer; none for anything else.
std::optional<int> ParseDebugInt(std::string_view text);
// Seconds as "mm:ss"; hours are not shown, negative time reads 00:00.
std::string InfiniteLivesTimerText(int seconds);
// Clears the preferences, deletes `dataFolder` with everything in it, then
// quits through `quit`.
void ResetUserAndQuit(foundation::IPlayerPrefs& prefs, const std::filesystem::path& dataFolder,
                      const std::function<void()>& quit);

// Read-only page: its labels are taken once from the app info, with the game server token masked.
class SessionDebugMenu final : public platform::debugsheet::DebugPageBase {
 public:
  explicit SessionDebugMenu(std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfo)
      : appInfo_(std::move(appInfo)) {}
  [[nodiscard]] std::string Title() const override { return "Session info"; }
  engine::Task<> Initialize() override;

 private:
  std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfo_;
};

// Sets the level to play next and switches the in-level debug buttons. The progress and the
// finished levels are set together from the same number.
class LevelDebugMenu final : public platform::debugsheet::DebugPageBase {
 public:
  LevelDebugMenu(std::shared_ptr<meta::IUserProgression> progression, std::shared_ptr<level::IChapterService> chapters,
                 DebugService& debugService)
      : progression_(std::move(progression)), chapters_(std::move(chapters)), debugService_(debugService) {}
  [[nodiscard]] std::string Title() const override { return "LevelNumber debug"; }
  engine::Task<> Initialize() override;
  // Level n (at least the first) becomes the current one.
  void UpdateLevelProgressionUsingObsoleteLevelLoader(std::string_view text);

 private:
  std::shared_ptr<meta::IUserProgression> progression_;
  std::shared_ptr<level::IChapterService> chapters_;
  // Held by reference, so the service must outlive the page.
  DebugService& debugService_;
};

// One input row that replaces the balance outright: "250" sets 250 coins, "-3" sets 0.
class CoinsDebugMenu final : public platform::debugsheet::DebugPageBase {
 public:
  explicit CoinsDebugMenu(std::shared_ptr<meta::IUserCoinsService> coins) : coins_(std::move(coins)) {}
  [[nodiscard]] std::string Title() const override { return "Coins debug"; }
  engine::Task<> Initialize() override;
  // Never below 0.
  void OnCoinCountChanged(std::string_view text);

 private:
  std::shared_ptr<meta::IUserCoinsService> coins_;
};

// Forces infinite lives for a number of seconds from now.
using ForceInfiniteLives = std::function<void(int seconds)>;

// Sets the life count and forces a spell of infinite lives, whose remaining time it shows. The
// override is applied by its button, not while typing.
class LivesDebugMenu final : public platform::debugsheet::DebugPageBase {
 public:
  LivesDebugMenu(std::shared_ptr<meta::IUserLivesService> lives,
                 std::shared_ptr<meta::IUserInfiniteLivesService> infiniteLives, ForceInfiniteLives forceInfiniteLives,
                 std::shared_ptr<foundation::IUnityEventsService> events)
      : lives_(std::move(lives)),
        infiniteLives_(std::move(infiniteLives)),
        forceInfiniteLives_(std::move(forceInfiniteLives)),
        events_(std::move(events)) {}
  [[nodiscard]] std::string Title() const override { return "Lives debug"; }
  // Refreshes the timer row each second while the page is open.
  engine::Task<> Initialize() override;
  void OnLivesCountChanged(std::string_view text);
  // Applies the seconds typed so far; "90" asks for 90 seconds, and an empty field does nothing.
  void OnInfiniteLivesAddClicked();
  [[nodiscard]] std::string TimerLabel() const;

 private:
  std::shared_ptr<meta::IUserLivesService> lives_;
  std::shared_ptr<meta::IUserInfiniteLivesService> infiniteLives_;
  ForceInfiniteLives forceInfiniteLives_;
  std::shared_ptr<foundation::IUnityEventsService> events_;
  // Row ids given out during Initialize; the tick and the button use them to find their rows
  // again.
  int timerItem_ = 0;
  int overrideItem_ = 0;
  // Declared last so that it is destroyed first, before the services and ids its callback reads.
  engine::Subscription eachSecond_;
};

// Gives each of the three power-up types an input row for the exact count and two buttons that add
// to it.
class PowerUpsDebugMenu final : public platform::debugsheet::DebugPageBase {
 public:
  explicit PowerUpsDebugMenu(std::shared_ptr<Calmorren::Inventory::IInventory> inventory)
      : inventory_(std::move(inventory)) {}
  [[nodiscard]] std::string Title() const override { return "PowerUps debug"; }
  engine::Task<> Initialize() override;
  // Adds or removes the difference; the inventory refuses a count below 0.
  void OnPowerUpAmountChanged(meta::PowerUpType type, std::string_view text);
  void AddPowerUp(meta::PowerUpType type, int count);

 private:
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
};

// Plays a two-step custom haptic tuned by sliders, and the standard types by a button each.
class HapticDebugMenu final : public platform::debugsheet::DebugPageBase {
 public:
  explicit HapticDebugMenu(std::shared_ptr<device::IHapticService> haptics) : haptics_(std::move(haptics)) {}
  [[nodiscard]] std::string Title() const override { return "Haptics"; }
  engine::Task<> Initialize() override;
  void TriggerCustomShapes();

 private:
  // `step` must be a member of the page, since the sliders keep references to its fields.
  void AddStep(const std::string& title, device::HapticShapeConfig& step);

  std::shared_ptr<device::IHapticService> haptics_;
  // Written by the sliders and passed on in this order, first then second.
  device::HapticShapeConfig firstShapeConfig_;
  device::HapticShapeConfig secondShapeConfig_;
};

// Asks before "Reset user and quit" does it.
class ResetUserConfirmation final : public platform::debugsheet::DebugPageBase {
 public:
  explicit ResetUserConfirmation(std::function<void()> reset) : reset_(std::move(reset)) {}
  [[nodiscard]] std::string Title() const override { return "Reset user?"; }
  engine::Task<> Initialize() override;

 private:
  // Runs only when the confirm button is pressed.
  std::function<void()> reset_;
};

}  // namespace devtools
