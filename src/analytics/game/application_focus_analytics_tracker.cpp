/*
 * Turns focus changes of the application into suspend and resume reports, but only while the
 * statistics tracker has full round data.
 */
#include "analytics/game/application_focus_analytics_tracker.h"

namespace analytics {

ApplicationFocusAnalyticsTracker::ApplicationFocusAnalyticsTracker(
    std::shared_ptr<foundation::IUnityEventsService> unityEventsService,
    std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker)
    : unityEventsService_(std::move(unityEventsService)),
      analyticsService_(std::move(analyticsService)),
      gameplayStatsTracker_(std::move(gameplayStatsTracker)) {}

void ApplicationFocusAnalyticsTracker::Initialize() {
  // The handler keeps a plain this pointer, so the subscription must not outlive the tracker;
  // Dispose ends it.
  focus_ =
      unityEventsService_->ApplicationFocusChanged().Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

void ApplicationFocusAnalyticsTracker::OnFocusChanged(bool hasFocus) {
  // Checked on every change, so focus changes in menus send nothing.
  if (!gameplayStatsTracker_->HasFullRoundData()) return;
  const auto* metaData = gameplayStatsTracker_->CurrentMetaData();
  if (hasFocus) {
    // The focus signal carries no screen, so Unknown is passed and becomes the screen name in the
    // metadata.
    analyticsService_->SendGameResume(ScreenType::Unknown, metaData);
  } else {
    analyticsService_->SendGameSuspend(ScreenType::Unknown, metaData);
  }
}

}  // namespace analytics
