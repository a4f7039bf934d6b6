#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/api/lives_config.h"
#include "backend/api/i_remote_config_provider.h"
#include "engine/async/task.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/cancellation.h"
#include "foundation/data_source.h"
#include "foundation/i_log.h"
#include "foundation/inventory/inventory.h"
#include "foundation/player_prefs_host.h"
#include "foundation/utc_clock.h"
#include "meta/api/i_user_infinite_lives_service.h"

namespace meta {

// Whole seconds since the device booted: a clock the player cannot set.
using BootClock = std::function<std::int32_t()>;

// A period without life costs. Its start is kept on the UTC clock and on
// the boot clock; when they disagree by more than 180 s and the device has
// not rebooted since the start, the boot clock is trusted.
class UserInfiniteLivesService final : public IUserInfiniteLivesService,
                                       public engine::di::IInitializable,
                                       public engine::IDisposable {
 public:
  static constexpr int AcceptableDifferenceInTimeSystems = 180;

  UserInfiniteLivesService(BootClock bootClock, std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                           std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfigSource,
                           foundation::UtcClock utcNow, std::shared_ptr<foundation::ILog> log,
                           std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfig,
                           std::shared_ptr<foundation::IPlayerPrefs> prefs);
  ~UserInfiniteLivesService() override { Dispose(); }
  UserInfiniteLivesService(const UserInfiniteLivesService&) = delete;
  UserInfiniteLivesService& operator=(const UserInfiniteLivesService&) = delete;

  [[nodiscard]] bool InfiniteLivesActive() const override { return remainingTime_ > 0; }
  [[nodiscard]] int InfiniteLivesRemainingTime() const override { return remainingTime_; }

  // Starts the start-up sequence without waiting for it.
  void Initialize() override;
  // A period of the configured onboarding length from now; it takes effect
  // at the next start-up.
  void StartOnboardingInfiniteLives();
  // A period of `secondsOffset` seconds from now, counting down at once.
  void DebugForceInfiniteLivesStartTime(int secondsOffset) override;
  void Dispose() override;

 private:
  engine::Task<> InitializeAsync(engine::CancellationToken cancellation);
  void SetProperTimeSource();
  void StartInfiniteLivesTimer();
  engine::Task<> InfiniteLivesTimer(engine::CancellationToken cancellation);
  void StoreStart();
  [[nodiscard]] int GetRemainingTimeOfInfiniteLivesInSeconds() const;
  [[nodiscard]] int GetRemainingTimeBasedOnSystemDate() const;
  [[nodiscard]] int GetRemainingTimeBasedOnGameClock() const;

  BootClock bootClock_;
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
  std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfigSource_;
  foundation::UtcClock utcNow_;
  std::shared_ptr<foundation::ILog> log_;
  std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfig_;
  std::shared_ptr<foundation::IPlayerPrefs> prefs_;

  app::LivesConfig livesConfig_;
  int onboardingTime_ = 0;
  Calmorren::DateTime onboardingStartTimeSystemDate_;
  std::int32_t onboardingStartTimeGameClock_ = 0;
  bool shouldUseTimeFromGameClock_ = false;
  int remainingTime_ = 0;
  engine::CancellationTokenSource startupCancellation_;
  engine::CancellationTokenSource timerCancellation_;
};

}  // namespace meta
