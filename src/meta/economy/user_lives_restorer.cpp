/*
 * Turns elapsed UTC time into lives while fewer than five are held. Start-up waits for the
 * configuration, credits the time away, settles locked lives and only then subscribes to the
 * second tick, focus changes and life losses. The handlers share one stored period start; the time
 * left is worked out from it on each call rather than counted down, so it survives a restart.
 */
#include "meta/economy/user_lives_restorer.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/runtime/log.h"
#include "foundation/saturating.h"
#include "meta/api/user_constants.h"
#include "meta/economy/config_wait.h"
#include "meta/economy/invariant_date_text.h"

namespace meta {

namespace {

constexpr const char* kLogName = "UserLivesRestorer";
constexpr const char* kStartKey = UserConstants::Lives::PlayerLiveRestoreStartingTime;

double Seconds(Calmorren::TimeSpan span) { return std::chrono::duration<double>(span).count(); }

void Info(const std::string& message) { engine::Log::Info(fmt::format("[{}] {}", kLogName, message)); }

}  // namespace

UserLivesRestorer::UserLivesRestorer(std::shared_ptr<IUserLivesService> livesService, foundation::UtcClock utcNow,
                                     std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfig,
                                     std::shared_ptr<foundation::IUnityEventsService> events,
                                     std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfig,
                                     std::shared_ptr<foundation::IPlayerPrefs> prefs,
                                     std::shared_ptr<analytics::IAnalyticsService> analyticsService)
    : livesService_(std::move(livesService)),
      utcNow_(std::move(utcNow)),
      livesConfig_(std::move(livesConfig)),
      events_(std::move(events)),
      remoteConfig_(std::move(remoteConfig)),
      prefs_(std::move(prefs)),
      analyticsService_(std::move(analyticsService)) {}

void UserLivesRestorer::Initialize() { InitializeAsync(startupCancellation_.Token()).Forget(); }

engine::Task<> UserLivesRestorer::InitializeAsync(engine::CancellationToken cancellation) {
  co_await AwaitAppliedConfig(*remoteConfig_);
  // Dispose may have run during the wait. Returning here keeps a disposed restorer from adding
  // lives or subscribing.
  if (cancellation.IsCancellationRequested()) co_return;
  // A locked life still counts here: 4 available and 1 locked make 5, so nothing is credited. The
  // next call then drops the total to 4 and starts a period now if the old one has run out.
  RestoreAppSuspendedLives();
  TryToTriggerRestorationFromPreviousAbandonedSession();
  // Subscribed last, so the decrease raised by RemoveLockedLives above does not reach
  // OnLivesAmountDecreased as well.
  eachSecond_ = events_->EachSecond().Subscribe([this] { OnEachSecond(); });
  focus_ = events_->ApplicationFocusChanged().Subscribe([this](bool focused) { OnApplicationFocus(focused); });
  decreased_ = livesService_->LivesAmountDecreased.Subscribe([this] { OnLivesAmountDecreased(); });
}

void UserLivesRestorer::Dispose() {
  startupCancellation_.Cancel();
  eachSecond_.Reset();
  focus_.Reset();
  decreased_.Reset();
}

int UserLivesRestorer::RegenerationTime() const {
  // A load without a result falls back to the defaults of LivesConfig.
  return livesConfig_->Load().Result.value_or(app::LivesConfig{}).regenerationTime;
}

int UserLivesRestorer::GetSecondsLeftForNextRestore() {
  // A restore start far in the future leaves more seconds than an int holds.
  const double left = RegenerationTime() - Seconds(GetTimestampSinceRestoreStarted());
  return left > 0 ? foundation::SaturatingCast<int>(left) : 0;
}

// With 2 lives and a period of 1800 s, 4000 s away give 2 lives; 10000 s hold 5 periods but give
// 3, which fills up to five.
int UserLivesRestorer::CalculateAppSuspendedLives(int currentLives, int regenTime, Calmorren::TimeSpan elapsed) {
  const double quotient = Seconds(elapsed) / regenTime;
  // A regeneration time of 0 gives no periods rather than endless ones.
  if (!std::isfinite(quotient) || quotient <= 0) return 0;
  const double periods = std::trunc(quotient);
  // The sum is made in double and the cast runs only when it is at most five, so a very long
  // absence cannot overflow the int.
  if (currentLives + periods <= MaxRestorableLives) return static_cast<int>(periods);
  return MaxRestorableLives - currentLives;
}

void UserLivesRestorer::RestoreAppSuspendedLives() {
  if (livesService_->CurrentLives() >= MaxRestorableLives) return;
  // Read once, so the lives credited and the remainder carried below come from the same span.
  const Calmorren::TimeSpan elapsed = GetTimestampSinceRestoreStarted();
  const int before = livesService_->CurrentLives();
  const int regenTime = RegenerationTime();
  const int restored = CalculateAppSuspendedLives(before, regenTime, elapsed);
  if (restored <= 0) return;
  livesService_->AddLives(restored);
  analyticsService_->LivesTransaction(analytics::ScreenType::Unknown, restored, before, "free", std::nullopt);
  Info(fmt::format("Restored {0} lives while user was away", restored));
  // At five lives the old start is left as it is; OnLivesAmountDecreased replaces it at the next
  // loss.
  if (livesService_->CurrentLives() >= MaxRestorableLives) return;
  // Keeps the unfinished part of a period. After 4000 s at 1800 s per life, 400 s remain, so the
  // start becomes now minus 400 s and the next life is due in 1400 s. A period of 0 has already
  // returned above.
  const double carried = std::fmod(Seconds(elapsed), regenTime);
  SetRestoreStartingTime(utcNow_() -
                         std::chrono::duration_cast<Calmorren::TimeSpan>(std::chrono::duration<double>(carried)));
}

void UserLivesRestorer::RestoreLife() {
  const int before = livesService_->CurrentLives();
  livesService_->AddLives(1);
  analyticsService_->LivesTransaction(analytics::ScreenType::Unknown, 1, before, "free", std::nullopt);
  Info("Live restored.");
  if (livesService_->CurrentLives() < MaxRestorableLives) SetRestoreStartingTime(utcNow_());
}

void UserLivesRestorer::TryToTriggerRestorationFromPreviousAbandonedSession() {
  const int before = livesService_->CurrentLives();
  const int locked = livesService_->LockedLives();
  analyticsService_->LivesTransaction(analytics::ScreenType::IntroScreen, -locked, before, "", std::nullopt);
  livesService_->RemoveLockedLives();
  // A period still running is kept, so losing the locked life does not delay the next one.
  if (livesService_->CurrentLives() != before && !IsRestoreTimerRunning()) SetRestoreStartingTime(utcNow_());
}

void UserLivesRestorer::SetRestoreStartingTime(const Calmorren::DateTime& date) {
  Info("Setting new restore start time: " + InvariantDateText(date));
  prefs_->SetString(kStartKey, std::to_string(date.Ticks()), foundation::PlayerPrefsDiskSavingMode::Immediate);
}

Calmorren::DateTime UserLivesRestorer::GetRestoreStartingTime() {
  // This getter can write: on first use it stores the current time, so a full period lies ahead.
  if (!prefs_->HasKey(kStartKey)) SetRestoreStartingTime(utcNow_());
  const std::string text = prefs_->GetString(kStartKey, "");
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text must be a number within the DateTime range; an empty text or "12x" falls
  // through to the reset.
  if (error == std::errc() && end == text.data() + text.size() && ticks >= 0 && ticks <= Calmorren::DateTime::kMaxTicks)
    return Calmorren::DateTime(ticks, Calmorren::DateTimeKind::Utc);
  // A damaged value would stop regeneration for good: start the period anew.
  engine::Log::Warning(fmt::format("[{}] Unreadable restore start time \"{}\", reset to now", kLogName, text));
  const Calmorren::DateTime now = utcNow_();
  prefs_->SetString(kStartKey, std::to_string(now.Ticks()), foundation::PlayerPrefsDiskSavingMode::Immediate);
  return now;
}

Calmorren::TimeSpan UserLivesRestorer::GetTimestampSinceRestoreStarted() {
  // Negative when the stored start lies ahead of the clock: no lives are credited and the wait
  // grows by the difference.
  return utcNow_() - GetRestoreStartingTime();
}

void UserLivesRestorer::OnEachSecond() {
  if (livesService_->CurrentLives() >= MaxRestorableLives) return;
  if (GetSecondsLeftForNextRestore() <= 0) RestoreLife();
  // The count was checked before the restore, so the tick that brings the fifth life still raises
  // this.
  LivesRestoreRemainingTimeChanged.Raise();
}

void UserLivesRestorer::OnLivesAmountDecreased() {
  // While five lives were held the stored start went stale. Without a new one, the next tick would
  // hand the lost life straight back.
  if (livesService_->CurrentLives() < MaxRestorableLives && GetSecondsLeftForNextRestore() <= 0)
    SetRestoreStartingTime(utcNow_());
}

void UserLivesRestorer::OnApplicationFocus(bool isFocused) {
  if (isFocused) RestoreAppSuspendedLives();
}

}  // namespace meta
