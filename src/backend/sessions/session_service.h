/*
 * Declares the session service, whose state is one persistent record plus a few values that last
 * only for the process. Initialize decides between resuming and starting and subscribes to the
 * host's events; before it runs, the accessors show the record as it was loaded. They read memory
 * alone, while changes go to the data source through Save.
 */
#pragma once

#include <memory>
#include <string>

#include "analytics/api/i_analytics.h"
#include "backend/api/i_session_info_provider.h"
#include "backend/sessions/session_info_data.h"
#include "foundation/data_source.h"
#include "foundation/lifecycle/lifecycle_events.h"
#include "foundation/lifecycle/system_date_time_provider.h"

namespace Calmorren::Sessions {

// Keeps the session record, saved about once a second while in the
// foreground, and reports session start, resume and end to analytics.
class SessionService final : public ISessionService {
 public:
  // Loads the record; an unreadable one gives the default.
  SessionService(std::shared_ptr<Data::IMutableDataSource<SessionInfoData>> dataSource,
                 std::shared_ptr<DateTimeProvider::IDateTimeProvider> clock,
                 std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents,
                 std::shared_ptr<Analytics::IAnalytics> analytics);

  void Initialize() override;
  void StartNewSession() override;

  engine::Event<>& SessionStarted() override { return sessionStarted_; }
  engine::Event<>& SessionEnded() override { return sessionEnded_; }
  engine::Event<>& SessionResumed() override { return sessionResumed_; }
  [[nodiscard]] std::int32_t SessionId() const override { return data_._sessionId; }
  [[nodiscard]] DateTime SessionStartTime() const override { return data_._sessionStartTime; }
  // Runs to the last recorded time, not to the clock, so in the foreground it lags by about one
  // save interval at most; breaks are included.
  [[nodiscard]] TimeSpan SessionDuration() const override { return data_._sessionLastTime - data_._sessionStartTime; }
  [[nodiscard]] TimeSpan SessionLastBreakDuration() const override { return lastBreak_; }
  [[nodiscard]] TimeSpan SessionTotalBreakDuration() const override;
  [[nodiscard]] TimeSpan LifetimeSessionDuration() const override;
  [[nodiscard]] TimeSpan LifetimeSessionBreakDuration() const override;
  void SetSessionTotalBreakDuration(TimeSpan value);
  void SetLifetimeSessionBreakDuration(TimeSpan value);

  [[nodiscard]] bool IsFreshStart() const { return isFreshStart_; }
  // "fresh" until the first return from the background, then "background".
  [[nodiscard]] std::string SessionState() const { return isFreshStart_ ? "fresh" : "background"; }

 private:
  void Refresh();
  void EndSession();
  void OnPause(bool paused);
  void OnUpdate(float deltaTime);
  void Save();

  std::shared_ptr<Data::IMutableDataSource<SessionInfoData>> dataSource_;
  std::shared_ptr<DateTimeProvider::IDateTimeProvider> clock_;
  std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents_;
  std::shared_ptr<Analytics::IAnalytics> analytics_;
  // Declared after dataSource_, since the constructor loads it through that member.
  SessionInfoData data_;
  bool wasPaused_ = false;
  float saveTimer_ = kSaveIntervalSeconds;
  engine::Event<> sessionStarted_;
  engine::Event<> sessionEnded_;
  engine::Event<> sessionResumed_;
  // Not part of the saved record: the gap of the latest resume, and zero once a new session
  // starts.
  TimeSpan lastBreak_{};
  bool isFreshStart_ = true;
  // Declared last and so destroyed first, while the members their handlers reach through this are
  // still alive.
  engine::Subscription pauseSubscription_;
  engine::Subscription updateSubscription_;
};

}  // namespace Calmorren::Sessions
