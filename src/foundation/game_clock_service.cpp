/*
 * Reads the device's uptime through a Java class and measures play time from UTC timestamps. The
 * play time is a banked sum plus the time since the last start; the pause event moves time from
 * the second part to the first.
 */
#include "foundation/game_clock_service.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/android/desktop_stand_ins.h"

namespace foundation {

GameClockService::GameClockService() : system_clock_(engine::android::kSystemClockClass) {}

std::int32_t GameClockService::GetElapsedRealtimeInSeconds() const {
  const auto milliseconds = system_clock_.CallStatic<std::int64_t>("elapsedRealtime");
  // Rounds towards zero, so 12999 ms counts as 12 seconds.
  const double seconds = std::trunc(static_cast<double>(milliseconds) / 1000.0);
  // Out-of-range conversions are undefined; an uptime never gets there.
  if (seconds >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (seconds <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(seconds);
}

// The subscription is the last member: it is made once the event source and clock are ready for
// its callback, and destroyed before them.
GameLengthService::GameLengthService(IUnityEventsService& events, UtcClock utc_now)
    : events_(events),
      utc_now_(std::move(utc_now)),
      pause_subscription_(
          events_.ApplicationPausedChanged().Subscribe([this](bool paused) { OnPauseChanged(paused); })) {}

void GameLengthService::StartGameTimer() {
  AccumulatedGameLength = 0;
  CurrentGameSessionStartTime = utc_now_();
}

// Call StartGameTimer first: until a start is set it is DateTime::MinValue, and the elapsed time
// counts from there.
float GameLengthService::GetCurrentGameLength() const {
  const auto elapsed = std::chrono::duration<double>(utc_now_() - CurrentGameSessionStartTime).count();
  return AccumulatedGameLength + static_cast<float>(elapsed);
}

void GameLengthService::OnPauseChanged(bool paused) {
  // A pause banks whole seconds: 10 banked plus 5.7 played gives 15. Resuming then restarts from
  // now, so the time away is not added.
  if (paused)
    AccumulatedGameLength = std::trunc(GetCurrentGameLength());
  else
    CurrentGameSessionStartTime = utc_now_();
}

}  // namespace foundation
