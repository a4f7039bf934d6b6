#pragma once

#include <memory>
#include <string>

#include "analytics/api/i_analytics_service.h"
#include "app/api/lives_config.h"
#include "backend/api/i_remote_config_provider.h"
#include "engine/async/task.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/cancellation.h"
#include "foundation/data_source.h"
#include "foundation/player_prefs_host.h"
#include "foundation/unity_events_service.h"
#include "foundation/utc_clock.h"
#include "meta/api/i_user_lives_service.h"

namespace meta {

// Regenerates one life per period below 5 lives, credits the time the app
// was away and consumes a life left locked by a killed session. The period
// start is kept in "PlayerLiveRestoreStartingTime" as a tick count.
class UserLivesRestorer final : public engine::di::IInitializable, public engine::IDisposable {
 public:
  static constexpr int MaxRestorableLives = 5;

  UserLivesRestorer(std::shared_ptr<IUserLivesService> livesService, foundation::UtcClock utcNow,
                    std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfig,
                    std::shared_ptr<foundation::IUnityEventsService> events,
                    std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfig,
                    std::shared_ptr<foundation::IPlayerPrefs> prefs,
                    std::shared_ptr<analytics::IAnalyticsService> analyticsService);
  ~UserLivesRestorer() override { Dispose(); }
  UserLivesRestorer(const UserLivesRestorer&) = delete;
  UserLivesRestorer& operator=(const UserLivesRestorer&) = delete;

  // Once a second while fewer than 5 lives are held.
  engine::Event<> LivesRestoreRemainingTimeChanged;

  // Starts the start-up sequence without waiting for it.
  void Initialize() override;
  void Dispose() override;

  [[nodiscard]] int RegenerationTime() const;
  [[nodiscard]] int GetSecondsLeftForNextRestore();
  [[nodiscard]] bool IsRestoreTimerRunning() { return GetSecondsLeftForNextRestore() > 0; }

  // Lives earned in `elapsed`, capped so the total stays at 5.
  static int CalculateAppSuspendedLives(int currentLives, int regenTime, Calmorren::TimeSpan elapsed);

 private:
  engine::Task<> InitializeAsync(engine::CancellationToken cancellation);
  void RestoreAppSuspendedLives();
  void RestoreLife();
  void TryToTriggerRestorationFromPreviousAbandonedSession();
  [[nodiscard]] bool HasMaxRestorableLives() const { return livesService_->CurrentLives() > 4; }
  void SetRestoreStartingTime(const Calmorren::DateTime& date);
  Calmorren::DateTime GetRestoreStartingTime();
  Calmorren::TimeSpan GetTimestampSinceRestoreStarted();
  void OnEachSecond();
  void OnLivesAmountDecreased();
  void OnApplicationFocus(bool isFocused);

  std::shared_ptr<IUserLivesService> livesService_;
  foundation::UtcClock utcNow_;
  std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfig_;
  std::shared_ptr<foundation::IUnityEventsService> events_;
  std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfig_;
  std::shared_ptr<foundation::IPlayerPrefs> prefs_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  engine::CancellationTokenSource startupCancellation_;
  engine::Subscription eachSecond_, focus_, decreased_;
};

}  // namespace meta
