/*
 * Tracks a period of infinite lives from a stored start and duration, and raises an event about
 * once a second while it runs. The start is kept twice, as a UTC date in the preferences and as a
 * boot clock reading in the inventory. SetProperTimeSource loads both and picks which one to
 * trust, so it has to run before the timer starts. Remaining time is always worked out from the
 * chosen clock, not counted down.
 */
#include "meta/economy/user_infinite_lives_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/async/awaitables.h"
#include "meta/api/user_constants.h"
#include "meta/economy/config_wait.h"
#include "meta/economy/invariant_date_text.h"
#include "meta/economy/inventory_extensions.h"

namespace meta {

namespace {
using Lives = UserConstants::Lives;
}  // namespace

UserInfiniteLivesService::UserInfiniteLivesService(
    BootClock bootClock, std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
    std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfigSource, foundation::UtcClock utcNow,
    std::shared_ptr<foundation::ILog> log, std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfig,
    std::shared_ptr<foundation::IPlayerPrefs> prefs)
    : bootClock_(std::move(bootClock)),
      inventory_(std::move(inventory)),
      livesConfigSource_(std::move(livesConfigSource)),
      utcNow_(std::move(utcNow)),
      log_(std::move(log)),
      remoteConfig_(std::move(remoteConfig)),
      prefs_(std::move(prefs)) {}

void UserInfiniteLivesService::Initialize() { InitializeAsync(startupCancellation_.Token()).Forget(); }

engine::Task<> UserInfiniteLivesService::InitializeAsync(engine::CancellationToken cancellation) {
  co_await AwaitAppliedConfig(*remoteConfig_);
  // Dispose may have been called during the wait; stopping here keeps a disposed service from
  // starting a timer.
  if (cancellation.IsCancellationRequested()) co_return;
  // Loaded after the wait so that a configuration fetched in time is the one used.
  livesConfig_ = livesConfigSource_->Load().Result.value_or(app::LivesConfig{});
  SetProperTimeSource();
  StartInfiniteLivesTimer();
}

void UserInfiniteLivesService::Dispose() {
  startupCancellation_.Cancel();
  timerCancellation_.Cancel();
}

void UserInfiniteLivesService::SetProperTimeSource() {
  onboardingTime_ = inventory_->GetItemCount(Lives::PlayerInfiniteLivesOnboardingDuration);
  const std::string startText = prefs_->GetString(Lives::PlayerInfiniteLivesEndTimeSystemDate, "");
  const std::optional<Calmorren::DateTime> start = ParseInvariantDateText(startText);
  // Text that does not parse counts as the earliest date, which makes the period long over by the
  // system date.
  onboardingStartTimeSystemDate_ = start.value_or(Calmorren::DateTime::MinValue());
  // Despite the item's name, this is the boot clock reading at the start of the period, as is the
  // date above.
  onboardingStartTimeGameClock_ = inventory_->GetItemCount(Lives::PlayerInfiniteLivesEndTimeGameClock);
  // A player who never had a period has nothing to compare.
  if (onboardingTime_ == 0 || startText.empty()) return;
  // Widened to 64 bits because the difference of two ints can overflow. With 1800 s started 600 s
  // ago both clocks leave 1200; setting the date back an hour makes the date say 4800, a
  // difference of 3600.
  const long long difference =
      std::llabs(static_cast<long long>(GetRemainingTimeBasedOnSystemDate()) - GetRemainingTimeBasedOnGameClock());
  if (difference <= AcceptableDifferenceInTimeSystems) return;
  // A boot clock at or below the stored start, as after a device restart, cannot measure the
  // elapsed time, so the date stays in use.
  if (bootClock_() > onboardingStartTimeGameClock_) {
    shouldUseTimeFromGameClock_ = true;
    log_->Error(fmt::format("Probably cheater detected! {0}", difference));
  }
}

int UserInfiniteLivesService::GetRemainingTimeBasedOnSystemDate() const {
  const double elapsed = std::chrono::duration<double>(utcNow_() - onboardingStartTimeSystemDate_).count();
  // Whole seconds only: 10.9 s elapsed of 60 leaves 50. A start in year 1 gives some 64 billion
  // seconds, far beyond int, hence the limits before the cast.
  const double limited = std::min(std::trunc(elapsed), static_cast<double>(std::numeric_limits<int>::max()));
  return static_cast<int>(std::clamp(onboardingTime_ - limited, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

int UserInfiniteLivesService::GetRemainingTimeBasedOnGameClock() const {
  // Duration plus start gives the end on the boot clock: 1800 + 5000 - 5600 leaves 1200.
  return static_cast<int>(static_cast<long long>(onboardingTime_) + onboardingStartTimeGameClock_ - bootClock_());
}

int UserInfiniteLivesService::GetRemainingTimeOfInfiniteLivesInSeconds() const {
  return shouldUseTimeFromGameClock_ ? GetRemainingTimeBasedOnGameClock() : GetRemainingTimeBasedOnSystemDate();
}

void UserInfiniteLivesService::StartInfiniteLivesTimer() {
  remainingTime_ = GetRemainingTimeOfInfiniteLivesInSeconds();
  if (remainingTime_ <= 0) return;
  // The old loop is cancelled before a new one starts, or both would raise the event. A new source
  // is needed since a cancelled one stays cancelled.
  timerCancellation_.Cancel();
  timerCancellation_ = engine::CancellationTokenSource();
  InfiniteLivesTimer(timerCancellation_.Token()).Forget();
}

engine::Task<> UserInfiniteLivesService::InfiniteLivesTimer(engine::CancellationToken cancellation) {
  while (!cancellation.IsCancellationRequested() && remainingTime_ > 0) {
    co_await engine::Delay(1.0, cancellation);
    // Read from the clock again, so late ticks add no drift. The event is also raised for the tick
    // that reaches 0 or less, which tells listeners the period has ended.
    remainingTime_ = GetRemainingTimeOfInfiniteLivesInSeconds();
    InfiniteLivesRemainingTimeChanged.Raise();
  }
}

void UserInfiniteLivesService::StoreStart() {
  prefs_->SetString(Lives::PlayerInfiniteLivesEndTimeSystemDate, InvariantDateText(utcNow_()),
                    foundation::PlayerPrefsDiskSavingMode::Immediate);
}

// Writes the stored values only; the fields that the remaining time is read from are filled by
// SetProperTimeSource. The duration comes from livesConfig_, which InitializeAsync loads.
void UserInfiniteLivesService::StartOnboardingInfiniteLives() {
  // Set, not added: a second period must not start from the sum of both.
  InventoryExtensions::Set(*inventory_, Lives::PlayerInfiniteLivesEndTimeGameClock, bootClock_());
  StoreStart();
  inventory_->Add(Lives::PlayerInfiniteLivesInitialisationApplied, 1);
  InventoryExtensions::Set(*inventory_, Lives::PlayerInfiniteLivesOnboardingDuration,
                           livesConfig_.onboardingInfiniteLivesDuration);
}

// The offset is stored as the duration and the start is now, so 30 gives a period of 30 s.
void UserInfiniteLivesService::DebugForceInfiniteLivesStartTime(int secondsOffset) {
  InventoryExtensions::Set(*inventory_, Lives::PlayerInfiniteLivesOnboardingDuration, secondsOffset);
  InventoryExtensions::Set(*inventory_, Lives::PlayerInfiniteLivesEndTimeGameClock, bootClock_());
  StoreStart();
  InventoryExtensions::Set(*inventory_, Lives::PlayerInfiniteLivesInitialisationApplied, 1);
  // Reloads the values just stored, which the timer needs for its first reading.
  SetProperTimeSource();
  StartInfiniteLivesTimer();
}

}  // namespace meta
