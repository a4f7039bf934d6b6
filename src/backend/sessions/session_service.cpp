/*
 * Drives the session's life from the clock and the host's pause and update events. Refresh, run by
 * Initialize and on each return from the background, measures the time since the last recorded
 * moment and either resumes the session or starts a new one, which first ends the old. OnUpdate
 * keeps that moment fresh, so a break can be measured even across a restart of the process.
 * Resuming, starting and ending save the record before they raise their event and call analytics.
 */
#include "backend/sessions/session_service.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Calmorren::Sessions {

namespace {

float Seconds(TimeSpan span) { return std::chrono::duration<float>(span).count(); }
TimeSpan FromSeconds(float seconds) {
  return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

// Round-trip ISO 8601 with seven fraction digits: 2026-03-01T12:00:00.0000000Z.
std::string RoundTripText(const DateTime& time) {
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  const std::int64_t fraction = time.Ticks() % kTicksPerSecond;
  std::string text = DateTime(time.Ticks() - fraction, DateTimeKind::Utc).ToIsoString();
  if (text.ends_with('Z')) text.pop_back();
  char digits[16];
  // Zero-padded, so 5 ticks past the second become .0000005 and not .5.
  std::snprintf(digits, sizeof digits, ".%07lld", static_cast<long long>(fraction));
  return text + digits + "Z";
}

}  // namespace

SessionService::SessionService(std::shared_ptr<Data::IMutableDataSource<SessionInfoData>> dataSource,
                               std::shared_ptr<DateTimeProvider::IDateTimeProvider> clock,
                               std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents,
                               std::shared_ptr<Analytics::IAnalytics> analytics)
    : dataSource_(std::move(dataSource)),
      clock_(std::move(clock)),
      lifecycleEvents_(std::move(lifecycleEvents)),
      analytics_(std::move(analytics)),
      data_(dataSource_->Load().Result.value_or(SessionInfoData{})) {}

void SessionService::Initialize() {
  Refresh();
  pauseSubscription_ = lifecycleEvents_->ApplicationPauseEvent().Subscribe([this](bool paused) { OnPause(paused); });
  updateSubscription_ = lifecycleEvents_->UpdateEvent().Subscribe([this](float deltaTime) { OnUpdate(deltaTime); });
}

void SessionService::Refresh() {
  const DateTime now = clock_->UtcNow();
  // A clock set back counts as no break, never as a negative one.
  const TimeSpan gap = std::max(now - data_._sessionLastTime, TimeSpan{});
  // Strictly greater: a gap of exactly the timeout still resumes. In a default record the last
  // time is the minimum date, so the first run starts a session.
  if (std::chrono::duration<double>(gap).count() > kSessionTimeoutSeconds) {
    StartNewSession();
    return;
  }
  lastBreak_ = gap;
  data_._sessionTotalBreakDurationInSeconds += Seconds(gap);
  data_._sessionLastTime = now;
  Save();
  sessionResumed_.Raise();
  analytics_->SendHostSessionResumeEvent(SessionState(), Seconds(gap), std::to_string(data_._sessionId));
}

void SessionService::EndSession() {
  const TimeSpan duration = SessionDuration();
  data_._lifetimeSessionDurationInSeconds += Seconds(duration);
  data_._lifetimeSessionBreakDurationInSeconds += data_._sessionTotalBreakDurationInSeconds;
  Save();
  sessionEnded_.Raise();
  const std::int32_t id = data_._sessionId;
  // The duration includes the breaks: a session from 12:00 to 12:10 with 120 s of breaks reports
  // 600000 ms in all and 480 s of activity.
  analytics_->SendHostSessionEndEvent(id, std::chrono::duration<float, std::milli>(duration).count(),
                                      Seconds(duration) - data_._sessionTotalBreakDurationInSeconds,
                                      RoundTripText(data_._sessionLastTime), std::to_string(id));
  // Raised last, so that handlers, the end event and the session_number decorator still see the id
  // of the ended session.
  ++data_._sessionId;
}

void SessionService::StartNewSession() {
  // Without a start time there is nothing to end, and the first session keeps id 1.
  if (data_._sessionStartTime != DateTime::MinValue()) EndSession();
  data_._sessionStartTime = clock_->UtcNow();
  data_._sessionLastTime = data_._sessionStartTime;
  lastBreak_ = TimeSpan{};
  data_._sessionTotalBreakDurationInSeconds = 0;
  Save();
  sessionStarted_.Raise();
  analytics_->SendHostSessionStartEvent(SessionState(), data_._sessionId, std::to_string(data_._sessionId));
  Save();
}

void SessionService::OnUpdate(float deltaTime) {
  saveTimer_ -= deltaTime;
  if (saveTimer_ > 0) return;
  // Restarts in full: with 0.2 s left, a frame of 0.5 s saves once and the extra 0.3 s isn't
  // carried over.
  saveTimer_ = kSaveIntervalSeconds;
  data_._sessionLastTime = clock_->UtcNow();
  Save();
}

void SessionService::OnPause(bool paused) {
  if (paused) {
    wasPaused_ = true;
    return;
  }
  // A resume signal with no pause before it is ignored, so it can't count a break.
  if (!wasPaused_) return;
  // Cleared before Refresh, so the event sent from there carries the state "background".
  isFreshStart_ = false;
  Refresh();
  wasPaused_ = false;
}

TimeSpan SessionService::SessionTotalBreakDuration() const {
  return FromSeconds(data_._sessionTotalBreakDurationInSeconds);
}

TimeSpan SessionService::LifetimeSessionDuration() const {
  // The stored total covers ended sessions, so the running one is added.
  return FromSeconds(data_._lifetimeSessionDurationInSeconds) + SessionDuration();
}

TimeSpan SessionService::LifetimeSessionBreakDuration() const {
  return FromSeconds(data_._lifetimeSessionBreakDurationInSeconds);
}

void SessionService::SetSessionTotalBreakDuration(TimeSpan value) {
  data_._sessionTotalBreakDurationInSeconds = Seconds(value);
  Save();
}

void SessionService::SetLifetimeSessionBreakDuration(TimeSpan value) {
  data_._lifetimeSessionBreakDurationInSeconds = Seconds(value);
  Save();
}

// The record in memory stays authoritative; the next save writes it again.
void SessionService::Save() { Data::LogIfSaveFailed(dataSource_->Save(data_), "Session info"); }

}  // namespace Calmorren::Sessions
