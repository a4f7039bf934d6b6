/*
 * Declares the listener that links the application's focus signal to the analytics service; it
 * hears nothing before Initialize and nothing after Dispose.
 */
#pragma once

#include <memory>

#include "analytics/api/i_analytics_service.h"
#include "analytics/api/i_gameplay_stats_tracker.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "foundation/unity_events_service.h"

namespace analytics {

// Reports the app losing or regaining focus while a round is open.
class ApplicationFocusAnalyticsTracker final : public engine::di::IInitializable, public engine::di::IDisposable {
 public:
  ApplicationFocusAnalyticsTracker(std::shared_ptr<foundation::IUnityEventsService> unityEventsService,
                                   std::shared_ptr<IAnalyticsService> analyticsService,
                                   std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker);

  void Initialize() override;
  void Dispose() override { focus_.Reset(); }

 private:
  // Keeps no focus state of its own: each signal during a round sends one event, even if it
  // repeats the last value.
  void OnFocusChanged(bool hasFocus);

  std::shared_ptr<foundation::IUnityEventsService> unityEventsService_;
  std::shared_ptr<IAnalyticsService> analyticsService_;
  std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker_;
  // Declared last, so it is destroyed first, while the services its handler uses are still held.
  engine::Subscription focus_;
};

}  // namespace analytics
